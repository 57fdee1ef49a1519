#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/HighScore.h"
#include "level/HighScoreBoss.h"
#include "level/LevelData.h"
#include "level/Profile.h"
#include "level/PrePlay.h"
#include "level/SelectLevel.h"
#include "platform/services/LocalAdService.h"
#include "platform/ui/Image.h"
#include "scenes/UpgradeMenuFixture.h"
#include "ui/NotificationPopup.h"

namespace {

// The story and boss maps of the main menu, opened from the menu bar as a player does.
class LevelSelectTest : public upgtest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        enterMenu();
        // A new hero is asked its name first; its field has the keyboard until then.
        if (zb::GameObject* name = root("EnterYourName"); name && name->activeInHierarchy()) {
            ASSERT_TRUE(press(name->findChild("Panel")->findChild("BtnOk")));
        }
    }
    void openStory() {
        zb::GameObject* map = root("SelectLevel");
        if (map) map->setActive(false);
        ASSERT_TRUE(press(root("BtnStoryMap")));
        engine->step();
    }
    SelectLevel& story() { return *root("SelectLevel")->getComponent<SelectLevel>(); }
    zb::GameObject* level(const std::string& name) { return root("Level" + name); }
    // What a player sees of a level button.
    struct Look {
        bool open;  // the button reacts and shows its number instead of the lock
        bool marked;  // the "next level" marker
        int stars;
    };
    Look look(const std::string& name) {
        zb::GameObject* b = level(name);
        EXPECT_NE(b, nullptr) << name;
        if (!b) return {};
        int stars = 0;
        for (int k = 1; k <= 3; ++k) stars += shown(b->findChild("Star" + std::to_string(k))) ? 1 : 0;
        const bool open = b->getComponent<zb::Button>()->isUsable() && shown(b->findChild("TextLevel")) &&
                          !shown(b->findChild("Locked"));
        return {open, shown(b->findChild("Selected")), stars};
    }
    static std::string nameOf(const std::vector<std::shared_ptr<LevelData>>& list, const std::string& code) {
        for (const auto& l : list) {
            if (l->code == code) return l->nameLevel;
        }
        return "<no level " + code + ">";
    }
    std::string line(const std::string& name) {
        zb::GameObject* o = root("Level" + name + "Line");
        return o ? o->getComponent<zb::Image>()->sprite : "<none>";
    }
    static void win(const std::string& name, int stars, int difficulty = 0) {
        HighScore::getInstance().setRecord(name, 100, stars, difficulty);
    }
    zb::GameObject* message() { return root("NotifierSelecmap"); }
    void key(zb::Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
};

TEST_F(LevelSelectTest, FreshInstallOpensOnlyTheFirstLevelAndWinsOpenTheNext) {
    openStory();
    // The first-run record of 1-1 has no stars: open, nothing won yet, and no marker on it.
    EXPECT_TRUE(look("1-1").open);
    EXPECT_EQ(look("1-1").stars, 0);
    EXPECT_FALSE(look("1-2").open);
    EXPECT_FALSE(press(level("1-2")));
    EXPECT_FALSE(shown(root("PrePlay")));
    EXPECT_EQ(line("1-2"), "map/line-dark");

    win("1-1", 2);
    openStory();
    EXPECT_EQ(look("1-1").stars, 2);
    EXPECT_FALSE(look("1-1").marked);
    EXPECT_TRUE(look("1-2").open);
    EXPECT_TRUE(look("1-2").marked);
    EXPECT_EQ(look("1-2").stars, 0);
    EXPECT_EQ(line("1-2"), "map/line-light");
    EXPECT_FALSE(look("1-3").open);

    // A record without a star does not open the level after it.
    win("1-2", 0);
    openStory();
    EXPECT_FALSE(look("1-3").open);
}

TEST_F(LevelSelectTest, ChapterTwoOpensAfterTheLastLevelOfChapterOne) {
    struct Case {
        int starsOf1_15;  // -1: no record
        bool opens;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE(c.starsOf1_15);
        HighScore::restoreInitialValues();
        prefs().setString(HighScore::kKey, "");
        for (int l = 1; l <= 14; ++l) win("1-" + std::to_string(l), 3);
        if (c.starsOf1_15 >= 0) win("1-15", c.starsOf1_15);
        openStory();
        EXPECT_FALSE(shown(root("BtnBackMap")));
        ASSERT_TRUE(press(root("BtnNextMap")));
        EXPECT_EQ(textOf(root("SelectLevel")->findChild("Body")->findChild("TitleTxt")), "CHAPTER 2");
        EXPECT_TRUE(shown(root("Chapter2")));
        EXPECT_FALSE(shown(root("Chapter1")));
        EXPECT_FALSE(shown(root("BtnNextMap")));
        EXPECT_TRUE(shown(root("BtnBackMap")));
        EXPECT_EQ(look("2-1").open, c.opens);
        EXPECT_EQ(look("2-1").marked, c.opens);
        EXPECT_FALSE(look("2-2").open);
        EXPECT_EQ(prefs().getInt(SelectLevel::kStackKey), 1);
        // The last page wraps to the first.
        story().nextMap();
        EXPECT_TRUE(shown(root("Chapter1")));
        EXPECT_EQ(prefs().getInt(SelectLevel::kStackKey), 0);
    }
}

TEST_F(LevelSelectTest, AHarderDifficultyOpensOnlyAfterTheChapterIsWonOnTheOneBelow) {
    openStory();
    // Nothing won: normal is refused with its message, and easy stays, stored.
    ASSERT_TRUE(press(root("BtnNormal")));
    EXPECT_TRUE(shown(message()));
    EXPECT_EQ(textOf(message()->findChild("Panel")->findChild("Content")), "You must complete \"Easy mode\" !");
    EXPECT_EQ(DataHolder::difficult, 0);
    EXPECT_EQ(prefs().getInt(SelectLevel::kDifficultKey), 0);
    ASSERT_TRUE(press(root("BtnOkNotifierSelecmap")));

    // Chapter 1 won on easy: normal opens, and its map is a fresh one.
    for (int l = 1; l <= 15; ++l) win("1-" + std::to_string(l), 2);
    ASSERT_TRUE(press(root("BtnNormal")));
    EXPECT_FALSE(shown(message()));
    EXPECT_EQ(DataHolder::difficult, 1);
    EXPECT_EQ(prefs().getInt(SelectLevel::kDifficultKey), 1);
    EXPECT_EQ(root("BtnNormal")->getComponent<zb::Image>()->sprite, "map/difficulty-on");
    EXPECT_EQ(root("BtnEasy")->getComponent<zb::Image>()->sprite, "map/difficulty-off");
    EXPECT_FALSE(look("1-2").open);
    EXPECT_EQ(look("1-1").stars, 0);

    // Hard needs chapter 1 won on normal: refused, and normal stays, stored as it was.
    ASSERT_TRUE(press(root("BtnHard")));
    EXPECT_TRUE(shown(message()));
    EXPECT_EQ(textOf(message()->findChild("Panel")->findChild("Content")), "You must complete \"Normal\" mode !");
    EXPECT_EQ(DataHolder::difficult, 1);
    EXPECT_EQ(prefs().getInt(SelectLevel::kDifficultKey), 1);
    ASSERT_TRUE(press(root("BtnOkNotifierSelecmap")));

    // Chapter 2 has nothing won on easy: its page falls back to easy.
    ASSERT_TRUE(press(root("BtnNextMap")));
    EXPECT_EQ(DataHolder::difficult, 0);
    EXPECT_EQ(prefs().getInt(SelectLevel::kDifficultKey), 0);
    EXPECT_TRUE(look("2-1").open);
}

TEST_F(LevelSelectTest, TheMapComesBackOnItsLastPageAndDifficulty) {
    for (int l = 1; l <= 15; ++l) win("1-" + std::to_string(l), 2);
    win("2-1", 1);
    openStory();
    ASSERT_TRUE(press(root("BtnNextMap")));
    for (int l = 1; l <= 15; ++l) win("2-" + std::to_string(l), 1);
    ASSERT_TRUE(press(root("BtnNormal")));
    ASSERT_EQ(DataHolder::difficult, 1);
    DataHolder::difficult = 0;
    openStory();
    EXPECT_TRUE(shown(root("Chapter2")));
    EXPECT_EQ(DataHolder::difficult, 1);
    EXPECT_FALSE(shown(message()));
}

TEST_F(LevelSelectTest, AStoredDifficultyThePageRefusesIsReadBackWithoutAMessage) {
    // Normal chosen on chapter 1, kept on chapter 2 (its first level is won on easy, its last not).
    for (int l = 1; l <= 15; ++l) win("1-" + std::to_string(l), 2);
    win("2-1", 1);
    openStory();
    ASSERT_TRUE(press(root("BtnNormal")));
    ASSERT_TRUE(press(root("BtnNextMap")));
    ASSERT_EQ(DataHolder::difficult, 1);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "same run" : "next start");
        if (run == 1) DataHolder::difficult = 0;
        openStory();
        EXPECT_FALSE(shown(message()));
        EXPECT_TRUE(shown(root("Chapter2")));
        EXPECT_EQ(prefs().getInt(SelectLevel::kDifficultKey), DataHolder::difficult);
    }
    // Pressed, the same refusal speaks.
    ASSERT_TRUE(press(root("BtnNormal")));
    EXPECT_TRUE(shown(message()));
}

TEST_F(LevelSelectTest, ALevelButtonOpensItsPrePlayAndTheVideoBonusLastsUntilTheMapOpensAgain) {
    win("1-1", 3);
    openStory();
    ASSERT_TRUE(press(level("1-2")));
    EXPECT_EQ(DataHolder::selectedMap, 1);
    EXPECT_EQ(DataHolder::selectedlevel, 2);
    EXPECT_EQ(GameConfig::numModeGame, 0);
    ASSERT_TRUE(shown(root("PrePlay")));
    EXPECT_EQ(textOf(root("PrePlay")->findChild("Panel")->findChild("Name")), nameOf(hub().levelDatas, "1-2"));

    // With no video to play the press says so at once and grants nothing.
    auto& ads = dynamic_cast<zb::LocalAdService&>(zb::AdService::current());
    ads.fill = false;
    ASSERT_TRUE(press(root("BtnWatchVideoStat")));
    EXPECT_TRUE(shown(root("VidNotReady")));
    EXPECT_EQ(textOf(under(root("VidNotReady"), "Content")), "Video not ready. Please wait!");
    ASSERT_TRUE(press(root("BtnOkVidNotReady")));
    engine->runFrames(30);
    EXPECT_FALSE(DataHolder::watchedVideoAddStat);

    ads.fill = true;
    ASSERT_TRUE(press(root("BtnWatchVideoStat")));
    EXPECT_FALSE(shown(root("VidNotReady")));
    ASSERT_TRUE(engine->runUntil([] { return DataHolder::watchedVideoAddStat; }, 60 * 10));
    EXPECT_FALSE(shown(root("BtnWatchVideoStat")));
    // The player is told what the video earned.
    ASSERT_TRUE(NotificationPopup::instance && NotificationPopup::instance->gameObject().activeInHierarchy());
    EXPECT_EQ(NotificationPopup::instance->txtContent->text(), PrePlay::kStatBonusReady);
    ASSERT_TRUE(NotificationPopup::instance->btnOk->click());
    ASSERT_TRUE(press(root("BtnClosePrePlay")));
    EXPECT_TRUE(DataHolder::watchedVideoAddStat);
    openStory();
    EXPECT_FALSE(DataHolder::watchedVideoAddStat);
}

TEST_F(LevelSelectTest, KeysWalkTheOpenLevelsChooseTheDifficultyAndOpenThePrePlay) {
    win("1-1", 3);
    win("1-2", 1);
    openStory();
    // The cursor starts on the furthest open level; it steps over locked ones.
    EXPECT_TRUE(shown(level("1-3")->findChild("KeyFocus")));
    key(zb::Key::Right);
    EXPECT_TRUE(shown(level("1-3")->findChild("KeyFocus")));
    key(zb::Key::Left);
    key(zb::Key::Left);
    EXPECT_TRUE(shown(level("1-1")->findChild("KeyFocus")));
    EXPECT_FALSE(shown(level("1-3")->findChild("KeyFocus")));

    // A refused difficulty: Enter closes the message and does not open a level with the same press.
    key(zb::Key::Num2);
    ASSERT_TRUE(shown(message()));
    key(zb::Key::Enter);
    EXPECT_FALSE(shown(message()));
    EXPECT_FALSE(shown(root("PrePlay")));

    key(zb::Key::Enter);
    ASSERT_TRUE(shown(root("PrePlay")));
    EXPECT_EQ(DataHolder::selectedlevel, 1);
    // The panel does not take the Enter that opened it: nothing was spent.
    const int energy = hub().playerData->energy;
    EXPECT_FALSE(shown(root("LoadingGamePlay")));
    key(zb::Key::Backspace);
    EXPECT_FALSE(shown(root("PrePlay")));
    EXPECT_EQ(hub().playerData->energy, energy);

    key(zb::Key::Tab);
    EXPECT_TRUE(shown(root("Chapter2")));
    key(zb::Key::Tab);
    EXPECT_TRUE(shown(root("Chapter1")));
    key(zb::Key::Backspace);
    EXPECT_FALSE(shown(root("SelectLevel")));
}

TEST_F(LevelSelectTest, BossBattlesOpenOneAfterTheOtherAndHaveNoSkip) {
    ASSERT_TRUE(press(root("BtnBossMap")));
    EXPECT_EQ(GameConfig::numModeGame, 1);
    const auto bossLook = [&](int n) {
        zb::GameObject* b = root("BossLevel" + std::to_string(n));
        return b->getComponent<zb::Button>()->isUsable();
    };
    EXPECT_TRUE(bossLook(1));
    EXPECT_FALSE(bossLook(2));
    HighScoreBoss::getInstance().setRecord("b1-1", 2);
    root("SelectLevelBoss")->setActive(false);
    ASSERT_TRUE(press(root("BtnBossMap")));
    EXPECT_TRUE(bossLook(2));
    EXPECT_FALSE(bossLook(3));
    EXPECT_TRUE(shown(root("BossLevel2")->findChild("Selected")));
    EXPECT_TRUE(shown(root("BossLevel1")->findChild("Star2")));

    ASSERT_TRUE(press(root("BossLevel2")));
    EXPECT_EQ(DataHolder::selectedMap, 1);
    EXPECT_EQ(DataHolder::selectedlevel, 2);
    ASSERT_TRUE(shown(root("PrePlay")));
    EXPECT_FALSE(shown(root("BtnSkipLevel")));
    EXPECT_EQ(textOf(root("PrePlay")->findChild("Panel")->findChild("Name")), nameOf(hub().levelDatasBoss, "b1-2"));
}

TEST_F(LevelSelectTest, TheProfileSumsTheStoryRecords) {
    PlayerData& p = *hub().playerData;
    p.totalKillMons = 321;
    p.bestCombo = 17;
    // Easy up to 1-3 (stars counted to the first gap: 1-5 is won after it), normal 1-1.
    win("1-1", 3);
    win("1-2", 2);
    win("1-3", 1);
    win("1-5", 3);
    win("1-1", 2, 1);
    ASSERT_TRUE(press(root("BtnProfile")));
    zb::GameObject* card = root("Profile");
    EXPECT_EQ(textOf(under(card, "name_txt")), p.name);
    EXPECT_EQ(textOf(under(card, "level_txt")), "Lvl: " + std::to_string(p.level + 1));
    EXPECT_EQ(textOf(under(card, "hightesPassLevel_txt")), "1-1");
    EXPECT_EQ(textOf(under(card, "totalStar_txt")), "8");
    EXPECT_EQ(textOf(under(card, "totalKill_txt")), "321");
    EXPECT_EQ(textOf(under(card, "bestCombo_txt")), "17");

    HighScore::restoreInitialValues();
    prefs().setString(HighScore::kKey, R"({"listHighScore":[]})");
    EXPECT_EQ(Profile::latestLevel(), "---");
    EXPECT_EQ(Profile::totalStars(), 0);
}

}  // namespace
