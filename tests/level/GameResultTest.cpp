/*
 * Checks what the end of a level does: grading, paying out, keeping records, offering continues
 * and opening the level-up popup. The fixture builds the result screen and the popup on the
 * fight's canvas, with or without a controller, then lets tests set the inputs and call show().
 * Those inputs are mostly shared statics and stores, such as the selected level, the coins
 * collected, the player data and the timer, so they have to be in place before show() reads them.
 * Much of the suite shows the result twice, because a continue lets one level end again and
 * nothing may be paid twice. Button tests also wait for the opening animation, which holds the
 * clicks back until it ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "economy/SkillData.h"
#include "economy/SkillSave.h"
#include "enemies/FightFixture.h"
#include "hero/UIHeroInfo.h"
#include "items/Inventory.h"
#include "items/MainItemsDefine.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "level/LevelUpPopup.h"
#include "level/StarNumPopupRerult.h"
#include "level/Timer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneStyle.h"
#include "scenes/SpecialGiftScreen.h"
#include "ui/RateUs.h"
#include "scenes/ResultScreen.h"
#include "scenes/LevelPopups.h"

using namespace zbtest;

namespace {

// The tint the tests expect on a button whose offer is used up, against white for one still open.
constexpr zb::Color kGrey = zb::Color::rgba(0.5f, 0.5f, 0.5f);

class GameResultTest : public FightTest {
protected:
    // The result screen and the level-up popup in the arena's canvas, on level 1-7 at easy.
    GameResult& build(int mode = 0, bool linked = true) {
        arena({.enemyCode = "", .mode = mode});
        zb::Canvas* canvas = engine->scenes().find("FightHud")->getComponent<zb::Canvas>();
        // An unlinked screen gets no controller. That is the main menu's situation after a skip,
        // where time and earlier level have to come from elsewhere.
        result_ = &ResultScreen::build(*canvas, linked ? &gm() : nullptr);
        buildSpecialGift(*result_);
        levelUp_ = &LevelPopups::levelUp(*canvas);
        engine->step();  // the result starts
        // The selection can follow the build because show() works out the level name when it is
        // called. Tests change the level between two showings for the same reason.
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 7;
        DataHolder::difficult = 0;
        return *result_;
    }
    // The level timer, stopped at that many seconds.
    void timeLeft(int seconds) {
        // A timer is created only when none is registered, so a test can call this again to change
        // the time. Tests that need a result without a timer must not call it.
        if (!Timer::ins) zb::GameObject::create("Timer")->addComponent<Timer>();
        Timer::ins->timeCount = seconds;
    }
    // Shown again, as after a continue.
    void showAgain(bool isWin) {
        // The popup is hidden first, so a check that it is visible afterwards speaks for the new
        // showing and not for the last one.
        result_->popup->setActive(false);
        result_->show(isWin);
    }
    // Frames until the buttons accept clicks. Callers check for a result of at least 0, since a
    // wait that runs out of its 200 frames has to fail the test.
    int openingEnd() {
        return until([this] { return result_->can_click; }, 200);
    }
    static int lit(const zb::Ref<StarNumPopupRerult>& row) {
        int n = 0;
        for (const auto* s : {&row->star1, &row->star2, &row->star3}) n += (*s)->activeSelf() ? 1 : 0;
        return n;
    }
    static bool shown(const zb::Ref<zb::GameObject>& obj) { return obj && obj->activeSelf(); }
    // Reads the record at difficulty 0, the one build() selects. Records of other difficulties
    // have to be asked for directly.
    static std::optional<HighScoreLevel> story(const std::string& name) {
        return HighScore::getInstance().getRecord(name, 0);
    }
    static std::optional<HighScoreLevelBoss> boss(const std::string& name) {
        return HighScoreBoss::getInstance().getRecord(name);
    }
    PlayerData& player() { return *hub->playerData; }
    // The cast holds only while the silent backend is the current one. It is what makes the play
    // counts available.
    zb::SilentAudioBackend& sounds() { return static_cast<zb::SilentAudioBackend&>(zb::AudioBackend::current()); }

    GameResult* result_ = nullptr;
    LevelUpPopup* levelUp_ = nullptr;
};

// One row of the grading table: the time left, and the stars, gold bonus and animator state it
// must lead to.
struct StarCase {
    int secondsLeft;
    int stars;
    int bonus;
    const char* state;
};

class StoryStarsTest : public GameResultTest, public ::testing::WithParamInterface<StarCase> {};

}  // namespace

TEST_P(StoryStarsTest, AStoryVictoryIsGradedByTheTimeLeftAndPaysItsBonus) {
    const StarCase c = GetParam();
    GameResult& r = build();
    EXPECT_FALSE(shown(r.popup)) << "hidden during play";
    timeLeft(c.secondsLeft);
    GameSave::getCoin = 120;
    GameSave::getRuby = 4;
    GameSave::getExp = 300;
    // Totals are compared with these starting values, so the test does not depend on what the
    // fixture puts in the wallet.
    const int gold = player().gold;
    const int ruby = player().ruby;
    const int passed = player().totalLevelPassed;
    r.show(true);

    EXPECT_TRUE(shown(r.popup));
    EXPECT_EQ(GameSave::levelName, "1-7");
    EXPECT_EQ(r.numStar, c.stars);
    // The bonus is kept apart from the coins collected. With 61 s left the wallet grows by 120 +
    // 500 = 620, while the gold text still reads +120 and the bonus has its own text.
    EXPECT_EQ(r.goldBonus, c.bonus);
    EXPECT_EQ(r._animator->state(), c.state);
    EXPECT_EQ(player().gold, gold + 120 + c.bonus);
    EXPECT_EQ(player().ruby, ruby + 4);
    EXPECT_EQ(player().totalLevelPassed, passed + 1);
    EXPECT_EQ(r.txtTime->text(), GameResult::numToTime(c.secondsLeft));
    EXPECT_EQ(r.txtRecord->text(), GameResult::numToTime(c.secondsLeft)) << "the first victory is the record";
    EXPECT_EQ(r.txtGold->text(), "+120");
    EXPECT_EQ(r.txtRuby->text(), "+4");
    EXPECT_EQ(r.txtExp->text(), "+300");
    EXPECT_EQ(r.txtBonus->text(), "+" + std::to_string(c.bonus));
    EXPECT_TRUE(shown(r.groupWin));
    EXPECT_FALSE(shown(r.groupLose));
    EXPECT_TRUE(shown(r.timeMode));
    EXPECT_TRUE(shown(r.recordMode));
    EXPECT_FALSE(r.starMode->gameObject().activeSelf());
    const auto record = story("1-7");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->time, c.secondsLeft);
    EXPECT_EQ(record->numStar, c.stars);
}

// The rows sit on both sides of each limit, and the limits are strict: 61 s earns three stars but
// exactly 60 s earns two, and 31 s earns two but exactly 30 s earns one.
INSTANTIATE_TEST_SUITE_P(Thresholds, StoryStarsTest,
                         ::testing::Values(StarCase{61, 3, 500, "threeStar"}, StarCase{60, 2, 150, "twoStar"},
                                           StarCase{31, 2, 150, "twoStar"}, StarCase{30, 1, 50, "oneStar"}),
                         [](const auto& p) { return std::to_string(p.param.secondsLeft) + "sLeft"; });

// The time left is set to 100 s, which would be worth three stars on a victory, so the zeros show
// that a defeat skips the grading and not that the time was short.
TEST_F(GameResultTest, ADefeatGradesNothingWritesNoRecordAndOffersTheContinuesLeft) {
    GameResult& r = build();
    timeLeft(100);
    GameSave::getCoin = 80;
    const int gold = player().gold;
    // One ruby continue is already spent, so the button must show the price of the next one.
    gm().countRuby_playAgain = 1;
    r.show(false);

    EXPECT_EQ(r.numStar, 0);
    EXPECT_EQ(r.goldBonus, 0);
    EXPECT_EQ(player().gold, gold + 80) << "the coins of the level, no bonus";
    EXPECT_FALSE(story("1-7")) << "a defeat keeps no record";
    EXPECT_TRUE(shown(r.groupLose));
    EXPECT_FALSE(shown(r.groupWin));
    EXPECT_EQ(r.btnWatchVideo->color, zb::Color::white());
    EXPECT_EQ(r.btnRuby->color, zb::Color::white());
    EXPECT_EQ(r.txtButtonRuby->text(), "-60") << "the second ruby continue's price";
    EXPECT_FALSE(r.can_click);
    EXPECT_GE(openingEnd(), 50) << "the defeat screen opens too, then its buttons work";

    // The two ways to continue have separate limits: one video watched or three ruby continues
    // spent turns its button grey. With one ruby continue spent, as above, the button was still
    // white.
    gm().countWatchVideo_playAgain = 1;
    gm().countRuby_playAgain = 3;
    showAgain(false);
    EXPECT_EQ(r.btnWatchVideo->color, kGrey);
    EXPECT_EQ(r.btnRuby->color, kGrey);
}

TEST_F(GameResultTest, OnlyAFasterVictoryReplacesTheStoryRecord) {
    GameResult& r = build();
    // The stored value is time left, so the larger number is the faster victory. 45 s against a
    // record of 100 s still earns its own two stars, but the record keeps both its time and its
    // three stars.
    HighScore::getInstance().setRecord("1-7", 100, 3, 0);
    timeLeft(45);
    r.show(true);
    EXPECT_EQ(r.numStar, 2);
    EXPECT_EQ(r.timeRecord, 100);
    EXPECT_EQ(r.txtTime->text(), "0: 45");
    EXPECT_EQ(r.txtRecord->text(), "1: 40");
    EXPECT_EQ(story("1-7")->time, 100);
    EXPECT_EQ(story("1-7")->numStar, 3);

    DataHolder::selectedlevel = 8;
    // The opposite case: 70 s beats the stored 40 s, so time and stars are replaced together and
    // the record text shows the new time in the same showing.
    HighScore::getInstance().setRecord("1-8", 40, 2, 0);
    timeLeft(70);
    showAgain(true);
    EXPECT_EQ(story("1-8")->time, 70);
    EXPECT_EQ(story("1-8")->numStar, 3);
    EXPECT_EQ(r.txtRecord->text(), "1: 10");
    EXPECT_FALSE(HighScore::getInstance().getRecord("1-8", 1)) << "other difficulties keep their own records";
}

// With no timer to read, the stored time stands in for the time left and goes through the same
// grading: 75 s is over 60, so three stars. The record must come out unchanged.
TEST_F(GameResultTest, WithoutATimerTheStoredRecordGivesTheStarsAndStaysAsItWas) {
    GameResult& r = build(0, false);  // the main menu's result after a skip: no controller, no timer
    HighScore::getInstance().setRecord("1-7", 75, 3, 0);
    r.show(true);
    EXPECT_EQ(r.timeRemaining, 75);
    EXPECT_EQ(r.numStar, 3);
    EXPECT_EQ(story("1-7")->time, 75);

    // With no record either, the time counts as 0 and falls in the lowest grade. The victory still
    // has to leave a record, with 0 s and one star, so that the level counts as passed.
    DataHolder::selectedlevel = 8;  // never played: no time, one star, and now passed
    showAgain(true);
    EXPECT_EQ(r.numStar, 1);
    ASSERT_TRUE(story("1-8"));
    EXPECT_EQ(story("1-8")->numStar, 1);
    EXPECT_EQ(story("1-8")->time, 0);
}

TEST_F(GameResultTest, TheFirstLevelsOfTheFirstMapOfferTheRatingInsteadOfTheNextLevel) {
    GameResult& r = build();
    timeLeft(90);
    struct Case {
        // Levels 1 to 5 of map 1 show the rating button in place of the next button. 1-6 is the
        // first level past that range, and 2-1 shows that a low level number alone is not enough.
        int map, level;
        bool next;
    } cases[] = {{1, 1, false}, {1, 5, false}, {1, 6, true}, {2, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "-" + std::to_string(c.level));
        DataHolder::selectedMap = c.map;
        DataHolder::selectedlevel = c.level;
        showAgain(true);
        EXPECT_EQ(shown(r.btnNextWin), c.next);
        EXPECT_EQ(shown(r.btnRateWin), !c.next);
    }
}

// The health bar's fill is the input here, and unlike the story times the limits are inclusive:
// exactly 0.7 still earns three stars and exactly 0.5 two. Any lower victory earns one.
TEST_F(GameResultTest, BossBattleStarsFollowTheHealthLeft) {
    GameResult& r = build(1);
    struct Case {
        float health;
        int stars;
    } cases[] = {{1.0f, 3}, {0.7f, 3}, {0.69f, 2}, {0.5f, 2}, {0.49f, 1}, {0.05f, 1}};
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        // A new level for each case, so no earlier victory can stand as the record and both star
        // rows must light the same number.
        DataHolder::selectedlevel = level++;
        arena_.hud->imgHP->setFillAmount(c.health);
        showAgain(true);
        const std::string name = "b1-" + std::to_string(DataHolder::selectedlevel);
        EXPECT_EQ(GameSave::levelName, name);
        EXPECT_EQ(r.numStar, c.stars);
        ASSERT_TRUE(boss(name));
        EXPECT_EQ(boss(name)->numStar, c.stars);
        EXPECT_EQ(lit(r.starMode), c.stars);
        EXPECT_EQ(lit(r.recordStarMode), c.stars) << "a first victory is its own record";
        EXPECT_FALSE(shown(r.timeMode));
        EXPECT_FALSE(shown(r.recordMode));
        EXPECT_TRUE(r.starMode->gameObject().activeSelf());
        EXPECT_TRUE(r.recordStarMode->gameObject().activeSelf());
    }
}

// A boss record also marks an attempt, so a first loss is written with 0 stars. After that the
// record only rises: neither a weaker victory nor another loss may lower it.
TEST_F(GameResultTest, BossRecordsAreWrittenOnAFirstLossAndRaisedOnlyByBetterVictories) {
    GameResult& r = build(1);
    DataHolder::selectedlevel = 2;
    r.show(false);
    ASSERT_TRUE(boss("b1-2")) << "the first attempt is recorded, lost or not";
    EXPECT_EQ(boss("b1-2")->numStar, 0);

    HighScoreBoss::getInstance().setRecord("b1-3", 3);
    DataHolder::selectedlevel = 3;
    // A fill of 0.6 is worth two stars against the stored three. The two rows must therefore
    // differ, this run's stars in one and the record's in the other.
    arena_.hud->imgHP->setFillAmount(0.6f);
    showAgain(true);
    EXPECT_EQ(r.numStar, 2);
    EXPECT_EQ(boss("b1-3")->numStar, 3);
    EXPECT_EQ(lit(r.starMode), 2);
    EXPECT_EQ(lit(r.recordStarMode), 3);
    showAgain(false);
    EXPECT_EQ(boss("b1-3")->numStar, 3);

    DataHolder::selectedlevel = 2;
    // The loss recorded at the start has 0 stars, so this three-star victory replaces it.
    arena_.hud->imgHP->setFillAmount(0.9f);
    showAgain(true);
    EXPECT_EQ(boss("b1-2")->numStar, 3);
}

TEST_F(GameResultTest, SurvivalCountsSecondsUntilTheResultAndKeepsTheLongestRun) {
    GameResult& r = build(2);
    GameSave::setPrefsInt("recordSurvival", 100);
    // The first second is counted one second after the start, so a count of 3 takes about 180
    // frames at 60 a second. Two frames of slack cover the start-up.
    const int taken = until([&] { return r.survivalTimeCount == 3; }, 400);
    EXPECT_NEAR(taken, 180, 2) << "once a second from a second after the start";
    GameSave::getCoin = 95;
    const int gold = player().gold;
    r.show(false);
    // Two more seconds pass with the result open. The count must stay at 3, or the time shown and
    // the time stored could drift apart.
    frames(120);
    EXPECT_EQ(r.survivalTimeCount, 3) << "the count stops with the result";
    EXPECT_EQ(r.txtTime->text(), "0: 3");
    EXPECT_EQ(r.txtRecord->text(), "1: 40");
    EXPECT_EQ(GameSave::getPrefsInt("recordSurvival"), 100) << "a shorter run keeps the best";
    // Survival pays its bonus even though the run ends in a defeat: 95 coins give 95 / 10 = 9, so
    // the wallet grows by 104.
    EXPECT_EQ(r.goldBonus, 9) << "a tenth of the coins, truncated";
    EXPECT_EQ(player().gold, gold + 95 + 9);
    EXPECT_TRUE(shown(r.timeMode));
    EXPECT_FALSE(r.starMode->gameObject().activeSelf());

    // The stored best is lowered to 2 so that the same run of 3 s now beats it. The second showing
    // may update the record but must not pay the 95 coins or the bonus of 9 again.
    GameSave::setPrefsInt("recordSurvival", 2);
    showAgain(false);
    EXPECT_EQ(GameSave::getPrefsInt("recordSurvival"), 3);
    EXPECT_EQ(r.txtRecord->text(), "0: 3");
    EXPECT_EQ(player().gold, gold + 95 + 9) << "shown again, the same coins are not paid twice";
}

TEST_F(GameResultTest, NextWaitsForTheOpeningAndAdvancesPastTheLastLevelOfAMap) {
    GameResult& r = build();
    struct Case {
        // A map ends at level 15, and the next step goes to level 1 of the following map. 2-14 is
        // the last level that still stays on its map.
        int map, level, nextMap, nextLevel;
    } cases[] = {{1, 15, 2, 1}, {1, 3, 1, 4}, {2, 14, 2, 15}, {3, 15, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.map) + "-" + std::to_string(c.level));
        DataHolder::selectedMap = c.map;
        DataHolder::selectedlevel = c.level;
        GameSave::isNextGame = false;
        // The flag is set by hand, which tests the guard without playing the opening. While it is
        // false the click must change neither the selection nor isNextGame.
        r.can_click = false;
        r.btnNext();
        EXPECT_EQ(DataHolder::selectedlevel, c.level);
        EXPECT_FALSE(GameSave::isNextGame);
        r.can_click = true;
        r.btnNext();
        EXPECT_EQ(DataHolder::selectedMap, c.nextMap);
        EXPECT_EQ(DataHolder::selectedlevel, c.nextLevel);
        EXPECT_TRUE(GameSave::isNextGame);
    }
}

TEST_F(GameResultTest, TheVictoryOpeningRingsEachStarAndOnlyItsEndLetsTheButtonsWork) {
    GameResult& r = build();
    // Marks the star rules as already explained, so their panel does not open over the buttons at
    // the end.
    GameSave::setPrefsInt("gameResultTutorial", 1);
    timeLeft(90);
    // Raised after build(), so the controller still holds the level from before the fight and the
    // popup sees a gain.
    player().level = 1;  // risen during the fight
    sounds().clearPlayed();
    r.show(true);
    EXPECT_EQ(r._animator->state(), "threeStar");
    EXPECT_EQ(sounds().playCount("ResultVictory"), 1);
    // After 115 frames the opening must still be running, and it then has at most 30 frames to
    // finish. This brackets the end without fixing it to one exact frame.
    frames(115);
    EXPECT_FALSE(r.can_click);
    EXPECT_FALSE(shown(levelUp_->group)) << "on a victory the level-up waits for the end of the opening";
    r.btnNext();
    EXPECT_EQ(DataHolder::selectedlevel, 7) << "next does nothing before the end";
    ASSERT_GE(until([&] { return r.can_click; }, 30), 0);
    EXPECT_EQ(sounds().playCount("ResultStar1"), 1);
    EXPECT_EQ(sounds().playCount("ResultStar2"), 1);
    EXPECT_EQ(sounds().playCount("ResultStar3"), 1);
    EXPECT_TRUE(shown(levelUp_->group));
    EXPECT_FALSE(shown(r.panelTutorial)) << "the star rules were explained before";
}

// Each touch moves the panel one text on, and the third closes it. The preference is written with
// that last touch, so a player who leaves halfway gets the rules again.
TEST_F(GameResultTest, TheStarRulesAreExplainedOnceInThreeTouches) {
    GameResult& r = build();
    timeLeft(40);
    r.show(true);
    ASSERT_GE(openingEnd(), 0);
    ASSERT_TRUE(shown(r.panelTutorial));
    auto* tap = r.panelTutorial->getComponent<zb::Button>();
    EXPECT_EQ(r.txtTutorial->text(), "If the time left is more 1 minutes , you will get 3 stars.");
    tap->click();
    EXPECT_EQ(r.txtTutorial->text(), "If the time left is more 30 seconds, you will get 2 star,");
    tap->click();
    EXPECT_EQ(r.txtTutorial->text(), "and  1 star if le time left is less 30 seconds.");
    EXPECT_EQ(GameSave::getPrefsInt("gameResultTutorial"), 0);
    tap->click();
    EXPECT_FALSE(shown(r.panelTutorial));
    EXPECT_EQ(GameSave::getPrefsInt("gameResultTutorial"), 1);

    // The stored preference keeps the panel closed on a later victory, and the counter stays where
    // the third touch left it.
    showAgain(true);
    ASSERT_GE(openingEnd(), 0);
    EXPECT_FALSE(shown(r.panelTutorial));
    EXPECT_EQ(r.countTutorial, 4);
}

TEST_F(GameResultTest, ALevelGainedInTheFightOpensThePopupOnceWithItsBonus) {
    GameResult& r = build();
    // The popup's "before" level comes from the controller. Levels are stored from 0 and shown
    // from 1, so 0 reads as "1" and a stored 2 reads as "3".
    ASSERT_EQ(gm().levelHeroBefore, 0);
    player().level = 2;  // shown as level 3
    const int gold = player().gold;
    const int ruby = player().ruby;
    r.show(false);
    // No wait is needed here: on a defeat the popup opens at once, while a victory holds it back
    // until the opening has ended.
    ASSERT_TRUE(shown(levelUp_->group));
    EXPECT_EQ(levelUp_->bef_level->text(), "1");
    EXPECT_EQ(levelUp_->cur_level->text(), "3");
    EXPECT_EQ(levelUp_->coin_bonus->text(), "600");
    EXPECT_EQ(levelUp_->ruby_bonus->text(), "35");
    EXPECT_EQ(player().gold, gold + 600);
    EXPECT_EQ(player().ruby, ruby + 35);
    EXPECT_TRUE(shown(levelUp_->unlockNewSkill));
    EXPECT_EQ(levelUp_->imgUnlockSkill->sprite, levelUp_->skills[1]);

    levelUp_->onClose();
    EXPECT_EQ(levelUp_->_animator->state(), "close");
    // Closing plays its animation first. The group is still active after 0.25 s and gone by 0.35
    // s, so code that follows onClose() cannot assume it is hidden at once.
    seconds(0.25);
    EXPECT_TRUE(shown(levelUp_->group));
    seconds(0.1);
    EXPECT_FALSE(shown(levelUp_->group));

    // The player's level is still above the controller's first one, so comparing those two alone
    // would open the popup and pay the 600 gold again.
    showAgain(false);  // after a continue, the next end of the same level
    EXPECT_FALSE(shown(levelUp_->group)) << "the same levels are not paid twice";
    EXPECT_EQ(player().gold, gold + 600);
}

class LevelUpStatsTest : public GameResultTest, public ::testing::WithParamInterface<int> {};

// The popup compares the figures the home screen shows (equipment and passive skills included)
// before and after the fight's level, and marks only the ones that rose.
TEST_P(LevelUpStatsTest, ThePopupShowsTheHerosOwnStatsAndMarksOnlyTheRisenOnes) {
    const int heroId = GetParam();
    GameSave::numHero = heroId;
    // The hero is chosen first because setDataHero() loads the data for the current number. The
    // passive skill is raised after that, and reCalStat() brings it into the figures.
    hub->setDataHero();
    PlayerData& p = player();
    SkillSave* passive = hub->skillData->getASkill("ADD-HP");
    ASSERT_NE(passive, nullptr);
    passive->level = 1;  // learned
    p.reCalStat();
    GameResult& r = build();
    // Copies taken before the experience is added, because p is a reference and its fields change
    // with the level.
    const int hp = p.hp, atk = p.atk, def = p.def;
    // Guards the test's own setup: if the figure equalled the bare table value for level 0, the
    // comparison below could not tell whether items and skills are included.
    ASSERT_NE(hp, hub->playerDefine->getHP(0)) << "the worn items and the skill count";
    // Exactly the experience the next level asks for, so the hero rises from level 0 to 1 and the
    // popup reads 1 and 2.
    p.addExp(p.getNextLevelExp());  // one level in the fight
    ASSERT_EQ(p.level, 1);
    r.show(false);
    ASSERT_TRUE(shown(levelUp_->group));

    const struct {
        const char* stat;
        zb::Text *before, *after;
        int was, now;
    } rows[] = {{"level", levelUp_->bef_level.get(), levelUp_->cur_level.get(), 1, 2},
                {"attack", levelUp_->bef_att.get(), levelUp_->cur_att.get(), atk, p.atk},
                {"defence", levelUp_->bef_def.get(), levelUp_->cur_def.get(), def, p.def},
                {"hp", levelUp_->bef_hp.get(), levelUp_->cur_hp.get(), hp, p.hp}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stat);
        EXPECT_EQ(row.before->text(), std::to_string(row.was));
        EXPECT_EQ(row.after->text(), std::to_string(row.now));
        // The colour depends on the two figures and not on the row, so a stat that stays equal
        // must remain white even though the hero gained a level.
        EXPECT_EQ(row.after->color, row.now > row.was ? SceneStyle::kExp : zb::Color::white());
    }
    if (heroId == 1) {
        EXPECT_EQ(p.def, def) << "her small defence does not grow in one level";
    }
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, LevelUpStatsTest, ::testing::Values(0, 1),
                         [](const auto& p) { return p.param == 0 ? "Brakkon" : "PrincessDark"; });

TEST_F(GameResultTest, TheLevelUpBonusAndTheNewSkillFollowTheLevelReached) {
    build();
    struct Case {
        // The reward follows the level reached, not the number of levels gained: 500 + 50 * level
        // coins and 25 + 5 * level rubies. Level 9 gives 950 and 70 although the hero came from
        // level 1. The unlocked picture is at index level - 1, and -1 in the table means no new
        // skill, as at level 11.
        int before, current, hero, coin, ruby, unlock;
    } cases[] = {{0, 1, 0, 550, 30, 0}, {0, 2, 0, 600, 35, 1}, {1, 9, 1, 950, 70, 8}, {10, 11, 0, 1050, 80, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        GameSave::numHero = c.hero;
        levelUp_->onShow(c.before, c.current);
        EXPECT_EQ(levelUp_->rd_coin, c.coin);
        EXPECT_EQ(levelUp_->rd_ruby, c.ruby);
        EXPECT_EQ(shown(levelUp_->unlockNewSkill), c.unlock >= 0);
        if (c.unlock >= 0) {
            // The heroes have separate picture lists, so the same index must be looked up in the
            // list of the hero in play.
            const auto& pictures = c.hero == 0 ? levelUp_->skills : levelUp_->skills2;
            EXPECT_EQ(levelUp_->imgUnlockSkill->sprite, pictures[static_cast<std::size_t>(c.unlock)]);
        }
    }
}

TEST_F(GameResultTest, WithoutAControllerTheLevelBeforeIsTheOneCachedBeforeTheSkip) {
    GameResult& r = build(0, false);
    GameSave::setPrefsInt("gameResultTutorial", 1);
    // Without a controller this cached value is the level to compare with. It equals the player's
    // level at first, so nothing opens. At a stored level of 4 the popup must read 2 to 5, one
    // above each stored value.
    levelUp_->cacheOldLevel = 1;
    player().level = 1;
    r.show(true);
    ASSERT_GE(openingEnd(), 0);
    EXPECT_FALSE(shown(levelUp_->group)) << "no level gained";
    player().level = 4;
    showAgain(true);
    ASSERT_GE(openingEnd(), 0);
    ASSERT_TRUE(shown(levelUp_->group));
    EXPECT_EQ(levelUp_->bef_level->text(), "2");
    EXPECT_EQ(levelUp_->cur_level->text(), "5");
}

TEST_F(GameResultTest, AContinueAndASecondEndPayOnlyWhatTheLevelAddedSince) {
    GameResult& r = build();
    const MainItemsDefine& defs = *hub->mainItemsDefine;
    const std::string material = defs.resourceItem[0].code;
    const std::string scroll = defs.scrollItems[0].code;
    Inventory& bag = *hub->inventory;
    // Amounts are compared with what the bag held before, since the fixture may already have
    // filled it.
    const int materials = bag.getAllResByCode(material);
    const std::size_t scrolls = bag.scrollItems.size();
    const int gold = player().gold;
    const int ruby = player().ruby;
    const auto lines = [&] {
        frames(1);  // replaced lines go at the end of the frame
        return r.scrollParrent->transform().children().size();
    };

    // The counters run for the whole level and are not reset by a continue. The result therefore
    // has to remember what it has paid and hand out just the difference.
    GameSave::getCoin = 100;
    GameSave::getRuby = 2;
    GameSave::itemsEat[0] = 3;
    r.itemEat = {scroll};
    r.show(false);
    EXPECT_EQ(player().gold, gold + 100);
    EXPECT_EQ(player().ruby, ruby + 2);
    EXPECT_EQ(bag.getAllResByCode(material), materials + 3);
    EXPECT_EQ(bag.scrollItems.size(), scrolls + 1);
    EXPECT_EQ(bag.scrollItems.back().code, scroll);
    // Three pieces of one material share a line and the scroll has its own, which makes two.
    EXPECT_EQ(lines(), 2u);

    // The coin total rises from 100 to 150, so 50 more are paid, plus the 500 bonus for 61 s left.
    // The ruby total is still 2 and pays nothing.
    GameSave::getCoin = 150;  // the fight went on after the continue
    GameSave::itemsEat[0] = 5;
    r.itemEat.push_back(scroll);
    timeLeft(61);
    showAgain(true);
    EXPECT_EQ(player().gold, gold + 150 + 500);
    EXPECT_EQ(player().ruby, ruby + 2);
    // The material count went from 3 to 5, so two more are added. One more scroll arrives as well,
    // which gives the list one material line and two scroll lines.
    EXPECT_EQ(bag.getAllResByCode(material), materials + 5);
    EXPECT_EQ(bag.scrollItems.size(), scrolls + 2);
    EXPECT_EQ(lines(), 3u) << "the list shows the whole level's haul";
    EXPECT_EQ(r.txtGold->text(), "+150");
}

TEST_F(GameResultTest, UpgradeHintsShowWhatTheWalletCanBuyAndThePanelToggles) {
    GameResult& r = build();
    player().gold = 0;
    player().ruby = 0;
    r.show(false);
    EXPECT_FALSE(shown(r.noteSkill));
    EXPECT_FALSE(shown(r.noteHero));
    EXPECT_TRUE(r.groupUpgrade->gameObject().activeSelf());
    EXPECT_TRUE(r.stateUpgrade);

    // Enough for both kinds of upgrade. The wallet is looked at again on each showing, so the
    // hints appear without rebuilding the screen.
    player().gold = 10000000;
    player().ruby = 100000;
    showAgain(false);
    EXPECT_TRUE(shown(r.noteSkill));
    EXPECT_TRUE(shown(r.noteHero));

    // The panel starts open, so the first press closes it and the second opens it. The flag flips
    // with the press, without waiting for the animation.
    r.btnUpgrade();
    EXPECT_FALSE(r.stateUpgrade);
    EXPECT_EQ(r.groupUpgrade->state(), "closeUpgrade");
    r.btnUpgrade();
    EXPECT_EQ(r.groupUpgrade->state(), "openUpgrade");
}

TEST_F(GameResultTest, TheRewardArrowsMoveTheListOneStepAtATime) {
    GameResult& r = build();
    r.show(false);
    zb::Transform& list = r.scrollParrent->transform();
    const float x = list.localPosition.x;
    // The first press clears canMove until the slide is over. The second press must be dropped, or
    // the list would end two steps away instead of one.
    r.dragLeft();
    EXPECT_FALSE(r.canMove);
    r.dragLeft();  // still moving: ignored
    frames(7);
    // The step is given in canvas units and scaled to the list's local position. The left arrow
    // adds to x, and the right arrow must bring the list back to where it began.
    EXPECT_NEAR(list.localPosition.x, x + GameResult::kDragStep * r.canvasUnitsPerUnit, 1e-3f);
    EXPECT_TRUE(r.canMove);
    r.dragRight();
    frames(7);
    EXPECT_NEAR(list.localPosition.x, x, 1e-3f);
}

TEST_F(GameResultTest, ADelayedShowingWaitsInGameTimeAndPutsTheGameBackAtNormalSpeed) {
    GameResult& r = build();
    zb::Time::setTimeScale(0.3f);
    r.show(false, 3.0f);
    // The two waits stand on either side of the 3 s delay, at 2.9 and 3.1. At a scale of 0.3 those
    // three game seconds last ten real ones, so a delay in real time would open the popup too
    // early.
    seconds(2.9);
    EXPECT_FALSE(shown(r.popup));
    seconds(0.2);
    EXPECT_TRUE(shown(r.popup));
    EXPECT_FLOAT_EQ(zb::Time::timeScale(), 1.0f);
}

TEST_F(GameResultTest, TheGiftOpensOnceTheButtonsWorkAndWhileItIsOffered) {
    GameResult& r = build();
    timeLeft(90);
    r.show(true);
    EXPECT_EQ(r.img_btnGift->color, zb::Color::white());
    // The button is already white but the opening is still running, so the press must be ignored.
    // Colour alone does not say whether it works.
    r.btnGift();
    EXPECT_FALSE(shown(r.giftGroup));
    ASSERT_GE(openingEnd(), 0);
    // The flag does not repaint the button, so setColorButtonGift() has to follow the change. With
    // the flag cleared the press does nothing even after the opening.
    r.canGetGift = false;  // taken through the special gift
    r.setColorButtonGift();
    EXPECT_EQ(r.img_btnGift->color, kGrey);
    r.btnGift();
    EXPECT_FALSE(shown(r.giftGroup));
    r.canGetGift = true;
    r.btnGift();
    EXPECT_TRUE(shown(r.giftGroup));
}

// These buttons leave a request in static flags, which outlive the scene, so that the menu can
// open the right screen. The rating button hands its address to the device.
TEST_F(GameResultTest, TheWaysToTheMenuScreensAskForTheirScreenAndRateOpensTheStorePage) {
    GameResult& r = build();
    r.btnSkillTree();
    EXPECT_TRUE(DataHolder::showUpgradeSkill);
    r.btnItemUpgrade();
    EXPECT_TRUE(DataHolder::showUpgradeItem);
    r.btnRateUs();
    EXPECT_EQ(zb::Device::lastOpenedUrl(), RateUs::storeUrl());
}

TEST(GameResultTime, MinutesAndSecondsWithoutLeadingZeros) {
    // Minutes are seconds / 60 and the rest is printed unpadded: 125 = 2 * 60 + 5 gives "2: 5".
    // Minutes are not carried into hours, so 600 gives "10: 0".
    const std::pair<int, const char*> cases[] = {{125, "2: 5"}, {0, "0: 0"}, {61, "1: 1"}, {600, "10: 0"}, {59, "0: 59"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameResult::numToTime(seconds), text);
}

TEST_F(GameResultTest, AnUnreadableStoryTextShowsNoRecordAndTheVictoryStillCounts) {
    GameResult& r = build();
    // The broken text is stored before the first read. The victory must still be graded, the old
    // text moved to its own key, and the new record written to a fresh list.
    prefs().setString("highScore", "{broken");
    timeLeft(70);
    r.show(true);
    EXPECT_EQ(r.numStar, 3);
    EXPECT_EQ(prefs().getString("highScore.corrupt"), "{broken");
    ASSERT_TRUE(story("1-7"));
    EXPECT_EQ(story("1-7")->time, 70);
}
