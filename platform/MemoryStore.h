#pragma once

#include "platform/KeyValueStore.h"

#include <map>

namespace zestwick {

/// A key-value store that lives only as long as the run: for tests, and for a game whose
/// store cannot be opened.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<Bytes> get(std::string_view key) const override {
        auto found = values_.find(key);
        if (found == values_.end())
            return std::nullopt;
        return found->second;
    }
    void set(std::string_view key, std::span<const std::uint8_t> bytes) override {
        values_[std::string(key)] = Bytes(bytes.begin(), bytes.end());
        ++writes_;
    }
    void setAll(std::span<const Entry> entries) override {
        for (const auto& [key, bytes] : entries)
            values_[key] = bytes;
        ++writes_;
    }
    /// How many set and setAll calls were made.
    int writes() const { return writes_; }
    const std::map<std::string, Bytes, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, Bytes, std::less<>> values_;
    int writes_ = 0;
};

} // namespace zestwick
