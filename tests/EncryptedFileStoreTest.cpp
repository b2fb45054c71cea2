#include "GameProcess.h"
#include "TempDirectory.h"

#include "platform/EncryptedFileStore.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>

using namespace zestwick;
namespace fs = std::filesystem;

namespace {

std::string text(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(absent)";
}

bool contains(const Bytes& haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

StoreLocation locationIn(const test::TempDirectory& dir) { return *storeLocation(dir.path.string(), std::nullopt); }

fs::path damagedCopy(const fs::path& file) { return file.string() + ".damaged-1"; }

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

/// A store past its first launch that holds a1 = 5 and a2 = 7, with a backup that holds only a1.
void writeTwoRecords(const StoreLocation& location) {
    std::ostringstream errors;
    EncryptedFileStore store(location, errors);
    store.set(firstLaunchKey, Bytes(firstRunValue.begin(), firstRunValue.end()));
    store.set("a1", Bytes{'5'});
    store.set("a2", Bytes{'7'});
}

/// Every name in the directory with what it holds: a file's bytes, a link's target, or its mode.
std::map<std::string, std::string> filesIn(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            files[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) {
            Bytes bytes = test::readBytes(entry.path());
            files[name] = std::string(bytes.begin(), bytes.end());
        } else
            files[name] = "directory";
    }
    return files;
}

/// Reaches the main menu, where the records have been loaded, and checks two of them.
std::string loadRecordsExpecting(int a1, int a2) {
    return "run\ntap startappx\nrun\nexpect-position 159\nexpect-state xa1 " + std::to_string(a1) +
           "\nexpect-state xa2 " + std::to_string(a2) + "\n";
}

} // namespace

TEST(EncryptedFileStore, KeepsRecordsFromRunToRunAndNothingInTheClear) {
    test::TempDirectory dir;
    StoreLocation location = locationIn(dir);
    {
        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
        WriteBuffer buffer;
        RecordStore records(store, buffer);
        records.createOnFirstLaunch();
        records.elsSetItem("wordb1", "absolute");
        records.inlineWrite("a5", 4321);
        EXPECT_EQ(errors.str(), "");
    }
    std::ostringstream errors;
    EncryptedFileStore store(location, errors);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(text(store.get("wordb1")), "absolute");
    EXPECT_EQ(text(store.get("a5")), "4321  te");
    EXPECT_EQ(text(store.get("testels")), "0     ");

    Bytes file = test::readBytes(location.storeFile());
    Bytes key = test::readBytes(location.keyFile);
    ASSERT_EQ(key.size(), 32u);
    for (std::string_view clear : {"testels", "absolute", "wordb1", "4321"})
        EXPECT_FALSE(contains(file, clear)) << clear;
    EXPECT_FALSE(contains(file, std::string_view(reinterpret_cast<const char*>(key.data()), key.size())));

    struct stat info;
    ASSERT_EQ(::stat(location.keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(location.storeFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(EncryptedFileStore, MakesTheDataDirectoryOwnerOnly) {
    test::TempDirectory dir;
    StoreLocation location = *storeLocation((dir.path / "share/zestwick").string(), std::nullopt);
    std::ostringstream errors;
    EncryptedFileStore store(location, errors);
    for (const fs::path& made : {dir.path / "share", dir.path / "share/zestwick"}) {
        struct stat info;
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
}

TEST(EncryptedFileStore, DataDirectoryAndKeyFile) {
    struct Case {
        std::optional<std::string> dataDir, keyFile;
        const char *xdgDataHome, *home;
        std::optional<std::string> directory, key; // nothing when no directory can be named
    };
    const Case cases[] = {
        {"/d", std::nullopt, "/x", "/h", "/d", "/d/records.key"},
        {std::nullopt, std::nullopt, "/x", "/h", "/x/zestwick", "/x/zestwick/records.key"},
        {std::nullopt, std::nullopt, "relative", "/h", "/h/.local/share/zestwick",
         "/h/.local/share/zestwick/records.key"},
        {std::nullopt, std::nullopt, nullptr, "/h", "/h/.local/share/zestwick", "/h/.local/share/zestwick/records.key"},
        {"/d", "/k/key", nullptr, nullptr, "/d", "/k/key"},
        {"d", std::nullopt, nullptr, nullptr, "d", "d/records.key"},
        {std::nullopt, std::nullopt, nullptr, "relative", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, "relative", "relative", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, nullptr, nullptr, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        for (auto [name, value] : {std::pair{"XDG_DATA_HOME", c.xdgDataHome}, std::pair{"HOME", c.home}})
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        auto location = storeLocation(c.dataDir, c.keyFile);
        std::string what = std::string(c.xdgDataHome ? c.xdgDataHome : "-") + " " + (c.home ? c.home : "-");
        ASSERT_EQ(location.has_value(), c.directory.has_value()) << what;
        if (!location)
            continue;
        EXPECT_EQ(location->directory, *c.directory) << what;
        EXPECT_EQ(location->keyFile, *c.key) << what;
    }
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
}

// The store holds a1 and a2, its backup only a1; then something happens to the store.
TEST(EncryptedFileStore, ADamagedStoreIsKeptAsideAndItsBackupUsed) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        std::string message;
    };
    const Case cases[] = {
        {"one flipped byte", [](Bytes& f) { f[f.size() / 2] ^= 0x10; }, "failed its integrity check"},
        {"a version changed to 0", [](Bytes& f) { f[8] = 0; }, "its format version was changed to 0"},
        {"a version changed to a newer one", [](Bytes& f) { f[9] ^= 1; }, "its format version was changed to 257"},
        {"version 0, which no build wrote",
         [](Bytes& f) {
             f[8] = 0;
             f[40] ^= 1;
         },
         "it has format version 0, which this build cannot read"},
        {"last byte cut off", [](Bytes& f) { f.pop_back(); }, "failed its integrity check"},
        {"cut in half", [](Bytes& f) { f.resize(f.size() / 2); }, "cut short"},
        {"cut to its header", [](Bytes& f) { f.resize(20); }, "cut short"},
        {"not a store at all", [](Bytes& f) { f.assign(100, 'x'); }, "not a zestwick record store"},
        {"larger than any store", [](Bytes& f) { f.resize(largestStoreBytes + 1); }, "more than any record store"},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        Bytes key = test::readBytes(location.keyFile);
        Bytes damaged = test::readBytes(location.storeFile());
        c.damage(damaged);
        test::writeBytes(location.storeFile(), damaged);

        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            EXPECT_NE(errors.str().find(location.storeFile().string()), std::string::npos) << c.what << errors.str();
            EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.what << errors.str();
            EXPECT_EQ(test::readBytes(damagedCopy(location.storeFile())), damaged) << c.what;
            EXPECT_EQ(text(store.get("a1")), "5") << c.what;
            EXPECT_EQ(text(store.get("a2")), "(absent)") << c.what;
        }
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), "") << c.what;
        EXPECT_EQ(text(store.get("a1")), "5") << c.what;
        EXPECT_EQ(errors.str().find(std::string(key.begin(), key.end())), std::string::npos);
    }
}

// The store holds a1 and a2, its backup a1, both sealed with records.key; the run is given a key
// that cannot open them. It keeps first-run records in memory, and the right key finds them all.
TEST(EncryptedFileStore, RecordsThatTheKeyCannotOpenAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        std::function<fs::path(const StoreLocation&)> keyFile; // what the run is given
        std::string message;
    };
    const Case cases[] = {
        {"a mistyped key file", [](const StoreLocation& at) { return at.directory / "records.kye"; },
         "cannot be used (it does not exist)"},
        {"no key file",
         [](const StoreLocation& at) {
             fs::rename(at.keyFile, at.directory / "elsewhere");
             return at.keyFile;
         },
         "cannot be used (it does not exist)"},
        {"a key file of mode 000",
         [](const StoreLocation& at) {
             fs::permissions(at.keyFile, fs::perms::none);
             return at.keyFile;
         },
         "cannot be used (it cannot be read: Permission denied)"},
        {"a dangling link",
         [](const StoreLocation& at) {
             fs::rename(at.keyFile, at.directory / "elsewhere");
             fs::create_symlink(at.directory / "nowhere", at.keyFile);
             return at.keyFile;
         },
         "cannot be used (it is a symbolic link to a file that does not exist)"},
        {"a key file cut short",
         [](const StoreLocation& at) {
             fs::resize_file(at.keyFile, 16);
             return at.keyFile;
         },
         "cannot be used (it holds 16 bytes, not a key of 32)"},
        {"another key",
         [](const StoreLocation& at) {
             test::writeBytes(at.keyFile, Bytes(32, 0x5a));
             return at.keyFile;
         },
         "does not open"},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        Bytes key = test::readBytes(location.keyFile);
        test::giveToUnprivilegedUser(dir.path);
        fs::path keyFile = c.keyFile(location);
        auto before = filesIn(dir.path);

        test::GameRun run = test::playHeadless({"--data-dir", dir.path.string(), "--key-file", keyFile.string()},
                                               loadRecordsExpecting(0, 0), true);
        EXPECT_EQ(run.status, 0) << c.what << run.errors;
        EXPECT_NE(run.errors.find("the key file " + keyFile.string() + " " + c.message), std::string::npos)
            << c.what << run.errors;
        EXPECT_NE(run.errors.find("kept in memory only"), std::string::npos) << c.what << run.errors;
        EXPECT_EQ(filesIn(dir.path), before) << c.what; // no new key, nothing moved, nothing written

        fs::remove(location.keyFile);
        test::writeBytes(location.keyFile, key);
        test::giveToUser(dir.path, ::geteuid());
        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
        EXPECT_EQ(errors.str(), "") << c.what;
        EXPECT_EQ(text(store.get("a2")), "7") << c.what;
    }
}

// The store holds a1 and a2 and its backup a1, but the store cannot be moved out of the way, or
// cannot be read at all.
TEST(EncryptedFileStore, ASoundBackupIsUsedWhenTheStoreCannotBeMovedAside) {
    struct Case {
        const char* what;
        std::function<void(const StoreLocation&)> block;
        bool needsRoot; // to make a file that belongs to another user
        std::string message;
    };
    const Case cases[] = {
        {"a directory in place of the store",
         [](const StoreLocation& at) {
             fs::remove(at.storeFile());
             fs::create_directory(at.storeFile());
         },
         false, "records.store cannot be moved aside"},
        {"a store that belongs to another user",
         [](const StoreLocation& at) { ASSERT_EQ(::lchown(at.storeFile().c_str(), 0, 0), 0); }, true,
         "records.store cannot be used now (it cannot be read: Permission denied); it is left as it is"},
        {"a read-only data directory and a damaged store",
         [](const StoreLocation& at) {
             std::fstream(at.storeFile(), std::ios::in | std::ios::out | std::ios::binary).seekp(60).put('!');
             fs::permissions(at.directory, fs::perms::owner_read | fs::perms::owner_exec);
         },
         false, "records.store cannot be moved aside"},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) {
            std::cout << "[ skipped  ] " << c.what << ": only root can make a file of another user\n";
            continue;
        }
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        test::giveToUnprivilegedUser(dir.path);
        c.block(location);
        auto before = filesIn(dir.path);

        test::GameRun run = test::playHeadless({"--data-dir", dir.path.string()}, loadRecordsExpecting(5, 0), true);
        EXPECT_EQ(run.status, 0) << c.what << run.errors;
        EXPECT_NE(run.errors.find(dir.path.string() + "/" + c.message), std::string::npos) << c.what << run.errors;
        EXPECT_NE(run.errors.find("records of the backup " + location.backupFile().string()), std::string::npos)
            << c.what << run.errors;
        EXPECT_EQ(filesIn(dir.path), before) << c.what;
        fs::permissions(dir.path, fs::perms::owner_all);
    }
}

TEST(EncryptedFileStore, SetsAsideAgainWithoutReplacingAnEarlierDamagedCopy) {
    test::TempDirectory dir;
    StoreLocation location = locationIn(dir);
    for (int round = 1; round <= 2; ++round) {
        {
            std::ostringstream errors;
            EncryptedFileStore store(location, errors);
            store.set("a1", Bytes{static_cast<std::uint8_t>('0' + round)});
        }
        test::writeBytes(location.storeFile(), Bytes(60, static_cast<std::uint8_t>(round)));
        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
    }
    EXPECT_EQ(test::readBytes(location.storeFile().string() + ".damaged-1"), Bytes(60, 1));
    EXPECT_EQ(test::readBytes(location.storeFile().string() + ".damaged-2"), Bytes(60, 2));
}

TEST(EncryptedFileStore, AnUnwritableStoreIsReportedOnceAndKeptInMemory) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path&)> prepare; // gives the data directory
    };
    const Case cases[] = {
        {"the data directory cannot be made",
         [](const fs::path& base) {
             test::writeBytes(base / "file", {});
             return base / "file/zestwick";
         }},
        {"the new store file cannot be written",
         [](const fs::path& base) {
             fs::create_directories(base / "data/records.store.tmp");
             return base / "data";
         }},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        fs::path data = c.prepare(dir.path);
        std::ostringstream errors;
        EncryptedFileStore store(*storeLocation(data.string(), std::nullopt), errors);
        for (char value : {'1', '2', '3'})
            store.set("a1", Bytes{static_cast<std::uint8_t>(value)});
        EXPECT_EQ(text(store.get("a1")), "3") << c.what;
        std::string said = errors.str();
        EXPECT_NE(said.find("cannot be saved"), std::string::npos) << c.what << said;
        EXPECT_EQ(said.find("cannot be saved"), said.rfind("cannot be saved")) << c.what << said;
    }
}

// A child keeps writing records until it is killed; its writes are numbered from 1, write n puts n
// under key "a" (n mod 12 + 1), and the child reports each number on a pipe once its write returned.
// After every kill the store must hold exactly the first writes, up to one after the last reported.
TEST(EncryptedFileStore, AKilledWriterLeavesEveryRecordOldOrNew) {
    test::TempDirectory dir;
    StoreLocation location = locationIn(dir);
    auto keyOf = [](int n) { return "a" + std::to_string(n % 12 + 1); };
    auto lastWrite = [&](const KeyValueStore& store) {
        int last = 0;
        for (int k = 0; k < 12; ++k)
            if (auto bytes = store.get(keyOf(k)))
                last = std::max(last, leadingInteger(std::string(bytes->begin(), bytes->end())));
        return last;
    };
    {
        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
        WriteBuffer buffer;
        RecordStore(store, buffer).createOnFirstLaunch();
    }

    std::mt19937 random(20240611);
    for (int kill = 0; kill < 40; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::ostringstream errors;
            EncryptedFileStore store(location, errors);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            for (int n = lastWrite(store) + 1;; ++n) {
                records.elsSetItem(keyOf(n), std::to_string(n));
                if (::write(pipeEnds[1], &n, sizeof n) != sizeof n)
                    ::_exit(1);
            }
        }
        ::close(pipeEnds[1]);
        int reported = 0;
        ASSERT_EQ(::read(pipeEnds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        ::usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random)); // while it goes on writing
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (int n = 0; ::read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);)
            reported = n;
        ::close(pipeEnds[0]);

        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
        ASSERT_EQ(errors.str(), "") << "after kill " << kill;
        int last = lastWrite(store);
        ASSERT_GE(last, reported) << "a write that had returned was lost";
        ASSERT_LE(last, reported + 1) << "a write that was never made";
        for (int k = 0; k < 12; ++k) {
            int latest = last - ((last - k) % 12 + 12) % 12; // the latest write of key k
            std::string expected = latest >= 1 ? (std::to_string(latest) + "        ").substr(0, 8) : "0     ";
            ASSERT_EQ(text(store.get(keyOf(k))), expected) << "key " << keyOf(k) << " after kill " << kill;
        }
        ASSERT_EQ(text(store.get("testels")), "0     ");
    }
}

// This process owns the data directory; the game, started on it meanwhile, plays a round that
// earns records. It says so once, keeps them in memory and leaves every file as it was.
TEST(EncryptedFileStore, ASecondRunOnTheDataDirectoryKeepsItsRecordsInMemory) {
    struct Case {
        const char* what;
        bool played; // the first run has created its records and written one
    };
    const Case cases[] = {
        {"the first run has not created its records yet", false},
        {"the first run has played", true},
    };
    std::ifstream scriptFile(ZESTWICK_SOURCE_DIR "/tests/e2e/award_pass.script");
    std::string script{std::istreambuf_iterator<char>(scriptFile), std::istreambuf_iterator<char>()};
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        {
            std::ostringstream errors;
            EncryptedFileStore first(location, errors);
            WriteBuffer buffer;
            RecordStore records(first, buffer);
            if (c.played) {
                records.createOnFirstLaunch();
                records.elsSetItem("a7", "12072");
            }
            auto before = filesIn(dir.path);

            test::GameRun second = test::playHeadless({"--seed", "7", "--data-dir", dir.path.string()}, script);
            EXPECT_EQ(second.status, 0) << c.what << second.errors;
            EXPECT_EQ(occurrences(second.errors, "another run of the game is using the data directory " +
                                                     dir.path.string() + ". The game goes on, but the records of "
                                                     "this run are kept in memory only."),
                      1)
                << c.what << second.errors;
            EXPECT_EQ(filesIn(dir.path), before) << c.what;

            records.createOnFirstLaunch(); // the first run's own first-launch test comes after the second run
            records.elsSetItem("c9", "1");
            EXPECT_EQ(errors.str(), "") << c.what;
        }
        std::ostringstream errors;
        EncryptedFileStore next(location, errors);
        EXPECT_EQ(errors.str(), "") << c.what;
        EXPECT_EQ(text(next.get("a7")), c.played ? "12072   " : "0     ") << c.what;
        EXPECT_EQ(text(next.get("c9")), "1       ") << c.what;
        EXPECT_EQ(text(next.get("f1")), "0     ") << c.what; // the second run earned it, in memory only
    }
}

// A link planted under a name that the store writes must never have its target written; a store
// file that is itself a link is read through, but the run writes nothing.
TEST(EncryptedFileStore, NoFileIsWrittenThroughALinkInTheDataDirectory) {
    struct Case {
        std::string name;
        bool firstLaunch; // the key is still to be made
        std::string message;
    };
    const Case cases[] = {
        {"records.store.tmp", false, ""},
        {"records.store.backup.tmp", false, ""},
        {"records.store.backup", false, ""},
        {"records.key.tmp", true, ""},
        {"records.store", false, "records.store is a symbolic link"},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir, outside;
        StoreLocation location = locationIn(dir);
        fs::path target = outside.path / "target";
        if (!c.firstLaunch)
            writeTwoRecords(location);
        if (c.name == "records.store")
            fs::rename(location.storeFile(), target);
        else
            test::writeBytes(target, Bytes{'k', 'e', 'e', 'p'});
        fs::remove(dir.path / c.name);
        fs::create_symlink(target, dir.path / c.name);
        Bytes targetBefore = test::readBytes(target);

        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            store.set("a3", Bytes{'9'});
            store.set("a4", Bytes{'8'});
            EXPECT_EQ(text(store.get("a1")), c.firstLaunch ? "(absent)" : "5") << c.name;
        }
        EXPECT_EQ(test::readBytes(target), targetBefore) << c.name;
        if (!c.message.empty()) {
            EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.name << errors.str();
            EXPECT_TRUE(fs::is_symlink(dir.path / c.name)) << c.name;
            continue;
        }
        EXPECT_EQ(errors.str(), "") << c.name;
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), "") << c.name;
        EXPECT_EQ(text(store.get("a4")), "8") << c.name;
    }
}

namespace {

/// The disk with no room for the writes whose numbers it is given, counted from 1.
struct FullDisk final : StoreDisk {
    explicit FullDisk(std::set<int> full) : full(std::move(full)) {}
    bool writeFlushed(int fd, std::span<const std::uint8_t> bytes) override {
        if (full.count(++writes)) {
            errno = ENOSPC;
            return false;
        }
        return StoreDisk::writeFlushed(fd, bytes);
    }
    std::set<int> full;
    int writes = 0;
};

/// Stops the process at one write, before its bytes reach the file or once they are flushed.
struct KilledDisk final : StoreDisk {
    KilledDisk(int at, bool flushed) : at(at), flushed(flushed) {}
    bool writeFlushed(int fd, std::span<const std::uint8_t> bytes) override {
        bool last = ++writes == at;
        if (last && !flushed)
            ::raise(SIGKILL);
        bool ok = StoreDisk::writeFlushed(fd, bytes);
        if (last)
            ::raise(SIGKILL);
        return ok;
    }
    int at;
    bool flushed;
    int writes = 0;
};

} // namespace

// On a fresh directory write 1 makes the key, write 2 the first-run records, and writes 3 to 6
// store a5, a2, a7 and b1. Whatever the disk had no room for, the next write that has room carries.
TEST(EncryptedFileStore, AWriteThatFailsGoesToDiskWithTheNextThatSucceeds) {
    struct Case {
        const char* what;
        std::set<int> full;
    };
    const Case cases[] = {
        {"no room for one record", {3}},
        {"no room for two records in a row", {4, 5}},
        {"no room for the first-run records", {2}},
        {"no room for the key", {1}},
    };
    const std::pair<std::string_view, std::string_view> written[] = {
        {"a5", "4321  "}, {"a2", "12072   "}, {"a7", "900     "}, {"b1", "1       "}, {"testels", "0     "}};
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        std::ostringstream errors;
        {
            FullDisk disk(c.full);
            EncryptedFileStore store(location, errors, disk);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            records.createOnFirstLaunch();
            records.inlineWrite("a5", 4321);
            records.elsSetItem("a2", "12072");
            records.elsSetItem("a7", "900");
            records.elsSetItem("b1", "1");
            for (auto [key, value] : written)
                EXPECT_EQ(records.elsGetItem(key), value) << c.what << ' ' << key;
        }
        EXPECT_EQ(occurrences(errors.str(), "cannot be saved"), 1) << c.what << errors.str();
        EXPECT_EQ(occurrences(errors.str(), "saved again"), 1) << c.what << errors.str();

        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), "") << c.what;
        for (auto [key, value] : written)
            EXPECT_EQ(text(store.get(key)), value) << c.what << ' ' << key;
    }
}

// The first launch is killed at one of its two writes (the key, then the first-run records); the
// next launch must find a usable key, or none, and never an unusable one.
TEST(EncryptedFileStore, AKillDuringTheFirstLaunchLeavesNoUnusableKey) {
    struct Case {
        int write;
        bool flushed;
    };
    const Case cases[] = {{1, false}, {1, true}, {2, false}, {2, true}};
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ostringstream errors;
            KilledDisk disk(c.write, c.flushed);
            EncryptedFileStore store(location, errors, disk);
            WriteBuffer buffer;
            RecordStore(store, buffer).createOnFirstLaunch();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << c.write;

        for (int launch = 0; launch < 2; ++launch) {
            std::ostringstream errors;
            EncryptedFileStore store(location, errors);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            records.createOnFirstLaunch();
            records.elsSetItem("a2", std::to_string(launch));
            EXPECT_EQ(errors.str(), "") << "write " << c.write << (c.flushed ? ", flushed" : "");
            EXPECT_EQ(text(store.get("testels")), "0     ") << "write " << c.write;
        }
    }
}

namespace {

mode_t modeOf(const fs::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

/// Every name in the directory with its type and mode.
std::map<std::string, mode_t> modesIn(const fs::path& directory) {
    std::map<std::string, mode_t> modes;
    for (const auto& entry : fs::directory_iterator(directory)) {
        struct stat info;
        ::lstat(entry.path().c_str(), &info);
        modes[entry.path().filename().string()] = info.st_mode;
    }
    return modes;
}

} // namespace

// A data directory and a key file open to others lose that access only where the game made them:
// its own data directory and its records.key. Anything else keeps its mode, with one warning.
TEST(EncryptedFileStore, ChangesTheModeOnlyOfWhatTheGameMade) {
    struct Case {
        const char* what;
        bool chosen;    // the data directory is named with --data-dir, not the game's own
        bool keyNamed;  // the key file is named with --key-file
        mode_t directoryMode, keyMode; // given before the run
        mode_t directoryAfter, keyAfter;
    };
    const Case cases[] = {
        {"the game's own directory and key", false, false, 0755, 0644, 0700, 0600},
        {"a shared directory named with --data-dir", true, false, 01777, 0644, 01777, 0600},
        {"a directory named with --data-dir, open to its group", true, false, 0750, 0600, 0750, 0600},
        {"a key file named with --key-file", false, true, 0700, 0644, 0700, 0644},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
        fs::path data = dir.path / "zestwick";
        fs::path keyFile = c.keyNamed ? dir.path / "my.key" : data / "records.key";
        StoreLocation location = *storeLocation(c.chosen ? std::optional(data.string()) : std::nullopt,
                                                c.keyNamed ? std::optional(keyFile.string()) : std::nullopt);
        writeTwoRecords(location);
        ASSERT_EQ(::chmod(data.c_str(), c.directoryMode), 0);
        ASSERT_EQ(::chmod(keyFile.c_str(), c.keyMode), 0);
        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            store.set("a3", Bytes{'1'});
            EXPECT_EQ(text(store.get("a2")), "7") << c.what;
        }
        ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(modeOf(data), c.directoryAfter) << c.what;
        EXPECT_EQ(modeOf(keyFile), c.keyAfter) << c.what;
        auto warned = [](mode_t before, mode_t after) { return (before & 077) != 0 && before == after; };
        for (auto [file, warning, owner] : {std::tuple{data, warned(c.directoryMode, c.directoryAfter), "700"},
                                            std::tuple{keyFile, warned(c.keyMode, c.keyAfter), "600"}})
            EXPECT_EQ(occurrences(errors.str(), "with chmod " + std::string(owner) + ' ' + file.string() + '.'),
                      warning ? 1 : 0)
                << c.what << errors.str();
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(text(store.get("a3")), "1") << c.what;
    }
}

// A key file that exists but is no key of 32 bytes is the user's: the run says which and why, and
// plays in memory. It is never moved, replaced or changed, and no store is written without it.
TEST(EncryptedFileStore, AKeyFileThatIsNotAKeyIsLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& outside)> make; // gives the key file
        std::string message;
        bool needsRoot = false; // to make a device node
    };
    const Case cases[] = {
        {"a file of notes",
         [](const fs::path& outside) {
             test::writeBytes(outside / "notes.txt", Bytes{'b', 'u', 'y', ' ', 'm', 'i', 'l', 'k'});
             return outside / "notes.txt";
         },
         "(it holds 8 bytes, not a key of 32)"},
        {"a large file",
         [](const fs::path& outside) {
             test::writeBytes(outside / "film", Bytes(100000, 'f'));
             return outside / "film";
         },
         "(it holds 100000 bytes, not a key of 32)"},
        {"an empty file",
         [](const fs::path& outside) {
             test::writeBytes(outside / "empty", {});
             return outside / "empty";
         },
         "(it holds 0 bytes, not a key of 32)"},
        {"a directory",
         [](const fs::path& outside) {
             fs::create_directory(outside / "keys");
             return outside / "keys";
         },
         "(it is a directory)"},
        {"a fifo",
         [](const fs::path& outside) {
             ::mkfifo((outside / "fifo").c_str(), 0600);
             return outside / "fifo";
         },
         "(it is not a regular file)"},
        {"a device node",
         [](const fs::path& outside) {
             ::mknod((outside / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
             return outside / "null";
         },
         "(it is not a regular file)", true},
        {"a link to a good key",
         [](const fs::path& outside) {
             test::writeBytes(outside / "real.key", Bytes(32, 0x5a));
             ::chmod((outside / "real.key").c_str(), 0644);
             fs::create_symlink(outside / "real.key", outside / "link.key");
             return outside / "link.key";
         },
         "(it is a symbolic link)"},
    };
    for (const auto& c : cases) {
        if (c.needsRoot && ::geteuid() != 0) {
            std::cout << "[ skipped  ] " << c.what << ": only root can make a device node\n";
            continue;
        }
        for (bool inTheDataDirectory : {false, true}) {
            test::TempDirectory dir, outside;
            fs::path made = c.make(outside.path);
            fs::path keyFile = made;
            if (inTheDataDirectory) {
                keyFile = dir.path / "records.key";
                fs::rename(made, keyFile);
            }
            auto everything = [&] {
                return std::tuple{filesIn(dir.path), modesIn(dir.path), filesIn(outside.path), modesIn(outside.path)};
            };
            auto before = everything();
            std::ostringstream errors;
            {
                EncryptedFileStore store(*storeLocation(dir.path.string(), keyFile.string()), errors);
                WriteBuffer buffer;
                RecordStore records(store, buffer);
                records.createOnFirstLaunch();
                records.elsSetItem("a7", "900");
                EXPECT_EQ(records.elsGetItem("a7"), "900     ") << c.what;
            }
            std::string said = errors.str();
            EXPECT_NE(said.find("the key file " + keyFile.string() + " cannot be used " + c.message), std::string::npos)
                << c.what << said;
            EXPECT_EQ(occurrences(said, "kept in memory only"), 1) << c.what << said;
            EXPECT_TRUE(everything() == before) << c.what << (inTheDataDirectory ? ", in the data directory" : "");
        }
    }
}

// On a fresh directory write 1 makes the key, write 2 the first-run records and write 3 stores
// a5. Whatever the disk has no room for waits for the end of the run, which tries once more.
TEST(EncryptedFileStore, ARecordStillPendingWhenTheRunEndsIsWrittenThenOrNamed) {
    struct Case {
        const char* what;
        std::set<int> full;
        std::string unsaved; // what the end of the run names; nothing when its write has room
    };
    const Case cases[] = {
        {"room again at the end", {3}, ""},
        {"no room for the key until the end", {1, 2, 3}, ""},
        {"still no room at the end", {3, 4}, "a5."},
        {"never room for the key", {1, 2, 3, 4}, "a1, a10, a11, a12, a2, a3, a4, a5, a6, a7, a8, a9 and 138 more."},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        std::ostringstream errors;
        {
            FullDisk disk(c.full);
            EncryptedFileStore store(location, errors, disk);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            records.createOnFirstLaunch();
            records.inlineWrite("a5", 4321);
            EXPECT_NE(errors.str().find("tries again at its next write and when it ends"), std::string::npos)
                << c.what << errors.str();
            store.finish();
        }
        std::string said = errors.str();
        bool saved = c.unsaved.empty();
        EXPECT_EQ(occurrences(said, "saved again"), saved ? 1 : 0) << c.what << said;
        EXPECT_EQ(occurrences(said, "these records of the run could not be saved"), saved ? 0 : 1) << c.what << said;
        EXPECT_EQ(occurrences(said, "No space left on device): " + c.unsaved + "\n"), saved ? 0 : 1) << c.what << said;
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(text(store.get("a5")), saved ? "4321  " : c.full.count(1) ? "(absent)" : "0     ") << c.what;
    }
}

namespace {

/// The disk with a passing error on one file of the data directory: opening it, or reading it,
/// fails `times` times.
struct UnreadableDisk final : StoreDisk {
    UnreadableDisk(std::string name, bool atOpen, int error, int times)
        : name(std::move(name)), atOpen(atOpen), error(error), times(times) {}
    int openAt(int directory, const char* file, int flags, mode_t mode) override {
        bool reading = (flags & O_ACCMODE) == O_RDONLY && name == file;
        if (reading && atOpen && times > 0) {
            --times;
            errno = error;
            return -1;
        }
        int fd = StoreDisk::openAt(directory, file, flags, mode);
        if (reading || fd == unreadable) // the number of a file closed meanwhile may be given again
            unreadable = reading ? fd : -1;
        return fd;
    }
    ssize_t read(int fd, void* into, std::size_t size) override {
        if (fd == unreadable && !atOpen && times > 0) {
            --times;
            errno = error;
            return -1;
        }
        return StoreDisk::read(fd, into, size);
    }
    std::string name;
    bool atOpen;
    int error, times;
    int unreadable = -1;
};

} // namespace

// The store holds a1 and a2, its backup a1. A file that cannot be read now is no damage: it is
// left in place, the run keeps its records in memory, and the next run finds every record.
TEST(EncryptedFileStore, AFileThatCannotBeReadNowIsLeftInPlace) {
    struct Case {
        std::string file;
        bool atOpen;
        int error;
        int times;
        bool storeRemoved; // only the backup is left
    };
    const Case cases[] = {
        {"records.store", false, EIO, 1000, false},     {"records.store", true, EMFILE, 1000, false},
        {"records.store", true, ENFILE, 1000, false},   {"records.store", false, ENOMEM, 1000, false},
        {"records.store", true, EACCES, 1000, false},   {"records.store.backup", false, EIO, 1000, true},
        {"records.store.backup", true, EACCES, 1000, true}, {"records.store", true, EINTR, 3, false},
        {"records.store", false, EINTR, 3, false},
    };
    for (const auto& c : cases) {
        std::string what = c.file + (c.atOpen ? " open: " : " read: ") + std::strerror(c.error);
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        if (c.storeRemoved)
            fs::remove(location.storeFile());
        auto before = filesIn(dir.path);
        bool passing = c.error == EINTR;
        std::ostringstream errors;
        {
            UnreadableDisk disk(c.file, c.atOpen, c.error, c.times);
            EncryptedFileStore store(location, errors, disk);
            store.set("a3", Bytes{'3'});
            EXPECT_EQ(text(store.get("a1")), c.storeRemoved ? "(absent)" : "5") << what;
            EXPECT_EQ(text(store.get("a2")), passing ? "7" : "(absent)") << what;
        }
        if (passing) {
            EXPECT_EQ(errors.str(), "") << what;
            continue;
        }
        EXPECT_NE(errors.str().find(dir.path.string() + "/" + c.file + " cannot be used now (it cannot be read: " +
                                    std::strerror(c.error) + "); it is left as it is"),
                  std::string::npos)
            << what << errors.str();
        EXPECT_EQ(occurrences(errors.str(), "kept in memory only"), 1) << what << errors.str();
        EXPECT_EQ(filesIn(dir.path), before) << what;

        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), c.storeRemoved ? "zestwick: the record store " + location.storeFile().string() +
                                                       " is missing; trying its backup.\nzestwick: the game goes on "
                                                       "with the records of the backup " +
                                                       location.backupFile().string() +
                                                       ", which lacks only the last record written.\n"
                                                 : "")
            << what;
        EXPECT_EQ(text(store.get("a2")), c.storeRemoved ? "(absent)" : "7") << what;
    }
}

namespace {

/// Makes the file one of a newer format: its version, and sealed contents this build cannot open.
void makeNewer(const fs::path& file, std::uint8_t version) {
    Bytes bytes = test::readBytes(file);
    bytes[8] = version;
    for (std::size_t i = 12; i < bytes.size(); ++i)
        bytes[i] ^= 0x5a;
    test::writeBytes(file, bytes);
}

} // namespace

// A store or backup of a newer format version than this build knows is left for the newer build.
TEST(EncryptedFileStore, RecordsOfANewerVersionAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        bool storeNewer, backupNewer, storeRemoved;
        std::string a1; // what the run plays with
    };
    const Case cases[] = {
        {"a newer store", true, false, false, "5"}, // the backup's, in memory
        {"a newer store and a newer backup", true, true, false, "0     "},
        {"no store and a newer backup", false, true, true, "0     "},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        if (c.storeNewer)
            makeNewer(location.storeFile(), 2);
        if (c.backupNewer)
            makeNewer(location.backupFile(), 7);
        if (c.storeRemoved)
            fs::remove(location.storeFile());
        auto before = filesIn(dir.path);
        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            records.createOnFirstLaunch();
            records.elsSetItem("a7", "900");
            EXPECT_EQ(text(store.get("a1")), c.a1) << c.what;
        }
        EXPECT_NE(errors.str().find(" was written by a newer version of the game"), std::string::npos)
            << c.what << errors.str();
        EXPECT_EQ(occurrences(errors.str(), "kept in memory only"), 1) << c.what << errors.str();
        EXPECT_EQ(filesIn(dir.path), before) << c.what;
    }
}

namespace {

/// The disk of a run that shares its key file with another run, which makes the key first.
struct BeatenToTheKey final : StoreDisk {
    BeatenToTheKey(fs::path keyFile, Bytes theirs) : keyFile(std::move(keyFile)), theirs(std::move(theirs)) {}
    bool writeFlushed(int fd, std::span<const std::uint8_t> bytes) override {
        if (!beaten) {
            test::writeBytes(keyFile, theirs);
            fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
        }
        beaten = true;
        return StoreDisk::writeFlushed(fd, bytes);
    }
    fs::path keyFile;
    Bytes theirs;
    bool beaten = false;
};

} // namespace

// Two data directories share one key file; the other run makes it while this one makes its own.
TEST(EncryptedFileStore, ARunBeatenToASharedKeyUsesTheKeyThere) {
    struct Case {
        const char* what;
        Bytes theirs;
        bool usable;
    };
    const Case cases[] = {{"a key", Bytes(32, 0x21), true}, {"a file cut short", Bytes(16, 0x21), false}};
    for (const auto& c : cases) {
        test::TempDirectory dir, keys;
        StoreLocation location = *storeLocation(dir.path.string(), (keys.path / "shared.key").string());
        std::ostringstream errors;
        {
            BeatenToTheKey disk(location.keyFile, c.theirs);
            EncryptedFileStore store(location, errors, disk);
            store.set("a1", Bytes{'5'});
        }
        EXPECT_EQ(test::readBytes(location.keyFile), c.theirs) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(keys.path), fs::directory_iterator()), 1) << c.what;
        if (!c.usable) {
            EXPECT_NE(errors.str().find("made meanwhile by another run, cannot be used (it holds 16 bytes"),
                      std::string::npos)
                << c.what << errors.str();
            EXPECT_FALSE(fs::exists(location.storeFile())) << c.what;
            continue;
        }
        EXPECT_EQ(errors.str(), "") << c.what;
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), "") << c.what;
        EXPECT_EQ(text(store.get("a1")), "5") << c.what;
    }
}

// Two processes, each on a data directory of its own, start together on one new key file; each
// writes a record. Both must save with the one key that ends up in the file.
TEST(EncryptedFileStore, TwoRunsSharingANewKeyFileBothSave) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        test::TempDirectory first, second, keys;
        fs::path keyFile = keys.path / "shared.key";
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> children;
        for (const fs::path& data : {first.path, second.path}) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                char go;
                if (::read(start[0], &go, 1) != 0)
                    ::_exit(3);
                std::ostringstream errors;
                EncryptedFileStore store(*storeLocation(data.string(), keyFile.string()), errors);
                store.set("a1", Bytes{'5'});
                ::_exit(errors.str().empty() ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]); // both go at once
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "attempt " << attempt;
        }
        for (const fs::path& data : {first.path, second.path}) {
            std::ostringstream errors;
            EncryptedFileStore store(*storeLocation(data.string(), keyFile.string()), errors);
            EXPECT_EQ(errors.str(), "") << "attempt " << attempt;
            EXPECT_EQ(text(store.get("a1")), "5") << "attempt " << attempt;
        }
    }
}

namespace {

/// A file system without hard links (vfat, exFAT); where `noRenames`, without renames that
/// refuse to replace a file either.
struct NoHardLinks final : StoreDisk {
    explicit NoHardLinks(bool noRenames = false) : noRenames(noRenames) {}
    int linkAt(int, const char*, int, const char*) override {
        errno = EPERM;
        return -1;
    }
    int renameNoReplace(int fromDirectory, const char* from, int toDirectory, const char* to) override {
        if (noRenames) {
            errno = EINVAL;
            return -1;
        }
        return StoreDisk::renameNoReplace(fromDirectory, from, toDirectory, to);
    }
    bool noRenames;
};

} // namespace

// The key is put in place with a rename that replaces nothing, the backup written as a copy, and
// a damaged store moved aside with a rename: the same files as with hard links.
TEST(EncryptedFileStore, WorksOnAFileSystemWithoutHardLinks) {
    for (const char* keyFile : {"", "elsewhere.key"}) {
        test::TempDirectory dir, keys;
        StoreLocation location = *storeLocation(
            dir.path.string(), *keyFile ? std::optional((keys.path / keyFile).string()) : std::nullopt);
        NoHardLinks disk;
        {
            std::ostringstream errors;
            EncryptedFileStore store(location, errors, disk);
            WriteBuffer buffer;
            RecordStore records(store, buffer);
            records.createOnFirstLaunch();
            records.elsSetItem("a1", "5");
            records.elsSetItem("a2", "7");
            EXPECT_EQ(errors.str(), "") << keyFile;
        }
        EXPECT_EQ(test::readBytes(location.keyFile).size(), 32u) << keyFile;
        EXPECT_EQ(std::distance(fs::directory_iterator(keys.path), fs::directory_iterator()), *keyFile ? 1 : 0);
        Bytes damaged = test::readBytes(location.storeFile());
        damaged[50] ^= 1;
        test::writeBytes(location.storeFile(), damaged);

        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors, disk);
            EXPECT_EQ(text(store.get("a1")), "5       ") << keyFile; // the backup, a copy of the store before a2
            EXPECT_EQ(text(store.get("a2")), "0     ") << keyFile;
        }
        EXPECT_NE(errors.str().find("kept, unchanged, as " + damagedCopy(location.storeFile()).string()),
                  std::string::npos)
            << keyFile << errors.str();
        EXPECT_EQ(test::readBytes(damagedCopy(location.storeFile())), damaged) << keyFile;
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened, disk);
        EXPECT_EQ(reopened.str(), "") << keyFile;
        EXPECT_EQ(text(store.get("a1")), "5       ") << keyFile;
    }
    test::TempDirectory dir;
    NoHardLinks neither(true);
    std::ostringstream errors;
    EncryptedFileStore store(locationIn(dir), errors, neither);
    store.set("a1", Bytes{'5'});
    EXPECT_NE(errors.str().find("cannot create the key file"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("tries again"), std::string::npos) << errors.str();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 0);
}

// The data directory is replaced while a run owns it; a second run takes the new one. Each run
// writes only into the directory it locked.
TEST(EncryptedFileStore, ARunWritesOnlyIntoTheDirectoryItLocked) {
    test::TempDirectory dir;
    fs::path data = dir.path / "data", moved = dir.path / "moved";
    std::ostringstream firstErrors, secondErrors;
    {
        EncryptedFileStore first(*storeLocation(data.string(), std::nullopt), firstErrors);
        first.set("a1", Bytes{'1'});
        fs::rename(data, moved);
        ASSERT_EQ(::mkdir(data.c_str(), 0700), 0);
        EncryptedFileStore second(*storeLocation(data.string(), std::nullopt), secondErrors);
        second.set("a1", Bytes{'2'});
        first.set("a1", Bytes{'3'});
        first.set("a2", Bytes{'3'});
    }
    EXPECT_EQ(firstErrors.str(), "");
    EXPECT_EQ(secondErrors.str(), "");
    for (auto [directory, a1, a2] : {std::tuple{data, "2", "(absent)"}, std::tuple{moved, "3", "3"}}) {
        std::ostringstream errors;
        EncryptedFileStore store(*storeLocation(directory.string(), (directory / "records.key").string()), errors);
        EXPECT_EQ(errors.str(), "") << directory;
        EXPECT_EQ(text(store.get("a1")), a1) << directory;
        EXPECT_EQ(text(store.get("a2")), a2) << directory;
    }
}

TEST(EncryptedFileStore, RootKeepsItsRecordsInMemoryOnAnotherUsersDataDirectory) {
    if (::geteuid() != 0) {
        std::cout << "[ skipped  ] only root can run on a directory of another user\n";
        return;
    }
    test::TempDirectory dir;
    StoreLocation location = locationIn(dir);
    writeTwoRecords(location);
    test::giveToUser(dir.path, 65534);
    auto before = filesIn(dir.path);
    std::ostringstream errors;
    {
        EncryptedFileStore store(location, errors);
        store.set("a3", Bytes{'3'});
        store.set("a4", Bytes{'4'});
        EXPECT_EQ(text(store.get("a2")), "7");
    }
    EXPECT_EQ(occurrences(errors.str(), "the data directory " + dir.path.string() + " belongs to another user"), 1)
        << errors.str();
    EXPECT_EQ(occurrences(errors.str(), "kept in memory only"), 1) << errors.str();
    EXPECT_EQ(filesIn(dir.path), before);
}

TEST(EncryptedFileStore, APathTooLongCreatesNothing) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path&)> path;
        std::string message;
    };
    const Case cases[] = {
        {"a name too long", [](const fs::path& base) { return base / "share" / std::string(256, 'n') / "zestwick"; },
         "is longer than the 255 bytes a name may have"},
        {"a path too long",
         [](const fs::path& base) {
             fs::path path = base;
             for (int i = 0; i < 25; ++i)
                 path /= std::string(200, 'd');
             return path;
         },
         "is too long"},
        {"a path whose files would be too long",
         [](const fs::path& base) {
             fs::path path = base / "share";
             while (path.native().size() + 201 < PATH_MAX - 20)
                 path /= std::string(200, 'd');
             return path / std::string(PATH_MAX - 20 - path.native().size() - 1, 'd');
         },
         "is too long"},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        std::ostringstream errors;
        EncryptedFileStore store(*storeLocation(c.path(dir.path).string(), std::nullopt), errors);
        store.set("a1", Bytes{'1'});
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.what << errors.str();
        EXPECT_TRUE(fs::is_empty(dir.path)) << c.what;
        EXPECT_LT(errors.str().size(), 1000u) << c.what;
    }
}

namespace {

/// The real disk, counting the bytes read.
struct CountingReads final : StoreDisk {
    ssize_t read(int fd, void* into, std::size_t size) override {
        ssize_t n = StoreDisk::read(fd, into, size);
        bytes += n > 0 ? n : 0;
        return n;
    }
    long long bytes = 0;
};

} // namespace

// A store or backup of a gigabyte is damage, seen from its size alone.
TEST(EncryptedFileStore, AFileLargerThanAnyStoreIsDamageAndIsNotRead) {
    constexpr std::uintmax_t gigabyte = 1ull << 30;
    for (bool backup : {false, true}) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        if (backup)
            fs::remove(location.storeFile());
        fs::path huge = backup ? location.backupFile() : location.storeFile();
        fs::resize_file(huge, gigabyte); // sparse: it takes no room
        std::ostringstream errors;
        CountingReads disk;
        EncryptedFileStore store(location, errors, disk);
        EXPECT_NE(errors.str().find("it holds 1073741824 bytes, more than any record store"), std::string::npos)
            << errors.str();
        EXPECT_EQ(fs::file_size(damagedCopy(huge)), gigabyte);
        EXPECT_LT(disk.bytes, 10000);
        EXPECT_EQ(text(store.get("a1")), backup ? "(absent)" : "5");
    }
}

namespace {

/// How a run of the game ends.
struct Ending {
    const char* what;
    std::string script; // played before it ends
    int signal;          // sent once the script is played; else the script's end ends the run
};

} // namespace

// Every write of the game fails (a directory stands where the new store file goes) while it plays
// a round that earns records; then the room is made again, or not, and the run ends.
TEST(EncryptedFileStore, ARecordStillPendingWhenTheGameEndsReachesTheDisk) {
    const Ending endings[] = {
        {"the end of the script", "", 0},
        {"\"Close this app\"", "tap medalwindescrip\nrun\ntap continueit\nrun\ntap menuxx\nrun\ntap exitgame\n", 0},
        {"SIGTERM", "", SIGTERM},
        {"SIGINT", "", SIGINT},
        {"SIGHUP", "", SIGHUP},
    };
    std::ifstream scriptFile(ZESTWICK_SOURCE_DIR "/tests/e2e/award_pass.script");
    std::string round{std::istreambuf_iterator<char>(scriptFile), std::istreambuf_iterator<char>()};
    for (const auto& ending : endings) {
        for (bool room : {true, false}) {
            std::string what = std::string(ending.what) + (room ? ", with room" : ", without room");
            test::TempDirectory dir;
            StoreLocation location = locationIn(dir);
            writeTwoRecords(location);
            fs::create_directory(dir.path / "records.store.tmp");
            auto before = filesIn(dir.path);

            test::HeadlessGame game({"--seed", "7", "--data-dir", dir.path.string()});
            ASSERT_TRUE(game.play(round)) << what;
            if (room)
                fs::remove(dir.path / "records.store.tmp");
            if (!ending.script.empty())
                game.play(ending.script);
            if (ending.signal)
                game.signal(ending.signal);
            test::GameRun run = game.end();
            EXPECT_EQ(run.signal, ending.signal) << what << run.errors;
            EXPECT_EQ(run.status, ending.signal ? -1 : 0) << what << run.errors;
            EXPECT_EQ(occurrences(run.errors, "tries again at its next write and when it ends"), 1)
                << what << run.errors;
            EXPECT_EQ(occurrences(run.errors, "saved again, every record of the run with them"), room ? 1 : 0)
                << what << run.errors;
            EXPECT_EQ(occurrences(run.errors, "these records of the run could not be saved"), room ? 0 : 1)
                << what << run.errors;
            if (!room) {
                EXPECT_NE(run.errors.find("a5, a9, c9, f1, f6, worda9, wordc9, wordf1, wordf6."), std::string::npos)
                    << what << run.errors;
                EXPECT_EQ(filesIn(dir.path), before) << what;
                continue;
            }
            std::ostringstream errors;
            EncryptedFileStore store(location, errors);
            EXPECT_EQ(errors.str(), "") << what;
            EXPECT_EQ(text(store.get("f1")), "1       ") << what;
            EXPECT_EQ(text(store.get("wordc9")), "joule   ") << what;
            EXPECT_EQ(text(store.get("a2")), "7") << what;
        }
    }
}
