#include "platform/EncryptedFileStore.h"

#include <sodium.h>

#include <cerrno>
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

FileContents readWhole(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FileContents{}
                               : FileContents{.found = FileContents::unreadable, .problem = systemError()};
    FileContents contents{.found = FileContents::present};
    std::uint8_t chunk[8192];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            contents = {.found = FileContents::unreadable, .problem = systemError()};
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

/// Writes the file, owner-only, from scratch and flushes it to the disk.
bool writeFlushed(FileWriter& writer, const fs::path& file, std::span<const std::uint8_t> bytes, std::string& problem) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
    return ok;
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
    fs::path key = keyFile && !keyFile->empty() ? fs::path(*keyFile) : directory / "records.key";
    return StoreLocation{.directory = directory, .keyFile = key};
}

EncryptedFileStore::EncryptedFileStore(std::optional<StoreLocation> location, std::ostream& errors,
                                       FileWriter& writer)
    : location_(std::move(location)), errors_(errors), writer_(writer) {
    load();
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

void EncryptedFileStore::load() {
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

    const fs::path& keyFile = location_->keyFile;
    FileContents key = readWhole(keyFile);
    if (key.found == FileContents::present && key.bytes.size() == storeKeyBytes) {
        key_.emplace();
        std::copy(key.bytes.begin(), key.bytes.end(), key_->begin());
        sodium_memzero(key.bytes.data(), key.bytes.size());
        loadWithKey();
    } else {
        if (key.found != FileContents::absent) {
            sodium_memzero(key.bytes.data(), key.bytes.size());
            setAside(keyFile, key.found == FileContents::unreadable ? key.problem : "it does not hold a key");
        }
        // What another key sealed can never be read with a new one: keep it for whoever has that key.
        for (const fs::path& file : {location_->storeFile(), location_->backupFile()})
            if (writable_ && isPresent(file))
                setAside(file, "there is no usable key file " + keyFile.string() + " to read it with");
        std::string problem;
        if (writable_ && !createKey(problem))
            reportFailedWrite(problem);
    }
}

void EncryptedFileStore::loadWithKey() {
    auto unseal = [this](const FileContents& contents) {
        return contents.found == FileContents::present ? unsealRecords(contents.bytes, *key_)
                                                       : UnsealedRecords{.problem = contents.problem};
    };
    const fs::path store = location_->storeFile();
    const fs::path backup = location_->backupFile();

    FileContents current = readWhole(store);
    if (current.found == FileContents::absent) {
        if (!isPresent(backup))
            return; // the first launch
        errors_ << "zestwick: the record store " << store.string() << " is missing; trying its backup.\n";
    } else {
        UnsealedRecords records = unseal(current);
        if (records.records) {
            records_ = std::move(*records.records);
            return;
        }
        if (!setAside(store, records.problem))
            return;
    }

    FileContents previous = readWhole(backup);
    if (previous.found == FileContents::absent) {
        errors_ << "zestwick: there is no backup " << backup.string() << "; the game starts with empty records.\n";
        return;
    }
    UnsealedRecords records = unseal(previous);
    if (records.records) {
        records_ = std::move(*records.records);
        errors_ << "zestwick: the records were restored from the backup " << backup.string()
                << ", which lacks only the last record written.\n";
        persist(); // the store is whole again, and the backup stays as it is
        return;
    }
    if (setAside(backup, records.problem))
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
            if (::unlink(file.c_str()) == 0 && flushDirectory(directoryOf(aside))) {
                errors_ << "zestwick: it is kept, unchanged, as " << aside.string() << ".\n";
                return true;
            }
            break;
        }
        if (errno != EEXIST)
            break;
    }
    keepInMemory("the damaged file " + file.string() + " cannot be moved aside (" + systemError() +
                 "), so it is left as it is");
    return false;
}

bool EncryptedFileStore::createKey(std::string& problem) {
    StoreKey key = makeStoreKey();
    const fs::path& file = location_->keyFile;
    // O_EXCL: an existing key file, however it got there, is never replaced.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (!ok)
        problem = "cannot create the key file " + file.string() + ": " + systemError();
    if (ok && (!writer_.writeFlushed(fd, key) || !flushDirectory(directoryOf(file)))) {
        problem = "cannot write the key file " + file.string() + ": " + systemError();
        ok = false;
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        problem = "cannot write the key file " + file.string() + ": " + systemError();
        ok = false;
    }
    if (fd >= 0 && !ok)
        ::unlink(file.c_str()); // our own half-written key: O_EXCL made it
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

    bool ok = writeFlushed(writer_, fresh, sealRecords(records_, *key_), problem);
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
