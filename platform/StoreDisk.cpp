#include "platform/StoreDisk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestwick {

namespace {

std::string systemError() {
    return std::strerror(errno);
}

FileRead cannotRead() {
    return {.found = FileRead::unreadable, .problem = "it cannot be read: " + systemError()};
}

FileRead notAFile(const struct stat& info) {
    return {.found = FileRead::notAFile,
            .problem = S_ISDIR(info.st_mode)   ? "it is a directory"
                       : S_ISLNK(info.st_mode) ? "it is a symbolic link"
                                               : "it is not a regular file"};
}

} // namespace

bool StoreDisk::writeFlushed(int fd, std::span<const std::uint8_t> bytes) {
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

int StoreDisk::openAt(int directory, const char* name, int flags, mode_t mode) {
    return ::openat(directory, name, flags, mode);
}

ssize_t StoreDisk::read(int fd, void* into, std::size_t size) {
    return ::read(fd, into, size);
}

int StoreDisk::linkAt(int fromDirectory, const char* from, int toDirectory, const char* to) {
    return ::linkat(fromDirectory, from, toDirectory, to, 0);
}

int StoreDisk::renameNoReplace(int fromDirectory, const char* from, int toDirectory, const char* to) {
    return ::renameat2(fromDirectory, from, toDirectory, to, RENAME_NOREPLACE);
}

StoreDisk& StoreDisk::real() {
    static StoreDisk disk;
    return disk;
}

FileRead readFile(StoreDisk& disk, int directory, const char* name, std::size_t largest, bool throughLinks) {
    struct stat info, target;
    if (::fstatat(directory, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? FileRead{} : cannotRead();
    if (S_ISLNK(info.st_mode)) {
        if (::fstatat(directory, name, &target, 0) != 0)
            return errno == ENOENT ? FileRead{.found = FileRead::notAFile,
                                              .problem = "it is a symbolic link to a file that does not exist"}
                                   : cannotRead();
        if (!throughLinks)
            return notAFile(info);
        info = target;
    }
    if (!S_ISREG(info.st_mode))
        return notAFile(info);

    FileRead read{.found = FileRead::present};
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (throughLinks ? 0 : O_NOFOLLOW);
    int fd;
    do
        fd = disk.openAt(directory, name, flags);
    while (fd < 0 && errno == EINTR);
    read.file = Descriptor(fd);
    if (!read.file)
        return errno == ENOENT ? FileRead{} : cannotRead();
    // Checked again on the open file: the name may have been given to something else meanwhile.
    if (::fstat(fd, &info) != 0)
        return cannotRead();
    if (!S_ISREG(info.st_mode))
        return notAFile(info);
    if (static_cast<unsigned long long>(info.st_size) > largest)
        return {.found = FileRead::tooLarge, .size = info.st_size};

    std::uint8_t chunk[4096];
    for (;;) {
        ssize_t n = disk.read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return cannotRead();
        if (n == 0)
            break;
        read.bytes.insert(read.bytes.end(), chunk, chunk + n);
        if (read.bytes.size() > largest) // it grew since it was measured
            return {.found = FileRead::tooLarge, .size = static_cast<long long>(read.bytes.size())};
    }
    return read;
}

bool writeNewFile(StoreDisk& disk, int directory, const char* name, std::span<const std::uint8_t> bytes,
                  const std::string& shown, std::string& problem) {
    if (::unlinkat(directory, name, 0) != 0 && errno != ENOENT) {
        problem = "cannot remove the stale " + shown + ": " + systemError();
        return false;
    }
    Descriptor file(disk.openAt(directory, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) {
        problem = "cannot create " + shown + ": " + systemError();
        return false;
    }
    bool ok = disk.writeFlushed(file.get(), bytes);
    if (!ok)
        problem = "cannot write " + shown + ": " + systemError();
    if (::close(file.release()) != 0 && ok) {
        problem = "cannot write " + shown + ": " + systemError();
        ok = false;
    }
    if (!ok)
        ::unlinkat(directory, name, 0);
    return ok;
}

bool isPresent(int directory, const char* name) {
    struct stat info;
    return ::fstatat(directory, name, &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

void Descriptor::reset() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace zestwick
