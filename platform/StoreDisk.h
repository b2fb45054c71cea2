#pragma once

#include "platform/KeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>

namespace zestwick {

/// Where the store's files meet the disk: each call is the system call of its name, on names
/// relative to an open directory. The store takes one so that a test can make a call fail (a full
/// disk, a read error, a file system without hard links) or stop the process part-way (a crash);
/// `real()` is the disk itself.
class StoreDisk {
public:
    virtual ~StoreDisk() = default;

    /// Writes all the bytes into the open file and flushes them to the disk; false, with errno set,
    /// when it cannot.
    virtual bool writeFlushed(int fd, std::span<const std::uint8_t> bytes);
    virtual int openAt(int directory, const char* name, int flags, mode_t mode = 0);
    virtual ssize_t read(int fd, void* into, std::size_t size);
    virtual int linkAt(int fromDirectory, const char* from, int toDirectory, const char* to);
    /// renameat2 with RENAME_NOREPLACE: never replaces a file of the new name.
    virtual int renameNoReplace(int fromDirectory, const char* from, int toDirectory, const char* to);

    static StoreDisk& real();
};

/// An open file descriptor, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset();
    /// Gives the descriptor up, to be closed by the caller.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

/// A file read whole, or why it was not.
struct FileRead {
    enum Found { present, absent, unreadable, notAFile, tooLarge } found = absent;
    Bytes bytes;
    /// For `unreadable` and `notAFile`, in a few words: "it cannot be read: Input/output error".
    std::string problem;
    long long size = 0; // what the file holds, for `tooLarge`
    Descriptor file;    // the file itself, still open, when it is present
};

/// Reads the regular file of the name in the directory, of at most `largest` bytes, every call
/// interrupted by a signal made again. A fifo or device put in its place is refused, never opened;
/// a symbolic link is read through only if `throughLinks`. Anything but a failed open or read
/// (`unreadable`) is something the name is, not a passing error.
FileRead readFile(StoreDisk& disk, int directory, const char* name, std::size_t largest, bool throughLinks);

/// Writes a new owner-only file of the name, flushed. A stale file of that name is removed first,
/// and a link planted there is never followed: it is the link that goes. `shown` names the file in
/// `problem`.
bool writeNewFile(StoreDisk& disk, int directory, const char* name, std::span<const std::uint8_t> bytes,
                  const std::string& shown, std::string& problem);

/// Whether the directory has an entry of the name, of any kind.
bool isPresent(int directory, const char* name);

} // namespace zestwick
