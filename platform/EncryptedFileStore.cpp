#include "platform/EncryptedFileStore.h"

#include <sodium.h>

#include <algorithm>
#include <cerrno>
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

std::string systemError() {
    return std::strerror(errno);
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

/// The whole content of a file, or why it could not be read.
struct FileContents {
    enum { present, absent, unreadable } found = absent;
    Bytes bytes;
    std::string problem;
};

/// Reads a regular file; a fifo or device put in its place is refused, never waited on.
FileContents readWhole(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT)
            return {.found = FileContents::unreadable, .problem = "it cannot be read: " + systemError()};
        struct stat link;
        if (::lstat(file.c_str(), &link) == 0)
            return {.found = FileContents::unreadable,
                    .problem = "it is a symbolic link to a file that does not exist"};
        return {};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        bool directory = S_ISDIR(info.st_mode);
        ::close(fd);
        return {.found = FileContents::unreadable,
                .problem = directory ? "it is a directory" : "it is not a regular file"};
    }
    FileContents contents{.found = FileContents::present};
    std::uint8_t chunk[8192];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            contents = {.found = FileContents::unreadable, .problem = "it cannot be read: " + systemError()};
            break;
        }
        if (n == 0)
            break;
        contents.bytes.insert(contents.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return contents;
}

bool isPresent(const fs::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 || errno != ENOENT;
}

bool isSymbolicLink(const fs::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

/// Writes a new owner-only file under a name of our own. A stale file of that name is removed
/// first, and a link planted there is never followed: it is the link that goes.
bool writeNew(FileWriter& writer, const fs::path& file, std::span<const std::uint8_t> bytes, std::string& problem) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        problem = "cannot remove the stale " + file.string() + ": " + systemError();
        return false;
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = "cannot create " + file.string() + ": " + systemError();
        return false;
    }
    bool ok = writer.writeFlushed(fd, bytes);
    if (!ok)
        problem = "cannot write " + file.string() + ": " + systemError();
    if (::close(fd) != 0 && ok) {
        problem = "cannot write " + file.string() + ": " + systemError();
        ok = false;
    }
    if (!ok)
        ::unlink(file.c_str());
    return ok;
}

/// Where a key is written before it is linked into place. In the data directory, which the run owns,
/// that is a name of the game's own; beside a key file named elsewhere, one that no file has yet, so
/// that no file of someone else's is ever replaced or removed.
fs::path keyInTheMaking(const StoreLocation& location) {
    if (location.keyFile == location.defaultKeyFile())
        return location.keyFile.string() + ".tmp";
    std::uint8_t tag[6];
    randombytes_buf(tag, sizeof tag);
    char hex[2 * sizeof tag + 1];
    sodium_bin2hex(hex, sizeof hex, tag, sizeof tag);
    return location.keyFile.string() + "." + hex + ".tmp";
}

/// The directory that holds the file, "." for a bare name.
fs::path directoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool flushDirectory(const fs::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

/// Creates the directory and any missing parent, each owner-only.
bool makeDirectories(const fs::path& directory, std::string& problem) {
    fs::path partial;
    for (const auto& part : directory) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = "cannot create " + partial.string() + ": " + systemError();
            return false;
        }
    }
    return true;
}

/// What a records file gives with the key.
struct OpenedRecords {
    enum { absent, opens, failsCheck, damaged } verdict = absent;
    RecordMap records;
    std::string problem;
};

OpenedRecords openRecords(const fs::path& file, const StoreKey& key) {
    FileContents contents = readWhole(file);
    if (contents.found == FileContents::absent)
        return {};
    if (contents.found == FileContents::unreadable)
        return {.verdict = OpenedRecords::damaged, .problem = contents.problem};
    UnsealedRecords unsealed = unsealRecords(contents.bytes, key);
    if (unsealed.records)
        return {.verdict = OpenedRecords::opens, .records = std::move(*unsealed.records)};
    return {.verdict = unsealed.failedCheck ? OpenedRecords::failsCheck : OpenedRecords::damaged,
            .problem = unsealed.problem};
}

std::string octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

} // namespace

bool FileWriter::writeFlushed(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return ::fsync(fd) == 0;
}

FileWriter& FileWriter::disk() {
    static FileWriter real;
    return real;
}

std::optional<StoreLocation> storeLocation(const std::optional<std::string>& dataDir,
                                           const std::optional<std::string>& keyFile) {
    fs::path directory;
    if (dataDir && !dataDir->empty())
        directory = *dataDir;
    else if (auto data = environment("XDG_DATA_HOME"); data && fs::path(*data).is_absolute())
        directory = fs::path(*data) / "zestwick";
    else if (auto home = environment("HOME"))
        directory = fs::path(*home) / ".local/share/zestwick";
    else
        return std::nullopt;
    StoreLocation location{.directory = directory};
    location.keyFile = keyFile && !keyFile->empty() ? fs::path(*keyFile) : location.defaultKeyFile();
    return location;
}

EncryptedFileStore::EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors,
                                       FileWriter& writer)
    : location_(std::move(location)), errors_(errors), writer_(writer) {
    open();
}

EncryptedFileStore::~EncryptedFileStore() {
    if (key_)
        sodium_memzero(key_->data(), key_->size());
    if (directory_ >= 0)
        ::close(directory_); // and with it the lock
}

std::optional<Bytes> EncryptedFileStore::get(std::string_view key) const {
    auto found = records_.find(key);
    if (found == records_.end())
        return std::nullopt;
    return found->second;
}

void EncryptedFileStore::set(std::string_view key, std::span<const std::uint8_t> bytes) {
    records_[std::string(key)] = Bytes(bytes.begin(), bytes.end());
    persist();
}

void EncryptedFileStore::setAll(std::span<const Entry> entries) {
    for (const auto& [key, bytes] : entries)
        records_[key] = bytes;
    persist();
}

void EncryptedFileStore::open() {
    if (!location_) {
        keepInMemory("no data directory can be named: give --data-dir DIR, or set XDG_DATA_HOME or HOME");
        return;
    }
    const fs::path& directory = location_->directory;
    std::string problem;
    if (!makeDirectories(directory, problem)) {
        keepInMemory(problem);
        return;
    }
    directory_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0) {
        keepInMemory("cannot open " + directory.string() + ": " + systemError());
        return;
    }
    // Held until the run ends: two runs writing one directory would each undo the other's records.
    if (::flock(directory_, LOCK_EX | LOCK_NB) != 0)
        keepInMemory(errno == EWOULDBLOCK
                         ? "another run of the game is using the data directory " + directory.string()
                         : "the data directory " + directory.string() + " cannot be locked: " + systemError());
    else
        makeOwnerOnly(directory, 0700);
    load();
}

void EncryptedFileStore::load() {
    const fs::path& keyFile = location_->keyFile;
    const fs::path store = location_->storeFile();
    const fs::path backup = location_->backupFile();

    FileContents key = readWhole(keyFile);
    if (key.found == FileContents::present && key.bytes.size() == storeKeyBytes) {
        key_.emplace();
        std::copy(key.bytes.begin(), key.bytes.end(), key_->begin());
        sodium_memzero(key.bytes.data(), key.bytes.size());
        makeOwnerOnly(keyFile, 0600);
        if (writable_ && keyFile == location_->defaultKeyFile())
            ::unlink((keyFile.string() + ".tmp").c_str()); // a copy left by a run killed as it made the key
        loadWithKey();
        return;
    }
    sodium_memzero(key.bytes.data(), key.bytes.size());
    std::string unusable = key.problem;
    if (key.found == FileContents::absent)
        unusable = "it does not exist";
    else if (key.found == FileContents::present)
        unusable = "it holds " + std::to_string(key.bytes.size()) + " bytes, not a key of " +
                   std::to_string(storeKeyBytes);
    // Records that only the missing key can read stay as they are for when it is back.
    for (const fs::path& file : {store, backup}) {
        if (isPresent(file)) {
            keepInMemory("the key file " + keyFile.string() + " cannot be used (" + unusable + "), and " +
                         file.string() + " needs it: no new key is made and nothing is moved; name the right "
                         "key file with --key-file FILE");
            return;
        }
    }
    if (!writable_ || (key.found != FileContents::absent && !setAside(keyFile, unusable)))
        return;
    std::string problem;
    if (!createKey(problem))
        reportFailedWrite(problem);
}

void EncryptedFileStore::loadWithKey() {
    const fs::path store = location_->storeFile();
    const fs::path backup = location_->backupFile();
    if (isSymbolicLink(store))
        keepInMemory(store.string() + " is a symbolic link, and the game writes only files of its own in its data "
                     "directory: put the file itself in its place");

    OpenedRecords current = openRecords(store, *key_);
    if (current.verdict == OpenedRecords::opens) {
        records_ = std::move(current.records);
        return;
    }
    OpenedRecords previous = openRecords(backup, *key_);
    if (current.verdict == OpenedRecords::absent && previous.verdict == OpenedRecords::absent)
        return; // the first launch

    // Only a file that opens proves the key right; until then a failed check may be the key's fault,
    // and moving the files would hide them from whoever has the right one.
    bool storeFails = current.verdict == OpenedRecords::failsCheck;
    if (previous.verdict != OpenedRecords::opens && (storeFails || previous.verdict == OpenedRecords::failsCheck)) {
        keepInMemory("the key file " + location_->keyFile.string() + " does not open " +
                     (storeFails ? store.string() : backup.string()) +
                     (storeFails && previous.verdict == OpenedRecords::failsCheck ? " nor its backup" : "") +
                     "; the files are left as they are: start the game with the key file they were written with "
                     "(--key-file FILE), or move them away to start afresh");
        return;
    }

    if (current.verdict == OpenedRecords::absent)
        errors_ << "zestwick: the record store " << store.string() << " is missing; trying its backup.\n";
    else
        setAside(store, current.problem);
    if (previous.verdict == OpenedRecords::opens) {
        records_ = std::move(previous.records);
        errors_ << "zestwick: the game goes on with the records of the backup " << backup.string()
                << ", which lacks only the last record written.\n";
        persist(); // the store is whole again, and the backup stays as it is
        return;
    }
    if (previous.verdict == OpenedRecords::absent)
        errors_ << "zestwick: there is no backup " << backup.string() << ".\n";
    else
        setAside(backup, previous.problem);
    errors_ << "zestwick: the game starts with empty records.\n";
}

bool EncryptedFileStore::setAside(const fs::path& file, const std::string& problem) {
    errors_ << "zestwick: the file " << file.string() << " cannot be used: " << problem << ".\n";
    if (!writable_)
        return false;
    // link() never replaces an existing file, so no earlier damaged copy is ever lost.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file.string() + ".damaged-" + std::to_string(n);
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                int why = errno;
                ::unlink(aside.c_str()); // the file is still in its place: no second name for it
                errno = why;
                break;
            }
            errors_ << "zestwick: it is kept, unchanged, as " << aside.string() << ".\n";
            if (!flushDirectory(directoryOf(aside)))
                errors_ << "zestwick: the directory " << directoryOf(aside).string()
                        << " cannot be flushed; a crash now may bring the file back under its old name.\n";
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    keepInMemory("the damaged file " + file.string() + " cannot be moved aside (" + systemError() +
                 "), so it is left as it is");
    return false;
}

bool EncryptedFileStore::createKey(std::string& problem) {
    const fs::path& file = location_->keyFile;
    const fs::path fresh = keyInTheMaking(*location_);
    StoreKey key = makeStoreKey();
    // Written whole under a name of its own, then linked into place: a crash never leaves a key
    // file cut short, and link() never replaces a key file that is already there.
    bool ok = writeNew(writer_, fresh, key, problem);
    if (ok && ::link(fresh.c_str(), file.c_str()) != 0) {
        problem = "cannot create the key file " + file.string() + ": " + systemError();
        ok = false;
    }
    ::unlink(fresh.c_str());
    if (ok && !flushDirectory(directoryOf(file))) {
        problem = "cannot flush the directory of the key file " + file.string() + ": " + systemError();
        ::unlink(file.c_str()); // ours, and nothing is sealed with it yet
        ok = false;
    }
    if (ok)
        key_ = key;
    sodium_memzero(key.data(), key.size());
    return ok;
}

void EncryptedFileStore::persist() {
    if (!writable_)
        return;
    std::string problem;
    if (!key_ && !createKey(problem)) {
        reportFailedWrite(problem);
        return;
    }
    const fs::path store = location_->storeFile();
    const fs::path backup = location_->backupFile();
    const fs::path fresh = store.string() + ".tmp";
    const fs::path backupFresh = backup.string() + ".tmp";

    bool ok = writeNew(writer_, fresh, sealRecords(records_, *key_), problem);
    if (ok && isPresent(store)) {
        ::unlink(backupFresh.c_str());
        if (::link(store.c_str(), backupFresh.c_str()) != 0 || ::rename(backupFresh.c_str(), backup.c_str()) != 0) {
            if (!reportedNoBackup_)
                errors_ << "zestwick: the previous records cannot be kept as the backup " << backup.string() << ": "
                        << systemError() << ".\n";
            reportedNoBackup_ = true;
            ::unlink(backupFresh.c_str());
        }
    }
    if (ok && ::rename(fresh.c_str(), store.c_str()) != 0) {
        problem = "cannot replace " + store.string() + ": " + systemError();
        ok = false;
    }
    if (ok && ::fsync(directory_) != 0) {
        problem = "cannot flush " + location_->directory.string() + ": " + systemError();
        ok = false;
    }
    if (!ok) {
        ::unlink(fresh.c_str());
        reportFailedWrite(problem);
        return;
    }
    if (failing_)
        errors_ << "zestwick: the records are saved again, every record of the run with them.\n";
    failing_ = false;
}

void EncryptedFileStore::makeOwnerOnly(const fs::path& file, unsigned owner) {
    if (!writable_)
        return; // another run's to keep
    struct stat info;
    if (::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) == 0)
        return;
    unsigned mode = info.st_mode & 07777;
    if (info.st_uid == ::geteuid() && ::chmod(file.c_str(), mode & owner) == 0)
        return;
    std::string why = info.st_uid == ::geteuid() ? systemError() : "it belongs to another user";
    errors_ << "zestwick: " << file.string() << " is open to other users (mode " << octal(mode)
            << "), and the game cannot make it owner-only (" << why << "); make it so with chmod "
            << octal(owner).substr(1) << ' ' << file.string() << ".\n";
}

void EncryptedFileStore::keepInMemory(const std::string& why) {
    writable_ = false;
    if (reportedInMemory_)
        return;
    reportedInMemory_ = true;
    errors_ << "zestwick: the records cannot be saved: " << why
            << ". The game goes on, but the records of this run are kept in memory only.\n";
}

void EncryptedFileStore::reportFailedWrite(const std::string& problem) {
    if (failing_)
        return;
    failing_ = true;
    errors_ << "zestwick: the records cannot be saved: " << problem
            << ". The game goes on; they are kept in memory and saved with the next record written.\n";
}

} // namespace zestwick
