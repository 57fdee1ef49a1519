#pragma once
#include <functional>

#include "platform/core/Time.h"

namespace zb {

// The window's pacing: the simulation always steps 1/60 s, the window draws when it can, and this
// turns the wall time between two drawn frames into the number of steps to run. Time that a step
// could not use is carried to the next frame (an idle menu drawn eight times a second runs seven or
// eight steps a frame); after a stall (a dragged window, a slow disk) at most kMaxCatchUpSteps run
// and the rest is dropped, so the game slows down for a moment instead of spending ever longer
// frames catching up.
//
// It also tracks whether the window is shown (focused and not minimised) and reports changes, which
// the game turns into stopping and restarting its clock.
class FrameLoop {
public:
    static constexpr double kStep = Time::kFixedStep;
    static constexpr int kMaxCatchUpSteps = 10;
    // A display's refresh is never exactly 60 Hz and its frame times jitter: frame times this close
    // to a whole number of steps count as that number, so a 59.9 Hz screen does not drop a step
    // every few seconds.
    static constexpr double kSnap = 0.0005;

    // Wall seconds since the previous drawn frame; how many fixed steps to run before drawing this one.
    int advance(double elapsedSeconds);
    // Forgets the carried time (after a long pause, so it does not turn into a burst of steps).
    void reset() { carried_ = 0.0; }
    double carried() const { return carried_; }
    // Steps dropped by the catch-up cap so far.
    long long droppedSteps() const { return dropped_; }

    // The window gained or lost focus, or was minimised or restored. Reports a change once.
    void setShown(bool shown);
    bool shown() const { return shown_; }
    std::function<void(bool shown)> visibilityChanged;

private:
    double carried_ = 0.0;
    long long dropped_ = 0;
    bool shown_ = true;
};

}  // namespace zb
