#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace zb {
class Image;
}

// The colours a floating number comes in, each its own set of digit pictures.
enum class NumberColor { Normal, Red, Green, Gold, Pink };

// One floating number: a row of digit pictures, filled from the left.
class Set_number_show : public zb::Component {
public:
    static constexpr int kMaxShown = 99999;
    static constexpr std::array<int, 5> kPlaces{1, 10, 100, 1000, 10000};

    // How a number floats, in world units. It rises ever faster, so of two numbers over one actor
    // the older, higher one pulls away from the newer one below it and a stack spreads out as it
    // rises instead of closing up; it drifts sideways at `drift` units a second.
    static constexpr float kRiseSpeed = 0.9f;
    static constexpr float kRiseGain = 0.6f;
    static constexpr float kDriftSpeed = 0.3f;
    // The height a number's digits take, its pop-in included: what keeps two numbers apart.
    static constexpr float kHeight = 0.56f;
    static constexpr float kLargeHeight = 0.76f;

    std::vector<zb::Ref<zb::Image>> Num;
    // The value and colour last set, which a display drawn without digit pictures (a number over
    // an actor in the world) shows.
    int shownValue = 0;
    NumberColor shownColor = NumberColor::Normal;
    // Where it floats: raised at `raisedAt` (game time), drifting sideways; a critical hit's number
    // is drawn larger.
    double raisedAt = 0.0;
    float drift = 0.0f;
    bool large = false;

    // Larger values show as 99999, negative ones as 0: five digits is all the row holds.
    void setNumber(int num, NumberColor color);

    static float riseAt(float age) { return kRiseSpeed * age + kRiseGain * age * age; }
    // Its offset from where it was raised, `age` seconds after.
    zb::Vec2 floatAt(float age) const { return {drift * age, riseAt(age)}; }
    float height() const { return large ? kLargeHeight : kHeight; }

    // "digit/<colour>/<d>", the picture the renderer draws for one digit.
    static std::string digitSprite(NumberColor color, int digit);
    static const char* colorName(NumberColor color);
};
