/*
 * Turns an integer into a row of digit pictures. setNumber clamps the value, blanks every image
 * left from the previous number, counts the digits and then fills images from index 0.
 */
#include "hero/Set_number_show.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

const char* Set_number_show::colorName(NumberColor color) {
    switch (color) {
        case NumberColor::Red:
            return "red";
        case NumberColor::Green:
            return "green";
        case NumberColor::Gold:
            return "gold";
        case NumberColor::Pink:
            return "pink";
        // Leaves the switch, so a value outside the enum also ends up as "normal".
        case NumberColor::Normal:
            break;
    }
    return "normal";
}

std::string Set_number_show::digitSprite(NumberColor color, int digit) {
    return std::string("digit/") + colorName(color) + "/" + std::to_string(digit);
}

void Set_number_show::setNumber(int num, NumberColor color) {
    const int value = std::clamp(num, 0, kMaxShown);
    shownValue = value;
    shownColor = color;
    for (auto& ref : Num) {
        if (auto* img = ref.get()) {
            img->sprite.clear();
            img->gameObject().setActive(false);
        }
    }
    // Starts at 1 so that zero still shows one digit.
    std::size_t digits = 1;
    while (digits < kPlaces.size() && value >= kPlaces[digits]) ++digits;
    for (std::size_t i = 0; i < digits && i < Num.size(); ++i) {
        auto* img = Num[i].get();
        if (!img) continue;
        // For 4207 there are four digits, and i = 1 gives 4207 / 100 % 10 = 2.
        const int digit = value / kPlaces[digits - 1 - i] % 10;
        img->sprite = digitSprite(color, digit);
        img->gameObject().setActive(true);
    }
}
