/*
 * Walks from the hero choice into the main menu by pressing the scenes' own buttons, then compares
 * what the labels, sliders and panels show with the player data and the stored preferences. The
 * first two tests begin at the hero choice, while the others enter the menu through enterMenu;
 * after enterMenu(1) the current hero is princessDark. The hub from DataHolder links the scenes:
 * its playerData points at the chosen hero's record, which the menu reads and changes.
 */
#include <gtest/gtest.h>

#include "data/DataHolder.h"
#include "data/EnterYourName.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/SelectHero.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/anim/StateAnimator.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/MenuSceneTest.h"

using namespace zb;

namespace {

class MenuScenesTest : public zbtest::MenuSceneTest {};

}  // namespace

TEST_F(MenuScenesTest, HeroChoiceShowsOneHeroAndPointsTheHubAtIt) {
    ASSERT_NE(DataHolder::Instance(), nullptr);
    EXPECT_TRUE(find("Brakkon")->activeSelf());
    EXPECT_FALSE(find("PrincessDark")->activeSelf());
    click("BtnSelectPrincessDark");
    EXPECT_EQ(GameSave::numHero, 1);
    // Both are pointers, so this proves the hub uses the hero's own record and not a copy with
    // equal values.
    EXPECT_EQ(hub().playerData, hub().princessDark_playerData);
    EXPECT_FALSE(find("Brakkon")->activeSelf());
    EXPECT_TRUE(find("PrincessDarkButtons")->activeSelf());
    EXPECT_EQ(find("HeroAnim")->getComponent<StateAnimator>()->state(), "princessDarkSelect");
}

TEST_F(MenuScenesTest, PlayLoadsTheMenuBehindTheBar) {
    click("BtnSelectBrakkon");
    click("BtnPlay");
    engine->step();
    EXPECT_TRUE(find("Loading")->activeSelf());
    std::vector<std::string> shown;
    // The status is read before each step because the step may replace the scene. The limit of 30
    // frames turns a load that never ends into a failed check instead of a hang.
    while (engine->scenes().activeScene().name() == "SelectCharacter" && shown.size() < 30) {
        shown.push_back(text("LoadingStatus"));
        engine->step();
    }
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), "Loading 100%");
    EXPECT_EQ(DataHolder::Instance()->playerData, DataHolder::Instance()->brakkon_playerData);  // the hub survived
}

TEST_F(MenuScenesTest, MenuCountersFollowTheProfile) {
    enterMenu(1);
    EXPECT_EQ(text("Gold"), "1000");
    EXPECT_EQ(text("Ruby"), "100");
    EXPECT_EQ(text("Energy"), "100");
    EXPECT_EQ(text("Skip"), "5");
    EXPECT_EQ(text("nameinbg"), "Lv:1 ");
    EXPECT_EQ(text("hp"), std::to_string(hub().princessDark_playerData->hp));
    EXPECT_EQ(text("Exp"), "0%");
    EXPECT_TRUE(find("PrincessDark")->activeSelf());  // the menu's figure is the chosen hero
    EXPECT_FALSE(find("Brakkon")->activeSelf());

    // 1000 + 11345 = 12345 gold is shortened to 12k, while 100 - 40 = 60 rubies appear in full.
    hub().playerData->addGold(11345);
    hub().playerData->addRuby(-40);
    EXPECT_EQ(text("Gold"), "12k");
    EXPECT_EQ(text("Ruby"), "60");
    const int next = hub().playerData->getNextLevelExp();
    hub().playerData->addExp(next / 2);
    EXPECT_EQ(text("Exp"), std::to_string(hub().playerData->getExpPercent()) + "%");
    EXPECT_FLOAT_EQ(find("ExpSlider")->getComponent<Image>()->fillAmount(), hub().playerData->getExpFloat());
}

TEST_F(MenuScenesTest, NameEntryNamesOnlyTheCurrentHero) {
    enterMenu(1);
    GameObject* panel = find("EnterYourName");
    ASSERT_TRUE(panel && panel->activeSelf());
    auto* field = panel->getComponentInChildren<InputField>();
    const std::string proposal = field->text();
    // Ten characters leave five after "Guest", and none of them may be a 9.
    ASSERT_EQ(proposal.size(), 10u);
    EXPECT_EQ(proposal.substr(0, 5), "Guest");
    EXPECT_EQ(proposal.find('9'), std::string::npos);

    field->setText("Kaya");
    ASSERT_TRUE(panel->findChild("Panel")->findChild("BtnOk")->getComponent<Button>()->click());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(text("nameinbg"), "Lv:1 Kaya");
    EXPECT_EQ(hub().princessDark_playerData->name, "Kaya");
    EXPECT_EQ(hub().brakkon_playerData->name, "");

    // Left empty, the proposal is taken.
    auto& entry = *panel->getComponent<EnterYourName>();
    field->setText("");
    // The first OK already closed the panel, so the handler is called directly; it replaces
    // "Kaya".
    entry.onOK();
    EXPECT_EQ(hub().princessDark_playerData->name, entry.proposal());
}

TEST_F(MenuScenesTest, SettingsStoreTheVolumes) {
    enterMenu(0);
    click("BtnSetting");
    engine->step();
    auto* music = find("MusicSlider")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), 1.0f);  // full on a first start
    music->setValue(0.25f);
    // Looked up through its own panel, because the name entry also has a Panel with a BtnOk.
    ASSERT_TRUE(find("SettingPanel")->findChild("Panel")->findChild("BtnOk")->getComponent<Button>()->click());
    EXPECT_FLOAT_EQ(engine->prefs().getFloat("MUSIC_VOLUME"), 0.25f);
    EXPECT_FALSE(find("SettingPanel")->activeSelf());
}
