#pragma once
#include <cstdint>

namespace zb {

// Game time. Scaled time is kept in double so that sixty steps of 1/60 make one second.
class Time {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    void advance(double unscaledStep) {
        unscaledDelta_ = unscaledStep;
        scaledDelta_ = unscaledStep * timeScale_;
        time_ += scaledDelta_;
        unscaledTime_ += unscaledStep;
        ++frameCount_;
    }

    double now() const { return time_; }
    double unscaledNow() const { return unscaledTime_; }
    float delta() const { return static_cast<float>(scaledDelta_); }
    float unscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    float scale() const { return timeScale_; }
    void setScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    std::int64_t frame() const { return frameCount_; }

    // The running engine's clock, as game code reads it.
    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float s);
    static std::int64_t frameCount();

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double scaledDelta_ = 0.0;
    double unscaledDelta_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace zb
