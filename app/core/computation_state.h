#pragma once

// Whether a computation (a Recompute or a batch) is running, and a close
// of the main window that waits for it to end: no window may be destroyed
// while an analysis that reports into it is still on the stack.

namespace palvex {
namespace app {

class ComputationState {
public:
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

private:
    bool running_ = false;
    bool hasRun_ = false;
    bool closePending_ = false;
};

} // namespace app
} // namespace palvex
