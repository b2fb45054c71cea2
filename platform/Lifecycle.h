#pragma once

#include <functional>

namespace zestwick {

/// The app's lifecycle as the platform tells it: deactivation (to the background), activation
/// (back to the foreground), and the game's own request to end the app.
class Lifecycle {
public:
    using Handler = std::function<void()>;

    /// Attaches the handlers of both notifications; they stay for the rest of the run.
    void attach(Handler onDeactivation, Handler onActivation) {
        onDeactivation_ = std::move(onDeactivation);
        onActivation_ = std::move(onActivation);
    }

    // Called by the platform layer.
    void deactivate() {
        if (onDeactivation_)
            onDeactivation_();
    }
    void activate() {
        if (onActivation_)
            onActivation_();
    }

    /// Asks the platform to end the app; it ends after the running handler returns.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    Handler onDeactivation_;
    Handler onActivation_;
    bool exitRequested_ = false;
};

} // namespace zestwick
