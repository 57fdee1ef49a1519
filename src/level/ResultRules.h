#pragma once
#include <array>
#include <cstddef>

// The rules of a level's result, apart from its screen: the stars a victory earns, the bonus gold,
// whether a result replaces the stored record, and what the level has already paid, so that a
// showing after a continue pays only what was earned since the one before.
class ResultRules {
public:
    // Gold for the stars of a story or boss-battle level, by star count.
    static constexpr std::array<int, 4> kStarBonus{0, 50, 150, 500};
    // Story stars by the seconds left: at least 61 for three, at least 31 for two.
    static constexpr int kThreeStarTime = 61;
    static constexpr int kTwoStarTime = 31;
    // Boss-battle stars by the hero's health left.
    static constexpr float kThreeStarHealth = 0.7f;
    static constexpr float kTwoStarHealth = 0.5f;
    static constexpr std::size_t kMaterialKinds = 12;

    // A story victory's stars (1 to 3).
    static int storyStars(int secondsLeft);
    // A boss-battle victory's stars (1 to 3) by the share of health left.
    static int bossStars(float health);
    // The star bonus; a count outside 0..3 is read as the nearest.
    static int starBonus(int stars);
    // Survival pays a tenth of the coins picked up, cut to a whole number.
    static int survivalBonus(int coins);
    // A story record is the most time left at a victory; 0 stored means none yet.
    static bool replacesStoryRecord(bool isWin, int storedTime, int timeLeft);
    // A boss record is stored at the first result of any kind, then replaced by a victory with more stars.
    static bool replacesBossRecord(bool hasRecord, int storedStars, bool isWin, int stars);
    // Survival keeps the longest time survived.
    static bool replacesSurvivalRecord(int storedSeconds, int seconds);

    // What this level has paid so far. Each of these returns the part of a running total not yet
    // paid (0 when nothing is new) and notes the total as paid.
    int unpaidCoin(int total) { return unpaid(paidCoin_, total); }
    int unpaidRuby(int total) { return unpaid(paidRuby_, total); }
    int unpaidBonus(int total) { return unpaid(paidBonus_, total); }
    // Material kinds outside the list are never paid.
    int unpaidMaterial(std::size_t kind, int total);
    // Scrolls are a list that only grows: the index of the first one not yet paid, then all are.
    std::size_t firstUnpaidScroll(std::size_t count);
    // A new level: nothing counts as paid.
    void beginLevel() { *this = ResultRules{}; }

private:
    static int unpaid(int& paid, int total);

    int paidCoin_ = 0;
    int paidRuby_ = 0;
    int paidBonus_ = 0;
    std::array<int, kMaterialKinds> paidMaterials_{};
    std::size_t paidScrolls_ = 0;
};
