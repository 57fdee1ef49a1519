/*
 * Runs a countdown as a one-second routine that calls timeCountDown and stops once running_ is
 * false. setColor and imgTimeOutActive are armed at the start and cleared when their warning
 * fires, so each warning comes once per countdown; a start at 10 gives both on the first tick, at
 * 9.
 */
#include "level/Timer.h"

#include "platform/anim/StateAnimator.h"
#include "platform/ui/Text.h"

void Timer::awake() {
    ins = ref<Timer>();
}

void Timer::onDestroy() {
    // A newer timer that has taken over ins keeps it.
    if (ins.get() == this) ins.reset();
}

void Timer::startTimeCountDown(int s) {
    timeCount = s;
    setColor = true;
    imgTimeOutActive = true;
    if (auto* o = timeOut.get()) o->setActive(false);
    if (auto* t = txtTime.get()) t->color = lengthTime;
    blink(false);
    // Ends a countdown still under way, so a restart does not tick twice a second.
    stopRoutine(ticking_);
    running_ = true;
    ticking_ = startRoutine(ticks());
}

void Timer::endTimeCountDown() {
    blink(false);
    stopRoutine(ticking_);
    running_ = false;
}

void Timer::blink(bool on) {
    if (auto* a = txtBlink.get()) a->play(on ? "blink" : "idle");
}

zb::Routine Timer::ticks() {
    for (;;) {
        co_await zb::Wait(1.0f);
        timeCountDown();
        if (!running_) co_return;
    }
}

std::string Timer::clockText(int s) {
    return std::to_string(s / 60) + ": " + std::to_string(s % 60);
}

void Timer::timeCountDown() {
    timeCount -= 1;
    if (timeCount <= 30 && setColor) {
        if (auto* t = txtTime.get()) t->color = shortTime;
        blink(true);
        setColor = false;
        runningShort.raise();
    }
    if (timeCount <= 15 && imgTimeOutActive) {
        imgTimeOutActive = false;
        if (auto* o = timeOut.get()) o->setActive(true);
    }
    minute = timeCount / 60;
    seconds = timeCount % 60;
    if (auto* t = txtTime.get()) t->setText(clockText(timeCount));
    ticked.raise(timeCount);
    if (timeCount <= 0) {
        // Ended before the event, so timeUp listeners find running() false.
        endTimeCountDown();
        timeUp.raise();
    }
}
