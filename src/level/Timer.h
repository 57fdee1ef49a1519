#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class StateAnimator;
class Text;
}  // namespace zb

// The level's countdown: ticks once a second, warns at 30 s (colour, blinking, the dying-out music)
// and at 15 s (a picture), and at 0 the time is up. The level listens: it plays the dying-out music,
// finishes the first-play wave off in its last seconds and loses at 0.
class Timer : public zb::Component {
public:
    static inline zb::Ref<Timer> ins;
    static constexpr int timeStart = 180;

    int timeCount = 0;
    zb::Color lengthTime = zb::Color::white();
    zb::Color shortTime = zb::Color::rgba(1.0f, 0.25f, 0.2f, 1.0f);
    bool setColor = false;
    bool imgTimeOutActive = false;
    zb::Ref<zb::Text> txtTime;
    zb::Ref<zb::StateAnimator> txtBlink;  // "blink" while short, "idle" otherwise
    int minute = 0;
    int seconds = 0;
    // The 30 s warning; every second's new count, once the clock reads it; the end of the time.
    zb::Event<> runningShort;
    zb::Event<int> ticked;
    zb::Event<> timeUp;
    zb::Ref<zb::GameObject> timeOut;

    void startTimeCountDown() { startTimeCountDown(timeStart); }
    void startTimeCountDown(int s);
    void endTimeCountDown();
    int getTimeRemaining() const { return timeCount; }
    void timeCountDown();
    // "2: 5": minutes and seconds with no leading zeros, as every fight clock reads.
    static std::string clockText(int seconds);
    bool running() const { return running_; }

    void awake() override;
    void onDestroy() override;
    static void restoreInitialValues() { ins.reset(); }

private:
    zb::Routine ticks();
    void blink(bool on);
    zb::RoutineHandle ticking_;
    bool running_ = false;
};
