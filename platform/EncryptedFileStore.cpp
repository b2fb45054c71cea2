/*
 * Keeps named byte records in a map and mirrors them to one sealed file, with the version before
 * it as a backup and the key in a separate file. Construction opens and locks the data directory,
 * then reads the key and the records with it. Each change reseals the whole map into a temporary
 * file, keeps the current store as the backup and renames the new file into place. Trouble that
 * rules out saving turns writable_ off for the rest of the run, while a failed write only sets
 * failing_ and is tried again. The public methods take mutex_ and the private ones take no lock,
 * so a private method must be called with it held or from the constructor.
 */
#include "platform/EncryptedFileStore.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestwick {

namespace fs = std::filesystem;

namespace {

// Files are written under these names first and renamed or linked into place when complete. The
// names can be fixed because the lock on the data directory admits one writing run at a time.
constexpr const char* storeFresh = "records.store.tmp";
constexpr const char* backupFresh = "records.store.backup.tmp";
constexpr const char* defaultKeyFresh = "records.key.tmp";
// Must stay the longest name created in the data directory, since fitsThePath measures with it. It
// matches the last number setAside tries, 999; a longer name or a higher number needs a change
// here too.
constexpr std::string_view longestName = "records.store.damaged-999";

// Reads errno as it stands, so it has to be called before any other call can change it.
std::string systemError() { return std::strerror(errno); }

// A variable that is set but empty counts as not set.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// A relative path gives nothing, so storeLocation passes on to its next choice instead of making a
// directory that depends on where the game was started.
std::optional<fs::path> absolute(std::optional<std::string> path) {
    if (!path || !fs::path(*path).is_absolute())
        return std::nullopt;
    return fs::path(*path);
}

/// The start of a text of any length, for a message.
std::string cut(const std::string& text) { return text.size() <= 60 ? text : text.substr(0, 60) + "..."; }

/// Whether the directory's path, and that of every file the store may give a name in it, fit the
/// system's limits: checked before anything is created, so that a path too long leaves nothing.
bool fitsThePath(const fs::path& directory, std::string& problem) {
    // The limits count bytes, not characters, so the native form of each part is measured.
    for (const auto& part : directory) {
        if (part.native().size() > NAME_MAX) {
            problem = "the part " + cut(part.string()) + " of the data directory's path is longer than the " +
                      std::to_string(NAME_MAX) + " bytes a name may have";
            return false;
        }
    }
    // The 1 is the slash before the file name. With a PATH_MAX of 4096 and the 25 bytes of
    // longestName, a directory of 4069 bytes gives 4095 and passes, while 4070 gives 4096 and is
    // refused, because PATH_MAX counts the closing null.
    std::size_t longest = directory.native().size() + 1 + longestName.size();
    if (longest >= PATH_MAX) {
        problem = "the data directory's path " + cut(directory.string()) + " is too long: its files' paths would be " +
                  std::to_string(longest) + " bytes, and a path may have at most " + std::to_string(PATH_MAX - 1);
        return false;
    }
    return true;
}

/// Creates the directory and any missing parent, each owner-only; `made` tells whether the
/// directory itself is new.
bool makeDirectories(const fs::path& directory, bool& made, std::string& problem) {
    // Grows by one part on each turn: /a/b is tried as /, then /a, then /a/b.
    fs::path partial;
    for (const auto& part : directory) {
        partial /= part;
        // Overwritten on each turn, so what remains after the loop is the answer for the last
        // part, the directory itself.
        made = ::mkdir(partial.c_str(), 0700) == 0;
        // EEXIST passes whatever stands under the name; if the last part is not a directory, the
        // O_DIRECTORY in open() refuses it.
        if (!made && errno != EEXIST) {
            problem = "cannot create " + partial.string() + ": " + systemError();
            return false;
        }
    }
    return true;
}

/// Where a file system refuses hard links (vfat, exFAT) rather than the link itself failing.
bool linksRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK; }

// Looks at the name itself and not through a link, so a symbolic link is never taken for a file of
// ours.
bool isOurRegularFile(int directory, const char* name) {
    struct stat info;
    return ::fstatat(directory, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid();
}

/// A key file read and checked.
struct KeyFile {
    // The difference matters to load(): an absent key may be replaced by a new one, while an
    // unusable one stops all saving.
    enum { usable, absent, unusable } found = absent;
    StoreKey key{};
    std::string problem;
    // Kept open so that load() checks the mode of the very file that was read, even if the name
    // has come to mean another.
    Descriptor file;
};

// A key has to be exactly storeKeyBytes long; a shorter or longer file is unusable, not absent.
// The caller gets its own copy of the key and has to wipe it.
KeyFile readKey(StoreDisk& disk, int directory, const std::string& name) {
    FileRead read = readFile(disk, directory, name.c_str(), storeKeyBytes, false);
    KeyFile key{.file = std::move(read.file)};
    if (read.found == FileRead::present && read.bytes.size() == storeKeyBytes) {
        key.found = KeyFile::usable;
        std::copy(read.bytes.begin(), read.bytes.end(), key.key.begin());
    } else if (read.found == FileRead::present || read.found == FileRead::tooLarge) {
        key.found = KeyFile::unusable;
        key.problem = "it holds " + std::to_string(std::max<long long>(read.size, read.bytes.size())) +
                      " bytes, not a key of " + std::to_string(storeKeyBytes);
    } else if (read.found != FileRead::absent) {
        key.found = KeyFile::unusable;
        key.problem = read.problem;
    }
    // The buffer held the key as well, and freeing memory does not clear it.
    sodium_memzero(read.bytes.data(), read.bytes.size());
    return key;
}

/// What a records file gives with the key.
struct OpenedRecords {
    // failsCheck is kept apart from damaged because a wrong key may cause it; loadWithKey moves
    // such a file aside only when the other file has proved the key right.
    enum { absent, opens, failsCheck, damaged, cannotRead, newer } verdict = absent;
    RecordMap records;
    // The sealed bytes as they were read, filled only for a file that opens; they become onDisk_,
    // from which a backup can be copied.
    Bytes file;
    std::string problem;
};

// Turns each way of failing to read or unseal into one verdict and decides nothing about the
// files; that is left to loadWithKey, which sees both.
OpenedRecords openRecords(StoreDisk& disk, int directory, const char* name, const StoreKey& key) {
    FileRead read = readFile(disk, directory, name, largestStoreBytes, true);
    switch (read.found) {
    case FileRead::absent:
        return {};
    case FileRead::unreadable:
        return {.verdict = OpenedRecords::cannotRead, .problem = read.problem};
    case FileRead::notAFile:
        return {.verdict = OpenedRecords::damaged, .problem = read.problem};
    case FileRead::tooLarge:
        return {.verdict = OpenedRecords::damaged,
                .problem = "it holds " + std::to_string(read.size) + " bytes, more than any record store"};
    case FileRead::present:
        break;
    }
    UnsealedRecords unsealed = unsealRecords(read.bytes, key);
    if (unsealed.records)
        return {.verdict = OpenedRecords::opens,
                .records = std::move(*unsealed.records),
                .file = std::move(read.bytes)};
    // The newer format is asked about first, so a file from a later version is left alone even if
    // its check failed too.
    return {.verdict = unsealed.newerFormat   ? OpenedRecords::newer
                       : unsealed.failedCheck ? OpenedRecords::failsCheck
                                              : OpenedRecords::damaged,
            .problem = unsealed.problem};
}

// Four digits and the closing null fit the buffer as long as the mode is at most 07777, which the
// callers keep to.
std::string octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

/// The names of some records, the first few of many.
std::string namesOf(const std::set<std::string, std::less<>>& keys) {
    // With 14 names the first 12 are listed, in the order of the set, followed by "and 2 more".
    constexpr std::size_t named = 12;
    std::string names;
    std::size_t n = 0;
    for (const auto& key : keys) {
        if (n++ == named)
            break;
        names += (names.empty() ? "" : ", ") + key;
    }
    if (keys.size() > named)
        names += " and " + std::to_string(keys.size() - named) + " more";
    return names;
}

} // namespace

// The first choice that holds wins: the given directory, then XDG_DATA_HOME, then HOME. A given
// directory may be relative and counts as chosen, which makes open() leave its mode alone unless
// this run created it.
std::optional<StoreLocation> storeLocation(const std::optional<std::string>& dataDir,
                                           const std::optional<std::string>& keyFile) {
    StoreLocation location;
    if (dataDir && !dataDir->empty()) {
        location.directory = *dataDir;
        location.chosen = true;
    } else if (auto data = absolute(environment("XDG_DATA_HOME"))) {
        location.directory = *data / "zestwick";
    } else if (auto home = absolute(environment("HOME"))) {
        location.directory = *home / ".local/share/zestwick";
    } else {
        return std::nullopt;
    }
    // An empty key file name counts as none given. The default is worked out last because it
    // depends on the directory picked above.
    location.keyFile = keyFile && !keyFile->empty() ? fs::path(*keyFile) : location.defaultKeyFile();
    return location;
}

// No location is a valid start: open() reports it and the store works in memory.
EncryptedFileStore::EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors, StoreDisk& disk)
    : location_(std::move(location)), errors_(errors), disk_(disk) {
    open();
}

EncryptedFileStore::~EncryptedFileStore() {
    // sodium_memzero is used because a plain fill of memory about to be released may be optimised
    // away.
    if (key_)
        sodium_memzero(key_->data(), key_->size());
} // closing the data directory releases the lock

// Gives back a copy, so the caller can go on using the bytes after the lock is released and the
// record has changed. A record with no bytes still differs from one that does not exist.
std::optional<Bytes> EncryptedFileStore::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto found = records_.find(key);
    if (found == records_.end())
        return std::nullopt;
    return found->second;
}

// The caller is not told whether the write succeeded: the new value counts for get() at once, and
// a failure goes to the error stream and is tried again later.
void EncryptedFileStore::set(std::string_view key, std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    records_[std::string(key)] = Bytes(bytes.begin(), bytes.end());
    // Noted before the write, because a successful persist() clears the whole set.
    unsaved_.emplace(key);
    persist();
}

// Writes once for the whole group, so the entries reach the store file together or not at all. If
// a key comes twice, the later entry wins.
void EncryptedFileStore::setAll(std::span<const Entry> entries) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, bytes] : entries) {
        records_[key] = bytes;
        unsaved_.insert(key);
    }
    persist();
}

void EncryptedFileStore::finish() {
    std::lock_guard lock(mutex_);
    // Later calls do nothing, so the final attempt and its message happen at most once.
    bool first = !finished_;
    finished_ = true;
    // The order counts: persist() runs only on the first call, while saving is possible and the
    // last write failed. The message below therefore follows a last attempt that failed too.
    if (!first || !writable_ || !failing_ || persist())
        return;
    errors_ << "zestwick: the game ends, and these records of the run could not be saved (" << lastProblem_
            << "): " << namesOf(unsaved_) << ".\n";
}

// Trouble before the directory is open ends the work here, as there is nothing to read. From the
// lock on, trouble only turns writable_ off and loading goes on.
void EncryptedFileStore::open() {
    if (!location_) {
        keepInMemory("no data directory can be named: give --data-dir DIR, or set XDG_DATA_HOME or HOME to an "
                     "absolute path");
        return;
    }
    const fs::path& directory = location_->directory;
    std::string problem;
    bool made = false;
    // The length check has to come first, since makeDirectories may already have made some parents
    // before a later one fails.
    if (!fitsThePath(directory, problem) || !makeDirectories(directory, made, problem)) {
        keepInMemory(problem);
        return;
    }
    // A mode is never changed through a link: a data directory reached through one is the user's.
    bool throughALink = false;
    // O_NOFOLLOW makes a link in the last part fail with ELOOP; that is how a link is noticed
    // before the second open follows it. The later calls on files work relative to this
    // descriptor, so they stay in the same directory even if its path is renamed.
    directory_ = Descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!directory_ && errno == ELOOP) {
        throughALink = true;
        directory_ = Descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!directory_) {
        keepInMemory("cannot open " + directory.string() + ": " + systemError());
        return;
    }
    struct stat info {};
    ::fstat(directory_.get(), &info);
    // Held until the run ends: two runs writing one directory would each undo the other's records.
    if (::flock(directory_.get(), LOCK_EX | LOCK_NB) != 0)
        keepInMemory(errno == EWOULDBLOCK
                         ? "another run of the game is using the data directory " + directory.string()
                         : "the data directory " + directory.string() + " cannot be locked: " + systemError());
    else if (::geteuid() == 0 && info.st_uid != 0)
        keepInMemory("the data directory " + directory.string() + " belongs to another user (uid " +
                     std::to_string(info.st_uid) + "), who could not read the files that root would write there; "
                     "start the game as that user");
    else
        makeOwnerOnly(directory_.get(), directory, 0700, (made || !location_->chosen) && !throughALink);
    openKeyDirectory();
    // Also runs when the lock was refused: existing records can still be read, and writable_ being
    // off keeps load() from changing anything on disk.
    load();
}

// Returns 0, or the errno of the failed open, which load() uses to tell a missing directory from
// one that cannot be opened.
int EncryptedFileStore::openKeyDirectory() {
    const fs::path& keyFile = location_->keyFile;
    keyName_ = keyFile.filename().string();
    // A bare file name has no parent path and means the current directory.
    fs::path directory = keyFile.has_parent_path() ? keyFile.parent_path() : fs::path(".");
    keyDirectory_ = Descriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!keyDirectory_)
        return errno;
    struct stat key, data;
    // Compares device and inode rather than the text of the paths, so the default key file is
    // recognised however its directory is spelled. The answer decides whether the game may change
    // the key's mode and which temporary name createKey uses.
    keyIsDefault_ = keyName_ == StoreLocation::keyName && ::fstat(keyDirectory_.get(), &key) == 0 &&
                    ::fstat(directory_.get(), &data) == 0 && key.st_dev == data.st_dev && key.st_ino == data.st_ino;
    return 0;
}

// With a usable key the records are read. Without one, a new key is made only if neither record
// file exists, nothing unusable stands under the key's name and its directory is there.
void EncryptedFileStore::load() {
    const fs::path& keyFile = location_->keyFile;
    int noDirectory = openKeyDirectory();
    // A missing directory counts as a missing key, so the message about existing records says the
    // key does not exist. No key is made in that case either, because noDirectory is tested again
    // further down.
    KeyFile key = noDirectory == 0 ? readKey(disk_, keyDirectory(), keyName_)
                                   : KeyFile{.found = noDirectory == ENOENT ? KeyFile::absent : KeyFile::unusable,
                                             .problem = std::string("its directory cannot be opened: ") +
                                                        std::strerror(noDirectory)};
    if (key.found == KeyFile::usable) {
        key_ = key.key;
        // key_ now has its own copy, so this one is wiped.
        sodium_memzero(key.key.data(), key.key.size());
        makeOwnerOnly(key.file.get(), keyFile, 0600, keyIsDefault_);
        if (writable_ && keyIsDefault_)
            ::unlinkat(directory_.get(), defaultKeyFresh, 0); // a copy left by a run killed as it made the key
        loadWithKey();
        return;
    }
    std::string unusable = key.found == KeyFile::absent ? "it does not exist" : key.problem;
    // Records that only the missing key can read stay as they are for when it is back.
    for (const char* name : {StoreLocation::storeName, StoreLocation::backupName}) {
        if (isPresent(directory_.get(), name)) {
            keepInMemory("the key file " + keyFile.string() + " cannot be used (" + unusable + "), and " +
                         shown(name).string() + " needs it: no new key is made and nothing is moved; name the "
                         "right key file with --key-file FILE");
            return;
        }
    }
    // Reached only with no store and no backup present, so a new key could lock nobody out of old
    // records; what remains to protect is the file or path the user named.
    if (key.found == KeyFile::unusable || noDirectory != 0) {
        keepInMemory("the key file " + keyFile.string() + " cannot be used (" + key.problem +
                     "), and the game replaces no file it did not make: name a key file of 32 bytes with --key-file "
                     "FILE, or move this one away for a new key to be made");
        return;
    }
    std::string problem;
    // writable_ is asked again after the call because createKey may itself have turned saving off
    // and given the reason, and then a second report would be wrong.
    if (writable_ && !createKey(problem) && writable_)
        reportFailedWrite(problem);
}

// Prefers the store, then the backup. Both verdicts are gathered before any file is moved, because
// what one file shows about the key decides how the other is treated.
void EncryptedFileStore::loadWithKey() {
    const int directory = directory_.get();
    const char* store = StoreLocation::storeName;
    const char* backup = StoreLocation::backupName;
    struct stat info;
    // A rename onto a link replaces the link and not the file it points to, so saving would
    // quietly part the two.
    if (::fstatat(directory, store, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
        keepInMemory(shown(store).string() + " is a symbolic link, and the game writes only files of its own in its "
                     "data directory: put the file itself in its place");

    OpenedRecords current = openRecords(disk_, directory, store, *key_);
    if (current.verdict == OpenedRecords::opens) {
        records_ = std::move(current.records);
        // Kept in step with records_, for keepBackup on a file system without hard links.
        onDisk_ = std::move(current.file);
        return;
    }
    // The backup is read only when the store did not open, so an ordinary start reads one file.
    OpenedRecords previous = openRecords(disk_, directory, backup, *key_);
    if (current.verdict == OpenedRecords::absent && previous.verdict == OpenedRecords::absent)
        return; // the first launch

    // A file that cannot be read now, or that only a newer version of the game can read, is no
    // damage: both files stay as they are for a later run.
    bool leftAsTheyAre = false;
    // If both files are at fault, only the first reason is printed, as keepInMemory reports once.
    for (auto [name, opened] : {std::pair{store, &current}, std::pair{backup, &previous}}) {
        if (opened->verdict == OpenedRecords::newer)
            keepInMemory(shown(name).string() + " was written by a newer version of the game (" + opened->problem +
                         "); the record files are left as they are for it");
        else if (opened->verdict == OpenedRecords::cannotRead)
            keepInMemory("the record file " + shown(name).string() + " cannot be used now (" + opened->problem +
                         "); it is left as it is");
        leftAsTheyAre = leftAsTheyAre || opened->verdict == OpenedRecords::newer ||
                        opened->verdict == OpenedRecords::cannotRead;
    }
    if (leftAsTheyAre) {
        // The backup's records can still be used in this run; writable_ is already off, so neither
        // file gets replaced.
        if (previous.verdict == OpenedRecords::opens) {
            records_ = std::move(previous.records);
            errors_ << "zestwick: the game goes on with the records of the backup " << shown(backup).string()
                    << ", which may lack the last records written.\n";
        }
        return;
    }

    // Only a file that opens proves the key right; until then a failed check may be the key's fault,
    // and moving the files would hide them from whoever has the right one.
    bool storeFails = current.verdict == OpenedRecords::failsCheck;
    // If the store fails its check and the backup opens, the key is right and the store is set
    // aside below. If the store fails and the backup is absent or damaged, nothing proves the key,
    // and the run stops touching the files.
    if (previous.verdict != OpenedRecords::opens && (storeFails || previous.verdict == OpenedRecords::failsCheck)) {
        keepInMemory("the key file " + location_->keyFile.string() + " does not open " +
                     (storeFails ? shown(store).string() : shown(backup).string()) +
                     (storeFails && previous.verdict == OpenedRecords::failsCheck ? " nor its backup" : "") +
                     "; the files are left as they are: start the game with the key file they were written with "
                     "(--key-file FILE), or move them away to start afresh");
        return;
    }

    if (current.verdict == OpenedRecords::absent)
        errors_ << "zestwick: the record store " << shown(store).string() << " is missing; trying its backup.\n";
    else
        setAside(store, current.problem);
    if (previous.verdict == OpenedRecords::opens) {
        records_ = std::move(previous.records);
        errors_ << "zestwick: the game goes on with the records of the backup " << shown(backup).string()
                << ", which lacks only the last record written.\n";
        // The store's name is free by now, so persist() finds nothing to keep as a backup and does
        // not put a bad store over the good one. If setAside failed, writable_ is off and this
        // call does nothing.
        persist(); // the store is whole again, and the backup stays as it is
        return;
    }
    if (previous.verdict == OpenedRecords::absent)
        errors_ << "zestwick: there is no backup " << shown(backup).string() << ".\n";
    else
        setAside(backup, previous.problem);
    errors_ << "zestwick: the game starts with empty records.\n";
}

// Returns true only if the file was moved. When every attempt fails, saving is turned off, since
// the next write would otherwise replace the damaged file.
bool EncryptedFileStore::setAside(const char* name, const std::string& problem) {
    errors_ << "zestwick: the file " << shown(name).string() << " cannot be used: " << problem << ".\n";
    if (!writable_)
        return false;
    // Takes the first free number: with damaged-1 and damaged-2 there, the file becomes damaged-3.
    // Only a taken name leads to the next number; another error would come back for each of them.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = std::string(name) + ".damaged-" + std::to_string(n);
        if (moveAside(name, aside.c_str())) {
            errors_ << "zestwick: it is kept, unchanged, as " << shown(aside.c_str()).string() << ".\n";
            if (::fsync(directory_.get()) != 0)
                errors_ << "zestwick: the directory " << location_->directory.string()
                        << " cannot be flushed; a crash now may bring the file back under its old name.\n";
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    keepInMemory("the damaged file " + shown(name).string() + " cannot be moved aside (" + systemError() +
                 "), so it is left as it is");
    return false;
}

// On failure errno holds the reason, which setAside reads to choose between the next number and
// giving up.
bool EncryptedFileStore::moveAside(const char* name, const char* aside) {
    // Neither a link nor a rename without replacing ever loses an earlier damaged copy.
    int directory = directory_.get();
    // A hard link fails with EEXIST if the new name is taken, where a plain rename would overwrite
    // it.
    if (disk_.linkAt(directory, name, directory, aside) == 0) {
        if (::unlinkat(directory, name, 0) == 0)
            return true;
        // Saved first because the clean-up that follows may change errno.
        int why = errno;
        ::unlinkat(directory, aside, 0); // the file is still in its place: no second name for it
        errno = why;
        return false;
    }
    int why = errno;
    // EPERM can also mean that the system forbids linking to someone else's file, so the rename is
    // tried only for a regular file of the user's own.
    if (!linksRefused(why) || !isOurRegularFile(directory, name)) {
        errno = why;
        return false;
    }
    return disk_.renameNoReplace(directory, name, directory, aside) == 0;
}

// Returns true only with key_ set, either to the new key or to one that another run put in place
// first.
bool EncryptedFileStore::createKey(std::string& problem) {
    const fs::path& file = location_->keyFile;
    const int directory = keyDirectory();
    // Written whole under a name of its own, then put in place without replacing a key file that is
    // already there: a crash never leaves a key file cut short. In the data directory, which the run
    // owns, that name is the game's own; beside a key file named elsewhere it is one that no file has
    // yet, so that no file of someone else's is ever replaced or removed.
    std::string fresh = defaultKeyFresh;
    if (!keyIsDefault_) {
        // Six random bytes become 12 hex digits, plus one place for the null, so the name is the
        // key's name, a dot, 12 digits and .tmp.
        std::uint8_t tag[6];
        randombytes_buf(tag, sizeof tag);
        char hex[2 * sizeof tag + 1];
        sodium_bin2hex(hex, sizeof hex, tag, sizeof tag);
        fresh = keyName_ + "." + hex + ".tmp";
    }
    StoreKey key = makeStoreKey();
    fs::path shownFresh = file.has_parent_path() ? file.parent_path() / fresh : fs::path(fresh);
    bool ok = writeNewFile(disk_, directory, fresh.c_str(), key, shownFresh.string(), problem);
    int placed = ok ? disk_.linkAt(directory, fresh.c_str(), directory, keyName_.c_str()) : -1;
    // Without hard links a rename takes over, again one that refuses to replace, so EEXIST means
    // the same in both cases.
    if (ok && placed != 0 && linksRefused(errno))
        placed = disk_.renameNoReplace(directory, fresh.c_str(), directory, keyName_.c_str());
    // The removal below may change errno, and the reason is needed after it.
    int why = errno;
    // After a link this drops the second name, and after a failure the unused file; after a rename
    // the name is already gone and the call finds nothing.
    if (ok)
        ::unlinkat(directory, fresh.c_str(), 0);
    if (ok && placed != 0) {
        sodium_memzero(key.data(), key.size());
        if (why == EEXIST) // another run sharing the key file was first
            return useKeyMadeMeanwhile();
        problem = "cannot create the key file " + file.string() + ": " + std::strerror(why);
        return false;
    }
    // The new name has to be on disk before anything is sealed with the key: records that outlived
    // a crash without their key could not be read again.
    if (ok && ::fsync(directory) != 0) {
        problem = "cannot flush the directory of the key file " + file.string() + ": " + systemError();
        ::unlinkat(directory, keyName_.c_str(), 0); // ours, and nothing is sealed with it yet
        ok = false;
    }
    // Set last, so persist() never sees a key that is not safely in place.
    if (ok)
        key_ = key;
    sodium_memzero(key.data(), key.size());
    return ok;
}

// Takes the other run's key instead of the one made here, so that both seal their records with the
// key that is really in the file.
bool EncryptedFileStore::useKeyMadeMeanwhile() {
    KeyFile there = readKey(disk_, keyDirectory(), keyName_);
    if (there.found != KeyFile::usable) {
        keepInMemory("the key file " + location_->keyFile.string() +
                     ", made meanwhile by another run, cannot be used (" +
                     (there.found == KeyFile::absent ? "it is gone again" : there.problem) + ")");
        return false;
    }
    key_ = there.key;
    sodium_memzero(there.key.data(), there.key.size());
    return true;
}

// Writes the whole map each time, so one success also covers everything earlier failures left
// unsaved. The order is new file, backup, rename, flush; until the rename the old store stands
// under its name.
bool EncryptedFileStore::persist() {
    if (!writable_)
        return false;
    std::string problem;
    // Gets here without a key when load() could not make one; each write then tries again.
    if (!key_ && !createKey(problem)) {
        if (writable_)
            reportFailedWrite(problem);
        return false;
    }
    const int directory = directory_.get();
    const char* store = StoreLocation::storeName;
    Bytes sealed = sealRecords(records_, *key_);
    // openRecords refuses a larger file, so writing one would leave a store that the next start
    // could not load.
    bool ok = sealed.size() <= largestStoreBytes;
    if (!ok)
        problem = "the records take " + std::to_string(sealed.size()) + " bytes, more than a record store may hold";
    ok = ok && writeNewFile(disk_, directory, storeFresh, sealed, shown(storeFresh).string(), problem);
    // Runs only once the new file is complete, so a failed write leaves the old backup in place.
    // On a first save there is no store to keep.
    if (ok && isPresent(directory, store))
        keepBackup();
    // The rename swaps the whole file in one step: a reader finds the old store or the new one,
    // never a part.
    if (ok && ::renameat(directory, storeFresh, directory, store) != 0) {
        problem = "cannot replace " + shown(store).string() + ": " + systemError();
        ok = false;
    }
    if (ok && ::fsync(directory) != 0) {
        problem = "cannot flush " + location_->directory.string() + ": " + systemError();
        ok = false;
    }
    if (!ok) {
        ::unlinkat(directory, storeFresh, 0);
        reportFailedWrite(problem);
        return false;
    }
    // Reached only after the flush; a failure at any step above leaves the names in unsaved_ for
    // the next attempt and for the message of finish().
    onDisk_ = std::move(sealed);
    unsaved_.clear();
    if (failing_)
        errors_ << "zestwick: the records are saved again, every record of the run with them.\n";
    failing_ = false;
    return true;
}

// A failure here is reported but does not stop the save: the new records matter more than a copy
// of the old ones.
void EncryptedFileStore::keepBackup() {
    // A name left by a run cut short would make the link fail with EEXIST, so it is cleared first.
    const int directory = directory_.get();
    ::unlinkat(directory, backupFresh, 0);
    // A second name for the store costs nothing; where the file system has no hard links, the
    // backup is a copy, flushed before the store is replaced.
    bool ok = disk_.linkAt(directory, StoreLocation::storeName, directory, backupFresh) == 0;
    std::string problem = systemError();
    // The copy comes from the bytes last loaded or saved, with no new read of the store; if there
    // are none, no copy is made.
    if (!ok && linksRefused(errno) && !onDisk_.empty())
        ok = writeNewFile(disk_, directory, backupFresh, onDisk_, shown(backupFresh).string(), problem);
    // The old backup is replaced only now, when its successor is complete.
    if (ok && ::renameat(directory, backupFresh, directory, StoreLocation::backupName) != 0) {
        problem = systemError();
        ok = false;
    }
    if (ok)
        return;
    // Said once a run, since a file system that refuses backups would otherwise bring the message
    // at each write.
    if (!reportedNoBackup_)
        errors_ << "zestwick: the previous records cannot be kept as the backup "
                << shown(StoreLocation::backupName).string() << ": " << problem << ".\n";
    reportedNoBackup_ = true;
    ::unlinkat(directory, backupFresh, 0);
}

// Does nothing if group and others have no rights. What the game made is tightened; for the rest
// it only prints the command to use.
void EncryptedFileStore::makeOwnerOnly(int fd, const fs::path& shown, unsigned owner, bool ours) {
    if (!writable_)
        return; // another run's to keep
    struct stat info;
    if (::fstat(fd, &info) != 0 || (info.st_mode & 077) == 0)
        return;
    unsigned mode = info.st_mode & 07777;
    // Drops the leading zero: 0700 becomes "0700" and is shown as chmod 700.
    std::string chmod = "chmod " + octal(owner).substr(1) + ' ' + shown.string();
    if (!ours) {
        errors_ << "zestwick: " << shown.string() << " is open to other users (mode " << octal(mode)
                << "), and the game changes the mode only of what it made; if no one else needs it, make it "
                   "owner-only with "
                << chmod << ".\n";
        return;
    }
    // The AND can only take rights away: 0755 with 0700 gives 0700, and a read-only 0550 gives
    // 0500 without gaining the right to write.
    if (info.st_uid == ::geteuid() && ::fchmod(fd, mode & owner) == 0)
        return;
    std::string why = info.st_uid == ::geteuid() ? systemError() : "it belongs to another user";
    errors_ << "zestwick: " << shown.string() << " is open to other users (mode " << octal(mode)
            << "), and the game cannot make it owner-only (" << why << "); make it so with " << chmod << ".\n";
}

// Lasts for the rest of the run, as no method here turns writable_ on again. It may be called
// several times; only the first reason is printed.
void EncryptedFileStore::keepInMemory(const std::string& why) {
    writable_ = false;
    if (reportedInMemory_)
        return;
    reportedInMemory_ = true;
    errors_ << "zestwick: the records cannot be saved: " << why
            << ". The game goes on, but the records of this run are kept in memory only.\n";
}

// For trouble that may pass: writable_ stays on and the next persist() tries again. One message
// covers a row of failures, and a success resets failing_, so a later failure is reported anew.
void EncryptedFileStore::reportFailedWrite(const std::string& problem) {
    // Updated even when nothing is printed, so finish() names the latest reason and not the first.
    lastProblem_ = problem;
    if (failing_)
        return;
    failing_ = true;
    errors_ << "zestwick: the records cannot be saved: " << problem
            << ". The game goes on with them in memory, and tries again at its next write and when it ends.\n";
}

} // namespace zestwick
