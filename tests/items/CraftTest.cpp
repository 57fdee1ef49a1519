/*
 * Runs scroll crafting against a real inventory and its saved text. A recipe is put into the
 * inventory, craft is called, and the lists, the new item's key and the stored string are
 * compared. A refused craft throws a GameError, whose code is turned into plain text for the
 * comparison. The refusal cases share one inventory, so it is reset before each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/GameError.h"
#include "items/CrafItem.h"
#include "items/ItemHub.h"
#include "items/ScrollItemInven.h"
#include "platform/store/PrefStore.h"

namespace {

class CraftTest : public itemtest::HubTest {
protected:
    // The green breastplate's recipe: 40 rough cloth and 20 beast hide.
    ScrollItemInven giveGreenRecipe(int cloth, int hide) {
        // The copy handed back outlives the inventory entry, so a test can try the same scroll
        // again after it was used.
        const ScrollItemInven scroll = ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL");
        inv().pickUpAItem(scroll);
        inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", cloth));
        inv().pickUpAItem(ItemFactory::makeAResItem("DA-THU", hide));
        return scroll;
    }
    std::string stored() { return prefs().getString(inv().storageKey()); }
    std::string refusal(const ScrollItemInven& scroll) {
        try {
            scroll.craft();
        } catch (const GameError& e) {
            return e.code();
        }
        return "";
    }
};

}  // namespace

TEST_F(CraftTest, RequirementTextTurnsGreenExactlyWhenEnoughIsOwned) {
    struct Case {
        int owned, needed;
        const char* text;
    };
    const Case cases[] = {{0, 40, "<color=red>0</color>/40"},
                          {119, 120, "<color=red>119</color>/120"},
                          {120, 120, "<color=#28FF00FF>120</color>/120"},
                          {130, 120, "<color=#28FF00FF>130</color>/120"}};
    // 119 of 120 is still red and 120 of 120 is green, so the switch lies at owned >= needed.
    for (const auto& c : cases) EXPECT_EQ(CrafItem::SlotRequire::numberText(c.owned, c.needed), c.text);
}

TEST_F(CraftTest, ExactMaterialsAreUsedUpAndTheProductTakesANewKey) {
    const ScrollItemInven scroll = giveGreenRecipe(40, 20);
    // Counted while the scroll and the two material stacks hold a slot each, so the craft must
    // give back exactly three.
    const int freeMaterialSlots = inv().getFreeSlotResource();
    // The entry inside the list itself, which the craft removes while it runs.
    inv().scrollItems.front().craft();
    EXPECT_TRUE(inv().resourceItems.empty());
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_EQ(inv().getFreeSlotResource(), freeMaterialSlots + 3);
    ASSERT_EQ(inv().mainItems.size(), 1u);
    EXPECT_EQ(inv().mainItems[0].code, "ARMOR-TARV-GREEN");
    // MAINITEM_ID holds the last number given out, so reading it after the craft gives the suffix
    // of the newest key.
    EXPECT_EQ(inv().mainItems[0].key, "ARMOR-TARV-GREEN|" + std::to_string(prefs().getInt("MAINITEM_ID")));
    EXPECT_EQ(stored(), inv().toJson());  // saved, and with no emptied stack kept in the save
    EXPECT_EQ(refusal(scroll), "NOT_EXIST");  // a used scroll cannot craft again
}

TEST_F(CraftTest, RefusalsLeaveTheInventoryAsItWas) {
    struct Case {
        const char* what;
        std::function<ScrollItemInven()> setUp;
        const char* code;
    };
    const Case cases[] = {
        {"one material short", [&] { return giveGreenRecipe(40, 19); }, "NOT_ENOUGHT_RES"},
        {"a scroll that is not owned",
         [&] {
             giveGreenRecipe(40, 20);
             return ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL");
         },
         "NOT_EXIST"},
        {"no free item slot: the product would be lost",
         [&] {
             const ScrollItemInven scroll = giveGreenRecipe(40, 20);
             while (inv().getFreeSlotMain() > 0) inv().pickUpAItem(ItemFactory::makeAMainItem("RING-TARV-WHITE"));
             return scroll;
         },
         "FAIL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the 19 hide left by the refused first case would still be there for the
        // second.
        inv().initFirstTime();
        const ScrollItemInven scroll = c.setUp();
        // Both snapshots are taken after the set-up, which changes the inventory itself, so only
        // the craft lies between them and the checks.
        const std::string before = inv().toJson();
        const std::string savedBefore = stored();
        EXPECT_EQ(refusal(scroll), c.code);
        EXPECT_EQ(inv().toJson(), before);
        EXPECT_EQ(stored(), savedBefore);
    }
}
