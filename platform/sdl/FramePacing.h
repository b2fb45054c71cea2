#pragma once

namespace zestwick::sdl {

/// When the window draws: at most once a tick, only when the display changed since the last frame
/// (or the window must be drawn again), and no sooner than the frame renderer's pace allows. While
/// the game is idle and the last frame shows it, nothing can change: the window sleeps, draws nothing
/// and the game's clock stands still. The benchmarks pace their frames through it too.
class FramePacing {
public:
    /// Whether the window may sleep until the next event rather than tick.
    bool mayWait(bool gameIdle, unsigned long revision, bool mustRedraw) const {
        return gameIdle && everDrawn_ && revision == drawnRevision_ && !mustRedraw;
    }

    void ticked() { ++ticksSinceFrame_; }

    /// Whether to draw after the ticks just run. `ticksPerFrame()` (see FrameRenderer::ticksPerFrame)
    /// is asked only when the display has changed.
    template <typename TicksPerFrame>
    bool frameDue(unsigned long revision, bool mustRedraw, TicksPerFrame ticksPerFrame) const {
        return !everDrawn_ || mustRedraw || (revision != drawnRevision_ && ticksSinceFrame_ >= ticksPerFrame());
    }

    void drawn(unsigned long revision) {
        drawnRevision_ = revision;
        everDrawn_ = true;
        ticksSinceFrame_ = 0;
    }

    bool everDrawn() const { return everDrawn_; }

private:
    unsigned long drawnRevision_ = 0;
    bool everDrawn_ = false;
    int ticksSinceFrame_ = 0;
};

} // namespace zestwick::sdl
