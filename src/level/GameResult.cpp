/*
 * Runs the end-of-level screen, from the delayed opening to the buttons that leave it. The
 * immediate show credits what is still unpaid, fills the reward list, takes the defeat or victory
 * branch, turns the stars into bonus gold, has the game mode keep its record, and then writes the
 * figures and hints. That order matters, because the bonus needs numStar and the figures need
 * goldBonus. What has been paid lives in rules_, while the level's haul comes from GameSave and
 * itemEat. Next and home react only while can_click is true, which each showing resets and
 * enableClick sets again.
 */
#include "level/GameResult.h"

#include <algorithm>
#include <exception>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "data/ProgressTracker.h"
#include "economy/SkillData.h"
#include "hero/UIHeroInfo.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemInven.h"
#include "level/GameManager.h"
#include "level/GameMode.h"
#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "level/ItemEat.h"
#include "level/LevelUpPopup.h"
#include "level/MaterialItemsEat.h"
#include "level/StarNumPopupRerult.h"
#include "level/Timer.h"
#include "level/WinWingFigure.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/YFireBaseAnalytic.h"
#include "ui/SoundBank.h"
#include "ui/TutorialData.h"
#include "ui/SoundVolume.h"

namespace {

constexpr zb::Color kGrey = zb::Color::rgba(0.5f, 0.5f, 0.5f);
constexpr const char* kPassLevel = "PASS-LEVEL";

// An empty reference is skipped here and in setText, so a screen built without some of its parts
// still runs.
void setShown(const zb::Ref<zb::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->setActive(shown);
}

void setText(const zb::Ref<zb::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

DataHolder* hub() { return DataHolder::Instance(); }

// Null both before the data hub exists and while it has no hero record, so callers test one
// pointer for the two cases.
PlayerData* player() {
    DataHolder* h = hub();
    return h ? h->playerData.get() : nullptr;
}

YFireBaseAnalytic* analytics() { return YFireBaseAnalytic::THIS.get(); }

// Map 2, level 7 gives "2-7". The same text is offered to the mode as a level name and used as the
// key of the story record lookup.
std::string selectedLevelCode() {
    return std::to_string(DataHolder::selectedMap) + "-" + std::to_string(DataHolder::selectedlevel);
}

}  // namespace

// Publishes this screen through ins and unlocks the reward arrows. The seconds counter starts only
// in a mode whose clock is the time survived, and its handle is kept so that stopSurvivalCount can
// end it.
void GameResult::start() {
    ins = ref<GameResult>();
    canMove = true;
    canGetGift = true;
    if (GameMode::current().clock() == GameMode::Clock::Survived) survivalCount_ = startRoutine(countSurvival());
}

// Clears ins only while it still points here, so a screen that has registered since keeps its
// place.
void GameResult::onDestroy() {
    if (ins.get() == this) ins.reset();
}

// Adds a second after each full wait, so 3.7 seconds of play count as 3. The loop has no end of
// its own; stopSurvivalCount ends it.
zb::Routine GameResult::countSurvival() {
    while (true) {
        co_await zb::Wait(1.0f);
        ++survivalTimeCount;
    }
}

void GameResult::show(bool isWin, float timeDelay) { startRoutine(showAfter(isWin, timeDelay)); }

// The wait runs at whatever speed the game has at that moment: at half speed, a delay of 1 lasts
// about 2 real seconds. Normal speed comes back before the screen opens, so its animations and
// waits do not inherit a slowed game.
zb::Routine GameResult::showAfter(bool isWin, float timeDelay) {
    co_await zb::Wait(timeDelay);
    zb::Time::setTimeScale(1.0f);
    show(isWin);
}

// A live timer wins over the stored record. The record is looked up by the selected map and level
// and the current difficulty, so those selections must still be the ones of the level being shown.
int GameResult::remainingTime() const {
    if (const Timer* timer = Timer::ins.get()) return timer->getTimeRemaining();
    const auto record = HighScore::getInstance().getRecord(selectedLevelCode(), DataHolder::difficult);
    return record ? record->time : 0;
}

void GameResult::show(bool isWin) {
    // An empty name from the mode leaves GameSave::levelName as it was. This is settled first
    // because the score board key and the analytics calls below read it.
    const std::string name = GameMode::current().levelName(selectedLevelCode());
    if (!name.empty()) GameSave::levelName = name;
    // Taken before keepRecord runs, so without a timer the stars are graded on the record as it
    // stood before this result.
    timeRemaining = remainingTime();

    GameManager* gm = _gameManager.get();
    if (gm) gm->setVolumeCharacter(0.0f);
    if (auto* a = _audio.get()) a->setVolume(zb::PrefStore::get().getFloat("MUSIC_VOLUME"));
    setShown(popup, true);
    canGetGift = true;
    // A showing after a continue opens again: its buttons wait for the new opening's end.
    can_click = false;

    // Payment comes before the win or defeat branch, so a lost level pays its gold, rubies,
    // materials and scrolls too.
    creditEarnings();
    fillRewardList();

    if (!isWin) {
        if (auto* a = _audio.get()) {
            a->clip = audio_defeat;
            a->play();
        }
        setShown(groupWin, false);
        setShown(groupLose, true);
        // Zeroed so that a defeat does not carry stars from an earlier result into the bonus
        // below.
        numStar = 0;
        checklevelUp();
        const bool videoLeft = gm && gm->countWatchVideo_playAgain < GameConfig::numPlayAgain_video;
        if (auto* b = btnWatchVideo.get()) b->color = videoLeft ? zb::Color::white() : kGrey;
        // The number of ruby continues already bought is also the index of the next price. With
        // prices for three continues and one bought, the button shows the second price. The count
        // must stay below both the configured limit and the length of the price list, or the
        // lookup would run past its end.
        const int paid = gm ? gm->countRuby_playAgain : 0;
        const bool rubyLeft = gm && paid < GameConfig::numPlayAgain_ruby &&
                              static_cast<std::size_t>(paid) < gm->rubies_value.size();
        if (auto* b = btnRuby.get()) b->color = rubyLeft ? zb::Color::white() : kGrey;
        if (rubyLeft) setText(txtButtonRuby, "-" + std::to_string(gm->rubies_value[static_cast<std::size_t>(paid)]));
        if (auto* a = analytics()) a->AnalyticLevelFailed(GameSave::levelName);
        // The defeat screen opens too before its buttons react; without it there would be no way out.
        if (auto* anim = _animator.get()) anim->play("defeat");
    } else {
        setColorButtonGift();
        if (auto* a = _audio.get()) {
            a->clip = audio_victory;
            a->play();
        }
        setShown(groupWin, true);
        setShown(groupLose, false);
        if (auto* w = winWing.get()) w->play();
        gradeVictory();
    }

    // Must follow the branches above, which settle numStar. The mode then receives the whole
    // screen, before showFigures prints timeRecord and the bonus.
    goldBonus = ResultRules::starBonus(numStar);
    GameMode::current().keepRecord(*this, isWin);
    showFigures();

    PlayerData* p = player();
    if (UIHeroInfo* hud = UIHeroInfo::Instance(); hud && p) p->setBestCombo(hud->comboMax);

    // While a tutorial is waiting, the upgrade group is hidden and stateUpgrade keeps its value.
    // Otherwise the group counts as open, so the first press of btnUpgrade closes it.
    const TutorialData* tutorials = hub() ? hub()->tutorialData.get() : nullptr;
    const bool pending = tutorials && tutorials->hasTutorial();
    if (auto* g = groupUpgrade.get()) g->gameObject().setActive(!pending);
    if (!pending) stateUpgrade = true;

    showHints();
}

// Both are reset together because rules_ tracks the paid scrolls as a position in itemEat. A
// position left over from the previous level would make the first scrolls of the new one look
// paid.
void GameResult::beginLevel() {
    rules_.beginLevel();
    itemEat.clear();
}

// Works on differences: 100 coins at the first showing and 130 after a continue add 30 the second
// time. Without a hero record it returns before asking rules_ for any amount.
void GameResult::creditEarnings() {
    PlayerData* p = player();
    if (!p) return;
    if (const int gold = rules_.unpaidCoin(GameSave::getCoin); gold > 0) p->addGold(gold);
    if (const int ruby = rules_.unpaidRuby(GameSave::getRuby); ruby > 0) p->addRuby(ruby);
}

void GameResult::fillRewardList() {
    zb::GameObject* list = scrollParrent.get();
    if (list) {
        // The lines show the whole level's haul: those of an earlier showing make way.
        const auto old = list->transform().children();
        // Each old line is switched off before it is destroyed, so it does not show beside the new
        // ones even if the destruction takes effect later.
        for (auto* line : old) {
            line->gameObject().setActive(false);
            zb::GameObject::destroy(&line->gameObject());
        }
    }
    Inventory* inventory = hub() ? hub()->inventory.get() : nullptr;
    // Wraps each pickup on its own. An item that throws is logged by kind, and the remaining
    // rewards and the rest of the screen go on.
    const auto collect = [](const char* what, const auto& pickUp) {
        try {
            pickUp();
        } catch (const std::exception& e) {
            zb::Log::error(std::string("level reward ") + what + " not added: " + e.what());
        }
    };

    // The index in itemsEat is the material's id, used for the shown line and for the item made.
    // The line shows the full count and the inventory gets only the unpaid part: with 5 collected
    // and 3 paid earlier, the line says 5 and 2 are added.
    for (int i = 0; i < static_cast<int>(GameSave::itemsEat.size()); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const int count = GameSave::itemsEat[slot];
        if (count <= 0) continue;
        if (list && child) child(*list).show(i, count);
        const int fresh = rules_.unpaidMaterial(slot, count);
        if (inventory && fresh > 0) {
            collect("material", [&] { inventory->pickUpAItem(ItemFactory::makeAResItem(i, fresh)); });
        }
    }

    // Scrolls are paid by position, so itemEat may only grow at its end during a level. With three
    // scrolls and a first unpaid index of 2, all three get a line but only the last goes into the
    // inventory.
    const std::size_t firstUnpaid = rules_.firstUnpaidScroll(itemEat.size());
    for (std::size_t i = 0; i < itemEat.size(); ++i) {
        const std::string& code = itemEat[i];
        if (list && childItem) childItem(*list).onShow(code);
        if (inventory && i >= firstUnpaid) {
            collect("scroll", [&] { inventory->pickUpAItem(ItemFactory::makeAScrollItem(code)); });
        }
    }
}

// Grades the win on the seconds left and the HUD's percentage, which counts as 0 when there is no
// HUD. It also reports the pass to the score board, the progress tracker, the hero record and
// analytics, so each call counts as one more passed level.
void GameResult::gradeVictory() {
    const GameMode& mode = GameMode::current();
    const UIHeroInfo* hud = UIHeroInfo::Instance();
    // A mode without stars keeps the count it has and opens with no star animation.
    if (const int stars = mode.grade(timeRemaining, hud ? hud->getPercent() : 0.0f); stars > 0) {
        numStar = stars;
        // The extra first entry lets the star count serve directly as the index: 2 stars play
        // "twoStar". The clamp holds a larger count at "threeStar".
        static constexpr const char* kStates[] = {"oneStar", "oneStar", "twoStar", "threeStar"};
        if (auto* anim = _animator.get()) anim->play(kStates[std::clamp(numStar, 0, 3)]);
    }
    // The board key adds the difficulty to the level name, so "1-3" at difficulty 2 is filed as
    // "1-3-2" and each difficulty ranks separately.
    DataHolder* h = hub();
    // The board ranks the time left on the countdown.
    if (mode.runsCountdown() && h) h->pushScore(timeRemaining, GameSave::levelName + "-" + std::to_string(DataHolder::difficult));

    // The rate button takes the place of the next button on levels 1-1 to 1-5; from 1-6 on, and on
    // every other map, next is shown.
    const bool firstLevels = DataHolder::selectedMap == 1 && DataHolder::selectedlevel <= 5;
    setShown(btnNextWin, !firstLevels);
    setShown(btnRateWin, firstLevels);
    DataHolder::progress().addDone(ProgressTracker::Both, kPassLevel, 1);
    if (PlayerData* p = player()) p->addTotalPassLevel(1);
    if (auto* a = analytics()) a->AnalyticLevelPassed(GameSave::levelName);
}

// The two groups are opposites, so one call always leaves exactly one kind of line switched on
// among the parts that are present.
void GameResult::showRecordLines(bool timeLines) {
    setShown(timeMode, timeLines);
    setShown(recordMode, timeLines);
    if (auto* s = starMode.get()) s->gameObject().setActive(!timeLines);
    if (auto* s = recordStarMode.get()) s->gameObject().setActive(!timeLines);
}

// Emptying the handle leaves no stale routine behind for a second call. The seconds counted so far
// stay in survivalTimeCount.
void GameResult::stopSurvivalCount() {
    stopRoutine(survivalCount_);
    survivalCount_ = {};
}

void GameResult::showFigures() {
    setText(txtTime, numToTime(timeRemaining));
    setText(txtGold, "+" + std::to_string(GameSave::getCoin));
    setText(txtExp, "+" + std::to_string(GameSave::getExp));
    setText(txtRuby, "+" + std::to_string(GameSave::getRuby));
    setText(txtBonus, "+" + std::to_string(goldBonus));
    PlayerData* p = player();
    // The star bonus is kept apart from the coins earned in play and goes through its own unpaid
    // check, because a later showing may grade the level differently.
    if (const int bonus = rules_.unpaidBonus(goldBonus); p && bonus > 0) p->addGold(bonus);
    setText(txtRecord, numToTime(timeRecord));
    // The texts above can be filled without a hero record; the level and the experience bar
    // cannot. Levels are stored from 0 and shown from 1, so a stored 4 reads "5".
    if (!p) return;
    setText(txtLevel, std::to_string(p->level + 1));
    if (auto* bar = levelSlider.get()) {
        // The bar is a fraction of what the next level needs: 30 of 120 fills a quarter. The check
        // for a positive need also keeps the division away from zero.
        const int next = p->getNextLevelExp();
        // At the top level there is no next one: the bar stays full.
        bar->setFillAmount(next > 0 ? static_cast<float>(p->exp) / static_cast<float>(next) : 1.0f);
    }
}

// Lights a note when something can be upgraded now. The gear search stops at the first piece that
// gold or rubies could improve, since one is enough; an empty equipment slot is passed over, and
// without a hero record the note stays off.
void GameResult::showHints() {
    DataHolder* h = hub();
    const bool skillUp = h && h->skillData && h->skillData->countCanUpgrade() > 0;
    setShown(noteSkill, skillUp);
    bool gearUp = false;
    if (PlayerData* p = player()) {
        for (MainItemType type : types) {
            const MainItemInven* item = p->getItemByType(static_cast<int>(type));
            if (item && (item->canUpgradeWithGold() || item->canUpgradeWithRuby())) {
                gearUp = true;
                break;
            }
        }
    }
    setShown(noteHero, gearUp);
}

void GameResult::checklevelUp() {
    PlayerData* p = player();
    LevelUpPopup* levelUp = LevelUpPopup::instance.get();
    GameManager* gm = _gameManager.get();
    if (!p || !levelUp) return;
    // A reference, so the write at the end lands in the place the old level came from: the level's
    // manager, or the popup's own cache in the menu. From level 3 to 5, the popup gets 3 and 5,
    // then 5 is stored and a second call returns at the comparison.
    int& before = gm ? gm->levelHeroBefore : levelUp->cacheOldLevel;
    if (p->level <= before) return;
    if (levelUp) levelUp->onShow(before, p->level);
    // Paid for: a later showing of this level (after a continue) does not pay the same levels again.
    before = p->level;
}

void GameResult::showTutorial() {
    // The rules shown are the countdown's: only a mode that plays against it has them.
    if (GameMode::current().clock() != GameMode::Clock::Countdown) return;
    ++countTutorial;
    static constexpr const char* kLines[] = {
        "If the time left is more 1 minutes , you will get 3 stars.",
        "If the time left is more 30 seconds, you will get 2 star,",
        "and  1 star if le time left is less 30 seconds.",
    };
    if (countTutorial <= 3) {
        setShown(panelTutorial, true);
        setText(txtTutorial, kLines[countTutorial - 1]);
        return;
    }
    setShown(panelTutorial, false);
    GameSave::setPrefsInt(kTutorialKey, 1);
}

std::string GameResult::numToTime(int seconds) {
    return std::to_string(seconds / 60) + ": " + std::to_string(seconds % 60);
}

// Only tints the button, so call it again whenever canGetGift changes. The refusal itself is in
// btnGift, which tests the flag.
void GameResult::setColorButtonGift() {
    if (auto* i = img_btnGift.get()) i->color = canGetGift ? zb::Color::white() : kGrey;
}

void GameResult::playAudioClick() {
    SoundVolume::play(_audioClick.get());
}

// With a level controller, the change of scene goes through its own loader; the engine's scene
// list is used only where there is none, as in the menu.
void GameResult::leave(const std::string& sceneName) {
    if (GameManager* gm = _gameManager.get()) {
        gm->loadScene(sceneName);
    } else {
        zb::Engine::current().scenes().loadSceneAsync(sceneName);
    }
}

// Both conditions are needed: a level scene has to be left even when the callback is set, and a
// menu without the callback loads the scene again.
bool GameResult::staysInMenu() const { return !_gameManager.get() && openNextInMenu; }

void GameResult::btnNext() {
    playAudioClick();
    if (!can_click) return;
    if (auto* bg = _audioBG.get()) bg->stop();
    // The selection moves before either way out, since openNextInMenu works on the new one. Level
    // 14 of map 1 leads to level 15, and level 15 leads to map 2, level 1.
    if (DataHolder::selectedlevel < kLevelsPerMap) {
        DataHolder::selectedlevel += 1;
    } else {
        DataHolder::selectedMap += 1;
        DataHolder::selectedlevel = 1;
    }
    if (staysInMenu()) {
        setShown(popup, false);
        openNextInMenu();
        return;
    }
    GameSave::isNextGame = true;
    leave("MainMenu");
}

// Same two ways out as btnNext, but the selected level and GameSave::isNextGame are left
// untouched.
void GameResult::btnLoadSceneHome() {
    playAudioClick();
    if (!can_click) return;
    if (auto* bg = _audioBG.get()) bg->stop();
    if (staysInMenu()) {
        setShown(popup, false);
        return;
    }
    leave("MainMenu");
}

// The request is left in a static flag before the scene changes, because this screen does not
// survive into the menu. btnItemUpgrade does the same with its own flag.
void GameResult::btnSkillTree() {
    playAudioClick();
    DataHolder::showUpgradeSkill = true;
    if (auto* a = analytics()) a->AnalyticSkillTree();
    leave("MainMenu");
}

void GameResult::btnItemUpgrade() {
    playAudioClick();
    DataHolder::showUpgradeItem = true;
    if (auto* a = analytics()) a->AnalyticItemUpgrade();
    leave("MainMenu");
}

void GameResult::btnRateUs() {
    playAudioClick();
    zb::Device::openUrl(rateLink);
    if (auto* a = analytics()) a->AnalyticRateUsFromGameLose();
}

void GameResult::btnGift() {
    playAudioClick();
    if (can_click && canGetGift) setShown(giftGroup, true);
}

// The state flips first and then picks the animation, so stateUpgrade says what the group is
// becoming, not what it was.
void GameResult::btnUpgrade() {
    playAudioClick();
    stateUpgrade = !stateUpgrade;
    if (auto* g = groupUpgrade.get()) g->play(stateUpgrade ? "openUpgrade" : "closeUpgrade");
}

void GameResult::dragLeft() { drag(1.0f); }

void GameResult::dragRight() { drag(-1.0f); }

// A direction of 1 moves the list to the right by 1.3 scene units, which is 130 canvas units at
// the default scale. The target is computed from the current position, so canMove blocks further
// presses until the move is over; a press in mid-move would start from a point between two steps.
void GameResult::drag(float direction) {
    playAudioClick();
    if (!canMove) return;
    zb::GameObject* list = scrollParrent.get();
    if (!list) return;
    zb::Transform& t = list->transform();
    const zb::Vec3 to = t.localPosition + zb::Vec3{direction * kDragStep * canvasUnitsPerUnit, 0.0f, 0.0f};
    zb::Tween::moveLocalTo(t, to, kDragSeconds);
    canMove = false;
    startRoutine(moveAgain());
}

// Waits as long as the tween lasts. Both use kDragSeconds and must stay equal, or the arrows would
// unlock too early or too late.
zb::Routine GameResult::moveAgain() {
    co_await zb::Wait(kDragSeconds);
    canMove = true;
}

void GameResult::registerSounds() {
    SoundBank::registerResultSounds();
}
