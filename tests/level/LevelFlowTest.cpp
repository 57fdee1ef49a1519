// The level's flow played through the real level scene: waves and their pacing, the bosses, the
// clock, the second chances, leaving with an advertisement, survival turns and the guided first fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "enemies/BossInfo.h"
#include "enemies/Enemies.h"
#include "enemies/ItemsDrop.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/Hero.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/LevelData.h"
#include "level/RoundSurvival.h"
#include "level/SurvivalData.h"
#include "level/Timer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "ui/NotificationPopup.h"
#include "ui/TextContent.h"
#include "ui/TutorialGamePlay.h"

using namespace zbtest;

namespace {

using Roster = std::vector<std::string>;

// Fixture for tests that drive the real level scene frame by frame. A case first changes
// definitions, config or rubies, then calls play(), then pastIntro(), and from there alternates
// walkIntoTheBox() with kills. Rosters are replaced before play(), because the manager already
// holds its waves and bosses once the scene is up.
class LevelFlowTest : public HubTest {
protected:
    // The base SetUp goes first because the engine whose scene list is filled here is used
    // straight after it.
    void SetUp() override {
        HubTest::SetUp();
        registerGameScenes(engine->scenes());
    }

    // Story level 1-1 with the waves a case needs.
    void storyLevel(const Roster& turn1, const Roster& turn2, const Roster& turn3, const Roster& boss) {
        // Overwrites the hub's own copy of level 1-1 in place. Each roster is a flat run of (code,
        // count, level) strings, so {"Skulk", "2", "1"} means two Skulks at level 1, and an empty
        // roster means no such wave or no boss.
        for (auto& l : hub->levelDatas) {
            if (l->code != "1-1") continue;
            l->turn1 = turn1;
            l->turn2 = turn2;
            l->turn3 = turn3;
            l->boss = boss;
        }
    }

    // The level scene loaded as the menus load it, on a fixed seed: level 1-1 (or b1-1), past the
    // first-play fight or not.
    void play(int mode, bool firstPlayDone = true) {
        // The seed is set before loading, so every random choice from the load onwards repeats
        // from run to run.
        engine->random().setSeed(99);
        GameSave::setPrefsInt("theFirstGamePlay", firstPlayDone ? 1 : 0);
        GameConfig::numModeGame = static_cast<std::uint8_t>(mode);
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        ASSERT_TRUE(load);
        for (int i = 0; i < 20 && !load->isDone; ++i) engine->step();
        ASSERT_TRUE(load->isDone);
        // Looked up again after each load: tests that call play() in a loop get a new manager each
        // time, and the old pointer must not be used after that.
        gm = engine->scenes().findObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        engine->step();
    }

    // Steps through that much game time, whatever happens to the game speed meanwhile.
    void gameSeconds(double s) {
        // The end is fixed in game time, so a slowed game simply takes more frames. The 1e-6 keeps
        // rounding in the summed frame times from costing an extra frame, the guard ends the loop
        // if game time stands still, and a zero or negative s steps no frame at all.
        const double end = zb::Time::time() + s - 1e-6;
        for (int guard = 0; zb::Time::time() < end && guard < 100000; ++guard) engine->step();
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more at the end, so one met by the very last step still counts. It must therefore bear being
    // called repeatedly. The limit is in frames, not game seconds.
    template <class P>
    bool stepUntil(P done, int limit = 60 * 30) {
        for (int i = 0; i < limit && !done(); ++i) engine->step();
        return done();
    }
    // The level opens paused. Walking and fighting make sense only after this wait, which also
    // proves that the pause has been lifted.
    void pastIntro() {
        gameSeconds(1.7);
        ASSERT_FALSE(GameSave::gamePasue);
    }
    // The hero walks right until he touches the start box and the next wave starts.
    void walkIntoTheBox() {
        // The wave number is read before walking, so the helper works for any wave: it waits for
        // exactly one more than that. moveRight() keeps the hero walking until idle() stops him.
        const int wave = GameManager::numGame;
        gm->moveRight();
        ASSERT_TRUE(stepUntil([&] { return GameManager::numGame == wave + 1; }, 60 * 10));
        gm->idle();
        engine->step();
    }
    // The damage is 16,777,216, and the death is checked without stepping a frame. Everything a
    // death sets off inside hit() can therefore be checked right after this call, which many cases
    // below rely on.
    static void kill(Enemies& e) {
        GameSave::heroOneHit = 0;
        e.hit(1 << 24);
        ASSERT_TRUE(e.isDie);
    }
    // Kills the first `count` enemies of the wave as they come onto the field.
    void killAsTheyCome(int count) {
        // A killed enemy leaves enemiesPlaying at once, so the front entry is a living one on each
        // pass. Enemies that arrive late are waited for, each with its own frame limit.
        for (int k = 0; k < count; ++k) {
            ASSERT_TRUE(stepUntil([&] { return !gm->enemiesPlaying.empty(); })) << "enemy " << k << " never came";
            kill(*gm->enemiesPlaying.front());
        }
    }
    // Defeat has two stages: endGame is set inside die(), while the result popup opens some frames
    // later. The continues are tried only after the second.
    void heroDiesAndTheResultOpens() {
        gm->hero->die();
        ASSERT_TRUE(GameSave::endGame);
        ASSERT_TRUE(stepUntil([&] { return resultShown(); }, 60 * 10));
    }

    // The instance is tested first because the screen may not exist yet, and it alone does not
    // mean that the popup is open.
    bool resultShown() const { return GameResult::ins && GameResult::ins->popup->activeSelf(); }
    bool notificationShown() const {
        return NotificationPopup::instance && NotificationPopup::instance->gameObject().activeInHierarchy();
    }
    // Reads through the instance without a check, so call it only after notificationShown() has
    // been asserted.
    const std::string& notificationText() const { return NotificationPopup::instance->txtContent->text(); }
    void pressOk() {
        ASSERT_TRUE(NotificationPopup::instance->btnOk->click());
        engine->runFrames(30);  // the close animation
    }
    // Returns a reference into the player's data, so a test both sets and reads the purse through
    // it.
    int& ruby() { return hub->playerData->ruby; }
    float x(const zb::Ref<zb::GameObject>& obj) const { return obj->transform().position().x; }
    float x(const Enemies& e) const { return e.transform().position().x; }
    // Counts only enemies already brought in; those still waiting for their entry are in the
    // enemiesTurn lists.
    std::size_t field() const { return gm->enemiesPlaying.size(); }
    // The cast is to a reference, so it throws std::bad_cast if the current service is not the
    // local one, instead of handing back null.
    static zb::LocalAdService& ads() { return dynamic_cast<zb::LocalAdService&>(zb::AdService::current()); }

    // Set by play() and not owned. It goes stale when the game loads a scene by itself, as at the
    // end of the first-play fight, where the test looks it up again.
    GameManager* gm = nullptr;
};

}  // namespace

TEST_F(LevelFlowTest, AOneEnemyWaveComesAtOnceAndClearingItOpensTheNextStretch) {
    storyLevel({"Grubber", "1", "1"}, {"Skulk", "2", "1"}, {"Ratchet", "1", "1"}, {});
    play(0);
    pastIntro();
    walkIntoTheBox();
    ASSERT_EQ(field(), 1u) << "brought at once";
    EXPECT_TRUE(gm->enemiesTurn1.empty());
    const float entry = x(*gm->enemiesPlaying.front());
    // An enemy enters at one of the two doors, picked at random, so either position is right but
    // nothing in between is.
    EXPECT_TRUE(entry == -5.5f || entry == 22.5f) << entry;

    // Six seconds without a kill show that no timer brings in another enemy or starts the second
    // wave early.
    gameSeconds(6.0);
    EXPECT_EQ(field(), 1u);
    EXPECT_EQ(gm->enemiesTurn2.size(), 2u) << "the next wave waits for its own start";

    kill(*gm->enemiesPlaying.front());
    EXPECT_TRUE(gm->boxGameStart->activeSelf());
    // Stretches are 28 wide: the first lies between doors at -5.5 and 22.5, the next between 22.5
    // and 50.5. The start box moves to 33.5, which is 11 past the shared door, and the camera's
    // right limit to 42.5, which is 8 short of the far one.
    EXPECT_FLOAT_EQ(x(gm->boxGameStart), 33.5f);
    EXPECT_TRUE(gm->hand->activeSelf());
    EXPECT_FALSE(gm->doorLeft->activeSelf());
    EXPECT_FALSE(gm->doorRight->activeSelf());
    EXPECT_FLOAT_EQ(gm->cam->zoneRight, 42.5f);

    gameSeconds(6.0);
    EXPECT_EQ(field(), 0u) << "nothing more comes for the empty field";
    EXPECT_EQ(gm->enemiesTurn2.size(), 2u);
    // The number counts waves started, not waves cleared, so it stays at 1 until the hero touches
    // the box again.
    EXPECT_EQ(GameManager::numGame, 1);
    EXPECT_FALSE(GameSave::endGame);
    EXPECT_FALSE(resultShown());
}

TEST_F(LevelFlowTest, TwoBossesEnterTogetherOnceTheThirdWaveIsCleared) {
    struct Case {
        const char* what;
        Roster turn3;
        int count;
    };
    // Both sizes must hand over to the bosses on the last kill: with three enemies, bosses that
    // came on the first or second kill would upset the counts checked below.
    const Case cases[] = {
        {"one enemy in the last wave", {"Ratchet", "1", "1"}, 1},
        {"three enemies in the last wave", {"Ratchet", "3", "1"}, 3},
    };
    struct Wave {
        float leftDoor, rightDoor, zoneLeft;
        const char* marker;
    };
    // The right door of one wave is the left door of the next, and the camera's left limit is 7.5
    // inside the left door: -5.5 + 7.5 = 2, 22.5 + 7.5 = 30, 50.5 + 7.5 = 58.
    const Wave waves[3] = {{-5.5f, 22.5f, 2.0f, "point1"}, {22.5f, 50.5f, 30.0f, "point2"},
                           {50.5f, 78.5f, 58.0f, "point3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storyLevel({"Grubber", "1", "1"}, {"Skulk", "1", "1"}, c.turn3, {"Vorzag", "1", "1", "Thudrin", "1", "1"});
        play(0);
        pastIntro();
        ASSERT_EQ(gm->listBoss.size(), 2u);
        // Kept before the fight because listBoss is emptied when the bosses enter. The pointers
        // later prove that these same two objects took the field, in list order.
        Enemies* first = gm->listBoss[0].get();
        Enemies* second = gm->listBoss[1].get();
        for (int w = 0; w < 3; ++w) {
            walkIntoTheBox();
            EXPECT_FLOAT_EQ(x(gm->doorLeft), waves[w].leftDoor);
            EXPECT_FLOAT_EQ(x(gm->doorRight), waves[w].rightDoor);
            EXPECT_FLOAT_EQ(gm->cam->zoneLeft, waves[w].zoneLeft);
            EXPECT_EQ(gm->pointAnimator->state(), waves[w].marker);
            killAsTheyCome(w < 2 ? 1 : c.count);
        }

        // No frame has passed since the last kill, so the bosses must have been brought in by that
        // kill itself.
        ASSERT_TRUE(gm->listBoss.empty()) << "the bosses came with the last kill";
        ASSERT_EQ(field(), 2u);
        EXPECT_EQ(gm->enemiesPlaying[0].get(), first);
        EXPECT_EQ(gm->enemiesPlaying[1].get(), second);
        EXPECT_FLOAT_EQ(x(*first), 50.5f) << "the first at the left door";
        EXPECT_FLOAT_EQ(x(*second), 78.5f) << "the second at the right door";
        EXPECT_EQ(gm->numBoss, 2);
        EXPECT_EQ(first->indexBB, 0);
        EXPECT_EQ(second->indexBB, 1);
        BossInfo* panel = BossInfo::instance();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->txtNameBoss1->text(), "Vorzag");
        EXPECT_EQ(panel->avatarBoss1->sprite, first->avatar);
        EXPECT_EQ(panel->txtNameBoss2->text(), "Thudrin");
        EXPECT_EQ(panel->avatarBoss2->sprite, second->avatar);
        // Without this the two sprite checks above would also pass with the portraits swapped.
        EXPECT_NE(first->avatar, second->avatar);
        EXPECT_TRUE(panel->boss1->activeSelf());
        EXPECT_TRUE(panel->boss2->activeSelf());
        EXPECT_FALSE(gm->mapTurnUI->activeSelf());
        EXPECT_EQ(gm->bgAudio->clip, gm->_audioBossComing);

        EXPECT_TRUE(gm->warningBoss->activeSelf());
        // 2.9 s and then 3.1 s after the entry bracket the warning's three seconds.
        gameSeconds(2.9);
        EXPECT_TRUE(gm->warningBoss->activeSelf());
        gameSeconds(0.2);
        EXPECT_FALSE(gm->warningBoss->activeSelf()) << "the warning stays 3 s";

        kill(*first);
        // The bosses have had 3.1 s to fight the hero. The result popup also opens on a defeat, so
        // he must be alive here, and the winning group is checked at the end.
        EXPECT_FALSE(gm->hero->isDie);
        kill(*second);
        EXPECT_TRUE(stepUntil([&] { return resultShown(); }, 60 * 10)) << "the level is won";
        EXPECT_TRUE(GameResult::ins->groupWin->activeSelf());
    }
}

TEST_F(LevelFlowTest, ALevelWithoutAThirdWaveOrBossIsWonWhenTheSecondWaveIsCleared) {
    storyLevel({"Grubber", "1", "1"}, {"Skulk", "1", "1"}, {}, {});
    play(0);
    pastIntro();
    walkIntoTheBox();
    killAsTheyCome(1);
    walkIntoTheBox();
    killAsTheyCome(1);

    EXPECT_TRUE(gm->boxGameStart->activeSelf()) << "the box still moves on";
    // One stretch of 28 past the previous box: 33.5 + 28 = 61.5. The camera limit moves likewise,
    // 42.5 + 28 = 70.5, although no third wave will use the place.
    EXPECT_FLOAT_EQ(x(gm->boxGameStart), 61.5f);
    EXPECT_FLOAT_EQ(gm->cam->zoneRight, 70.5f);
    EXPECT_FALSE(Timer::ins->running()) << "the clock stops with the victory";
    EXPECT_FLOAT_EQ(zb::Time::timeScale(), 0.5f);
    EXPECT_EQ(gm->pointAnimator->state(), "point4");
    EXPECT_FALSE(GameSave::endGame) << "the victory ends the level 3 s later";
    // The delay is counted in game time, which now runs at half speed, so the wait takes more
    // frames than 3.05 s normally would. The extra 0.05 s puts the check just past the end.
    gameSeconds(3.05);
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_TRUE(resultShown());
    EXPECT_TRUE(GameResult::ins->groupWin->activeSelf());
}

// Seven enemies split as three a second apart, one three seconds later, one for a death and two
// for an empty field. With room for three, the routine polls a full field and stops once nothing
// paced is left; the rest come only through deaths.
TEST_F(LevelFlowTest, AFullFieldDelaysThePacedEnemiesAndTheRestComeThroughDeaths) {
    storyLevel({"Grubber", "7", "1"}, {"Skulk", "1", "1"}, {"Ratchet", "1", "1"}, {});
    // Set before play(), like the roster, so the limit already holds when the wave is brought in.
    GameConfig::maxEnemiesPlaying = 3;
    play(0);
    // The hero stands among enemies for some twenty seconds; with ordinary health a defeat could
    // cut the timeline short.
    gm->hero->HP = gm->hero->HpBefore = 1000000;
    pastIntro();
    walkIntoTheBox();
    const double t0 = zb::Time::time();
    // Waits are measured from the start of the wave, not from the previous check, so small
    // overruns do not add up. A kill takes no game time, which lets several checks share one
    // moment.
    const auto at = [&](double t) { gameSeconds(t0 + t - zb::Time::time()); };
    const auto onField = [&](std::size_t playing, std::size_t waiting, const char* why = "") {
        EXPECT_EQ(field(), playing) << why << " (at " << zb::Time::time() - t0 << " s)";
        EXPECT_EQ(gm->enemiesTurn1.size(), waiting) << why << " (at " << zb::Time::time() - t0 << " s)";
    };

    // The three quick enemies come about 0, 1 and 2 s into the wave, so half a second in there is
    // one on the field and six waiting, and by 2.5 s three and four.
    at(0.5);
    onField(1, 6);
    at(2.5);
    onField(3, 4);
    at(6.5);
    onField(3, 4, "the field was full at the poll after 5 s");
    // The first death calls in the enemy kept for it, so the field stays at three while the
    // waiting list drops from four to three. The second death has none left to call, and the field
    // drops to two.
    kill(*gm->enemiesPlaying.front());
    onField(3, 3, "one death brings one");
    kill(*gm->enemiesPlaying.front());
    onField(2, 3, "only one death brings one");
    // The poll at 5 s found no room and the next is due 3 s later, at 8 s. Checks at 7.9 and 8.5 s
    // lie on either side of it.
    at(7.9);
    onField(2, 3);
    at(8.5);
    onField(3, 2, "the routine was still polling");

    // A place stays free from here until 20 s, long enough for several more polls. The two still
    // waiting must not take it, as they are kept for an empty field.
    kill(*gm->enemiesPlaying.front());
    at(20.0);
    onField(2, 2, "nothing paced is left: the routine is over");
    kill(*gm->enemiesPlaying.front());
    onField(1, 2);
    kill(*gm->enemiesPlaying.front());
    onField(2, 0, "an empty field brings the last two at once");
    killAsTheyCome(2);
    EXPECT_TRUE(gm->boxGameStart->activeSelf());
    EXPECT_FLOAT_EQ(x(gm->boxGameStart), 33.5f);
}

// A continue bought while the wave's routine waits out its 3 s starts a second routine; both poll
// the full field. The first brings the last paced enemy, so the second finds the field full with
// nothing paced left and stops instead of polling on.
TEST_F(LevelFlowTest, ARoutineFromAContinueStopsOnAFullFieldWithNothingPacedLeft) {
    storyLevel({"Grubber", "7", "1"}, {"Skulk", "1", "1"}, {"Ratchet", "1", "1"}, {});
    GameConfig::maxEnemiesPlaying = 3;
    play(0);
    // Twice the health of the previous case, because a continue revives the hero with half:
    // 2,000,000 / 2 leaves him 1,000,000 for the rest of the timeline.
    gm->hero->HP = gm->hero->HpBefore = 2000000;
    // Enough for the first continue, which costs 30.
    ruby() = 100;
    pastIntro();
    walkIntoTheBox();
    const double t0 = zb::Time::time();
    const auto at = [&](double t) { gameSeconds(t0 + t - zb::Time::time()); };
    const auto onField = [&](std::size_t playing, std::size_t waiting, const char* why = "") {
        EXPECT_EQ(field(), playing) << why << " (at " << zb::Time::time() - t0 << " s)";
        EXPECT_EQ(gm->enemiesTurn1.size(), waiting) << why << " (at " << zb::Time::time() - t0 << " s)";
    };

    at(2.5);
    onField(3, 4);
    heroDiesAndTheResultOpens();
    // The first routine placed its third enemy at about 2 s and sleeps 3 s. Only a continue inside
    // that sleep leaves two routines alive together.
    ASSERT_LT(zb::Time::time() - t0, 5.0) << "the continue comes before the first routine wakes";
    gm->continueRuby();
    ASSERT_FALSE(GameSave::endGame);

    at(6.5);
    onField(3, 4);
    // As in the case above, the first death brings its one enemy and the second brings none,
    // leaving a free place for whichever routine polls next.
    kill(*gm->enemiesPlaying.front());
    kill(*gm->enemiesPlaying.front());
    onField(2, 3);
    at(8.25);
    onField(3, 2, "the wave's own routine lived through the defeat and brought the last paced one");
    at(9.0);
    // A place is free from 9 s to 20 s. An enemy brought by a routine still polling would show as
    // three on the field and one waiting.
    kill(*gm->enemiesPlaying.front());
    at(20.0);
    onField(2, 2, "the continue's routine stopped on the full field");
    kill(*gm->enemiesPlaying.front());
    // The first of these kills leaves one enemy, the second empties the field, and only then do
    // the last two come.
    kill(*gm->enemiesPlaying.front());
    onField(2, 0);
}

TEST_F(LevelFlowTest, TheClockWarnsAt30And15LosesAt0AndAContinueGivesItsTwoMinutesWithBothWarnings) {
    ruby() = 100;
    play(0);
    pastIntro();
    Timer& timer = *Timer::ins;
    ASSERT_TRUE(timer.running());
    // Each check compares both ways, so a warning that comes too early fails just as a missing one
    // does. The clock shares isHeroDyingOut and its music with the hero's own low-health state,
    // while the picture has a threshold of its own.
    const auto warnings = [&](bool shortTime, bool picture) {
        EXPECT_EQ(timer.txtTime->color, shortTime ? timer.shortTime : timer.lengthTime) << timer.timeCount;
        EXPECT_EQ(timer.txtBlink->state(), shortTime ? "blink" : "idle") << timer.timeCount;
        EXPECT_EQ(gm->isHeroDyingOut, shortTime) << timer.timeCount;
        EXPECT_EQ(gm->bgAudio->clip == gm->_audioBgHeroDyingOut, shortTime) << timer.timeCount;
        EXPECT_EQ(timer.timeOut->activeSelf(), picture) << timer.timeCount;
    };
    // Waits for the count to reach or pass the value and then demands the exact value, so a
    // skipped second is caught. The limit of 12,000 frames is meant to outlast the whole clock.
    const auto tickTo = [&](int left) {
        ASSERT_TRUE(stepUntil([&] { return timer.timeCount <= left; }, 60 * 200));
        EXPECT_EQ(timer.timeCount, left);
    };

    // 179 s is 2 minutes and 59 seconds, hence "2: 59". The pairs 31 and 30, then 16 and 15, pin
    // each threshold to the exact second.
    tickTo(179);
    EXPECT_EQ(timer.txtTime->text(), "2: 59");
    warnings(false, false);
    tickTo(31);
    warnings(false, false);
    tickTo(30);
    EXPECT_EQ(timer.txtTime->text(), "0: 30");
    warnings(true, false);
    tickTo(16);
    warnings(true, false);
    tickTo(15);
    warnings(true, true);
    tickTo(1);
    EXPECT_FALSE(GameSave::endGame);
    tickTo(0);
    EXPECT_TRUE(GameSave::endGame) << "the level is lost";
    EXPECT_FALSE(timer.running());
    ASSERT_TRUE(stepUntil([&] { return resultShown(); }, 60 * 10));
    EXPECT_TRUE(GameResult::ins->groupLose->activeSelf());

    // The defeat came with both warnings on. The continue must clear them, or the second pass
    // could not show that they fire again at 30 and 15.
    gm->continueRuby();
    ASSERT_FALSE(GameSave::endGame);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(timer.timeCount, 120);
    warnings(false, false);
    tickTo(119);
    EXPECT_EQ(timer.txtTime->text(), "1: 59");
    tickTo(30);
    warnings(true, false);
    tickTo(15);
    warnings(true, true);
}

TEST_F(LevelFlowTest, RubyContinuesCostTheirPricesInTurnAndAFourthIsRefusedSilently) {
    play(0);
    pastIntro();
    heroDiesAndTheResultOpens();

    // Too few rubies: the message with the price, and nothing charged.
    ruby() = 29;
    // 29 is one ruby short of the first price of 30.
    gm->continueRuby();
    ASSERT_TRUE(notificationShown());
    EXPECT_EQ(notificationText(), TextContent::rubyNotEnough);
    EXPECT_EQ(NotificationPopup::instance->txtValue->text(), "30");
    EXPECT_EQ(NotificationPopup::instance->img->sprite, gm->spr_ruby);
    EXPECT_EQ(ruby(), 29);
    EXPECT_TRUE(gm->hero->isDie);
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_TRUE(resultShown());
    // The refusal is not counted, so the first successful continue below still costs 30 and not
    // 60.
    EXPECT_EQ(gm->countRuby_playAgain, 0);
    pressOk();
    ASSERT_FALSE(notificationShown());

    ruby() = 1000;
    int expected = 1000;
    for (int price : {30, 60, 150}) {
        SCOPED_TRACE(price);
        // At the first price the hero is still dead from the refused attempt; for the later ones
        // he has to die again.
        if (price != 30) heroDiesAndTheResultOpens();
        gm->continueRuby();
        expected -= price;
        EXPECT_EQ(ruby(), expected);
        EXPECT_FALSE(gm->hero->isDie);
        EXPECT_EQ(gm->hero->HP, gm->hero->HpBefore / 2);
        EXPECT_FALSE(GameSave::endGame);
        EXPECT_FALSE(resultShown());
    }

    // The purse holds 1000 - 30 - 60 - 150 = 760, more than any price so far, so what refuses the
    // fourth continue is the count of three and not a lack of rubies.
    heroDiesAndTheResultOpens();
    gm->continueRuby();
    engine->runFrames(60);
    EXPECT_EQ(ruby(), 760);
    EXPECT_FALSE(notificationShown()) << "refused without a message";
    EXPECT_TRUE(gm->hero->isDie);
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(gm->countRuby_playAgain, 3);
}

TEST_F(LevelFlowTest, OnlyAVideoWatchedToItsEndContinuesAndOnlyOnce) {
    play(0);
    pastIntro();
    heroDiesAndTheResultOpens();

    // No video to play: the press says so and grants nothing.
    ads().fill = false;
    gm->watchVideo();
    EXPECT_FALSE(ads().screen().visible);
    ASSERT_TRUE(notificationShown());
    EXPECT_EQ(notificationText(), TextContent::videoNotReady);
    // A second's worth of frames, so that a continue granted late would show as well.
    engine->runFrames(60);
    EXPECT_EQ(gm->countWatchVideo_playAgain, 0);
    EXPECT_TRUE(resultShown());
    pressOk();
    ads().fill = true;

    // Closed before its end: nothing is granted and the defeat screen stays.
    gm->watchVideo();
    ASSERT_TRUE(ads().screen().visible);
    EXPECT_EQ(ads().screen().kind, zb::AdKind::RewardedVideo);
    engine->runFrames(60);
    // Closing takes a few frames to hide the screen. The further 60 give a reward that arrives
    // after the close time to show itself.
    ads().close();
    ASSERT_TRUE(stepUntil([&] { return !ads().screen().visible; }, 10));
    engine->runFrames(60);
    EXPECT_TRUE(gm->hero->isDie);
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(gm->countWatchVideo_playAgain, 0);

    // The failed attempts above did not use up the one video continue. This time nothing closes
    // the video, so it runs to its own end and the reward is granted.
    gm->watchVideo();
    ASSERT_TRUE(ads().screen().visible);
    ASSERT_TRUE(stepUntil([&] { return !ads().screen().visible; }, 60 * 10)) << "the video plays out";
    EXPECT_FALSE(gm->hero->isDie);
    EXPECT_EQ(gm->hero->HP, gm->hero->HpBefore / 2);
    EXPECT_FALSE(GameSave::endGame);
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(gm->countWatchVideo_playAgain, 1);
    EXPECT_EQ(Timer::ins->timeCount, 120);

    heroDiesAndTheResultOpens();
    gm->watchVideo();
    EXPECT_FALSE(ads().screen().visible) << "the one video continue is used";
    engine->runFrames(60 * 6);
    EXPECT_TRUE(gm->hero->isDie);
    EXPECT_TRUE(GameSave::endGame);
    EXPECT_EQ(gm->countWatchVideo_playAgain, 1);
}

TEST_F(LevelFlowTest, LeavingALevelAsksForAnInterstitialThatPaysThreeRubiesAtItsClose) {
    struct Case {
        const char* what;
        int mode;
        bool firstPlayDone;
        bool asks;
    };
    // The ad is tied to leaving a real level: the mode makes no difference between the first two
    // cases, and only the unfinished first-play fight leaves without one.
    const Case cases[] = {
        {"story level", 0, true, true},
        {"boss battle", 1, true, true},
        {"first-play fight", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hub outlives each pass of the loop, and a case that asks for an ad leaves this flag
        // set, so it is cleared before the next.
        hub->willShow3Ruby = false;
        play(c.mode, c.firstPlayDone);
        pastIntro();
        ASSERT_EQ(gm->tutorialDone, c.firstPlayDone);
        int before = ruby();
        gm->loadSceneHome();
        EXPECT_EQ(hub->willShow3Ruby, c.asks);
        EXPECT_EQ(ads().screen().visible, c.asks);
        EXPECT_EQ(gm->tipLoading->activeSelf(), c.asks);
        EXPECT_TRUE(gm->loadFake->activeSelf());
        if (c.asks) {
            EXPECT_EQ(ads().screen().kind, zb::AdKind::Interstitial);
            // The house ad closes by itself; the rubies come with its close, not with its showing.
            for (int guard = 0; ads().screen().visible && guard < 60 * 10; ++guard) {
                // Read again before every step, so the difference checked below covers only the
                // step in which the ad closed. Rubies paid while it was showing would be taken
                // into this value and leave less than 3.
                before = ruby();
                engine->step();
            }
            ASSERT_FALSE(ads().screen().visible);
            EXPECT_EQ(ruby() - before, 3);
            EXPECT_TRUE(hub->willShow3Ruby);
        } else {
            // Long enough for a late ad or payment to appear, and for the menu to load.
            engine->runFrames(60 * 5);
            EXPECT_EQ(ruby(), before);
            EXPECT_FALSE(hub->willShow3Ruby);
        }
        EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    }
}

TEST_F(LevelFlowTest, SurvivalCountsDownToEachTurnTheBossTurnIncludedAndAnnouncesEachNewRound) {
    SurvivalData& def = *hub->_survivalDefine;
    // Builds a turn of one enemy at level 1, so that one kill ends it.
    const auto turnOf = [](const char* code) { return SurvivalData::SurvivalTurn{{code, "1", "1"}}; };
    def._survivalRound.clear();
    // The boss array takes the place of the last turn's own list.
    def._survivalRound.push_back({{turnOf("Grubber"), turnOf("Skulk"), turnOf("Cleaver")}, {"Vorzag", "1", "1"}});
    // A round with one turn and no boss. In the round before, Cleaver must never appear: its turns
    // are Grubber, Skulk and then Vorzag.
    def._survivalRound.push_back({{turnOf("Ratchet")}, {}});
    play(2);
    pastIntro();
    EXPECT_FALSE(Timer::ins->running()) << "survival has no clock";
    RoundSurvival* banner = gm->roundAnim->getComponent<RoundSurvival>();
    ASSERT_TRUE(banner);

    walkIntoTheBox();
    EXPECT_TRUE(gm->roundAnim->activeSelf());
    // The banner builds the round number from digit pictures indexed by the digit. For a one-digit
    // round the second picture stays hidden.
    EXPECT_EQ(banner->num1->sprite, banner->nums[1]);
    EXPECT_FALSE(banner->num2->gameObject().activeSelf());
    gameSeconds(1.9);
    EXPECT_EQ(field(), 0u) << "the first turn comes after 2 s";
    gameSeconds(0.2);
    ASSERT_EQ(field(), 1u);

    zb::Text& countdown = *gm->txtTimeSurvival;
    // Call this when the countdown is just starting, as right after a kill within a round. It
    // checks that the next turn is already built but inactive, follows the countdown, and returns
    // with that turn's enemy on the field, ready to be killed.
    const auto turnEntersAfterTheCountdown = [&](const std::string& code) {
        ASSERT_EQ(gm->enemiesTurn1.size(), 1u) << "the next turn waits, built";
        EXPECT_EQ(gm->enemiesTurn1.front()->code, code);
        EXPECT_FALSE(gm->enemiesTurn1.front()->gameObject().activeSelf());
        // Halfway through each second of the countdown.
        for (int s = 3; s >= 1; --s) {
            // The samples fall at 0.5, 1.5 and 2.5 s, where the text reads 3, 2 and 1. Mid-second
            // samples stay clear of the moments when the text changes.
            gameSeconds(s == 3 ? 0.5 : 1.0);
            EXPECT_TRUE(countdown.gameObject().activeSelf());
            EXPECT_EQ(countdown.text(), "Enemies are comming after " + std::to_string(s) + " seconds!");
            EXPECT_EQ(field(), 0u);
        }
        ASSERT_TRUE(stepUntil([&] { return field() > 0; }, 60)) << code << " within the last second";
        EXPECT_FALSE(countdown.gameObject().activeSelf());
        ASSERT_EQ(field(), 1u) << code;
        Enemies& e = *gm->enemiesPlaying.front();
        EXPECT_EQ(e.code, code);
        // Unlike a story level, survival stays on the first stretch: the doors keep the same
        // places for every turn.
        EXPECT_FLOAT_EQ(x(gm->doorLeft), -5.5f);
        EXPECT_FLOAT_EQ(x(gm->doorRight), 22.5f);
        EXPECT_TRUE(x(e) == -5.5f || x(e) == 22.5f) << x(e);
        EXPECT_TRUE(gm->doorLeft->activeSelf());
        EXPECT_TRUE(gm->doorRight->activeSelf());
    };

    // Turns of the same round follow at once.
    kill(*gm->enemiesPlaying.front());
    turnEntersAfterTheCountdown("Skulk");
    kill(*gm->enemiesPlaying.front());
    turnEntersAfterTheCountdown("Vorzag");

    // The boss turn ends the round: the banner says round 2, and the countdown waits 3 s.
    kill(*gm->enemiesPlaying.front());
    EXPECT_TRUE(gm->roundAnim->activeSelf());
    EXPECT_EQ(banner->num1->sprite, banner->nums[2]);
    EXPECT_FALSE(banner->num2->gameObject().activeSelf());
    // 2.9 s and then 3.0 s after the kill: the countdown is still hidden at the first and due at
    // the second, which is where the helper must be called.
    gameSeconds(2.9);
    EXPECT_FALSE(countdown.gameObject().activeSelf());
    gameSeconds(0.1);
    turnEntersAfterTheCountdown("Ratchet");
}

// A hero who kills each enemy before the next arrives never kills beside another one: the wave's
// per-kill share must still come once nothing else is on its way.
TEST_F(LevelFlowTest, StoryWaveClearsWhenEveryKillEmptiesTheField) {
    // The second wave is there so that clearing the first opens the next stretch instead of
    // winning the level.
    storyLevel({"Grubber", "5", "1"}, {"Grubber", "1", "1"}, {}, {});
    play(0);
    pastIntro();
    walkIntoTheBox();
    killAsTheyCome(5);
    EXPECT_TRUE(gm->enemiesTurn1.empty());
    EXPECT_TRUE(gm->boxGameStart->activeSelf()) << "the arena moves on to the second wave";
}

TEST_F(LevelFlowTest, SurvivalTurnClearsWhenEveryKillEmptiesTheFieldAndTheFallenStayOutOfTheNextTurn) {
    SurvivalData& def = *hub->_survivalDefine;
    def._survivalRound.clear();
    // One round of four turns with 1, 5, 1 and 1 enemies and no boss. The first two use the same
    // kind, so a body left over from the first turn could pass for a member of the second.
    def._survivalRound.push_back(
        {{{{"Grubber", "1", "1"}}, {{"Grubber", "5", "1"}}, {{"Skulk", "1", "1"}}, {{"Skulk", "1", "1"}}}, {}});
    play(2);
    pastIntro();
    walkIntoTheBox();
    ASSERT_TRUE(stepUntil([&] { return field() == 1; }));
    Enemies* fallen = gm->enemiesPlaying.front().get();
    kill(*fallen);
    ASSERT_EQ(gm->enemiesTurn1.size(), 5u) << "the next turn is built as the kill clears this one";
    // Compared by address, since the code is "Grubber" for both and could not tell them apart.
    for (const auto& e : gm->enemiesTurn1) EXPECT_NE(e.get(), fallen) << "a body still falling joins the next turn";

    killAsTheyCome(5);
    ASSERT_EQ(gm->enemiesTurn1.size(), 1u) << "the five-enemy turn ended";
    EXPECT_EQ(gm->enemiesTurn1.front()->code, "Skulk");
}

TEST_F(LevelFlowTest, TheFirstPlayFightTeachesFightsWithoutDropsAndRestartsAsTheRealLevel) {
    // With a certain drop, a missing ruby later on is due to the first-play rule and not to luck.
    GameConfig::percentRubyDropBase = 100;
    play(0, false);
    ASSERT_FALSE(gm->tutorialDone);
    // This health belongs to the first-play fight; the restarted level is checked further down for
    // not having it.
    EXPECT_EQ(gm->hero->HP, 999999);
    auto* tutorial = engine->scenes().findObjectOfType<TutorialGamePlay>();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(gm->tutorialGroup->activeSelf());
    EXPECT_EQ(tutorial->txtContent->text(), "Firstly  I will guide you how to fight agaiast.");
    pastIntro();
    EXPECT_FALSE(gm->hand->activeSelf());
    EXPECT_FALSE(Timer::ins->running()) << "the clock waits for the panels";

    // Pressing through the panels.
    auto* next = engine->scenes().find("BtnContinue")->getComponent<zb::Button>();
    // The first text is already on show, so the loop starts at 1 and presses once for each
    // remaining text. The press after the last text opens the question.
    for (std::size_t step = 1; step < TutorialGamePlay::texts().size(); ++step) {
        ASSERT_TRUE(next->click());
        EXPECT_EQ(tutorial->txtContent->text(), TutorialGamePlay::texts()[step]);
    }
    EXPECT_FALSE(notificationShown());
    ASSERT_TRUE(next->click());
    ASSERT_TRUE(notificationShown());
    EXPECT_EQ(notificationText(), "Are you ready?");
    EXPECT_FALSE(Timer::ins->running());
    pressOk();
    EXPECT_FALSE(gm->tutorialGroup->activeSelf());
    EXPECT_TRUE(gm->hand->activeSelf());
    ASSERT_TRUE(Timer::ins->running());
    EXPECT_EQ(Timer::ins->timeCount, 180);

    // Both skill buttons work whatever the skill tree says, at two and three times the punch.
    EXPECT_EQ(GameSave::damageSkill2, 2 * GameSave::damageAtt);
    EXPECT_EQ(GameSave::damageSkill3, 3 * GameSave::damageAtt);
    // The skill pictures come in one set per hero, so the expected set depends on which one is
    // chosen.
    const auto& pictures = GameSave::numHero == 1 ? gm->spr_button2 : gm->spr_button;
    const struct {
        const char* name;
        int index;
        int picture;
    } buttons[] = {{"BtnSkill1", GameManager::kBtnSkill1, 0}, {"BtnSkill2", GameManager::kBtnSkill2, 1}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        ButtonTimeCountDown& cooldown = *gm->btnTimeCountDowns[static_cast<std::size_t>(b.index)];
        EXPECT_TRUE(cooldown.isActive);
        EXPECT_EQ(cooldown.getComponent<zb::Image>()->sprite, pictures[static_cast<std::size_t>(b.picture)]);
        // A skill is fired only once the hero is free to act; the second button would otherwise be
        // pressed while the first skill is still playing.
        ASSERT_TRUE(stepUntil([&] { return gm->hero->checkAction(); }, 60 * 5));
        ASSERT_TRUE(engine->scenes().find(b.name)->getComponent<zb::Button>()->click());
        engine->step();
        EXPECT_GT(cooldown.ratio, 0.0f) << "the press fired the skill";
    }
    ASSERT_TRUE(stepUntil([&] { return gm->hero->checkAction(); }, 60 * 5));

    // The fight: every enemy would drop a scroll, a material and (every time) a ruby.
    walkIntoTheBox();
    // An enemy may already be on the field when the box is touched, so the wave is the sum of
    // those playing and those waiting.
    const std::size_t wave = field() + gm->enemiesTurn1.size();
    ASSERT_GT(wave, 0u);
    // The braces copy the two lists, but the entries are handles to the same enemies, so the drops
    // set here reach the ones that are fought.
    for (const auto& list : {gm->enemiesPlaying, gm->enemiesTurn1}) {
        for (const auto& e : list) {
            e->hadItem = true;
            e->materialCodeDrop = 1;
            e->materialNumDrop = 2;
        }
    }
    gm->_itemCode = {"scroll"};
    killAsTheyCome(static_cast<int>(wave));
    // Drops live in pools made ahead of time, so a pool's size says nothing; an entry counts as
    // dropped when it can be picked up.
    const auto anyTaken = [](const auto& pool) {
        return std::any_of(pool.begin(), pool.end(), [](const auto& p) { return p->canEat; });
    };
    EXPECT_FALSE(anyTaken(gm->_rubies));
    EXPECT_FALSE(anyTaken(gm->_itemsDrop));
    EXPECT_FALSE(anyTaken(gm->_materials));

    // Clearing the wave ends the first-play fight for good.
    EXPECT_EQ(GameSave::getPrefsInt("theFirstGamePlay"), 1);
    EXPECT_FALSE(Timer::ins->running());
    EXPECT_FALSE(gm->boxGameStart->activeSelf()) << "no second wave here";
    // The message comes 2 s of game time after the clear; the 0.05 s puts the check just past it.
    gameSeconds(2.05);
    ASSERT_TRUE(notificationShown());
    EXPECT_EQ(notificationText(), "You do very well! We will start the real fight now.");
    EXPECT_FLOAT_EQ(zb::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine->scenes().findObjectOfType<GameManager>(), gm) << "the level waits for the message";

    // Clicked directly, not through pressOk(), whose 30 frames would run into the restart before
    // the absence of an ad could be checked.
    ASSERT_TRUE(NotificationPopup::instance->btnOk->click());
    EXPECT_FALSE(ads().screen().visible) << "no advertisement after the first-play fight";
    EXPECT_FALSE(hub->willShow3Ruby);
    // While the scene is being replaced there may be no manager at all, or still the old one,
    // whose tutorialDone is false. Only the restarted level satisfies both tests.
    ASSERT_TRUE(stepUntil([&] {
        auto* again = engine->scenes().findObjectOfType<GameManager>();
        return again && again->tutorialDone;
    }, 60 * 5));
    EXPECT_EQ(engine->scenes().activeScene().name(), "GamePlay");
    // The old manager went with its scene, so the helpers need the new one before they are used
    // again.
    gm = engine->scenes().findObjectOfType<GameManager>();
    engine->step();
    EXPECT_TRUE(gm->tutorialDone);
    EXPECT_FALSE(gm->tutorialGroup->activeSelf());
    EXPECT_NE(gm->hero->HP, 999999);
    pastIntro();
    EXPECT_TRUE(gm->hand->activeSelf());
    EXPECT_TRUE(Timer::ins->running());
}
