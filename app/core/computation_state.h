#pragma once

// Whether a computation (a Recompute or a batch) is running, a close of
// the main window that waits for it to end (no window may be destroyed
// while an analysis that reports into it is still on the stack), and the
// last click on Stop, whose double click must act as one click.

#include <chrono>
#include <optional>

namespace palvex {
namespace app {

// The platform's double-click time, given in milliseconds; 500 ms where it
// gives none (0 or less).
std::chrono::milliseconds double_click_time(int platformMilliseconds);

class ComputationState {
public:
    using Clock = std::chrono::steady_clock;

    bool running() const { return running_; }
    // Whether a computation has ended since the dialog was built.
    bool hasRun() const { return hasRun_; }

    void start();
    // Ends the computation. Returns true when a close was asked for while
    // it ran; the caller closes the window then.
    bool end();

    // A request to close the main window. Returns true when it may close at
    // once; otherwise the request is kept until end(), and the caller asks
    // the running computation to stop.
    bool requestClose();
    bool closePending() const { return closePending_; }

    // A click on Stop at `at`.
    void stopClicked(Clock::time_point at);
    // Whether a click at `at` comes less than `doubleClick` after the last
    // click on Stop: it is the second half of a double click on Stop and
    // does nothing, also when the stopped computation has already ended.
    bool secondClickOfStop(Clock::time_point at, std::chrono::milliseconds doubleClick) const;

private:
    bool running_ = false;
    bool hasRun_ = false;
    bool closePending_ = false;
    std::optional<Clock::time_point> stopClick_;
};

} // namespace app
} // namespace palvex
