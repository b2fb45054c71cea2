#include "app/PositionActions.h"
#include "core/Game.h"
#include "game/WordListLoading.h"
#include "layout/Layouts.h"
#include "platform/DesktopAdverts.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "wordlists/WordListData.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

using namespace zestwick;

namespace {

struct BenchGame {
    BenchGame()
        : random(1), adverts(log),
          game(Platform{.store = store, .random = random, .adverts = adverts}, layout::allDisplayObjects()) {
        registerPositionActions(game);
    }
    MemoryStore store;
    SeededRandom random;
    std::ostringstream log;
    DesktopAdverts adverts;
    Game game;
};

// One loading step as the sequence runs it, on an empty list; argument 0 is A. A tick at 30 ticks per
// second lasts 33 ms.
void loadingStep(benchmark::State& bench) {
    const WordListLoadingStep& step = wordListLoadingSteps[static_cast<std::size_t>(bench.range(0))];
    BenchGame g;
    for (auto _ : bench) {
        g.game.sequence.jump(step.position());
        bench.PauseTiming();
        WordList().swap(g.game.state.*step.list);
        bench.ResumeTiming();
    }
    bench.SetLabel(std::string(step.loadingLetter));
}
BENCHMARK(loadingStep)->DenseRange(0, wordListLoadingSteps.size() - 1)->Unit(benchmark::kMicrosecond);

// The bytes of list text that the lists put into the program (each entry and its '\n').
void embeddedWordListBytes(benchmark::State& bench) {
    std::size_t bytes = 0;
    for (auto _ : bench) {
        bytes = 0;
        for (char initial = 'a'; initial <= 'z'; ++initial)
            bytes += builtInWordList(initial).size();
        benchmark::DoNotOptimize(bytes);
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(embeddedWordListBytes);

// The scan the word check makes: equality with every entry from index 5 to the end, no early exit.
// S is the largest list; its greatest word is compared last.
void wordCheckScanOfListS(benchmark::State& bench) {
    BenchGame g;
    g.game.sequence.jump(wordListLoadingSteps['s' - 'a'].position());
    const WordList& list = g.game.state.words;
    const std::string word = list.back();
    for (auto _ : bench) {
        bool found = false;
        for (std::size_t i = 5; i < list.size(); ++i)
            if (list[i] == word)
                found = true;
        benchmark::DoNotOptimize(found);
    }
    bench.counters["compared"] = static_cast<double>(list.size() - 5);
}
BENCHMARK(wordCheckScanOfListS)->Unit(benchmark::kMicrosecond);

} // namespace
