#pragma once

#include "platform/KeyValueStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace zestwick {

// The bytes of the record store file, apart from the file system.
//
// Layout, format version 1:
//   8 bytes   magic tag "ZWRECORD"
//   4 bytes   format version, little-endian
//   24 bytes  nonce, fresh from the random source on every write
//   rest      the serialised map sealed with XChaCha20-Poly1305; the tag and version are its
//             associated data, so neither can be changed unnoticed
// Serialised map: entry count, then per entry key length, key, value length, value; every length
// and count 4 bytes little-endian, entries in ascending key order.

using RecordMap = std::map<std::string, Bytes, std::less<>>;

inline constexpr std::size_t storeKeyBytes = 32;
using StoreKey = std::array<std::uint8_t, storeKeyBytes>;

inline constexpr std::uint32_t storeFormatVersion = 1;

/// No store file is larger: the game's 150 records of at most 8 bytes take under 4 KB. A larger
/// file is no store of this game's, and is not read.
inline constexpr std::size_t largestStoreBytes = 16 * 1024;

/// The whole file for `records`, sealed with `key` under a fresh nonce.
Bytes sealRecords(const RecordMap& records, const StoreKey& key);

/// The records of a file, or nothing with `problem` saying in a few words what is wrong with it
/// (not a record store, a newer format, a changed version, cut short, failed its check).
struct UnsealedRecords {
    std::optional<RecordMap> records;
    std::string problem;
    /// A well-formed file that failed its check: it was changed, or sealed with another key. The
    /// check alone cannot tell which.
    bool failedCheck = false;
    /// A file of a newer format version than this build knows, which is no file of this format with
    /// its version changed: written by a newer version of the game.
    bool newerFormat = false;
};
UnsealedRecords unsealRecords(std::span<const std::uint8_t> file, const StoreKey& key);

/// A new key from the operating system's random source.
StoreKey makeStoreKey();

} // namespace zestwick
