/*
 * Turns a level's outcome into stars, bonus gold and record decisions through stateless functions,
 * and keeps running marks of what has been paid. The payment calls go through unpaid(), except for
 * scrolls, which are tracked by index.
 */
#include "level/ResultRules.h"

#include <algorithm>

int ResultRules::storyStars(int secondsLeft) {
    return secondsLeft >= kThreeStarTime ? 3 : secondsLeft >= kTwoStarTime ? 2 : 1;
}

int ResultRules::bossStars(float health) {
    return health >= kThreeStarHealth ? 3 : health >= kTwoStarHealth ? 2 : 1;
}

int ResultRules::starBonus(int stars) {
    return kStarBonus[static_cast<std::size_t>(std::clamp(stars, 0, 3))];
}

int ResultRules::survivalBonus(int coins) {
    return static_cast<int>(static_cast<float>(coins) * 0.1f);
}

bool ResultRules::replacesStoryRecord(bool isWin, int storedTime, int timeLeft) {
    // Testing for 0 lets a first win with 0 seconds left through; an equal time keeps the old
    // record.
    return isWin && (storedTime == 0 || storedTime < timeLeft);
}

bool ResultRules::replacesBossRecord(bool hasRecord, int storedStars, bool isWin, int stars) {
    return !hasRecord || (isWin && stars > storedStars);
}

bool ResultRules::replacesSurvivalRecord(int storedSeconds, int seconds) {
    return seconds > storedSeconds;
}

int ResultRules::unpaid(int& paid, int total) {
    // A total below the mark pays nothing and leaves the mark: totals 30, 50, 40 pay 30, 20, 0.
    const int fresh = total > paid ? total - paid : 0;
    paid = std::max(paid, total);
    return fresh;
}

int ResultRules::unpaidMaterial(std::size_t kind, int total) {
    if (kind >= paidMaterials_.size()) return 0;
    return unpaid(paidMaterials_[kind], total);
}

std::size_t ResultRules::firstUnpaidScroll(std::size_t count) {
    // Counts of 3 and then 5 return 0 and then 3, so indexes 3 and 4 are the new ones.
    const std::size_t first = paidScrolls_;
    paidScrolls_ = std::max(paidScrolls_, count);
    return first;
}
