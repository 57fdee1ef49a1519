/*
 * Computes an option's amount at an upgrade level and turns it into text. Amounts grow linearly
 * from value; numberText() trims the number, and signedText() adds the sign and percent mark.
 */
#include "items/OptionItem.h"

#include <charconv>
#include <cmath>

float OptionItem::amountAt(int curLevel) const {
    return value + increaPerlevel * static_cast<float>(curLevel);
}

// The cast drops the fraction: 6.5 gives 6.
int OptionItem::getValue(int curLevel) const {
    return static_cast<int>(amountAt(curLevel));
}

std::string OptionItem::getTypeString() const {
    switch (getTarget()) {
        case IncreaTarget::DEF:
            return "Def";
        case IncreaTarget::ATK:
            return "Att";
        case IncreaTarget::HP:
            return "Hp";
        case IncreaTarget::SPEED:
            return "Speed";
        case IncreaTarget::CRITDAMAGE:
            return "Crit Damage";
        default:
            return "";
    }
}

std::string OptionItem::numberText(float v) {
    // Infinity and NaN have no digits to show, so they read as 0.
    if (!std::isfinite(v)) return "0";
    // Four decimals hide the float noise of sums like 0.3 * 3 and keep quarters and halves.
    char buf[64];
    // 64 characters are enough: the largest float has 39 digits before the point, plus a sign, the
    // point and 4 decimals.
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 4);
    // Fixed format with four decimals always has a point, so the trimming stops there: 10.0000
    // becomes "10." and then "10", keeping its own zero.
    std::string text(buf, res.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative amount rounds to -0.0000, which trims to "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string OptionItem::signedText(float v) const {
    std::string text = "+" + numberText(v);
    if (getType() == TypeBonus::PERCENT) text += "%";
    return text;
}

std::string OptionItem::getOldString(int curLevel) const {
    return signedText(amountAt(curLevel));
}
std::string OptionItem::getNewString(int curLevel) const {
    return signedText(amountAt(curLevel + 1));
}
std::string OptionItem::getBonusString(int curLevel) const {
    return signedText(amountAt(curLevel) - value);
}

std::string OptionItem::getOpDes(int curLevel) const {
    return getOldString(curLevel) + " " + getTypeString();
}

// With value 5, 0.5 per level and a percent type, level 3 reads +5% and (+1.5%); crit damage shows
// the total instead, +6.5%.
std::string OptionItem::getOpDesRichText(int curLevel) const {
    const char* lead = nullptr;
    switch (getTarget()) {
        case IncreaTarget::DEF:
            lead = "Additional defense";
            break;
        case IncreaTarget::ATK:
            lead = "Additional attack";
            break;
        case IncreaTarget::HP:
            lead = "Additional max HP";
            break;
        case IncreaTarget::SPEED:
            lead = "Additional speed";
            break;
        case IncreaTarget::CRITDAMAGE:
            return "Increase <color=#28FF00FF>" + getOldString(curLevel) + "</color> crit damage";
        default:
            return "";
    }
    return std::string(lead) + " <color=white>" + getOldString(0) + "</color> <color=#28FF00FF>(" +
           getBonusString(curLevel) + ")</color>";
}
