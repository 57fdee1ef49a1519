#include "platform/core/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace zb {

int FrameLoop::advance(double elapsedSeconds) {
    // A clock that went backwards or a NaN is no time at all.
    if (!(elapsedSeconds > 0.0)) elapsedSeconds = 0.0;
    const double whole = std::round(elapsedSeconds / kStep);
    if (whole >= 1.0 && std::abs(elapsedSeconds - whole * kStep) < kSnap) elapsedSeconds = whole * kStep;
    carried_ += elapsedSeconds;
    // The small epsilon keeps sixty snapped frames from losing a step to rounding.
    const double due = std::floor((carried_ + 1e-9) / kStep);
    if (due > kMaxCatchUpSteps) {
        dropped_ += static_cast<long long>(due) - kMaxCatchUpSteps;
        carried_ = 0.0;
        return kMaxCatchUpSteps;
    }
    const int steps = static_cast<int>(due);
    carried_ = std::max(0.0, carried_ - steps * kStep);
    return steps;
}

void FrameLoop::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (visibilityChanged) visibilityChanged(shown);
}

}  // namespace zb
