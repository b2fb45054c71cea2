#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zestwick::bench {

using Clock = std::chrono::steady_clock;

/// A figure that cannot be taken (a missing tool, a game that does not answer): said in its row.
struct Unmeasurable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A child process with DISPLAY set to `display` and the `settings` (NAME=VALUE) added to this
/// process's environment, its output dropped, ended by SIGTERM (which SDL takes as a quit) when it goes.
class Process {
public:
    /// Throws Unmeasurable when the command cannot be run.
    Process(const std::vector<std::string>& command, const std::string& display,
            const std::vector<std::string>& settings = {});
    ~Process() { stop(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    /// Waits for the process to end by itself: its exit status, or -1.
    int wait();
    void stop();

private:
    pid_t pid_ = 0;
    int status_ = 0;
    bool ended_ = true;
};

/// Where a window is on the screen, and when its first frame arrived.
struct FirstFrame {
    Clock::time_point at;
    int left = 0, top = 0, width = 0, height = 0;
};

/// A window size the game is measured at, and the screen of an Xvfb on which the game's window
/// opens at that size (as tall as fits, leaving room for a desktop's panels).
struct WindowScreen {
    int windowWidth, windowHeight;
    int screenWidth, screenHeight;
    std::string windowSize() const { return std::to_string(windowWidth) + " x " + std::to_string(windowHeight); }
};
inline constexpr WindowScreen canvasSize{.windowWidth = 540, .windowHeight = 960, .screenWidth = 1280, .screenHeight = 1044};
inline constexpr WindowScreen phoneSize{.windowWidth = 1080, .windowHeight = 1920, .screenWidth = 1200, .screenHeight = 2087};

/// An X display the window is launched on: an Xvfb of its own, one for each screen size, whatever
/// DISPLAY names, so that the window opens at the size measured. It sees a window's frames arrive
/// through the Damage extension.
class XDisplay {
public:
    /// The display of that screen for the whole run; throws Unmeasurable when it cannot be started.
    static XDisplay& get(const WindowScreen& screen);
    ~XDisplay();

    const std::string& name() const { return name_; }

    /// Watches the windows created from now on, until the first frame drawn on one of them.
    void watchNewWindows();
    /// That first frame, waited for while `running` (the program that makes the window) says so.
    /// Throws Unmeasurable when none comes.
    FirstFrame firstFrame(Process& running, std::chrono::seconds patience);

private:
    explicit XDisplay(const WindowScreen& screen);
    void startXvfb(const WindowScreen& screen);

    struct Connection;
    std::unique_ptr<Connection> x_;
    std::unique_ptr<Process> xvfb_;
    std::string name_;
};

} // namespace zestwick::bench
