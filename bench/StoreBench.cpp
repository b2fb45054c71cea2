// Record writes on the real disk: each one is on disk before it returns, so a write costs what the
// disk's flushes cost. The store lives in a scratch directory under the current directory (run
// from the repository, that is the disk the data directory is usually on). Every write is timed
// on its own: the median and the worst of many show what one display tick may have to absorb.

#include "platform/EncryptedFileStore.h"
#include "store/RecordStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <unistd.h>

using namespace zestwick;
namespace fs = std::filesystem;

namespace {

constexpr int runs = 300;

/// A store with its 150 first-run records in a scratch directory, removed at exit.
struct ScratchStore {
    ScratchStore() {
        std::string pattern = (fs::current_path() / "bench-store-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "zestwick_bench: cannot create a scratch directory in " << fs::current_path() << '\n';
            std::exit(1);
        }
        directory = pattern;
        store.emplace(storeLocation(directory.string(), std::nullopt), std::cerr);
        records().createOnFirstLaunch();
    }
    ~ScratchStore() {
        store.reset();
        fs::remove_all(directory);
    }
    RecordStore records() { return RecordStore(*store, buffer); }
    double fileBytes() const { return static_cast<double>(fs::file_size(directory / "records.store")); }

    fs::path directory;
    std::optional<EncryptedFileStore> store;
    WriteBuffer buffer;
};

ScratchStore& scratch() {
    static ScratchStore instance;
    return instance;
}

template <class Work>
void timeEach(benchmark::State& state, Work work) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

double worst(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

void oneElsSetItem(benchmark::State& state) {
    int score = 1000;
    timeEach(state, [&] { scratch().records().elsSetItem("a7", std::to_string(++score)); });
    state.counters["store_file_bytes"] = scratch().fileBytes();
}

// The most one score tally writes: a5, the runs of 2, 3 and 4 with their words, and a word record.
void burstOf15Writes(benchmark::State& state) {
    int score = 1000;
    timeEach(state, [&] {
        RecordStore records = scratch().records();
        std::string value = std::to_string(++score);
        records.inlineWrite("a5", score);
        for (std::string_view key : {"a2", "worda2a", "worda2b", "a3", "worda3a", "worda3b", "worda3c", "a4",
                                     "worda4a", "worda4b", "worda4c", "worda4d", "a8", "worda8"})
            records.elsSetItem(key, key.starts_with("word") ? "absolute" : value);
    });
}

// The disk alone: a file of the store's size written and flushed, then also renamed and the
// directory flushed, the least that a durable replacement of a file can cost.
void rawFsync(benchmark::State& state) {
    fs::path file = scratch().directory / "raw";
    std::vector<char> bytes(static_cast<std::size_t>(scratch().fileBytes()), 'x');
    bool rename = state.range(0) != 0;
    int directory = ::open(scratch().directory.c_str(), O_RDONLY | O_DIRECTORY);
    timeEach(state, [&] {
        fs::path target = rename ? fs::path(file.string() + ".tmp") : file;
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        if (rename) {
            ::rename(target.c_str(), file.c_str());
            ::fsync(directory);
        }
    });
    ::close(directory);
}

} // namespace

#define ZESTWICK_TIMED_EACH(function)                                                                        \
    BENCHMARK(function)                                                                                      \
        ->UseManualTime()                                                                                    \
        ->Iterations(1)                                                                                      \
        ->Repetitions(runs)                                                                                  \
        ->ComputeStatistics("worst", worst)                                                                  \
        ->ReportAggregatesOnly(true)                                                                         \
        ->Unit(benchmark::kMillisecond)

ZESTWICK_TIMED_EACH(oneElsSetItem);
ZESTWICK_TIMED_EACH(burstOf15Writes);
ZESTWICK_TIMED_EACH(rawFsync)->ArgName("rename")->Arg(0)->Arg(1);
