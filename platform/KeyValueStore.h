#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zestwick {

using Bytes = std::vector<std::uint8_t>;

/// The platform's persistent map from text keys to byte buffers, kept between runs.
class KeyValueStore {
public:
    using Entry = std::pair<std::string, Bytes>;

    virtual ~KeyValueStore() = default;

    /// The bytes stored under the key, or nothing when the key is absent.
    virtual std::optional<Bytes> get(std::string_view key) const = 0;

    /// Stores a copy of all the bytes under the key, replacing what it held.
    /// Durable when it returns, wherever the store can be written at all.
    virtual void set(std::string_view key, std::span<const std::uint8_t> bytes) = 0;

    /// Stores every entry in one durable step: after a crash either all of them or none are stored.
    virtual void setAll(std::span<const Entry> entries) = 0;
};

} // namespace zestwick
