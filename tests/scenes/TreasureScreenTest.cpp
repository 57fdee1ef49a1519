// The treasure page through the main menu: free, key and ruby openings of one and of ten, the
// free-opening countdown on a pinned clock, refusals that leave keys, ruby and inventory as they
// were, and the badges that point at the chests.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/ChestCountDown.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "scenes/UpgradeMenuFixture.h"
#include "ui/TutorialManager.h"

using namespace zb;

namespace {

constexpr std::time_t kStart = 1798020000;

class TreasureScreenTest : public upgtest::MenuTest {
protected:
    void enter() {
        enterMenu();
        if (shown(root("EnterYourName"))) {
            ASSERT_TRUE(press(under(root("EnterYourName"), "BtnOk")));
            engine->step();
        }
    }
    void openTreasure() {
        ASSERT_TRUE(press(root("BtnTreasure")));
        engine->step();
        ASSERT_TRUE(shown(root("Treasure")));
    }
    GameObject* button(const std::string& name) { return under(root("Treasure"), name); }
    Inventory& inv() { return *hub().inventory; }
    void giveKeys(const char* code, int n) { inv().pickUpAItem(ItemFactory::makeAAttrItem(code, n)); }
    int materials() { return static_cast<int>(inv().resourceItems.size() + inv().scrollItems.size()); }
    // Rewards received: one a scroll, one a stack of 50 materials (stacks of a code merge).
    int rewards() {
        int units = 0;
        for (const auto& r : inv().resourceItems) units += r.number;
        return static_cast<int>(inv().scrollItems.size()) + units / ItemFactory::kRandomResStack;
    }
    std::string savedState() {
        engine->step();
        return engine->prefs().getString(hub().playerData->storageKey()) + engine->prefs().getString(inv().storageKey());
    }
    void settle() {
        for (int i = 0; i < 40; ++i) engine->step();
    }
};

TEST_F(TreasureScreenTest, AFreeSilverChestComesBackAfterItsCountdown) {
    enter();
    openTreasure();
    EXPECT_FALSE(shown(button("BtnFreeSilver")));
    EXPECT_EQ(textOf(under(under(root("Treasure"), "ChestSilver"), "Countdown")), "Free after: 10:00");
    ASSERT_TRUE(press(under(root("Treasure"), "BtnClose")));
    engine->step();

    engine->clock().pin(kStart + 601);  // the countdown began when the page first opened
    openTreasure();
    ASSERT_TRUE(shown(button("BtnFreeSilver")));
    EXPECT_FALSE(shown(button("BtnRubyX1Silver")));
    EXPECT_TRUE(shown(under(root("BtnTreasure"), "RedNote"))) << "the badge says a free chest waits";
    const int ruby = hub().playerData->ruby;
    const int before = materials();
    ASSERT_TRUE(press(button("BtnFreeSilver")));
    settle();
    EXPECT_EQ(materials(), before + 1);
    EXPECT_EQ(hub().playerData->ruby, ruby);
    EXPECT_TRUE(shown(root("RevealOne")));
    EXPECT_TRUE(shown(under(root("RevealOne"), "Reward")));
    EXPECT_FALSE(shown(button("BtnFreeSilver")));
    EXPECT_EQ(inv().freeKey[0], 0);
    EXPECT_FALSE(shown(under(root("BtnTreasure"), "RedNote")));
}

TEST_F(TreasureScreenTest, TenChestsOpenWithTenKeysOrFor270Ruby) {
    enter();
    hub().playerData->addRuby(270 - hub().playerData->ruby);
    openTreasure();
    ASSERT_TRUE(shown(button("BtnRubyX10Silver")));
    int before = rewards();
    ASSERT_TRUE(press(button("BtnRubyX10Silver")));
    settle();
    EXPECT_EQ(hub().playerData->ruby, 0);
    EXPECT_EQ(rewards(), before + 10);
    EXPECT_TRUE(shown(under(root("RevealTen"), "Reward10")));
    ASSERT_TRUE(press(under(root("RevealTen"), "BtnCloseRevealTen")));
    ASSERT_TRUE(press(under(root("Treasure"), "BtnClose")));
    engine->step();

    giveKeys("SILVER-KEY", 35);
    giveKeys("GOLDEN-KEY", 3);
    openTreasure();
    EXPECT_TRUE(shown(button("BtnKeyX10Silver")));
    EXPECT_FALSE(shown(button("BtnRubyX10Silver")));
    before = rewards();
    ASSERT_TRUE(press(button("BtnKeyX10Silver")));
    settle();
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 25);
    EXPECT_EQ(rewards(), before + 10);
    ASSERT_TRUE(press(under(root("RevealTen"), "BtnCloseRevealTen")));

    // Ten golden chests for ruby keep the three golden keys held (room made for ten more).
    inv().currentOpenSlotResource = materials() + 10;
    hub().playerData->addRuby(540);
    ASSERT_TRUE(press(button("BtnRubyX10Golden")));
    settle();
    EXPECT_EQ(hub().playerData->ruby, 0);
    EXPECT_EQ(inv().getAllAttrByCode("GOLDEN-KEY"), 3);
    EXPECT_EQ(rewards(), before + 20);
}

TEST_F(TreasureScreenTest, RefusalsLeaveKeysRubyAndInventoryAsTheyWere) {
    enter();
    openTreasure();
    // Too few rubies (100 held, 120 asked).
    std::string before = savedState();
    ASSERT_TRUE(press(button("BtnRubyX1Legendary")));
    settle();
    EXPECT_EQ(savedState(), before);
    EXPECT_FALSE(shown(root("RevealOne")));

    // Nine diamond keys offer only the ruby ten; a full material bag refuses before spending.
    giveKeys("DIAMOND-KEY", 9);
    giveKeys("SILVER-KEY", 1);
    ASSERT_TRUE(press(under(root("Treasure"), "BtnClose")));
    engine->step();
    openTreasure();
    EXPECT_FALSE(shown(button("BtnKeyX10Diamond")));
    EXPECT_TRUE(shown(button("BtnRubyX10Diamond")));
    inv().currentOpenSlotResource = materials();
    before = savedState();
    ASSERT_TRUE(press(button("BtnKeyX1Silver")));
    settle();
    EXPECT_EQ(savedState(), before);
    EXPECT_TRUE(shown(root("OutOfSlotItem")));
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 1);

    // With room again, but a menu tour running: the single key stays unspent until the tour ends.
    inv().currentOpenSlotResource = materials() + 5;
    TutorialManager::isTutorialing = true;
    before = savedState();
    ASSERT_TRUE(press(button("BtnKeyX1Silver")));
    settle();
    EXPECT_EQ(savedState(), before);
    EXPECT_FALSE(shown(root("RevealOne")));
    TutorialManager::isTutorialing = false;
    ASSERT_TRUE(press(button("BtnKeyX1Silver")));
    EXPECT_TRUE(shown(root("RevealOne")));
    EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY"), 0);
}

TEST_F(TreasureScreenTest, AnUnreadableCountdownStartCountsAsAbsent) {
    engine->prefs().setString(ChestCountDown::countdownKey(0), "not a date");
    enter();
    const std::size_t lines = engine->log().lines().size();
    openTreasure();
    EXPECT_EQ(textOf(under(under(root("Treasure"), "ChestSilver"), "Countdown")), "Free after: 10:00");
    EXPECT_GT(engine->log().lines().size(), lines);
    EXPECT_NE(engine->prefs().getString(ChestCountDown::countdownKey(0)), "not a date");
}

}  // namespace
