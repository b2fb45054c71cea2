/*
 * Appends one JSON line a frame to an optional log, with file_ as the only state: -1, whether
 * unset, unopened or given up, turns frame() and the destructor into no-ops.
 */
#include "platform/sdl/FrameLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zestwick::sdl {

FrameLog::FrameLog(std::ostream& errors) {
    const char* path = std::getenv("ZESTWICK_FRAME_LOG");
    // An empty value counts as unset, so nothing is reported.
    if (!path || !*path)
        return;
    file_ = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        errors << "zestwick: cannot write the frame times to " << path << " (ZESTWICK_FRAME_LOG): "
               << std::strerror(errno) << '\n';
}

FrameLog::~FrameLog() {
    if (file_ >= 0)
        close(file_);
}

void FrameLog::frame(int position, double milliseconds) {
    if (file_ < 0)
        return;
    char line[96];
    int length = std::snprintf(line, sizeof line, "{\"event\":\"frame\",\"position\":%d,\"ms\":%.3f}\n", position,
                               milliseconds);
    // A partial write ends the log just as an error (-1) does.
    if (write(file_, line, std::size_t(length)) != length) {
        close(file_); // a full disk or a closed pipe: the game plays on without its frame times
        // Keeps the destructor from closing the descriptor a second time.
        file_ = -1;
    }
}

} // namespace zestwick::sdl
