/*
 * Drives the survival popup through its buttons and handlers and checks what each leaves behind:
 * description text, rubies, energy, GameConfig power-up flags, shortage message and started scene
 * load. The fixture opens a popup and message layer during set-up, and calling menu() again stands
 * for a return to the menu. Bought power-ups live in GameConfig, outside the popup, so they
 * outlast it and loops that need a clean state must reset them. The last test builds the round
 * banner on its own canvas and checks which digits it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameConfig.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "level/RoundSurvival.h"
#include "level/SurvivalPopup.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/LoadingHelper.h"
#include "ui/MessageLayer.h"
#include "scenes/LevelPopups.h"

using namespace zbtest;

namespace {

class SurvivalPopupTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // Uses the engine, so the base set-up has to come first.
        menu();
    }
    // The main menu's popup, opened, with the message layer it reports shortages through.
    void menu() {
        // The level scene is somebody else's; a stand-in lets its load start.
        engine->scenes().registerScene("GamePlay", [](zb::Scene&) {});
        auto& canvas = zb::UiBuilder::canvas("Canvas");
        // Points popup at the newly built one, so after a second menu() call buy() and every check
        // act on the new popup, not the old.
        popup = &LevelPopups::survival(canvas);
        layer = MessageLayer::build(zb::UiBuilder::canvas("Messages", MessageLayer::kSortingOrder));
        popup->gameObject().setActive(true);
        engine->step();
    }
    PlayerData& player() { return *hub->playerData; }
    std::string message() { return layer.gift->txtContent->text(); }
    zb::Button& buy(int i) { return *popup->btnBuys[static_cast<std::size_t>(i)]; }
    // Reads the flags afresh on each call, in the same order as btnBuys: attack, defense, HP, EXP.
    // i must be 0 to 3, as nothing checks it.
    static bool flag(int i) {
        const bool flags[] = {GameConfig::survivalPowerUpAttack, GameConfig::survivalPowerUpDefense,
                              GameConfig::survivalPowerUpHp, GameConfig::survivalPowerUpExp};
        return flags[i];
    }

    SurvivalPopup* popup = nullptr;
    MessageLayer layer;
};

}  // namespace

TEST_F(SurvivalPopupTest, EachPowerUpSaysWhatItGives) {
    struct Case {
        const char* cell;
        const char* text;
    };
    const Case cases[] = {{"PowerUpAttack", "+10% Attack Damage"},
                          {"PowerUpDefense", "+10% Defense Damage"},
                          {"PowerUpHealth", "+10% Health points"},
                          {"PowerUpExp", "+10% EXP points"}};
    zb::GameObject* panel = popup->gameObject().findChild("Panel");
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        zb::GameObject* cell = panel->findChild(c.cell);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->findChild("BtnInfo")->getComponent<zb::Button>()->click());
        EXPECT_EQ(popup->txtDescription->text(), c.text);
    }
    // Buttons that do not exist change nothing.
    popup->powerUpClick(4);
    popup->powerUpClick(-1);
    // Still the text of the loop's last case, so neither 4 nor -1, the indices just outside 0 to
    // 3, touched it.
    EXPECT_EQ(popup->txtDescription->text(), "+10% EXP points");
}

TEST_F(SurvivalPopupTest, APowerUpCostsSixtyRubies) {
    struct Case {
        int rubies;
        bool buys;
    };
    // The exact price, one ruby short, and more than enough, where 200 must leave 140.
    for (const Case c : {Case{60, true}, Case{59, false}, Case{200, true}}) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << c.rubies << " rubies, power-up " << i);
            // Without this reset the flags bought in earlier passes would still be set, and the
            // check that only power-up i is on would fail.
            GameConfig::restoreInitialValues();
            player().ruby = c.rubies;
            layer.gift->txtContent->setText("");
            // A purchase leaves its button off, so the 200-ruby round could not click what the
            // 60-ruby round bought unless it is switched on again.
            buy(i).interactable = true;
            ASSERT_TRUE(buy(i).click());
            EXPECT_EQ(player().ruby, c.buys ? c.rubies - 60 : c.rubies);
            EXPECT_EQ(message(), c.buys ? "" : "Not Enough Ruby!!!");
            // With 60 rubies and i = 2 the flags must read false, false, true, false; with 59 all
            // four stay false.
            for (int j = 0; j < 4; ++j) EXPECT_EQ(flag(j), c.buys && j == i) << j;
            EXPECT_EQ(buy(i).interactable, !c.buys);
        }
    }
}

TEST_F(SurvivalPopupTest, ARunCostsTwentyEnergyAndLoadsTheLevelScene) {
    struct Case {
        int energy;
        bool runs;
    };
    // The refused run goes first, because the accepted one leaves the loading canvas shown and a
    // load under way, which the checks for 19 expect to be absent.
    for (const Case c : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.energy);
        // Cleared so that a 2 afterwards can only come from this click.
        GameConfig::numModeGame = 0;
        player().energy = c.energy;
        layer.gift->txtContent->setText("");
        ASSERT_TRUE(popup->gameObject().findChild("Panel")->findChild("BtnPlay")->getComponent<zb::Button>()->click());
        engine->step();
        EXPECT_EQ(player().energy, c.runs ? 0 : c.energy);
        EXPECT_EQ(message(), c.runs ? "" : "Not Enough Energy!!!");
        EXPECT_EQ(GameConfig::numModeGame, c.runs ? 2 : 0);
        EXPECT_EQ(popup->canvasLoading->activeSelf(), c.runs);
        EXPECT_EQ(engine->scenes().isLoading(), c.runs);
        if (c.runs) {
            auto* loading = popup->canvasLoading->getComponent<LoadingHelper>();
            ASSERT_TRUE(loading && loading->sceneAO);
            EXPECT_EQ(loading->sceneAO->sceneName, "GamePlay");
        }
    }
}

TEST_F(SurvivalPopupTest, PowerUpsLastForTheAppRunAndAreNotSoldTwice) {
    // Enough for several purchases and two runs, so a shortage cannot be what stops the second
    // sale.
    player().ruby = 500;
    player().energy = 100;
    ASSERT_TRUE(buy(0).click());
    EXPECT_TRUE(GameConfig::survivalPowerUpAttack);
    popup->play();
    EXPECT_TRUE(GameConfig::survivalPowerUpAttack) << "a run does not use it up";

    // Back in the menu for a second run: a new popup, the power-up still in force and not for sale.
    popup->gameObject().setActive(false);
    menu();
    EXPECT_TRUE(GameConfig::survivalPowerUpAttack);
    EXPECT_FALSE(buy(0).interactable);
    EXPECT_TRUE(buy(1).interactable);
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses a second sale: 500 - 60 = 440, where another sale would leave 380.
    popup->buyPowerUpClick(0);
    EXPECT_EQ(player().ruby, 440);
    popup->play();
    EXPECT_TRUE(GameConfig::survivalPowerUpAttack);

    // A new start of the app forgets it.
    startGame();
    EXPECT_FALSE(GameConfig::survivalPowerUpAttack);
    menu();
    EXPECT_TRUE(buy(0).interactable);
    // The rubies spent stay spent across the new start, although the power-up they paid for is
    // gone.
    EXPECT_EQ(player().ruby, 440);
}

TEST_F(SurvivalPopupTest, RoundBannerShowsOneDigitBelowTenAndTwoFromTen) {
    RoundSurvival& banner = RoundSurvival::build(zb::UiBuilder::canvas("Hud"));
    struct Case {
        int round;
        const char* first;
        const char* second;  // null: hidden
    };
    // 10 after 9 brings the second digit back; 9 after 10 takes it away again.
    const Case cases[] = {
        {1, "digit/round/1", nullptr},   {9, "digit/round/9", nullptr},   {10, "digit/round/1", "digit/round/0"},
        {9, "digit/round/9", nullptr},   {79, "digit/round/7", "digit/round/9"}, {99, "digit/round/9", "digit/round/9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        banner.onShow(c.round);
        EXPECT_EQ(banner.num1->sprite, c.first);
        // Hiding is judged by the object's active state. The sprite is compared only when the
        // digit is visible, so a hidden digit may hold any sprite.
        EXPECT_EQ(banner.num2->gameObject().activeSelf(), c.second != nullptr);
        if (c.second) {
            EXPECT_EQ(banner.num2->sprite, c.second);
        }
    }
    // Three digits do not fit: the banner keeps what it showed.
    banner.onShow(100);
    // The loop ended on 99, so both digits must still be nines.
    EXPECT_EQ(banner.num1->sprite, "digit/round/9");
    EXPECT_EQ(banner.num2->sprite, "digit/round/9");
}
