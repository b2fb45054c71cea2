#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "platform/AdvertSettings.h"
#include "platform/DesktopAdverts.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"

#include <fstream>
#include <iostream>

using namespace zestwick;

int main(int argc, char** argv) {
    CommandLine options = parseCommandLine({argv + 1, argv + argc});
    if (!options.error.empty()) {
        std::cerr << "zestwick: " << options.error << '\n' << usage;
        return 2;
    }

    SeededRandom random(options.seed.value_or(SeededRandom::seedFromOperatingSystem()));
    DesktopAdverts adverts(std::cerr);
    MemoryStore store;
    Game game(Platform{.store = store,
                       .random = random,
                       .adverts = adverts,
                       .advertSettings = loadAdvertSettings(defaultSettingsFile(), std::cerr)});

    if (options.trace && !game.trace.open(*options.trace)) {
        std::cerr << "zestwick: cannot write the trace file " << *options.trace << '\n';
        return 2;
    }

    if (!options.headless) {
        std::cerr << "zestwick: this build has no window; use --headless --script FILE\n" << usage;
        return 2;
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
    HeadlessDriver driver(game, std::cout, std::cerr);
    return driver.run(*options.script == "-" ? std::cin : file);
}
