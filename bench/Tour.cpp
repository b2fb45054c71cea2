/*
 * Drives one scripted game through a tap callback and condenses the frame times measured along the
 * way into percentiles per screen. The script never ticks the game itself: after each tap it reads
 * the position, the rack and the display straight away, so the callback must have brought the game
 * to its next hold before it returns. A step that lands elsewhere throws, which ends the run
 * before any figures are reported. Frame times come back as a list tagged with positions, which
 * the report groups by screen and sets against the goals here.
 */
#include "Tour.h"

#include "achievements/AwardPopUp.h"
#include "app/PositionActions.h"
#include "core/Positions.h"
#include "layout/Layouts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace zestwick::bench {

namespace {

// The tour expects the end of the game right after this many Continues, so the count has to match
// the length of a game.
constexpr int rounds = 10;

// The order matters: the tour finds slot n at index n - 1, and AwardWatch keeps its counts under
// the same indexes.
constexpr std::array<std::string_view, 7> awardObjects{"medalwin1", "medalwin2", "medalwin3", "medalwin4",
                                                       "medalwin5", "medalwin6", "medalwindescrip"};

// The goals of the frames of the whole tour, in milliseconds.
constexpr double medianGoal = 2, p99Goal = 8, worstGoal = 16, awardPopUpGoal = 4, frameBudget = 16.7;

void expectPosition(const Game& game, int position, const std::string& after) {
    if (game.sequence.current() != position)
        throw std::runtime_error(after + " led to position " + std::to_string(game.sequence.current()) +
                                 ", not " + std::to_string(position));
}

// The field is passed with its colon, so the number follows directly; stod skips the blanks before
// it and stops at the unit. The kernel counts in kB, so 49152 becomes 48 MiB. A process that has
// gone yields no lines and ends in the throw.
double statusMiB(int pid, std::string_view field) {
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024.0;
    throw std::runtime_error("no " + std::string(field) + " in /proc");
}

// Two decimals below 10 and one from there on: 3.14159 gives 3.14 and 16.72 gives 16.7. The choice
// is made before rounding, so 9.996 prints as 10.00.
std::string milliseconds(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(value < 10 ? 2 : 1) << value;
    return text.str();
}

std::string verdict(bool met) { return met ? "met" : "MISSED"; }

} // namespace

std::vector<int> longestWord(const State& s) {
    const WordList* lists[] = {&s.worda, &s.wordb, &s.wordc, &s.wordd, &s.worde, &s.wordf, &s.wordg,
                               &s.wordh, &s.wordi, &s.wordj, &s.wordk, &s.wordl, &s.wordm, &s.wordn,
                               &s.wordo, &s.wordp, &s.wordq, &s.wordr, &s.words, &s.wordt, &s.wordu,
                               &s.wordv, &s.wordw, &s.wordx, &s.wordy, &s.wordz};
    // One set of all the lists makes each arrangement tried below a single lookup, whatever its
    // first letter.
    std::unordered_set<std::string> words;
    for (const WordList* list : lists)
        words.insert(list->begin(), list->end());
    std::vector<int> slots{1, 2, 3, 4, 5, 6, 7, 8};
    // Lengths run downwards, so the first hit is a longest word. All eight slots are permuted but
    // only the first `length` are read, so at length 3 each choice comes up 5! = 120 times.
    for (std::size_t length = 8; length >= 3; --length) {
        // next_permutation reaches every order only when it starts from the ascending one.
        std::sort(slots.begin(), slots.end());
        do {
            std::string word;
            for (std::size_t k = 0; k < length; ++k)
                word += s.gameletters[slots[k]];
            if (words.contains(word))
                return {slots.begin(), slots.begin() + long(length)};
        } while (std::next_permutation(slots.begin(), slots.end()));
    }
    throw std::runtime_error("no word in the rack");
}

// The first match in the display's order wins, so a prefix should be specific enough to single out
// one button.
std::string buttonNamed(const Display& display, std::string_view prefix) {
    for (const auto& object : display.objects())
        if (object.spec->name.starts_with(prefix) && display.visible(object) && !object.handlers.empty())
            return object.spec->name;
    throw std::runtime_error("no " + std::string(prefix) + " button to tap at position " +
                             std::to_string(display.position()));
}

SeededGame::SeededGame(std::uint64_t seed) : random(seed), adverts(advertLog) {
    game = std::make_unique<Game>(
        Platform{.store = store,
                 .random = random,
                 .adverts = adverts,
                 .advertSettings = {.publisherId = defaultPublisherId, .adUnitId = defaultAdUnitId}},
        layout::allDisplayObjects());
    registerPositionActions(*game);
}

// Gives up quietly after 5000 ticks, so a caller that depends on the hold has to check for it.
void SeededGame::runToHold() {
    for (int tick = 0; tick < 5000 && !game->sequence.held(); ++tick)
        game->tick();
}

void playTour(Game& game, const std::function<void(const std::string& object)>& tapAndHold) {
    expectPosition(game, positions::startScreen.first, "the start");
    tapAndHold("startappx");
    expectPosition(game, positions::mainMenuScreen.last, "Press to start");
    tapAndHold("startgame");
    for (int round = 1; round <= rounds; ++round) {
        // Draws alternate from a consonant, and the screen change ends them rather than a fixed
        // count; the limit of 40 taps keeps a stuck game from looping forever.
        for (int draw = 0; game.sequence.current() != positions::wordScreen.first; ++draw) {
            if (draw == 40)
                throw std::runtime_error("the letter choice never reached the word screen");
            tapAndHold(draw % 2 ? "Vowel" : "Consonant");
        }
        for (int slot : longestWord(game.state))
            tapAndHold("button_" + std::to_string(slot));
        tapAndHold("Submit");
        expectPosition(game, positions::scoreScreen.last, "round " + std::to_string(round) + "'s word");
        // Each slot is looked up only when its turn comes, because the tap before it may have
        // changed what is shown. Awards that are visible but take no taps are passed over.
        for (int slot = 1; slot <= awardSlots; ++slot)
            if (const DisplayObject& award = game.display.object(awardObjects[slot - 1]);
                game.display.visible(award) && !award.handlers.empty())
                tapAndHold(std::string(awardObjects[slot - 1]));
        tapAndHold("continueit");
    }
    expectPosition(game, positions::endOfGameScreen.first, "the tenth Continue");
    for (char set : std::string("ABCDEF"))
        tapAndHold(buttonNamed(game.display, std::string("page") + set));
    tapAndHold(buttonNamed(game.display, "wall"));
    expectPosition(game, positions::mysteryWallScreen.first, "Wall");
    tapAndHold(buttonNamed(game.display, "achmainmenu"));
    expectPosition(game, positions::mainMenuScreen.last, "the wall's Main menu");
}

std::string_view screenOf(int position) {
    for (const positions::Screen& screen : positions::screens)
        if (screen.positions.contains(position))
            return screen.name;
    return "before the start";
}

// Counts start at 0, so whatever is visible at the first call is new. Hiding stores 0 again, so an
// award that returns with an unchanged count is new too: counts of 3, 3, hidden, 3 give true,
// false, false, true.
bool AwardWatch::shownAnew(const Display& display) {
    shown_.resize(awardObjects.size());
    bool anew = false;
    for (std::size_t k = 0; k < awardObjects.size(); ++k) {
        const DisplayObject& object = display.object(awardObjects[k]);
        unsigned long shown = display.visible(object) ? object.changes : 0;
        // The loop runs on after a hit, since every object's count must be stored for the next
        // call.
        anew = anew || (shown && shown != shown_[k]);
        shown_[k] = shown;
    }
    return anew;
}

FrameFigures figuresOf(std::vector<double> times) {
    FrameFigures figures{.frames = times.size()};
    // Without this, a rank of 0 less 1 would index far outside the list.
    if (times.empty())
        return figures;
    std::sort(times.begin(), times.end());
    // Nearest rank, so each figure is a time really measured: of 150 frames, p99 is ceil(148.5) =
    // the 149th, at index 148.
    auto rank = [&](double fraction) { return times[std::size_t(std::ceil(fraction * double(times.size()))) - 1]; };
    figures.p50 = rank(0.50);
    figures.p95 = rank(0.95);
    figures.p99 = rank(0.99);
    figures.worst = times.back();
    figures.overBudget = std::size_t(std::count_if(times.begin(), times.end(), [](double t) { return t > frameBudget; }));
    return figures;
}

FrameFigures reportFrames(std::ostream& out, const std::string& title, const std::vector<FrameTime>& frames) {
    std::map<std::string_view, std::vector<double>> byScreen;
    std::vector<double> all, awardPopUps;
    for (const FrameTime& frame : frames) {
        byScreen[screenOf(frame.position)].push_back(frame.milliseconds);
        all.push_back(frame.milliseconds);
        if (frame.awardPopUp)
            awardPopUps.push_back(frame.milliseconds);
    }
    auto row = [&](std::string_view name, const FrameFigures& f) {
        out << "  " << std::left << std::setw(26) << name << std::right << std::setw(6) << f.frames;
        for (double value : {f.p50, f.p95, f.p99, f.worst})
            out << std::setw(8) << milliseconds(value);
        out << std::setw(9) << f.overBudget << '\n';
    };
    out << '\n' << title << '\n'
        << "  " << std::left << std::setw(26) << "screen (ms)" << std::right << std::setw(6) << "frames" << std::setw(8)
        << "p50" << std::setw(8) << "p95" << std::setw(8) << "p99" << std::setw(8) << "worst" << std::setw(9)
        << ">16.7ms" << '\n';
    // Walks the sequence's own screen list, as the map would give alphabetical order. Frames at
    // positions outside every screen get no row here but still count among all frames.
    for (const positions::Screen& screen : positions::screens)
        if (auto found = byScreen.find(screen.name); found != byScreen.end())
            row(screen.name, figuresOf(found->second));
    FrameFigures popUps = figuresOf(awardPopUps);
    row("award pop-up frames", popUps);
    FrameFigures total = figuresOf(all);
    row("all frames", total);
    // Verdicts compare the unrounded figures, so a median of 2.004 prints as 2.00 and still counts
    // as missed.
    out << "  all frames: median " << milliseconds(total.p50) << " ms (goal <= " << medianGoal << ", "
        << verdict(total.p50 <= medianGoal) << "), p99 " << milliseconds(total.p99) << " ms (goal <= " << p99Goal
        << ", " << verdict(total.p99 <= p99Goal) << "), worst " << milliseconds(total.worst)
        << " ms (goal <= " << worstGoal << ", " << verdict(total.worst <= worstGoal) << "), "
        << total.overBudget << " over 16.7 ms (goal 0, " << verdict(total.overBudget == 0) << ")\n"
        << "  award pop-up frames: worst " << milliseconds(popUps.worst) << " ms (goal <= " << awardPopUpGoal
        << ", " << verdict(popUps.worst <= awardPopUpGoal) << ")\n";
    return total;
}

double peakResidentMiB(int pid) { return statusMiB(pid, "VmHWM:"); }

double residentMiB(int pid) { return statusMiB(pid, "VmRSS:"); }

double peakMemoryGoalMiB(int windowWidth) { return windowWidth >= 1080 ? 48 : 34; }

} // namespace zestwick::bench
