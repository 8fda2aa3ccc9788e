#include "app/core/computation_state.h"

namespace palvex {
namespace app {

void ComputationState::start() { running_ = true; }

bool ComputationState::end()
{
    running_ = false;
    hasRun_ = true;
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

} // namespace app
} // namespace palvex
