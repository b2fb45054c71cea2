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

// The store holds a1 and a2, its backup only a1; then something happens to the files.
TEST(EncryptedFileStore, ADamagedStoreIsKeptAsideAndItsBackupUsed) {
    struct Case {
        const char* what;
        std::function<void(const StoreLocation&)> damage;
        std::string message;
        bool backupUsed;
    };
    auto edit = [](std::function<void(Bytes&)> change) {
        return [change](const StoreLocation& location) {
            Bytes file = test::readBytes(location.storeFile());
            change(file);
            test::writeBytes(location.storeFile(), file);
        };
    };
    const Case cases[] = {
        {"one flipped byte", edit([](Bytes& f) { f[f.size() / 2] ^= 0x10; }), "failed its integrity check", true},
        {"flipped version", edit([](Bytes& f) { f[8] = 2; }), "format version 2", true},
        {"last byte cut off", edit([](Bytes& f) { f.pop_back(); }), "failed its integrity check", true},
        {"cut in half", edit([](Bytes& f) { f.resize(f.size() / 2); }), "cut short", true},
        {"cut to its header", edit([](Bytes& f) { f.resize(20); }), "cut short", true},
        {"not a store at all", edit([](Bytes& f) { f.assign(100, 'x'); }), "not a zestwick record store", true},
        {"another key file",
         [](const StoreLocation& location) {
             Bytes other(32, 0x5a);
             test::writeBytes(location.keyFile, other);
         },
         "failed its integrity check", false},
        {"no key file", [](const StoreLocation& location) { fs::remove(location.keyFile); }, "no usable key file",
         false},
    };
    for (const auto& c : cases) {
        test::TempDirectory dir;
        StoreLocation location = locationIn(dir);
        {
            std::ostringstream errors;
            EncryptedFileStore store(location, errors);
            store.set("a1", Bytes{'5'});
            store.set("a2", Bytes{'7'});
        }
        Bytes originalKey = test::readBytes(location.keyFile);
        Bytes backup = test::readBytes(location.backupFile());
        c.damage(location);
        Bytes damaged = test::readBytes(location.storeFile());

        std::ostringstream errors;
        {
            EncryptedFileStore store(location, errors);
            EXPECT_NE(errors.str().find(location.storeFile().string()), std::string::npos) << c.what << errors.str();
            EXPECT_NE(errors.str().find(c.message), std::string::npos) << c.what << errors.str();
            EXPECT_EQ(test::readBytes(damagedCopy(location.storeFile())), damaged) << c.what;
            if (c.backupUsed) {
                EXPECT_EQ(text(store.get("a1")), "5") << c.what;
                EXPECT_EQ(text(store.get("a2")), "(absent)") << c.what;
            } else {
                // Unreadable with this key, the backup is kept aside too, for whoever has the right one.
                EXPECT_EQ(text(store.get("a1")), "(absent)") << c.what;
                EXPECT_EQ(test::readBytes(damagedCopy(location.backupFile())), backup) << c.what;
                EXPECT_NE(test::readBytes(location.keyFile), originalKey) << c.what;
            }
        }
        std::ostringstream reopened;
        EncryptedFileStore store(location, reopened);
        EXPECT_EQ(reopened.str(), "") << c.what;
        if (c.backupUsed) {
            EXPECT_EQ(text(store.get("a1")), "5") << c.what;
        }
        EXPECT_EQ(errors.str().find(std::string(originalKey.begin(), originalKey.end())), std::string::npos);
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
