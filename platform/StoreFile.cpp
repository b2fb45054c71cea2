#include "platform/StoreFile.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace zestwick {

namespace {

constexpr std::string_view magicTag = "ZWRECORD";
constexpr std::size_t headerBytes = magicTag.size() + 4;
constexpr std::size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(storeKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

void initialiseSodium() {
    // Idempotent and thread-safe; it only fails when the system has no random source at all.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised: no random source");
}

void appendNumber(Bytes& out, std::uint32_t n) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(n >> shift));
}

void appendText(Bytes& out, std::span<const std::uint8_t> bytes) {
    appendNumber(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

/// Reads the serialised map front to back; any read past the end marks it unusable.
struct Reader {
    std::span<const std::uint8_t> rest;
    bool ok = true;

    std::uint32_t number() {
        if (rest.size() < 4)
            return fail(), 0;
        std::uint32_t n = 0;
        for (int i = 3; i >= 0; --i)
            n = n << 8 | rest[static_cast<std::size_t>(i)];
        rest = rest.subspan(4);
        return n;
    }
    std::span<const std::uint8_t> text() {
        std::uint32_t size = number();
        if (!ok || rest.size() < size)
            return fail(), std::span<const std::uint8_t>{};
        auto bytes = rest.first(size);
        rest = rest.subspan(size);
        return bytes;
    }
    void fail() {
        ok = false;
        rest = {};
    }
};

Bytes header(std::uint32_t version) {
    Bytes out(magicTag.begin(), magicTag.end());
    appendNumber(out, version);
    return out;
}

/// Opens the sealed part of the file under the header given as its associated data.
bool opens(std::span<const std::uint8_t> file, std::span<const std::uint8_t> associated, const StoreKey& key,
           Bytes& plain) {
    if (file.size() < headerBytes + nonceBytes + tagBytes)
        return false;
    const std::uint8_t* nonce = file.data() + headerBytes;
    std::span<const std::uint8_t> sealed = file.subspan(headerBytes + nonceBytes);
    plain.resize(sealed.size() - tagBytes);
    unsigned long long plainSize = 0;
    return crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &plainSize, nullptr, sealed.data(), sealed.size(),
                                                      associated.data(), associated.size(), nonce, key.data()) == 0;
}

} // namespace

StoreKey makeStoreKey() {
    initialiseSodium();
    StoreKey key;
    randombytes_buf(key.data(), key.size());
    return key;
}

Bytes sealRecords(const RecordMap& records, const StoreKey& key) {
    initialiseSodium();
    Bytes plain;
    appendNumber(plain, static_cast<std::uint32_t>(records.size()));
    for (const auto& [name, value] : records) {
        appendText(plain, {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
        appendText(plain, value);
    }

    Bytes file = header(storeFormatVersion);
    std::size_t nonceAt = file.size();
    file.resize(nonceAt + nonceBytes + plain.size() + tagBytes);
    std::uint8_t* nonce = file.data() + nonceAt;
    randombytes_buf(nonce, nonceBytes);
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + nonceBytes, &sealedSize, plain.data(), plain.size(),
                                               file.data(), headerBytes, nullptr, nonce, key.data());
    sodium_memzero(plain.data(), plain.size());
    return file;
}

UnsealedRecords unsealRecords(std::span<const std::uint8_t> file, const StoreKey& key) {
    initialiseSodium();
    if (file.size() < magicTag.size() || !std::equal(magicTag.begin(), magicTag.end(), file.begin()))
        return {.problem = "it is not a zestwick record store"};
    if (file.size() < headerBytes)
        return {.problem = "it is cut short"};
    Reader version{file.subspan(magicTag.size(), 4)};
    Bytes plain;
    if (std::uint32_t found = version.number(); found != storeFormatVersion) {
        // A file of this format whose version field was changed still opens under its true header.
        if (!opens(file, header(storeFormatVersion), key, plain))
            return {.problem = "it has format version " + std::to_string(found) + ", which this build cannot read",
                    .newerFormat = found > storeFormatVersion};
        sodium_memzero(plain.data(), plain.size());
        return {.problem = "its format version was changed to " + std::to_string(found)};
    }
    if (file.size() < headerBytes + nonceBytes + tagBytes)
        return {.problem = "it is cut short"};
    if (!opens(file, file.first(headerBytes), key, plain))
        return {.problem = "it failed its integrity check: it was changed or cut short", .failedCheck = true};

    Reader reader{plain};
    RecordMap records;
    for (std::uint32_t count = reader.number(); reader.ok && count > 0; --count) {
        auto name = reader.text();
        auto value = reader.text();
        records[std::string(name.begin(), name.end())] = Bytes(value.begin(), value.end());
    }
    sodium_memzero(plain.data(), plain.size());
    if (!reader.ok || !reader.rest.empty())
        return {.problem = "its records are malformed"};
    return {.records = std::move(records)};
}

} // namespace zestwick
