#pragma once

#include <ostream>

namespace zestwick::sdl {

/// The time of each frame the window draws, for the benchmarks, written only when asked: when
/// ZESTWICK_FRAME_LOG names a file, one JSON line a frame is appended to it,
/// {"event":"frame","position":N,"ms":T}, with the sequence's position and the milliseconds the
/// frame took to draw and present. Each line is a single write to the file opened for appending, so
/// the file may be the one that --trace names: the frames then stand among its lines in the order
/// things happened.
class FrameLog {
public:
    /// Opens the file that ZESTWICK_FRAME_LOG names, if it is set; says so on `errors` when it cannot.
    explicit FrameLog(std::ostream& errors);
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void frame(int position, double milliseconds);

private:
    int file_ = -1;
};

} // namespace zestwick::sdl
