/*
 * Drives the item upgrade screen through the real menu and checks what a press changes. A press on
 * a row's button is followed from the row's texts and effects to the stored player, inventory,
 * mission and achievement records, which are parsed afresh at each read. Prices and chances come
 * from live game data, so tests that need a certain outcome change that data or seed the roll
 * first. The last test stays on the main menu and follows the badge on the upgrade button as
 * wallet and levels change.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"
#include "economy/AchievementData.h"
#include "economy/MissionData.h"
#include "items/ItemEnums.h"
#include "items/MainItemInven.h"
#include "items/NItemDefine.h"
#include "items/SubItemInUpgrade.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/ui/Image.h"
#include "scenes/UpgradeMenuFixture.h"
#include "ui/GiftPopup.h"

using namespace zb;

namespace {

// The codes that must stay at zero when a ring is upgraded.
const char* const kProgressCodes[] = {"UP-ARMOR", "UP-SHOE", "UP-GLOVER", "UP-PANTS"};

class UpgradeScreenTest : public upgtest::MenuTest {
protected:
    // Leaves the screen open on its first tab with hero 0. A failed ASSERT in here ends only this
    // helper, not the test that called it.
    void openUpgrades() {
        enterMenu(0);
        ASSERT_TRUE(press(root("BtnUpgrade")));
        engine->step();
        ASSERT_TRUE(shown(root("ItemUpgrade")));
    }
    GameObject* row(const std::string& name) { return under(root("ItemUpgrade"), name); }
    GameObject* part(const std::string& rowName, const std::string& name) { return under(row(rowName), name); }
    std::string rowText(const std::string& rowName, const std::string& name) { return textOf(part(rowName, name)); }
    // Dereferences without a check, so the slot must hold an item.
    MainItemInven& equipped(MainItemType kind) { return *hub().playerData->getItemByType(static_cast<int>(kind)); }
    // Stored progress of a code in today's missions and in the achievements.
    std::pair<int, int> progress(const std::string& code) {
        // -1 means the code is not listed. An expected pair of (0, 0) therefore also proves that
        // both lists contain the code.
        int mission = -1, achievement = -1;
        const nlohmann::json missions = stored(hub().missionData->storageKey());
        const nlohmann::json achievements = stored(hub().achievementData->storageKey());
        for (const auto& m : missions["missions"])
            if (m["code"] == code) mission = m["done"];
        for (const auto& a : achievements["achievements"])
            if (a["code"] == code) achievement = a["done"];
        return {mission, achievement};
    }
    // Gives -1 when the current backend is not the silent one, so expecting 0 plays also fails if
    // nothing is being counted.
    int played(const std::string& clip) {
        auto* silent = dynamic_cast<SilentAudioBackend*>(&AudioBackend::current());
        return silent ? silent->playCount(clip) : -1;
    }
    // The condition is never true, so the run goes on to its limit: 1.5 seconds gives 1.5 * 60 + 1
    // = 91.
    void waitSeconds(float s) { engine->runUntil([] { return false; }, static_cast<int>(s * 60.0f) + 1); }
};

TEST_F(UpgradeScreenTest, ARowShowsTheEquippedItemItsNextStepAndARubyButtonOnly) {
    openUpgrades();
    EXPECT_EQ(rowText("Armor", "Kind"), "Armor");
    EXPECT_EQ(rowText("Armor", "Name"), "Worn Breastplate (Common)");
    EXPECT_EQ(rowText("Armor", "Level"), "+0");
    EXPECT_EQ(rowText("Armor", "OldStat"), "Hp+120");
    EXPECT_EQ(rowText("Armor", "NewStat"), "Hp+132");
    EXPECT_EQ(rowText("Armor", "Chance"), "Success chance: 100%");
    EXPECT_EQ(textOf(under(part("Armor", "BtnRuby"), "Text")), "1");
    EXPECT_EQ(part("Armor", "Avatar")->getComponent<Image>()->sprite, "item/ARMOR/WHITE");
    EXPECT_FALSE(shown(part("Armor", "BtnGold")));  // upgrades are sold for ruby here
    EXPECT_TRUE(part("Armor", "BtnRuby")->getComponent<Button>()->isUsable());
    EXPECT_FALSE(shown(part("Armor", "Mark")));
    EXPECT_FALSE(shown(row("Ring")));  // on the second tab
    ASSERT_TRUE(press(root("BtnTabJewelry")));
    EXPECT_TRUE(shown(row("Ring")));
    EXPECT_FALSE(shown(row("Armor")));

    // An empty slot offers nothing; the row redraws when its tab comes back.
    ASSERT_TRUE(press(root("BtnTabGear")));
    // Done while the jewelry tab is hidden, so the next tab press has to bring the row up to date.
    hub().playerData->UnEquippItem(static_cast<int>(MainItemType::AMULET));
    ASSERT_TRUE(press(root("BtnTabJewelry")));
    EXPECT_FALSE(shown(part("Amulet", "BtnRuby")));
    EXPECT_FALSE(shown(part("Amulet", "Kind")));
    // The buttons are hidden, but their texts can still be read and must not keep an old price.
    EXPECT_EQ(textOf(under(part("Amulet", "BtnRuby"), "Text")), "---");
    EXPECT_EQ(textOf(under(part("Amulet", "BtnGold"), "Text")), "---");
}

TEST_F(UpgradeScreenTest, AnArmourUpgradeRaisesTheStoredStatsAndReportsToMissionsAndAchievements) {
    openUpgrades();
    const MainItemInven& armor = equipped(MainItemType::ARMOR);
    const auto before = storedPlayer();
    const int rubyBefore = before["ruby"];
    // Taken before the press, so that every save the purchase causes falls into the difference
    // checked below.
    const long long commits = engine->prefs().commits();

    ASSERT_TRUE(press(part("Armor", "BtnRuby")));
    EXPECT_TRUE(shown(part("Armor", "SuccessEffect")));
    EXPECT_FALSE(shown(part("Armor", "FailEffect")));
    EXPECT_EQ(rowText("Armor", "Level"), "+1");
    EXPECT_EQ(rowText("Armor", "OldStat"), "Hp+132");
    EXPECT_TRUE(shown(under(part("Armor", "Pip0"), "Mark")));
    EXPECT_FALSE(shown(under(part("Armor", "Pip1"), "Mark")));
    EXPECT_EQ(played("PayRuby"), 1);

    // No engine step has run since the press, so the stored record must be up to date as soon as
    // the click returns.
    const auto after = storedPlayer();
    EXPECT_EQ(after["ruby"], rubyBefore - 1);
    EXPECT_EQ(after["hp"].get<int>(), before["hp"].get<int>() + 12);  // +12 HP per armour level
    EXPECT_EQ(after["def"].get<int>(), before["def"].get<int>() + 1);
    EXPECT_EQ(after["atk"], before["atk"]);
    EXPECT_EQ(storedMainItem(armor.key)["level"], 1);
    // One upgrade counts once in the mission and once in the achievement, and only under the code
    // of its own kind.
    EXPECT_EQ(progress("UP-ARMOR"), std::make_pair(1, 1));
    EXPECT_EQ(progress("UP-SHOE"), std::make_pair(0, 0));
    engine->step();
    EXPECT_EQ(engine->prefs().commits(), commits + 1) << "the purchase's saves are written together";
    EXPECT_EQ(textOf(root("hp")), std::to_string(after["hp"].get<int>()));  // the hero card follows

    waitSeconds(1.5f);
    EXPECT_FALSE(shown(part("Armor", "SuccessEffect")));
}

TEST_F(UpgradeScreenTest, ARingUpgradeRaisesItsStatsButReportsNoProgress) {
    openUpgrades();
    ASSERT_TRUE(press(root("BtnTabJewelry")));
    const MainItemInven& ring = equipped(MainItemType::RING);
    const int atkBefore = storedPlayer()["atk"];

    ASSERT_TRUE(press(part("Ring", "BtnRuby")));
    EXPECT_EQ(rowText("Ring", "Level"), "+1");
    EXPECT_EQ(storedMainItem(ring.key)["level"], 1);
    EXPECT_EQ(storedPlayer()["atk"].get<int>(), atkBefore + 1);
    for (const char* code : kProgressCodes) EXPECT_EQ(progress(code), std::make_pair(0, 0)) << code;
}

TEST_F(UpgradeScreenTest, AnItemAtLevelTenOffersNothingAndPaysNothing) {
    enterMenu(0);
    MainItemInven& armor = equipped(MainItemType::ARMOR);
    // Set before the screen opens, so the row is first drawn at the top level. The save brings the
    // stored inventory into line.
    armor.level = MainItemInven::kMaxLevel;
    hub().inventory->save();
    // With plenty of both currencies, a refusal can only come from the level.
    hub().playerData->addRuby(10000);
    hub().playerData->addGold(100000);
    ASSERT_TRUE(press(root("BtnUpgrade")));
    engine->step();
    const auto before = storedPlayer();

    EXPECT_EQ(rowText("Armor", "Level"), "+10");
    EXPECT_FALSE(shown(part("Armor", "BtnRuby")));
    EXPECT_FALSE(shown(part("Armor", "BtnGold")));
    EXPECT_FALSE(shown(part("Armor", "NewStat")));
    EXPECT_TRUE(shown(under(part("Armor", "Pip9"), "Mark")));
    EXPECT_FALSE(press(part("Armor", "BtnRuby")));
    // Called directly, as any other screen might.
    armor.upgradeRuby();
    // These calls bypass the hidden buttons, so the item itself has to refuse at the top level.
    armor.upgradeGold();
    EXPECT_EQ(armor.level, 10);
    EXPECT_EQ(storedPlayer()["ruby"], before["ruby"]);
    EXPECT_EQ(storedPlayer()["gold"], before["gold"]);
    EXPECT_EQ(progress("UP-ARMOR"), std::make_pair(0, 0));
}

TEST_F(UpgradeScreenTest, ALostRollKeepsThePriceAndTheLevelThenAnEmptyWalletSaysSo) {
    openUpgrades();
    const MainItemInven& armor = equipped(MainItemType::ARMOR);
    // Changed after the row was drawn, so setUI has to run before the new chance shows.
    hub().nItemDefine->costToUpgrade[0].percent[0] = 40;
    row("Armor")->getComponent<SubItemInUpgrade>()->setUI();
    EXPECT_EQ(rowText("Armor", "Chance"), "Success chance: 41%");
    const auto before = storedPlayer();

    // Draws run from 0 to 100. With 40 in the table, 0 to 40 are 41 values, matching the 41%
    // shown, and 41 is the first draw above them, so it loses. Seed right before the press, since
    // any other draw in between would use up the chosen one.
    seedNextRoll(41);
    ASSERT_TRUE(press(part("Armor", "BtnRuby")));
    EXPECT_TRUE(shown(part("Armor", "FailEffect")));
    EXPECT_FALSE(shown(part("Armor", "SuccessEffect")));
    EXPECT_EQ(rowText("Armor", "Level"), "+0");
    EXPECT_EQ(storedPlayer()["ruby"].get<int>(), before["ruby"].get<int>() - 1);
    EXPECT_EQ(storedPlayer()["hp"], before["hp"]);
    EXPECT_EQ(storedMainItem(armor.key)["level"], 0);
    EXPECT_EQ(progress("UP-ARMOR"), std::make_pair(0, 0));
    // The ruby is spent, yet the pay sound stays silent on a lost roll.
    EXPECT_EQ(played("PayRuby"), 0);

    // The row is not redrawn after a loss, so it still offers the step once the rubies are gone: the
    // press says why nothing happens and pays nothing.
    hub().playerData->addRuby(-hub().playerData->ruby);
    ASSERT_TRUE(press(part("Armor", "BtnRuby")));
    ASSERT_NE(GiftPopup::ins.get(), nullptr);
    EXPECT_EQ(GiftPopup::ins->txtContent->text(), "Not Enough Ruby!!!");
    EXPECT_EQ(storedPlayer()["ruby"], 0);
    EXPECT_EQ(storedMainItem(armor.key)["level"], 0);
    // The refused press itself greys the button; no setUI call comes between.
    EXPECT_FALSE(part("Armor", "BtnRuby")->getComponent<Button>()->interactable);
    EXPECT_FLOAT_EQ(part("Armor", "BtnRuby")->getComponent<Image>()->color.a, SubItemInUpgrade::kDimmedAlpha);
    // The greyed button says what is missing beside it, and nothing once the wallet can pay again.
    const int price = armor.getRubyCostUpgadeNextLevel();
    // The wallet is at 0, so the amount missing is the whole price.
    EXPECT_EQ(rowText("Armor", "Reason"), "Need " + std::to_string(price) + " more ruby");
    hub().playerData->addRuby(price);
    row("Armor")->getComponent<SubItemInUpgrade>()->setUI();
    EXPECT_EQ(rowText("Armor", "Reason"), "");
}

TEST_F(UpgradeScreenTest, TheBadgeCountsArmourPiecesTheWalletCanUpgrade) {
    enterMenu(0);
    GameObject* note = under(root("BtnUpgrade"), "RedNote");
    // A fresh hero can pay the first step of all four white pieces (rings and amulets never count).
    EXPECT_TRUE(shown(note));
    EXPECT_EQ(textOf(under(note, "Counter")), "4");

    // No step or redraw follows these wallet changes, so the badge has to react to each one at
    // once.
    hub().playerData->addGold(-hub().playerData->gold);
    EXPECT_TRUE(shown(note));  // rubies still pay
    hub().playerData->addRuby(-hub().playerData->ruby);
    EXPECT_FALSE(shown(note));

    hub().playerData->addRuby(1);
    // Each piece is measured against the whole wallet on its own. One ruby counts all four,
    // although it could pay for only one of them.
    EXPECT_EQ(textOf(under(note, "Counter")), "4");
    // A piece taken to the top drops out as soon as it gets there.
    hub().playerData->addRuby(100);
    MainItemInven& shoe = equipped(MainItemType::SHOE);
    shoe.level = 9;
    // 0 is the lowest possible draw, which makes the step from 9 to 10 succeed.
    seedNextRoll(0);
    shoe.upgradeRuby();
    EXPECT_EQ(shoe.level, 10);
    EXPECT_EQ(textOf(under(note, "Counter")), "3");
}

}  // namespace
