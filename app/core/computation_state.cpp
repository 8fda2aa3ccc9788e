/*
 * Keeps the flags of a running computation, a close that waits for it to end, and the last Stop
 * click. start and end bracket each run; requestClose, made during a run, turns into a true result
 * from end.
 */
#include "app/core/computation_state.h"

namespace palvex {
namespace app {

std::chrono::milliseconds double_click_time(int platformMilliseconds)
{
    // E.g. 0 or -1 give 500 ms, 400 gives 400 ms.
    return std::chrono::milliseconds(platformMilliseconds > 0 ? platformMilliseconds : 500);
}

void ComputationState::start() { running_ = true; }

bool ComputationState::end()
{
    running_ = false;
    hasRun_ = true;
    // The pending close is read and cleared together, so end reports it once.
    const bool close = closePending_;
    closePending_ = false;
    return close;
}

bool ComputationState::requestClose()
{
    if (!running_)
        return true;
    closePending_ = true;
    return false;
}

void ComputationState::stopClicked(Clock::time_point at) { stopClick_ = at; }

bool ComputationState::secondClickOfStop(Clock::time_point at,
                                         std::chrono::milliseconds doubleClick) const
{
    // The at >= check keeps a time earlier than the last click from giving a negative difference,
    // which would always be less than doubleClick.
    return stopClick_ && at >= *stopClick_ && at - *stopClick_ < doubleClick;
}

} // namespace app
} // namespace palvex
