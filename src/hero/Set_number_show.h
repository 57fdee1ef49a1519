#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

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

    std::vector<zb::Ref<zb::Image>> Num;
    // The value and colour last set, which a display drawn without digit pictures (a number over
    // an actor in the world) shows.
    int shownValue = 0;
    NumberColor shownColor = NumberColor::Normal;

    // Larger values show as 99999, negative ones as 0: five digits is all the row holds.
    void setNumber(int num, NumberColor color);

    // "digit/<colour>/<d>", the picture the renderer draws for one digit.
    static std::string digitSprite(NumberColor color, int digit);
    static const char* colorName(NumberColor color);
};
