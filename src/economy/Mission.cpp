/*
 * Builds the mission text by putting the target number into the detail string.
 */
#include "economy/Mission.h"

std::string Mission::getDetail() const { return replaceValue(detail, number); }

std::string Mission::replaceValue(std::string text, int value) {
    const std::string mark = kValueMark;
    const std::string digits = std::to_string(value);
    // The search resumes after the inserted digits: "#VALUE/#VALUE" with 5 becomes "5/#VALUE",
    // then "5/5".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + digits.size())) {
        text.replace(at, mark.size(), digits);
    }
    return text;
}
