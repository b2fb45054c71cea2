/*
 * Pins down the exact bytes that records hold, from single writes up to whole launches. A
 * RecordStore writes through a WriteBuffer that outlives each write, so what one write leaves
 * there can show up in the next record; the table of write forms traces this. The later tests
 * check that a first launch creates all the records at once and that a second launch leaves them
 * alone, first in memory and then through the real executable and its encrypted file.
 */
#include "TempDirectory.h"
#include "TestGame.h"

#include "core/Positions.h"
#include "platform/EncryptedFileStore.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

using namespace zestwick;

namespace {

// The marker keeps a missing key apart from one stored with no bytes.
std::string text(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(absent)";
}

/// One record write of a run: `elsSetItem` with a text, or the inline write with a number.
struct Write {
    std::string key;
    std::string text; // for elsSetItem
    // The default of -1 selects `elsSetItem`; 0 is a valid number and selects the inline write.
    int number = -1;  // for the inline write, when 0 or more
};

} // namespace

TEST(RecordStore, StoredBytesOfEachWriteForm) {
    struct Case {
        const char* what;
        bool firstLaunch; // the run began by creating the records
        // Run in order on one shared buffer; the earlier ones matter only for the bytes they leave
        // behind.
        std::vector<Write> writes;
        std::string stored; // the bytes under the last write's key
        int number;         // what the record load makes of them
    };
    // `elsSetItem` pads its text with spaces to eight bytes, while the inline write replaces just
    // the first six. After "absolute", writing 4321 puts "4321  " over "absolu" and the "te"
    // stays, giving "4321  te". With no longer text before it, the record is six bytes long.
    const Case cases[] = {
        {"four-digit score", false, {{.key = "a7", .text = "1234"}}, "1234    ", 1234},
        {"earned flag", false, {{.key = "b4", .text = "1"}}, "1       ", 1},
        {"eight-letter word", false, {{.key = "worda8", .text = "absolute"}}, "absolute", 0},
        {"three-letter word", false, {{.key = "worda3a", .text = "cat"}}, "cat     ", 0},
        {"inline, first round of the first launch", true, {{.key = "a5", .number = 1234}}, "1234  ", 1234},
        {"inline, later launch", false, {{.key = "a5", .number = 1234}}, "1234  ", 1234},
        {"inline after an eight-letter word",
         false,
         {{.key = "wordb1", .text = "absolute"}, {.key = "a5", .number = 4321}},
         "4321  te",
         4321},
        {"inline after a seven-letter word",
         false,
         {{.key = "wordb1", .text = "abandon"}, {.key = "a5", .number = 12}},
         "12    n ",
         12},
        {"six-digit inline", false, {{.key = "a1", .number = 123456}}, "123456", 123456},
        {"six-digit inline after an eight-letter word",
         false,
         {{.key = "wordb1", .text = "absolute"}, {.key = "a1", .number = 123456}},
         "123456te",
         123456},
        {"end of game: total",
         false,
         {{.key = "b4", .text = "1"}, {.key = "a1", .number = 12345}},
         "12345   ",
         12345},
        {"end of game: then letters",
         false,
         {{.key = "b4", .text = "1"}, {.key = "a1", .number = 12345}, {.key = "a6", .number = 42}},
         "42      ",
         42},
        {"first elsSetItem of the first launch", true, {{.key = "a2", .text = "3000"}}, "3000    ", 3000},
    };
    for (const auto& c : cases) {
        // A new store and buffer for each case, since leftover bytes from the case before would
        // change the expected result.
        MemoryStore store;
        WriteBuffer buffer;
        RecordStore records(store, buffer);
        if (c.firstLaunch)
            records.createOnFirstLaunch();
        for (const auto& write : c.writes) {
            if (write.number >= 0)
                records.inlineWrite(write.key, write.number);
            else
                records.elsSetItem(write.key, write.text);
        }
        const std::string& key = c.writes.back().key;
        EXPECT_EQ(text(store.get(key)), c.stored) << c.what;
        EXPECT_EQ(records.elsGetItem(key), c.stored) << c.what;
        EXPECT_EQ(leadingInteger(records.elsGetItem(key)), c.number) << c.what;
        EXPECT_LE(buffer.bytes.size(), 8u) << c.what;
    }
}

// Reading starts at the first byte and stops at the first character that is not a digit, so "4321
// te" gives 4321. A leading space is not skipped, and a number too large for an int gives 0, not a
// clipped value.
TEST(RecordStore, LeadingInteger) {
    const std::pair<const char*, int> cases[] = {
        {"0     ", 0}, {"1       ", 1}, {"4321  te", 4321}, {"cat     ", 0}, {"", 0}, {" 12", 0}, {"99999999999", 0},
    };
    for (const auto& [stored, number] : cases)
        EXPECT_EQ(leadingInteger(stored), number) << '"' << stored << '"';
}

// Nothing is created here, so the value comes from the read itself and not from the store.
TEST(RecordStore, AnAbsentKeyReadsAsItsFirstRunValue) {
    MemoryStore store;
    WriteBuffer buffer;
    EXPECT_EQ(RecordStore(store, buffer).elsGetItem("c7"), "0     ");
}

TEST(RecordStore, FirstLaunchCreatesEveryRecordInOneWriteAndTheNextWritesNothing) {
    test::TestGame t;
    t.store.set("a1", Bytes{'7', ' '}); // left without its marker: the creation replaces it
    // Counted after the stray "a1" is set, so that only the game's own writes make a difference.
    int before = t.store.writes();
    t->start();
    t->tick();
    ASSERT_EQ(t->sequence.current(), positions::bootScreen.last);
    EXPECT_EQ(t.store.writes(), before + 1);
    ASSERT_EQ(t.store.values().size(), 150u);
    // The set removes repeats, so 150 entries prove the keys distinct. As the store also holds 150
    // and each one is found in this set, the two key sets are equal.
    std::set<std::string_view> keys(recordKeys.begin(), recordKeys.end());
    EXPECT_EQ(keys.size(), 150u);
    for (const auto& [key, bytes] : t.store.values()) {
        EXPECT_TRUE(keys.count(key)) << key;
        EXPECT_EQ(text(bytes), "0     ") << key;
    }

    // A second game on the same store stands for the next launch.
    auto second =
        test::makeGame(Platform{.store = t.store, .random = t.random, .adverts = t.adverts, .advertSettings = {}});
    second->start();
    second->tick();
    ASSERT_EQ(second->sequence.current(), positions::bootScreen.last);
    EXPECT_EQ(t.store.writes(), before + 1);
    // With no write in this run the buffer is still empty, which is the state the "later launch"
    // case of the table starts from.
    EXPECT_TRUE(second->state.writeintbytes.bytes.empty());
}

TEST(RecordStore, TheGameKeepsItsRecordsInTheDataDirectory) {
    test::TempDirectory dir;
    std::filesystem::path data = dir.path / "data";
    auto launch = [&] {
        // The script reaches the game through standard input. A shell pipe returns the status of
        // its last command, so 0 speaks for the game and not for `printf`.
        std::string command = "printf 'tick 2\\nexpect-position 3\\n' | " + std::string(ZESTWICK_EXECUTABLE) +
                              " --headless --data-dir " + data.string() + " --script - >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    ASSERT_EQ(launch(), 0);
    StoreLocation location = *storeLocation(data.string(), std::nullopt);
    Bytes created = test::readBytes(location.storeFile());
    ASSERT_FALSE(created.empty());

    ASSERT_EQ(launch(), 0);
    EXPECT_EQ(test::readBytes(location.storeFile()), created); // a fresh nonce would have changed every byte
    EXPECT_FALSE(std::filesystem::exists(location.backupFile()));

    std::ostringstream errors;
    // Opened in the test's own process, so the records must be readable from the files alone.
    EncryptedFileStore store(location, errors);
    EXPECT_EQ(errors.str(), "");
    for (std::string_view key : recordKeys)
        EXPECT_EQ(text(store.get(key)), "0     ") << key;
}
