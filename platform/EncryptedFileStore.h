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
    std::filesystem::path defaultKeyFile() const { return directory / "records.key"; }
    std::filesystem::path backupFile() const { return directory / "records.store.backup"; }
};

/// `dataDir`, else $XDG_DATA_HOME/zestwick, else ~/.local/share/zestwick; the key file `keyFile`,
/// else records.key in that directory. Nothing when no directory can be named.
std::optional<StoreLocation> storeLocation(const std::optional<std::string>& dataDir,
                                           const std::optional<std::string>& keyFile);

/// Where the store's bytes meet the disk. The store takes one so that a test can make a write fail
/// (a full disk) or stop the process part-way (a crash); `disk()` is the real one.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    /// Writes all the bytes into the open file and flushes them to the disk; false, with errno set,
    /// when it cannot.
    virtual bool writeFlushed(int fd, std::span<const std::uint8_t> bytes);

    static FileWriter& disk();
};

/// The platform store of the records, kept in one file encrypted and authenticated with a key of
/// its own. One run of the game owns the data directory, locked from open to exit. Every set is on
/// disk before it returns (new file, flushed, renamed over the old one, directory flushed), and the
/// generation it replaces is kept as the backup. No file is written through a link planted in the
/// directory; a store file that is itself a link is read but never written through.
///
/// The records in memory are the truth of the run: `get` sees every `set`, and a set that cannot be
/// written stays pending and goes to disk with the next one that can.
///
/// Opening never loses data. A damaged store (unreadable, malformed, or failing its check while the
/// backup opens with the same key) is reported on `errors`, moved aside under a new name and
/// replaced by its backup when that one is sound, else by an empty store. When the key may not be
/// the one the files were written with (no usable key file, or a key that opens neither of them),
/// no key is made and nothing is moved. Then, and when another run owns the directory or a damaged
/// file cannot be moved aside, the run is reported once and keeps its records in memory only,
/// starting from what could be read. No message ever shows the key.
class EncryptedFileStore final : public KeyValueStore {
public:
    /// Opens or creates the store; with no location the records live in memory only.
    EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors,
                       FileWriter& writer = FileWriter::disk());
    ~EncryptedFileStore() override;
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    std::optional<Bytes> get(std::string_view key) const override;
    void set(std::string_view key, std::span<const std::uint8_t> bytes) override;
    void setAll(std::span<const Entry> entries) override;

private:
    void open();
    void load();
    void loadWithKey();
    /// Reports a damaged file and moves it aside under a new name; false when it is left in place,
    /// and nothing is written from then on.
    bool setAside(const std::filesystem::path& file, const std::string& problem);
    bool createKey(std::string& problem);
    /// Writes every record of the run.
    void persist();
    /// Takes the access of others away from a file or directory of ours, else warns; `owner` is
    /// what the owner keeps (0700 for a directory, 0600 for a file).
    void makeOwnerOnly(const std::filesystem::path& file, unsigned owner);
    /// For the rest of the run nothing is written; said once.
    void keepInMemory(const std::string& why);
    /// Said once for a run of failed writes, and again when one succeeds after them.
    void reportFailedWrite(const std::string& problem);

    std::optional<StoreLocation> location_;
    std::ostream& errors_;
    FileWriter& writer_;
    RecordMap records_;
    std::optional<StoreKey> key_;
    int directory_ = -1;   // the data directory, locked for the whole run
    bool writable_ = true; // false for a run that keeps its records in memory only
    bool failing_ = false; // the last write failed: its records wait for the next one
    bool reportedInMemory_ = false;
    bool reportedNoBackup_ = false;
};

} // namespace zestwick
