#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"
#include "app/PositionActions.h"
#include "core/Game.h"
#include "layout/Layouts.h"
#include "platform/AdvertSettings.h"
#include "platform/DesktopAdverts.h"
#include "platform/EncryptedFileStore.h"
#include "platform/Random.h"
#include "platform/TerminationSignals.h"

#include <fstream>
#include <iostream>
#include <memory>

#ifdef ZESTWICK_HAS_WINDOW
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/Window.h"
#endif

using namespace zestwick;

namespace {

#ifdef ZESTWICK_HAS_WINDOW
using Window = std::unique_ptr<sdl::WindowVideo>;
#else
struct Window {};
#endif

/// Plays the game as the command line asks, in the opened window or from a script; the exit status.
int play(const CommandLine& options, KeyValueStore& store, [[maybe_unused]] Window& window) {
    SeededRandom random(options.seed.value_or(SeededRandom::seedFromOperatingSystem()));
    DesktopAdverts adverts(std::cerr);
    Game game(Platform{.store = store,
                       .random = random,
                       .adverts = adverts,
                       .advertSettings = loadAdvertSettings(defaultSettingsFile(), std::cerr)},
              layout::allDisplayObjects());
    registerPositionActions(game);

    if (options.trace && !game.trace.open(*options.trace)) {
        std::cerr << "zestwick: cannot write the trace file " << *options.trace << '\n';
        return 2;
    }

    if (!options.headless) {
#ifdef ZESTWICK_HAS_WINDOW
        game.start();
        // A signal closes the window as its close button does; the run then ends as usual.
        atTerminationSignal(sdl::closeWindow, AfterTheWork::waitForTheRunToEnd);
        return sdl::runWindow(game, *window);
#else
        std::cerr << "zestwick: this build has no window; use --headless --script FILE\n" << usage;
        return 2;
#endif
    }

    std::ifstream file;
    if (*options.script != "-") {
        file.open(*options.script);
        if (!file) {
            std::cerr << "zestwick: cannot read the script " << *options.script << '\n';
            return 2;
        }
    }
    game.start();
#ifdef ZESTWICK_HAS_WINDOW
    HeadlessDriver driver(game, std::cout, std::cerr, sdl::pngShotWriter(game.display, std::cerr));
#else
    HeadlessDriver driver(game, std::cout, std::cerr);
#endif
    return driver.run(*options.script == "-" ? std::cin : file);
}

} // namespace

int main(int argc, char** argv) {
    catchTerminationSignals();
    CommandLine options = parseCommandLine({argv + 1, argv + argc});
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    if (!options.error.empty()) {
        std::cerr << "zestwick: " << options.error << '\n' << usage;
        return 2;
    }

    // Without a display to play on, the run is refused before the store is opened: it writes nothing.
    Window window;
#ifdef ZESTWICK_HAS_WINDOW
    if (!options.headless && !(window = sdl::WindowVideo::open(std::nullopt, std::cerr)))
        return 1;
#endif
    EncryptedFileStore store(storeLocation(options.dataDir, options.keyFile), std::cerr);
    // However the run ends, a record still waiting for the disk is tried once more.
    atTerminationSignal([&store] { store.finish(); });
    int status = play(options, store, window);
    store.finish();
    atTerminationSignal(nullptr);
    return status;
}
