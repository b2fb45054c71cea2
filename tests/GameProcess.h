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
};

/// The user that `unprivileged` runs are made as: the test's own, or nobody when the tests run as
/// root, whom no file mode would stop.
inline uid_t unprivilegedUser() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }

/// Gives the file, and all that a directory holds, to the unprivileged user.
inline void giveToUnprivilegedUser(const std::filesystem::path& path) {
    uid_t user = unprivilegedUser();
    if (::lchown(path.c_str(), user, user) != 0)
        throw std::filesystem::filesystem_error("cannot give away", path,
                                                std::error_code(errno, std::generic_category()));
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path)))
        for (const auto& entry : std::filesystem::directory_iterator(path))
            giveToUnprivilegedUser(entry.path());
}

/// Plays the script in the headless game executable, in a process of its own, with the options
/// given; its standard output is dropped.
inline GameRun playHeadless(const std::vector<std::string>& options, const std::string& script,
                            bool unprivileged = false) {
    int input[2], errors[2];
    if (::pipe(input) != 0 || ::pipe(errors) != 0)
        return {};
    std::vector<std::string> words = {ZESTWICK_EXECUTABLE, "--headless", "--script", "-"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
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

} // namespace zestwick::test
