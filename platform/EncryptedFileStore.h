#pragma once

#include "platform/KeyValueStore.h"
#include "platform/StoreFile.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace zestwick {

/// Where the records are kept: the data directory with the store file, its backup and, unless
/// another is named, the key file.
struct StoreLocation {
    std::filesystem::path directory;
    std::filesystem::path keyFile;

    std::filesystem::path storeFile() const { return directory / "records.store"; }
    std::filesystem::path backupFile() const { return directory / "records.store.backup"; }
};

/// `dataDir`, else $XDG_DATA_HOME/zestwick, else ~/.local/share/zestwick; the key file `keyFile`,
/// else records.key in that directory. Nothing when no directory can be named.
std::optional<StoreLocation> storeLocation(const std::optional<std::string>& dataDir,
                                           const std::optional<std::string>& keyFile);

/// The platform store of the records, kept in one file encrypted and authenticated with a key of
/// its own. Every set is on disk before it returns (new file, flushed, renamed over the old one,
/// directory flushed), and the generation it replaces is kept as the backup.
///
/// Opening never loses data: a store file that cannot be read with the key (changed, cut short,
/// another key, a newer format, or no key file at all) is reported on `errors`, moved aside under
/// a new name and replaced by its backup when that one is sound, else by an empty store. A store
/// that cannot be written is reported once; the records then live in memory for the run.
/// No message ever shows the key.
class EncryptedFileStore final : public KeyValueStore {
public:
    /// Opens or creates the store; with no location the records live in memory only.
    EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors);
    ~EncryptedFileStore() override;
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    std::optional<Bytes> get(std::string_view key) const override;
    void set(std::string_view key, std::span<const std::uint8_t> bytes) override;
    void setAll(std::span<const Entry> entries) override;

private:
    void load();
    void loadWithKey();
    /// Reports a file that cannot be used and moves it aside under a new name; false when it
    /// could not be moved, and nothing is written from then on.
    bool setAside(const std::filesystem::path& file, const std::string& problem);
    bool createKey();
    /// Writes the records, `changes` being what this write changed.
    void persist(std::span<const Entry> changes = {});
    /// Another run of the game on the same directory may have written since this one loaded: its
    /// records become the base, with this write's changes put over them.
    void adoptRecordsOnDisk(std::span<const Entry> changes);
    void reportUnwritable(const std::string& problem);

    std::optional<StoreLocation> location_;
    std::ostream& errors_;
    RecordMap records_;
    std::optional<StoreKey> key_;
    int directory_ = -1;   // kept open to flush renames and to keep two runs from writing at once
    bool writable_ = true; // false while a damaged file could not be moved out of the way
    bool reportedUnwritable_ = false;
    bool reportedNoBackup_ = false;
};

} // namespace zestwick
