// The main menu's controller through the menu itself: what opens when the menu comes up, the
// three-ruby bonus after a level, the back key, the survival shortcut, the starter pack and the badges.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/MissionData.h"
#include "economy/PackageSlot.h"
#include "economy/SkillData.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "level/SelectLevel.h"
#include "platform/core/Engine.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Input.h"
#include "platform/device/DeviceClock.h"
#include "platform/services/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/MenuSceneTest.h"
#include "ui/RateUs.h"
#include "ui/UIController.h"

using namespace zb;

namespace {

// Starts each test in the running menu with a new hero, whose name entry is still open. Tests that
// use the home screen call enterName() first; those that only reload the menu leave the name
// unset.
class MainMenuControllerTest : public zbtest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        enterMenu();
    }
    // The menu loaded again, as the level and the hero choice load it.
    void reloadMenu() {
        // The step runs a frame of the freshly loaded scene before a test reads it. Flags in
        // DataHolder, GameSave and the hub that should steer the opening must be set before this
        // call.
        engine->scenes().loadScene("MainMenu");
        engine->step();
    }
    // The name entry's OK, with the name it offers.
    void enterName() {
        GameObject* ok = find("EnterYourName")->findChild("Panel")->findChild("BtnOk");
        ASSERT_TRUE(ok->getComponent<Button>()->click());
    }
    int ruby() { return hub().playerData->ruby; }
    // A cast to a reference throws std::bad_cast if another ad service is current, so a wrong
    // setup fails here and not later on a null pointer.
    static LocalAdService& ads() { return dynamic_cast<LocalAdService&>(AdService::current()); }

    // A story level played and left for the menu, as its home button does it.
    void playAndLeave() {
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        // Mode, map and level are chosen before the scene loads: story level 1-1.
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        ASSERT_TRUE(load);
        // The load finishes over several frames, so the engine is run until it reports done, with
        // a limit that turns a stuck load into a failure.
        ASSERT_TRUE(engine->runUntil([&] { return load->isDone; }, 60));
        engine->step();
        auto* gm = engine->scenes().findObjectOfType<GameManager>();
        ASSERT_TRUE(gm);
        // Leaving through the manager takes the path that earns the bonus; reloadMenu() loads the
        // menu without a level having been left.
        gm->loadSceneHome();
        ASSERT_TRUE(engine->runUntil([&] { return scene() == "MainMenu"; }, 120));
        engine->step();
    }
};

}  // namespace

TEST_F(MainMenuControllerTest, NextFromALevelOpensThePrePlayOfTheLevelAfterIt) {
    struct Case {
        const char* what;
        int mode;
        int map, level;  // as the result's next button leaves them
        const char* mapPanel;
        bool prePlay;
        int page;  // story only
    };
    // Map and level already name the level to open next, not the one just played: after 1-15 they
    // are 2-1. Past the end they name a level that does not exist, 3-1 in the story or battle 11
    // for the bosses; then the map opens without a pre-play, and the story stays on its last page.
    const Case cases[] = {
        {"after 2-3", 0, 2, 4, "SelectLevel", true, 1},
        {"after 1-15", 0, 2, 1, "SelectLevel", true, 1},
        {"after 1-2", 0, 1, 3, "SelectLevel", true, 0},
        {"after the last story level", 0, 3, 1, "SelectLevel", false, 1},
        {"after boss battle 4", 1, 1, 5, "SelectLevelBoss", true, 0},
        {"after the last boss battle", 1, 1, 11, "SelectLevelBoss", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConfig::numModeGame = static_cast<std::uint8_t>(c.mode);
        DataHolder::selectedMap = c.map;
        DataHolder::selectedlevel = c.level;
        // Set before the reload, as the menu reads it while coming up and clears it again. It has
        // to be set anew for each case.
        GameSave::isNextGame = true;
        reloadMenu();
        EXPECT_TRUE(shown(c.mapPanel));
        EXPECT_EQ(shown("PrePlay"), c.prePlay);
        EXPECT_FALSE(GameSave::isNextGame) << "a later visit starts on the home screen";
        if (c.mode == 0) {
            auto* story = find("SelectLevel")->getComponent<SelectLevel>();
            EXPECT_EQ(story->curLevelStack, c.page);
            // Pages count from 0 and chapters from 1, so page 1 is Chapter2.
            EXPECT_TRUE(shown("Chapter" + std::to_string(c.page + 1)));
        }
        // Without a pre-play there is no level whose name could be looked up below.
        if (!c.prePlay) continue;
        EXPECT_EQ(DataHolder::selectedMap, c.map);
        EXPECT_EQ(DataHolder::selectedlevel, c.level);
        const auto& levels = c.mode == 0 ? hub().levelDatas : hub().levelDatasBoss;
        // Boss codes carry a leading b: mode 1, map 1, level 5 gives "b1-5", while mode 0, map 2,
        // level 4 gives "2-4".
        const std::string code =
            (c.mode == 0 ? "" : "b") + std::to_string(c.map) + "-" + std::to_string(c.level);
        const LevelData* data = nullptr;
        for (const auto& l : levels) {
            if (l->code == code) data = l.get();
        }
        ASSERT_TRUE(data) << code;
        EXPECT_EQ(text(find("PrePlay")->findChild("Panel")->findChild("Name")), data->nameLevel);
    }
    // With no "next", the menu opens on its home screen.
    reloadMenu();
    // The flag was cleared by the last case, so this reload stands for an ordinary visit.
    EXPECT_FALSE(shown("SelectLevel"));
    EXPECT_FALSE(shown("PrePlay"));
}

TEST_F(MainMenuControllerTest, ALevelLeftPaysThreeRubiesOnceAndSixWithAnInterstitialWatchedToItsClose) {
    struct Case {
        const char* what;
        bool fill;
        int rubies;
    };
    for (const Case& c : {Case{"no interstitial", false, 3}, Case{"interstitial watched", true, 6}}) {
        SCOPED_TRACE(c.what);
        // Decides whether an ad is available, so it is set before the level is left.
        ads().fill = c.fill;
        // Read anew in each round, since the rubies of the first round stay with the hero for the
        // second.
        const int before = ruby();
        playAndLeave();
        EXPECT_TRUE(shown("ThreeRuby"));
        // The house ad may still be on screen as the menu comes up; it pays at its close.
        ASSERT_TRUE(engine->runUntil([&] { return !ads().screen().visible; }, 60 * 10));
        engine->step();
        // Checked after the ad has gone from the screen: 3 for the bonus alone, 6 once the watched
        // ad has paid as well.
        EXPECT_EQ(ruby() - before, c.rubies);
        click("BtnOkThreeRuby");
        EXPECT_FALSE(shown("ThreeRuby"));

        // Paid once: neither this visit nor the next pays it again.
        reloadMenu();
        EXPECT_FALSE(shown("ThreeRuby"));
        // The difference still counts from before the level, so a second payment would show as 6
        // or more in the first round.
        EXPECT_EQ(ruby() - before, c.rubies);
        EXPECT_FALSE(hub().willShow3Ruby);
    }
}

TEST_F(MainMenuControllerTest, TheMenuOffersTheRatePromptWhenItIsDue) {
    // The prompt is decided as the menu comes up, so the play count is written before each reload.
    // The count of 3 between two offers shows that it is not simply offered from 2 on.
    for (const auto& [plays, offered] : {std::pair{2, true}, std::pair{3, false}, std::pair{10, true}}) {
        SCOPED_TRACE(plays);
        hub().playerData->playCount = plays;
        reloadMenu();
        ASSERT_TRUE(RateUs::ins.get());
        EXPECT_EQ(RateUs::ins->anim->state() == "rateOpen", offered);
    }
}

TEST_F(MainMenuControllerTest, TheResultScreensButtonsOpenTheirScreenAndPutTheBonusOff) {
    struct Case {
        const char* what;
        // Points at the static flag itself, so that one table entry can both raise it and check
        // that the menu lowered it.
        bool* flag;
        const char* screen;
    };
    // The item upgrade is the clothes page of the accessories screen.
    for (const Case& c : {Case{"item upgrade", &DataHolder::showUpgradeItem, "ItemUpgrade"},
                          Case{"skill tree", &DataHolder::showUpgradeSkill, "SkillTree"}}) {
        SCOPED_TRACE(c.what);
        *c.flag = true;
        // Both the ruby bonus and the rate prompt are made due here, the prompt by a play count of
        // 2. Otherwise their absence below would prove nothing.
        hub().willShow3Ruby = true;
        hub().playerData->playCount = 2;
        const int before = ruby();
        reloadMenu();
        EXPECT_TRUE(shown(c.screen));
        EXPECT_FALSE(*c.flag);
        EXPECT_FALSE(shown("ThreeRuby")) << "no bonus check on this visit";
        EXPECT_NE(RateUs::ins->anim->state(), "rateOpen");
        EXPECT_EQ(ruby(), before);
        // The next visit runs the check it put off.
        reloadMenu();
        // Nothing is set again before this second reload: the screen's flag is spent, while the
        // bonus and the play count are still waiting. The ruby count from before the first visit
        // therefore grows by one bonus.
        EXPECT_FALSE(shown(c.screen));
        EXPECT_EQ(RateUs::ins->anim->state(), "rateOpen");
        EXPECT_TRUE(shown("ThreeRuby"));
        EXPECT_EQ(ruby() - before, UIController::kBonusRuby);
    }
}

TEST_F(MainMenuControllerTest, AccessoriesTabsShowOnePageAndThePrePlayExtendOpensTheMaterials) {
    enterName();
    click("BtnAccessories");
    ASSERT_TRUE(shown("Accessories"));
    struct Tab {
        const char* tile;
        const char* page;
    };
    // Each tab is checked against the whole list, so a page left open behind the new one fails
    // too.
    const char* pages[] = {"CraftScreen", "Inventory", "ItemUpgrade"};
    for (const Tab& t : {Tab{"BtnTabCraft", "CraftScreen"}, Tab{"BtnTabInventory", "Inventory"},
                         Tab{"BtnTabCloth", "ItemUpgrade"}}) {
        SCOPED_TRACE(t.tile);
        click(t.tile);
        // One side is made a std::string so that the texts are compared; two plain char pointers
        // would compare addresses.
        for (const char* p : pages) EXPECT_EQ(shown(p), std::string(p) == t.page) << p;
        EXPECT_EQ(text(find("Accessories")->findChild("TitleBar")->findChild("Title")), "ACCESSORIES");
    }
    // The treasure page names itself while open; closed, the accessories screen is itself again.
    click("BtnTabTreasure");
    ASSERT_TRUE(shown("Treasure"));
    EXPECT_EQ(text(find("Accessories")->findChild("TitleBar")->findChild("Title")), "TREASURE");
    find("Treasure")->setActive(false);
    // The title is read a frame after the page closes.
    engine->step();
    EXPECT_EQ(text(find("Accessories")->findChild("TitleBar")->findChild("Title")), "ACCESSORIES");

    // From the pre-play panel: the inventory on its materials.
    GameConfig::numModeGame = 0;
    DataHolder::selectedMap = 1;
    DataHolder::selectedlevel = 2;
    // Reaches the pre-play as a "next" from a level does, here for 1-2, since the extend call is
    // made from that panel.
    GameSave::isNextGame = true;
    reloadMenu();
    ASSERT_TRUE(shown("PrePlay"));
    UIController::Instance()->onExtendClickFromPrePlay();
    EXPECT_FALSE(shown("PrePlay"));
    EXPECT_TRUE(shown("Inventory"));
    EXPECT_TRUE(shown("MaterialPage"));
    EXPECT_FALSE(shown("EquipmentPage"));
}

TEST_F(MainMenuControllerTest, TheBackKeyAsksBeforeQuittingAndQuitGoesBackToTheHeroChoice) {
    enterName();
    // The quit question is tested for a hero with this flag already set.
    hub().playerData->clickedRate = true;
    EXPECT_FALSE(shown("QuitApp"));
    tapKey(Key::Escape);
    ASSERT_TRUE(shown("QuitApp"));
    EXPECT_TRUE(shown("BtnQuit"));
    click("BtnQuit");
    // The menu's own loading screen takes the player back, not one that starts a level.
    ASSERT_TRUE(engine->runUntil([&] { return scene() == "SelectCharacter"; }, 120));
}

TEST_F(MainMenuControllerTest, SurvivalOpensFromItsButtonAndItsKeyButNeverThroughAnotherPanel) {
    ASSERT_TRUE(shown("EnterYourName")) << "a fresh hero has no name";
    // The same key is pressed before and after the name is given, so the open name entry is the
    // one thing that changes between refusal and success.
    tapKey(Key::S);
    EXPECT_FALSE(shown("SurvivalPopup"));
    enterName();
    tapKey(Key::S);
    EXPECT_TRUE(shown("SurvivalPopup"));
    tapKey(Key::Backspace);
    EXPECT_FALSE(shown("SurvivalPopup"));
    click("BtnSurvival");
    EXPECT_TRUE(shown("SurvivalPopup"));
    ASSERT_TRUE(find("SurvivalPopup")->findChild("Panel")->findChild("BtnClose")->getComponent<Button>()->click());

    // S on the pre-play panel is its own (skip): the home screen does not take it too.
    click("BtnStoryMap");
    click("Level1-1");
    ASSERT_TRUE(shown("PrePlay"));
    tapKey(Key::S);
    EXPECT_FALSE(shown("SurvivalPopup"));

    // Enter in the popup pays the run and loads the level.
    find("PrePlay")->setActive(false);
    find("SelectLevel")->setActive(false);
    const int energy = hub().playerData->energy;
    tapKey(Key::S);
    ASSERT_TRUE(shown("SurvivalPopup"));
    tapKey(Key::Enter);
    // A survival run costs 20 energy, and mode 2 replaces the story's 0 that opening level 1-1 had
    // left.
    EXPECT_EQ(hub().playerData->energy, energy - 20);
    EXPECT_EQ(GameConfig::numModeGame, 2);
}

TEST_F(MainMenuControllerTest, TheStarterPackShowsTheCataloguesStarterPackageAndSellsIt) {
    enterName();
    click("BtnStarterPack");
    engine->step();  // the view fills itself in as it starts
    ASSERT_TRUE(shown("StarterPack"));
    GameObject* box = find("StarterPack")->findChild("Panel");
    // These are the texts for a list price of 4 and a real price of 1, worked out in the
    // PackageSlot test below.
    EXPECT_EQ(text(box->findChild("Price")), "3.99$");
    EXPECT_EQ(text(box->findChild("RealPrice")), "0.99$");
    EXPECT_EQ(text(box->findChild("Sale")), "Sale off\n75%");
    GameObject* rewards = box->findChild("Rewards");
    // Rewards are named from Reward1, so with four children the last is Reward4.
    ASSERT_EQ(rewards->transform().children().size(), 4u);
    EXPECT_EQ(text(rewards->findChild("Reward1")->findChild("Amount")), "x5000");
    EXPECT_EQ(text(rewards->findChild("Reward1")->findChild("Name")), "Gold");
    EXPECT_EQ(text(rewards->findChild("Reward4")->findChild("Amount")), "x2");
    EXPECT_TRUE(box->findChild("BtnBuyStarterPack")->getComponent<Button>()->isUsable());
    EXPECT_EQ(text(box->findChild("BtnBuyStarterPack")->findChild("Text")), "BUY");
}

// Needs no menu, as the text functions are static. A price is shown one cent below its whole
// number, 4 as 3.99. The sale is the share taken off, cut to a whole percent: 3 down to 1 saves
// 66.67, shown as 66. A price of 0 has no share to work out and gives an empty sale text.
TEST(PackageSlotTest, PricesAreACentUnderAndTheSaleIsTruncated) {
    struct Case {
        int price, realPrice;
        const char* list;
        const char* real;
        const char* sale;
    };
    for (const Case& c : {Case{4, 1, "3.99$", "0.99$", "Sale off\n75%"}, Case{10, 5, "9.99$", "4.99$", "Sale off\n50%"},
                          Case{3, 1, "2.99$", "0.99$", "Sale off\n66%"}, Case{0, 0, "-0.01$", "-0.01$", ""}}) {
        SCOPED_TRACE(c.price);
        EXPECT_EQ(PackageSlot::priceText(c.price), c.list);
        EXPECT_EQ(PackageSlot::priceText(c.realPrice), c.real);
        EXPECT_EQ(PackageSlot::saleText(c.price, c.realPrice), c.sale);
    }
}

TEST_F(MainMenuControllerTest, BadgesAppearAndClearWithWhatTheyCount) {
    enterName();
    struct Case {
        const char* button;
        std::function<void()> raise;
        std::function<void()> clear;
    };
    // The actions below capture this reference and run later in the loop, so the menu must not be
    // reloaded nor the hero replaced in between.
    PlayerData& p = *hub().playerData;
    const Case cases[] = {
        {"BtnMission", [&] { hub().missionData->addDone(nullptr, "CRAFT", 1); },
         [&] { hub().missionData->reward("CRAFT"); }},
        {"BtnUpgrade", [&] { p.addGold(100000); }, [&] {
             // Adding the negative of the balance empties it, whatever the hero holds.
             p.addGold(-p.gold);
             p.addRuby(-p.ruby);
         }},
        {"BtnSkills", [&] {
             p.addGold(100000);
             p.addRuby(1000);
         },
         [&] {
             p.addGold(-p.gold);
             p.addRuby(-p.ruby);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* note = find(c.button)->findChild("RedNote");
        ASSERT_TRUE(note);
        // Clearing first gives a known start, as a new hero's own gold or rubies could already
        // light a badge. No frame is run between the action and the check: the badge has to follow
        // within the call itself.
        c.clear();
        EXPECT_FALSE(note->activeSelf());
        c.raise();
        EXPECT_TRUE(note->activeSelf());
        EXPECT_NE(text(note->findChild("Counter")), "0");
        c.clear();
        EXPECT_FALSE(note->activeSelf());
    }
}

TEST_F(MainMenuControllerTest, OffersWaitForTheScreenBeforeThemToClose) {
    enterName();
    UIController& menu = *UIController::Instance();

    // The end of the upgrade tour: the starter pack waits for the upgrade screen.
    click("BtnUpgrade");
    menu.showStarterPackAfterTut();
    // Half a second at 60 frames a second, to show that the offer waits for the screen and not for
    // a short delay.
    engine->runFrames(30);
    EXPECT_FALSE(shown("StarterPack"));
    find("ItemUpgrade")->setActive(false);
    engine->runFrames(2);
    EXPECT_TRUE(shown("StarterPack"));
    find("StarterPack")->setActive(false);

    // Panels held back by the accessories screen come 0.2 s after it closes.
    click("BtnAccessories");
    menu.showPanelsAfterAccessories({find("ThreeRuby")->ref()});
    engine->runFrames(30);
    EXPECT_FALSE(shown("ThreeRuby"));
    find("Accessories")->setActive(false);
    // At 60 frames a second 0.2 s is 12 frames: after 6 the panel must still be hidden, and after
    // 6 + 14 = 20 it must be open.
    engine->runFrames(6);
    EXPECT_FALSE(shown("ThreeRuby"));
    engine->runFrames(14);
    EXPECT_TRUE(shown("ThreeRuby"));
}

TEST_F(MainMenuControllerTest, ALevelGainedInTheMenuCountsTheSkillsItOpens) {
    enterName();
    PlayerData& p = *hub().playerData;
    // Gold and rubies are given before the first reading, so money does not hold the skills back
    // and the later change comes from the level.
    p.addGold(1000000);
    p.addRuby(100000);
    GameObject* counter = find("BtnSkills")->findChild("RedNote")->findChild("Counter");
    // Kept as a copy, because the counter's text changes while the hero gains levels.
    const std::string atLevel1 = text(counter);
    while (p.level < 5) p.addExp(p.getNextLevelExp());
    EXPECT_NE(text(counter), atLevel1) << "skills asking for levels 2 to 5 are open now";
    // The badge is compared with the skill data's own count, so it must have been refreshed by the
    // level gain without a frame or a reload.
    EXPECT_EQ(text(counter), std::to_string(hub().skillData->countCanUpgrade()));
}
