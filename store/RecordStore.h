#pragma once

#include "core/StateFields.h"
#include "core/WriteBuffer.h"
#include "platform/KeyValueStore.h"

#include <array>
#include <string>
#include <string_view>

namespace zestwick {

/// Present once the records have been created; its value is never read.
inline constexpr std::string_view firstLaunchKey = "testels";

/// What every key holds from its creation until its first write: "0" and five spaces.
inline constexpr std::string_view firstRunValue = "0     ";

/// The 150 store keys in the order of their creation: the first-launch marker, the 72 achievement
/// values, the 17 set-A word keys ("worda5" and "worda6" among them, which keep their first-run
/// value for good), then the 60 word keys of sets B to F.
inline constexpr std::array<std::string_view, 150> recordKeys = [] {
    std::array<std::string_view, 150> keys{};
    std::size_t next = 0;
    keys[next++] = firstLaunchKey;
    for (const auto& field : achievementValueFields)
        keys[next++] = field.key;
    for (const auto& field : recordWordFields) {
        if (field.key == "worda7") {
            keys[next++] = "worda5";
            keys[next++] = "worda6";
        }
        keys[next++] = field.key;
    }
    return keys;
}();
static_assert(recordKeys[72] == "f12" && recordKeys[82] == "worda5" && recordKeys[84] == "worda7" &&
              recordKeys[149] == "wordf12");

/// The records as the game reads and writes them: the platform store, and the run's one write
/// buffer that every write goes through. Values are texts padded with spaces; because the buffer
/// is never shortened, a 6-byte write after an 8-byte one stores 8 bytes, the last two left over.
class RecordStore {
public:
    RecordStore(KeyValueStore& store, WriteBuffer& buffer) : store_(store), buffer_(buffer) {}

    /// Stores the text (at most 8 bytes) padded with spaces to 8 bytes.
    void elsSetItem(std::string_view key, std::string_view text);

    /// Stores the decimal number padded with spaces to 6 bytes, followed by whatever the buffer
    /// holds past them.
    void inlineWrite(std::string_view key, int value);

    /// The whole text stored under the key, pad spaces and leftover bytes included. A key that is
    /// absent (a store emptied or lost between launches) reads as its first-run value.
    std::string elsGetItem(std::string_view key) const;

    /// On a store without the first-launch marker, stores the first-run value under all 150 keys
    /// in one step, so that a crash leaves either all of them or none; otherwise does nothing.
    void createOnFirstLaunch();

private:
    void writePadded(std::string_view key, std::string_view text, std::size_t width);

    KeyValueStore& store_;
    WriteBuffer& buffer_;
};

/// The leading decimal integer of a stored text: its digits up to the first other character;
/// 0 when it begins with no digit or the number does not fit an int.
int leadingInteger(std::string_view text);

} // namespace zestwick
