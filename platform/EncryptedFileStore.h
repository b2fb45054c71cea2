#pragma once

#include "platform/KeyValueStore.h"
#include "platform/StoreDisk.h"
#include "platform/StoreFile.h"

#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace zestwick {

/// Where the records are kept: the data directory with the store file, its backup and, unless
/// another is named, the key file.
struct StoreLocation {
    std::filesystem::path directory;
    std::filesystem::path keyFile;
    /// The directory was named with --data-dir rather than being the game's own: its mode is the
    /// user's, unless the game made it.
    bool chosen = false;

    std::filesystem::path storeFile() const { return directory / storeName; }
    std::filesystem::path defaultKeyFile() const { return directory / keyName; }
    std::filesystem::path backupFile() const { return directory / backupName; }

    static constexpr const char* storeName = "records.store";
    static constexpr const char* backupName = "records.store.backup";
    static constexpr const char* keyName = "records.key";
};

/// `dataDir`, else $XDG_DATA_HOME/zestwick, else ~/.local/share/zestwick, where those are absolute;
/// the key file `keyFile`, else records.key in that directory. Nothing when no directory can be named.
std::optional<StoreLocation> storeLocation(const std::optional<std::string>& dataDir,
                                           const std::optional<std::string>& keyFile);

/// The platform store of the records, kept in one file encrypted and authenticated with a key of
/// its own. One run of the game owns the data directory, locked from open to exit, and every file
/// of the store is opened through that locked directory. Every set is on disk before it returns
/// (new file, flushed, renamed over the old one, directory flushed), and the generation it replaces
/// is kept as the backup. No file is written through a link planted in the directory; a store file
/// that is itself a link is read but never written through.
///
/// The records in memory are the truth of the run: `get` sees every `set`, and a set that cannot be
/// written stays pending; it goes to disk with the next one that can, or at `finish`.
///
/// Opening never loses data, and the game renames, replaces or changes the mode of no file it did
/// not make. A damaged store (read whole, it is malformed, or fails its check while the backup
/// opens with the same key) is reported on `errors`, moved aside under a new name and replaced by
/// its backup when that one is sound, else by an empty store. A file that cannot be read now, or
/// that a newer version of the game wrote, stays as it is. When the key may not be the one the
/// files were written with (no usable key file, or a key that opens neither of them), no key is
/// made and nothing is moved. Then, and when another run owns the directory or a damaged file
/// cannot be moved aside, the run is reported once and keeps its records in memory only, starting
/// from what could be read. No message ever shows the key.
class EncryptedFileStore final : public KeyValueStore {
public:
    /// Opens or creates the store; with no location the records live in memory only.
    EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors,
                       StoreDisk& disk = StoreDisk::real());
    ~EncryptedFileStore() override;
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    std::optional<Bytes> get(std::string_view key) const override;
    void set(std::string_view key, std::span<const std::uint8_t> bytes) override;
    void setAll(std::span<const Entry> entries) override;

    /// The run ends: a write still pending is tried once more, and the records it still cannot
    /// save are named on `errors`; the first call only. Safe to call from another thread than the
    /// one that sets.
    void finish();

private:
    void open();
    /// Opens the directory of the key file; the errno of the failure, else 0.
    int openKeyDirectory();
    void load();
    void loadWithKey();
    /// Reports a damaged file of the data directory and moves it aside under a new name; false
    /// when it is left in place, and nothing is written from then on.
    bool setAside(const char* name, const std::string& problem);
    bool moveAside(const char* name, const char* aside);
    bool createKey(std::string& problem);
    /// Uses the key that another run made while this one was making its own.
    bool useKeyMadeMeanwhile();
    /// Writes every record of the run; false when it cannot.
    bool persist();
    void keepBackup();
    /// Takes the access of others away from the open file or directory when it is the game's own
    /// (`ours`), else warns; `owner` is what the owner keeps (0700 for a directory, 0600 for a file).
    void makeOwnerOnly(int fd, const std::filesystem::path& shown, unsigned owner, bool ours);
    /// For the rest of the run nothing is written; said once.
    void keepInMemory(const std::string& why);
    /// Said once for a run of failed writes, and again when one succeeds after them.
    void reportFailedWrite(const std::string& problem);

    int keyDirectory() const { return keyIsDefault_ ? directory_.get() : keyDirectory_.get(); }
    std::filesystem::path shown(const char* name) const { return location_->directory / name; }

    std::optional<StoreLocation> location_;
    std::ostream& errors_;
    StoreDisk& disk_;
    mutable std::mutex mutex_; // `finish` may come from the thread that handles a signal
    RecordMap records_;
    std::set<std::string, std::less<>> unsaved_; // set since the last write that reached the disk
    Bytes onDisk_; // the store file as it is on disk: the backup's bytes where links are refused
    std::optional<StoreKey> key_;
    Descriptor directory_;    // the data directory, locked for the whole run
    Descriptor keyDirectory_; // the key file's directory
    std::string keyName_;
    bool keyIsDefault_ = false; // the key is records.key in the data directory: the game's own
    bool writable_ = true;      // false for a run that keeps its records in memory only
    bool failing_ = false;      // the last write failed: its records wait for the next one
    bool finished_ = false;
    std::string lastProblem_;   // why it failed
    bool reportedInMemory_ = false;
    bool reportedNoBackup_ = false;
};

} // namespace zestwick
