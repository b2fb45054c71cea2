#include "GameProcess.h"
#include "TempDirectory.h"

#include "platform/EncryptedFileStore.h"
#include "store/RecordStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/stat.h>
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
        std::string directory, key;
    };
    const Case cases[] = {
        {"/d", std::nullopt, "/x", "/h", "/d", "/d/records.key"},
        {std::nullopt, std::nullopt, "/x", "/h", "/x/zestwick", "/x/zestwick/records.key"},
        {std::nullopt, std::nullopt, "relative", "/h", "/h/.local/share/zestwick", "/h/.local/share/zestwick/records.key"},
        {std::nullopt, std::nullopt, nullptr, "/h", "/h/.local/share/zestwick", "/h/.local/share/zestwick/records.key"},
        {"/d", "/k/key", nullptr, nullptr, "/d", "/k/key"},
    };
    for (const auto& c : cases) {
        for (auto [name, value] : {std::pair{"XDG_DATA_HOME", c.xdgDataHome}, std::pair{"HOME", c.home}})
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        auto location = storeLocation(c.dataDir, c.keyFile);
        ASSERT_TRUE(location) << c.directory;
        EXPECT_EQ(location->directory, c.directory);
        EXPECT_EQ(location->keyFile, c.key);
    }
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(storeLocation(std::nullopt, std::nullopt));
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
        {"flipped version", [](Bytes& f) { f[8] = 2; }, "format version 2"},
        {"last byte cut off", [](Bytes& f) { f.pop_back(); }, "failed its integrity check"},
        {"cut in half", [](Bytes& f) { f.resize(f.size() / 2); }, "cut short"},
        {"cut to its header", [](Bytes& f) { f.resize(20); }, "cut short"},
        {"not a store at all", [](Bytes& f) { f.assign(100, 'x'); }, "not a zestwick record store"},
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
        std::ostringstream errors;
        EncryptedFileStore store(location, errors);
        EXPECT_EQ(errors.str(), "") << c.what;
        EXPECT_EQ(text(store.get("a2")), "7") << c.what;
    }
}

// The store holds a1 and a2 and its backup a1, but the store cannot be moved out of the way.
TEST(EncryptedFileStore, ASoundBackupIsUsedWhenTheStoreCannotBeMovedAside) {
    struct Case {
        const char* what;
        std::function<void(const StoreLocation&)> block;
        bool needsRoot; // to make a file that belongs to another user
    };
    const Case cases[] = {
        {"a directory in place of the store",
         [](const StoreLocation& at) {
             fs::remove(at.storeFile());
             fs::create_directory(at.storeFile());
         },
         false},
        {"a store that belongs to another user",
         [](const StoreLocation& at) { ASSERT_EQ(::lchown(at.storeFile().c_str(), 0, 0), 0); }, true},
        {"a read-only data directory and a damaged store",
         [](const StoreLocation& at) {
             std::fstream(at.storeFile(), std::ios::in | std::ios::out | std::ios::binary).seekp(60).put('!');
             fs::permissions(at.directory, fs::perms::owner_read | fs::perms::owner_exec);
         },
         false},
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
        EXPECT_NE(run.errors.find(location.storeFile().string() + " cannot be moved aside"), std::string::npos)
            << c.what << run.errors;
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
struct FullDisk final : FileWriter {
    explicit FullDisk(std::set<int> full) : full(std::move(full)) {}
    bool writeFlushed(int fd, std::span<const std::uint8_t> bytes) override {
        if (full.count(++writes)) {
            errno = ENOSPC;
            return false;
        }
        return FileWriter::writeFlushed(fd, bytes);
    }
    std::set<int> full;
    int writes = 0;
};

/// Stops the process at one write, before its bytes reach the file or once they are flushed.
struct KilledDisk final : FileWriter {
    KilledDisk(int at, bool flushed) : at(at), flushed(flushed) {}
    bool writeFlushed(int fd, std::span<const std::uint8_t> bytes) override {
        bool last = ++writes == at;
        if (last && !flushed)
            ::raise(SIGKILL);
        bool ok = FileWriter::writeFlushed(fd, bytes);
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

// A data directory and a key file open to others (0755, 0644) lose that access where they are
// ours; where they are not, the run says once what to do.
TEST(EncryptedFileStore, TakesOwnerOnlyAccessToItsFilesOrWarnsOnce) {
    struct Case {
        const char* what;
        bool ours;
    };
    const Case cases[] = {{"ours", true}, {"another user's", false}};
    for (const auto& c : cases) {
        if (!c.ours && ::geteuid() != 0) {
            std::cout << "[ skipped  ] " << c.what << ": only root can make a file of another user\n";
            continue;
        }
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        writeTwoRecords(location);
        fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(location.keyFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::others_read);
        if (!c.ours) {
            ASSERT_EQ(::chown(dir.path.c_str(), 65534, 65534), 0);
            ASSERT_EQ(::chown(location.keyFile.c_str(), 65534, 65534), 0);
        }
        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            store.set("a3", Bytes{'1'});
            EXPECT_EQ(text(store.get("a2")), "7") << c.what;
        }
        struct stat directory, key;
        ASSERT_EQ(::stat(dir.path.c_str(), &directory), 0);
        ASSERT_EQ(::stat(location.keyFile.c_str(), &key), 0);
        EXPECT_EQ(directory.st_mode & 0777, c.ours ? 0700u : 0755u) << c.what;
        EXPECT_EQ(key.st_mode & 0777, c.ours ? 0600u : 0644u) << c.what;
        EXPECT_EQ(occurrences(errors.str(), "with chmod 700 " + dir.path.string() + "."), c.ours ? 0 : 1)
            << c.what << errors.str();
        EXPECT_EQ(occurrences(errors.str(), "with chmod 600 " + location.keyFile.string() + "."), c.ours ? 0 : 1)
            << c.what << errors.str();
    }
}
