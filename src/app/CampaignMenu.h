#pragma once
#include <functional>
#include <string>

namespace zb {
class Engine;
class GameObject;
}  // namespace zb

// What the simulated player does on the home screen, each through the buttons a player presses:
// claims, purchases, and picking the level to play from the maps. Every action leaves the menu as
// it found it (its screen closed again), so the next one starts from the home screen.
class CampaignMenu {
public:
    CampaignMenu(zb::Engine& engine, std::function<void(int)> steps) : engine_(engine), steps_(std::move(steps)) {}

    // Today's calendar gift, when one waits. True when something was paid.
    bool claimDailyGift();
    // Today's video gifts in order, each video watched to its end.
    int claimVideoGifts();
    // Every mission and achievement reward that waits on the missions screen.
    int claimMissions();
    // The treasure screen's free chests whose countdown has run out. The number opened.
    int claimFreeChests();
    // Every chest the held keys open, ten at a time while ten keys are held. The number opened.
    int openChestsWithKeys();

    // The equipped item with the lowest upgrade level, one step for gold. True when bought.
    bool upgradeWeakest();
    // The cheapest skill level the gold covers. True when bought.
    bool buyCheapestSkill();
    // Crafts each held scroll whose materials and price are held, for gold. The number made.
    int craftWhatCan();

    // The first open story level without a star on the map of that difficulty ("1-3" on easy,
    // "1-3 normal", "1-3 hard"), or "" when every level has one: the next new level, or the last one
    // lost. A difficulty whose gate is still closed has no level to offer.
    std::string nextStoryLevel(int difficulty = 0);
    // A story code's difficulty (0 easy, 1 normal, 2 hard) and its level without the difficulty.
    static int difficultyOf(const std::string& code);
    static std::string levelOf(const std::string& code);
    // The first open boss battle not won yet ("b1-2"), or "".
    std::string nextBossLevel();
    // Presses the level on its map and PLAY in the pre-play panel; "" when the level is loading,
    // else why not ("locked", "NOT_ENOUGHT_ENERGY", ...).
    std::string startStory(const std::string& code);
    std::string startBoss(const std::string& code);
    // The survival popup's PLAY; "" when the run is loading.
    std::string startSurvival();

    // The home screen left open for `seconds`: the energy countdown runs down and grants as it
    // does on screen. Returns the seconds it took (less when the bar is full and nothing is due).
    int waitOnHome(int seconds);

    // The object of that name that is shown, else the first of that name.
    zb::GameObject* find(const std::string& name) const;
    static zb::GameObject* under(zb::GameObject* parent, const std::string& name);
    // A click as a player makes it, then a few frames for the screen to follow.
    bool press(zb::GameObject* o);

private:
    // Closes the screen under `root` with its own close button.
    void close(const std::string& root);
    // Dismisses the reward message a claim shows.
    void dismissMessages();
    // Presses a chest button of the treasure screen; true when its reveal opened and was closed.
    bool openChest(zb::GameObject* screen, const std::string& button, bool ten);
    std::string startFromMap(const std::string& mapButton, const std::string& levelButton, int difficulty = 0);
    // Presses the story map's button of that difficulty; false when its gate refused it.
    bool chooseDifficulty(int difficulty);

    zb::Engine& engine_;
    std::function<void(int)> steps_;
};
