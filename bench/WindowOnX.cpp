/*
 * Launches programs on Xvfb displays of its own and times the first drawing that reaches one of
 * their windows. XDisplay::get starts a server and connects to it, or hands back the one already
 * running for that screen size. A measurement calls watchNewWindows, then launches the program as
 * a Process on the display's name, then calls firstFrame with that Process. The order matters,
 * since only windows whose creation was reported count. Whatever stops a measurement is thrown as
 * Unmeasurable.
 */
#include "WindowOnX.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

extern char** environ;

namespace zestwick::bench {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Process::Process(const std::vector<std::string>& command, const std::string& display,
                 const std::vector<std::string>& settings) {
    // The settings stand ahead of the inherited variables, so a lookup that takes the first match,
    // as getenv commonly does, finds the setting when both have the name.
    std::vector<std::string> environment{"DISPLAY=" + display};
    environment.insert(environment.end(), settings.begin(), settings.end());
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("DISPLAY="))
            environment.emplace_back(*variable);
    std::vector<std::string> arguments = command;
    // The pointers lead into the strings themselves, so both vectors must stay unchanged until the
    // spawn returns. The closing null ends the list for posix_spawnp.
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> all;
        for (auto& s : strings)
            all.push_back(s.data());
        all.push_back(nullptr);
        return all;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&pid_, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed)
        throw Unmeasurable("cannot run " + command[0] + " (tools/bootstrap.sh installs it)");
    ended_ = false;
}

// Asks without blocking. A child found to have ended is reaped here and its status kept for
// wait(); from then on ended_ keeps its pid, which the system may reuse, from being waited for or
// signalled.
bool Process::running() {
    if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_)
        ended_ = true;
    return !ended_;
}

// A child already reaped by running() gives its stored status at once. An exit with 3 returns 3;
// an end by a signal returns -1.
int Process::wait() {
    if (!ended_ && waitpid(pid_, &status_, 0) == pid_)
        ended_ = true;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void Process::stop() {
    if (running()) {
        kill(pid_, SIGTERM);
        waitpid(pid_, &status_, 0);
        ended_ = true;
    }
}

struct XDisplay::Connection {
    ::Display* display = nullptr;
    // The number of the Damage extension's first event, which the server assigns; event types are
    // compared relative to it.
    int damageEvents = 0;
    std::unordered_set<Window> created;
    // Closed however the display's set-up ends; the server drops a window's damage with the window.
    ~Connection() {
        if (display)
            XCloseDisplay(display);
    }
};

XDisplay& XDisplay::get(const WindowScreen& screen) {
    static std::map<std::pair<int, int>, std::unique_ptr<XDisplay>> displays;
    // Only the screen size is the key, not the window size. If the constructor throws, the entry
    // stays null and the next call tries again.
    auto& display = displays[{screen.screenWidth, screen.screenHeight}];
    if (!display)
        display.reset(new XDisplay(screen));
    return *display;
}

XDisplay::XDisplay(const WindowScreen& screen) : x_(std::make_unique<Connection>()) {
    startXvfb(screen);
    int damageErrors = 0;
    if (!XDamageQueryExtension(x_->display, &x_->damageEvents, &damageErrors))
        throw Unmeasurable("the display " + name_ + " has no Damage extension to see frames arrive");
}

// By default the members would go in reverse order, the server first, and Xlib ends the whole
// process when it finds its connection lost.
XDisplay::~XDisplay() {
    x_.reset(); // before its server goes
    xvfb_.reset();
}

void XDisplay::startXvfb(const WindowScreen& screen) {
    // Width, height and colour depth as Xvfb takes them: phoneSize gives "1200x2087x24".
    std::string size = std::to_string(screen.screenWidth) + "x" + std::to_string(screen.screenHeight) + "x24";
    for (int number = 300; number < 400; ++number) {
        std::string digits = std::to_string(number);
        std::string socket = "/tmp/.X11-unix/X" + digits;
        if (fs::exists(socket) || fs::exists("/tmp/.X" + digits + "-lock"))
            continue;
        name_ = std::string(":") + digits;
        xvfb_ = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", name_, "-screen", "0", size, "-nolisten", "tcp"}, name_);
        // Waits about 5 s at most (100 times 50 ms) for the socket, and stops early if the server
        // exits.
        for (int tries = 0; tries < 100 && xvfb_->running() && !fs::exists(socket); ++tries)
            std::this_thread::sleep_for(50ms);
        // The socket may belong to another server that took the number first, so our own must
        // still be running before the connection is made.
        if (xvfb_->running() && (x_->display = XOpenDisplay(name_.c_str())))
            return;
        xvfb_.reset(); // the number was taken meanwhile
    }
    throw Unmeasurable("no display, and Xvfb did not start");
}

void XDisplay::watchNewWindows() {
    XSelectInput(x_->display, DefaultRootWindow(x_->display), SubstructureNotifyMask);
    // True discards the events still queued, so that a window of an earlier program is not taken
    // for a new one.
    XSync(x_->display, True);
    x_->created.clear();
}

FirstFrame XDisplay::firstFrame(Process& running, std::chrono::seconds patience) {
    ::Display* x = x_->display;
    for (auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
        // Polls only when Xlib has nothing queued, since events it has already read would not wake
        // the poll. The 100 ms limit lets the deadline and the program's end be noticed on a
        // silent display.
        if (!XPending(x)) {
            pollfd connection{ConnectionNumber(x), POLLIN, 0};
            poll(&connection, 1, 100);
            if (!running.running())
                throw Unmeasurable("the window ended before its first frame");
            continue;
        }
        XEvent event;
        XNextEvent(x, &event);
        if (event.type == CreateNotify) {
            // This report level sends one event when the damage goes from none to some, which is
            // enough for a first frame.
            XDamageCreate(x, event.xcreatewindow.window, XDamageReportNonEmpty);
            x_->created.insert(event.xcreatewindow.window);
        } else if (event.type == x_->damageEvents + XDamageNotify) {
            Window window = reinterpret_cast<XDamageNotifyEvent&>(event).drawable;
            if (!x_->created.contains(window))
                continue;
            // The time is taken before the requests below, whose round trips to the server would
            // otherwise count towards the frame.
            FirstFrame frame{.at = Clock::now()};
            XWindowAttributes attributes;
            XGetWindowAttributes(x, window, &attributes);
            Window child;
            // A window's own coordinates are relative to its parent, which a window manager may
            // change, so its corner is translated to the root window.
            XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &frame.left, &frame.top, &child);
            frame.width = attributes.width;
            frame.height = attributes.height;
            XSelectInput(x, DefaultRootWindow(x), NoEventMask);
            return frame;
        }
    }
    throw Unmeasurable("the window drew no frame within " + std::to_string(patience.count()) + " s");
}

} // namespace zestwick::bench
