#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemEnums.h"
#include "level/ResultRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Canvas;
class Image;
class StateAnimator;
class Text;
}  // namespace zb
class GameManager;
class ItemEat;
class MaterialItemsEat;
class StarNumPopupRerult;
class WinWingFigure;

// The level's result screen: earnings credited, stars and records, the continue offers and the ways
// out. The pickups add the scrolls they find to `itemEat`.
//
// One result object serves one level: it is shown at the end, hidden by a continue and shown again
// at the next end. Each showing credits only what the level earned since the one before, so a
// continue never pays the same gold, rubies, materials or scrolls twice.
class GameResult : public zb::Component {
public:
    static inline zb::Ref<GameResult> ins;

    static constexpr const char* kTutorialKey = "gameResultTutorial";
    static constexpr const char* kSurvivalKey = "recordSurvival";
    static constexpr int kLevelsPerMap = 15;
    // How far one press of an arrow moves the reward list, in scene units, and how long it takes.
    static constexpr float kDragStep = 1.3f;
    static constexpr float kDragSeconds = 0.1f;

    zb::Ref<zb::Text> txtTime;
    zb::Ref<zb::Text> txtRecord;
    zb::Ref<zb::Text> txtGold;
    zb::Ref<zb::Text> txtRuby;
    zb::Ref<zb::Text> txtExp;
    zb::Ref<zb::Text> txtBonus;
    zb::Ref<zb::Text> txtLevel;
    zb::Ref<zb::Text> txtButtonRuby;
    zb::Ref<zb::Text> txtTutorial;
    zb::Ref<zb::Image> levelSlider;

    zb::Ref<zb::GameObject> popup;
    zb::Ref<zb::GameObject> groupWin;
    zb::Ref<zb::GameObject> groupLose;
    zb::Ref<zb::GameObject> giftGroup;
    zb::Ref<zb::GameObject> panelTutorial;
    zb::Ref<zb::GameObject> btnNextWin;
    zb::Ref<zb::GameObject> btnRateWin;
    // Shown with "openUpgrade" and put away with "closeUpgrade".
    zb::Ref<zb::StateAnimator> groupUpgrade;
    zb::Ref<zb::GameObject> timeMode;
    zb::Ref<zb::GameObject> recordMode;
    zb::Ref<StarNumPopupRerult> starMode;
    zb::Ref<StarNumPopupRerult> recordStarMode;
    zb::Ref<zb::GameObject> noteSkill;
    zb::Ref<zb::GameObject> noteHero;
    zb::Ref<WinWingFigure> winWing;
    // The opening of the screen: "threeStar", "twoStar", "oneStar" after a victory, "defeat" after a
    // defeat. Its events ring the stars and, at the end, let the buttons work.
    zb::Ref<zb::StateAnimator> _animator;

    zb::Ref<zb::Image> btnWatchVideo;
    zb::Ref<zb::Image> btnRuby;
    zb::Ref<zb::Image> img_btnGift;

    // The reward list and the makers of its lines (materials, scrolls), placed under the list.
    zb::Ref<zb::GameObject> scrollParrent;
    std::function<MaterialItemsEat&(zb::GameObject& parent)> child;
    std::function<ItemEat&(zb::GameObject& parent)> childItem;
    // Canvas units in one scene unit, for the reward list's arrows.
    float canvasUnitsPerUnit = 100.0f;

    zb::Ref<zb::AudioSource> _audio;
    std::shared_ptr<const zb::AudioClip> audio_victory;
    std::shared_ptr<const zb::AudioClip> audio_defeat;
    zb::Ref<zb::AudioSource> _audioClick;
    zb::Ref<zb::AudioSource> _audioBG;
    // The game's store page, for the rate button.
    std::string rateLink;
    // The main menu's own screen (no level controller; a skipped level) stays in the menu when this
    // is set: next advances the selection, closes the screen and runs it to open the next level's
    // pre-play, and home only closes the screen.
    std::function<void()> openNextInMenu;

    int timeRemaining = 0;
    int numStar = 0;
    int goldBonus = 0;
    int timeRecord = 0;
    bool canMove = false;
    bool can_click = false;
    bool canGetGift = false;
    int countTutorial = 0;
    bool stateUpgrade = false;
    int survivalTimeCount = 0;
    std::vector<std::string> itemEat;
    // Equipment kinds the upgrade hint looks at, in this order.
    std::array<MainItemType, 4> types{MainItemType::ARMOR, MainItemType::GLOVER, MainItemType::SHOE,
                                      MainItemType::PANTS};
    zb::Ref<GameManager> _gameManager;

    void start() override;
    void onDestroy() override;

    // Waits that much game time, puts the game back at normal speed and shows the result.
    void show(bool isWin, float timeDelay);
    // Fills and opens the screen: earnings, stars, records, figures, offers and hints.
    void show(bool isWin);
    // A new level for a screen that outlives its levels (the main menu's, one per skip): nothing
    // paid before counts, and the scroll list starts empty.
    void beginLevel();

    // The level-up popup, when the hero's level rose since the level started.
    void checklevelUp();
    // The next line of the star rules (story only); the fourth touch puts them away for good.
    void showTutorial();
    // "m: s", no leading zeros: 125 gives "2: 5".
    static std::string numToTime(int seconds);
    void setColorButtonGift();
    void playAudioClick();

    // The seconds the stars are graded on: the level timer's, else the time of the stored story
    // record of the selected level at the current difficulty (0 without one).
    int remainingTime() const;

    // The record lines of the result: times (story, survival) or stars (boss battle).
    void showRecordLines(bool timeLines);
    // Survival's time survived stops counting once the result is filed.
    void stopSurvivalCount();

    void btnNext();
    void btnLoadSceneHome();
    void btnSkillTree();
    void btnItemUpgrade();
    void btnRateUs();
    void btnGift();
    void btnUpgrade();
    void dragLeft();
    void dragRight();

    // The end of the defeat opening: the buttons react from now on.
    void enableClick() { can_click = true; }

    // The result screen's sounds (idempotent).
    static void registerSounds();

    static void restoreInitialValues() { ins.reset(); }

private:
    zb::Routine showAfter(bool isWin, float timeDelay);
    zb::Routine countSurvival();
    zb::Routine moveAgain();
    void drag(float direction);
    void leave(const std::string& sceneName);
    bool staysInMenu() const;
    void creditEarnings();
    void fillRewardList();
    void gradeVictory();
    void showFigures();
    void showHints();

    zb::RoutineHandle survivalCount_;
    // The grading and what this level has already paid into the hero record and the inventory.
    ResultRules rules_;
};
