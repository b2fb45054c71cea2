#pragma once

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zestwick::test {

/// What a run of the game executable did: its exit status (-1 when it did not exit) and what it
/// said on standard error.
struct GameRun {
    int status = -1;
    std::string errors;
    int signal = 0; // the signal that ended it, if one did
};

/// The user that `unprivileged` runs are made as: the test's own, or nobody when the tests run as
/// root, whom no file mode would stop.
inline uid_t unprivilegedUser() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }

/// Gives the file, and all that a directory holds, to the user.
inline void giveToUser(const std::filesystem::path& path, uid_t user) {
    if (::lchown(path.c_str(), user, user) != 0)
        throw std::filesystem::filesystem_error("cannot give away", path,
                                                std::error_code(errno, std::generic_category()));
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path)))
        for (const auto& entry : std::filesystem::directory_iterator(path))
            giveToUser(entry.path(), user);
}

inline void giveToUnprivilegedUser(const std::filesystem::path& path) { giveToUser(path, unprivilegedUser()); }

/// The headless game reading its script from standard input, with the options given.
inline std::vector<std::string> headlessCommand(const std::vector<std::string>& options) {
    std::vector<std::string> words = {ZESTWICK_EXECUTABLE, "--headless", "--script", "-"};
    words.insert(words.end(), options.begin(), options.end());
    return words;
}

/// The words as exec's argument vector; it points into `words`, which must outlive it.
inline std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

/// Plays the script in the headless game executable, in a process of its own, with the options
/// given; its standard output is dropped.
inline GameRun playHeadless(const std::vector<std::string>& options, const std::string& script,
                            bool unprivileged = false) {
    int input[2], errors[2];
    if (::pipe(input) != 0 || ::pipe(errors) != 0)
        return {};
    std::vector<std::string> words = headlessCommand(options);
    std::vector<char*> argv = argvOf(words);
    uid_t user = unprivilegedUser();
    // Opened before the user is changed: a build in a directory that is closed to that user (a clone
    // in a private temporary directory) still runs.
    int executable = ::open(argv[0], O_RDONLY | O_CLOEXEC);

    std::signal(SIGPIPE, SIG_IGN); // a game that ends early must not end the test with it
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], 0);
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::dup2(errors[1], 2);
        ::close(input[1]);
        ::close(errors[0]);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(126);
        ::fexecve(executable, argv.data(), environ);
        ::_exit(127);
    }
    ::close(executable);
    ::close(input[0]);
    ::close(errors[1]);
    GameRun run;
    if (child < 0 || ::write(input[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
        run.errors = "cannot start the game";
    ::close(input[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0;)
        run.errors.append(buffer, static_cast<std::size_t>(n));
    ::close(errors[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

/// The headless game executable in a process of its own, given its script a part at a time.
class HeadlessGame {
public:
    explicit HeadlessGame(const std::vector<std::string>& options) {
        int input[2], output[2], errors[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0 || ::pipe(errors) != 0)
            return;
        std::vector<std::string> words = headlessCommand(options);
        std::vector<char*> argv = argvOf(words);
        std::signal(SIGPIPE, SIG_IGN);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(input[0], 0);
            ::dup2(output[1], 1);
            ::dup2(errors[1], 2);
            for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
                ::close(fd);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(input[0]);
        ::close(output[1]);
        ::close(errors[1]);
        input_ = input[1];
        output_ = output[0];
        errors_ = errors[0];
    }
    ~HeadlessGame() {
        if (pid_ > 0 && input_ >= 0)
            end();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Sends the script and returns once the game has played it all; false when it ended first.
    bool play(const std::string& script) {
        std::string sent = script + "dump\n";
        if (::write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
            return false;
        for (char c = 0; c != '\n';)
            if (::read(output_, &c, 1) != 1)
                return false;
        return true;
    }

    void signal(int number) { ::kill(pid_, number); }

    /// Ends the script and waits for the game to end.
    GameRun end() {
        ::close(input_);
        input_ = -1;
        GameRun run;
        char buffer[4096];
        for (ssize_t n; (n = ::read(errors_, buffer, sizeof buffer)) > 0;)
            run.errors.append(buffer, static_cast<std::size_t>(n));
        ::close(errors_);
        ::close(output_);
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) {
            if (WIFEXITED(status))
                run.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status))
                run.signal = WTERMSIG(status);
        }
        return run;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1, errors_ = -1;
};

} // namespace zestwick::test
