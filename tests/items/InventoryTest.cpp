/*
 * Fixes the inventory's rules for stacking, slots, keys and saving, on Inventory objects built
 * inside the tests. Incoming materials first fill a partial stack of the same code, then open
 * stacks of up to 100 while slots remain; spending starts at the last stack. Key numbers come from
 * running counters, so a test that names a key depends on how many items were made before it.
 * Picking up materials saves at once, whereas minusResourceItem leaves both saving and the removal
 * of emptied stacks to its caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// The key is written by hand with number 0, so building a stack draws nothing from the key counter
// and the next number stays predictable. Two stacks of one code share a key here, so use them only
// where no lookup by key is made.
ResourceItemInven stack(const std::string& code, int number) {
    ResourceItemInven s;
    s.code = code;
    s.key = code + "|0";
    s.number = number;
    return s;
}

std::vector<int> numbers(const std::vector<ResourceItemInven>& stacks) {
    std::vector<int> out;
    for (const auto& s : stacks) out.push_back(s.number);
    return out;
}

std::vector<int> numbers(const std::vector<AttritionItemInven>& stacks) {
    std::vector<int> out;
    for (const auto& s : stacks) out.push_back(s.number);
    return out;
}

class InventoryTest : public zbtest::EngineTest {
protected:
    std::string stored() { return prefs().getString("InventoryMain"); }
};

TEST_F(InventoryTest, FirstRunStoresTheSixWhiteItemsUnderKeysOneToSix) {
    Inventory inv;
    // The order matters: the shipped values come first and the preferences after them, and the
    // limit of 100 must survive a first run with nothing stored.
    ASSERT_TRUE(inv.loadShippedValues());
    inv.loadFromPref();

    const std::vector<std::string> expected = {"ARMOR-TARV-WHITE|1",  "RING-TARV-WHITE|2",
                                               "AMULET-TARV-WHITE|3", "SHOE-TARV-WHITE|4",
                                               "PANTS-TARV-WHITE|5",  "GLOVER-TARV-WHITE|6"};
    std::vector<std::string> keys;
    for (const auto& item : inv.mainItems) {
        keys.push_back(item.key);
        // Rebuilds the key from the item's code and the number after the bar, so a key that starts
        // with another code fails.
        EXPECT_EQ(item.code + "|" + item.key.substr(item.key.find('|') + 1), item.key);
        EXPECT_EQ(item.level, 0);
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(inv.currentOpenSlotMainItem, 19);
    EXPECT_EQ(inv.currentOpenSlotResource, 19);
    EXPECT_EQ(inv.currentOpenSlotAttrition, 19);
    EXPECT_EQ(inv.freeKey, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(inv.maxSlotMainItem, 100);  // authored, kept through the first run
    EXPECT_EQ(stored(), inv.toJson());

    // A second start reads the same items back and makes none.
    restart();
    Inventory again;
    again.loadShippedValues();
    again.loadFromPref();
    EXPECT_TRUE(again.sameValues(inv));
    // Still 6, because reading saved items back draws no new numbers; the next item made therefore
    // takes 7.
    EXPECT_EQ(prefs().getInt("MAINITEM_ID"), 6);
    EXPECT_EQ(ItemFactory::makeAMainItem("RING-TARV-GREEN").key, "RING-TARV-GREEN|7");
}

TEST_F(InventoryTest, MaterialsTopUpThePartialStackThenTakeNewStacksWhileSlotsLast) {
    struct Case {
        const char* what;
        std::vector<int> before;  // stacks of "CAT"
        // Slots open in total, including those that the existing stacks occupy.
        int openSlots;
        int incoming;
        std::vector<int> after;
    };
    // With {60} and 50 coming in, 40 fill the stack to 100 and the other 10 open a new one. With a
    // single slot and 250 coming in, the first 100 are kept and the remaining 150 are lost.
    const Case cases[] = {
        {"partial stack overflows into one new stack", {60}, 19, 50, {100, 10}},
        {"no partial stack", {}, 19, 250, {100, 100, 50}},
        {"one free slot keeps the first full stack only", {}, 1, 250, {100}},
        {"full stacks are skipped", {100, 40}, 19, 30, {100, 70}},
        {"exactly filling a stack opens none", {60}, 19, 40, {100}},
        {"no free slot still tops up", {60}, 1, 30, {90}},
        {"nothing to add", {60}, 19, 0, {60}},
        {"a negative amount takes nothing away", {60}, 19, -20, {60}},
    };
    for (const auto& c : cases) {
        Inventory inv;
        inv.currentOpenSlotResource = c.openSlots;
        for (int n : c.before) inv.resourceItems.push_back(stack("CAT", n));
        inv.pickUpAItem(ItemFactory::makeAResItem("CAT", c.incoming));
        EXPECT_EQ(numbers(inv.resourceItems), c.after) << c.what;
        // The total counts only what was kept, not material dropped for want of a slot.
        EXPECT_EQ(inv.getAllResByCode("CAT"), std::accumulate(c.after.begin(), c.after.end(), 0)) << c.what;
        EXPECT_EQ(stored(), inv.toJson()) << c.what;
    }
}

TEST_F(InventoryTest, NewStacksHaveFreshKeysAndOnlyTheSameCodeStacksTogether) {
    Inventory inv;
    inv.resourceItems.push_back(stack("DRAGON-ENERGY", 60));
    // A code inside another code is a different material: it must not top up or count that stack.
    inv.pickUpAItem(ItemFactory::makeAResItem("ENERGY", 10));
    ASSERT_EQ(inv.resourceItems.size(), 2u);
    EXPECT_EQ(inv.resourceItems[0].number, 60);
    EXPECT_EQ(inv.getAllResByCode("ENERGY"), 10);
    EXPECT_EQ(inv.getAllResByCode("DRAGON-ENERGY"), 60);
    // The incoming entry took number 1; the stack it became took 2.
    EXPECT_EQ(inv.resourceItems[1].key, "ENERGY|2");
    // The lookup must lead to the stored entry itself, not to a copy, and a longer key that begins
    // with the same text must not match.
    EXPECT_EQ(inv.getResbyKey("ENERGY|2"), &inv.resourceItems[1]);
    EXPECT_EQ(inv.getResbyKey("ENERGY|20"), nullptr);
}

TEST_F(InventoryTest, KeysStackWithoutSlotLimits) {
    Inventory inv;
    // No slot is open, yet 250 keys still become three stacks.
    inv.currentOpenSlotAttrition = 0;
    inv.pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 250));
    EXPECT_EQ(numbers(inv.attritionItems), (std::vector<int>{100, 100, 50}));
    EXPECT_EQ(inv.getAllAttrByCode("SILVER-KEY"), 250);
}

TEST_F(InventoryTest, EquipmentAndScrollsAreDroppedWhenTheirGridIsFull) {
    Inventory inv;
    // The material stack takes one of the two shared slots, so one armor and one scroll are enough
    // to fill both grids.
    inv.currentOpenSlotMainItem = 1;
    inv.currentOpenSlotResource = 2;
    inv.resourceItems.push_back(stack("CAT", 5));
    inv.pickUpAItem(ItemFactory::makeAMainItem("ARMOR-TARV-RED"));
    inv.pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-TARV-RED-SCROLL"));
    EXPECT_EQ(inv.getFreeSlotMain(), 0);
    EXPECT_EQ(inv.getFreeSlotResource(), 0);  // scrolls and material stacks share the grid

    // With nothing free, both pick-ups are dropped without an error, and neither the lists nor the
    // saved text may change.
    const std::string full = inv.toJson();
    inv.pickUpAItem(ItemFactory::makeAMainItem("RING-TARV-RED"));
    inv.pickUpAItem(ItemFactory::makeAScrollItem("RING-TARV-RED-SCROLL"));
    EXPECT_EQ(inv.toJson(), full);
    EXPECT_EQ(stored(), full);
    // isFull stays false although these two grids have no free slot, so it cannot stand in for a
    // check of one grid before a pick-up.
    EXPECT_FALSE(inv.isFull());
}

TEST_F(InventoryTest, SubtractingTakesTheLastStackFirst) {
    Inventory inv;
    inv.resourceItems = {stack("CAT", 100), stack("LONG-VU", 7), stack("CAT", 30)};
    // From the back: the 30 go down to 0, the 7 of the other code are passed over, and the
    // remaining 90 come out of the 100, which leaves 10.
    inv.minusResourceItem("CAT", 120);
    // The emptied stack stays in the list at 0 until clearResList is called, so a caller has to
    // subtract, clear and then save.
    EXPECT_EQ(numbers(inv.resourceItems), (std::vector<int>{10, 7, 0}));
    EXPECT_EQ(stored(), "");  // the caller saves
    inv.clearResList();
    EXPECT_EQ(numbers(inv.resourceItems), (std::vector<int>{10, 7}));

    inv.resourceItems = {stack("CAT", 100), stack("CAT", 20)};
    inv.minusResourceItem("CAT", 120);
    inv.clearResList();
    EXPECT_TRUE(inv.resourceItems.empty());
}

TEST_F(InventoryTest, SpentKeysLeaveNoEmptyStacksBehind) {
    Inventory inv;
    inv.attritionItems = {ItemFactory::makeAAttrItem("GOLDEN-KEY", 100),
                          ItemFactory::makeAAttrItem("GOLDEN-KEY", 5)};
    // The walk empties the last stack and stops inside the first.
    inv.minusAttrItem("GOLDEN-KEY", 10);
    // The last stack gives 5 and the first gives the other 5. Unlike minusResourceItem, this call
    // removes the emptied stack and saves by itself.
    EXPECT_EQ(numbers(inv.attritionItems), (std::vector<int>{95}));
    EXPECT_EQ(stored(), inv.toJson());

    inv.minusAttrItem("GOLDEN-KEY", 95);
    EXPECT_TRUE(inv.attritionItems.empty());
    EXPECT_EQ(stored(), inv.toJson());
}

TEST_F(InventoryTest, OpenSlotsGrowUpToTheGridSizeAndNeverShrink) {
    struct Case {
        TypeExtend type;
        int open, add, expected;
    };
    // 19 + 50 stops at the limit of 40, while 19 + 5 gives 24. A negative amount leaves the 30 as
    // it is.
    const Case cases[] = {
        {TypeExtend::MAIN, 19, 50, 40},     {TypeExtend::MATERIAL, 19, 5, 24},
        {TypeExtend::ATTRITION, 40, 1, 40}, {TypeExtend::MATERIAL, 30, -5, 30},
        {TypeExtend::MAIN, 39, 1, 40},
    };
    for (const auto& c : cases) {
        Inventory inv;
        // The attrition slots obey this limit too: they stay at 40 in the case that adds one.
        inv.maxSlotMainItem = 40;
        // Points at the counter that belongs to the case's type, so one loop can set and check any
        // of the three.
        int* open = c.type == TypeExtend::MAIN       ? &inv.currentOpenSlotMainItem
                    : c.type == TypeExtend::MATERIAL ? &inv.currentOpenSlotResource
                                                     : &inv.currentOpenSlotAttrition;
        *open = c.open;
        inv.extendSlot(c.type, c.add);
        EXPECT_EQ(*open, c.expected) << static_cast<int>(c.type) << ": " << c.open << " + " << c.add;
        EXPECT_EQ(stored(), inv.toJson());
    }
}

TEST_F(InventoryTest, FreeKeyFlagsAreSavedAndAnOldShortListGrows) {
    Inventory inv;
    // The saved list is empty, so the next call has to lengthen it with zeros before it can write
    // index 2.
    inv.overwriteFromJson(R"({"freeKey":[]})");
    EXPECT_FALSE(inv.hasFreeKey());
    inv.addFreeKey(2, 1);
    EXPECT_EQ(inv.freeKey, (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(inv.hasFreeKey());
    EXPECT_EQ(nlohmann::json::parse(stored())["freeKey"], nlohmann::json::parse("[0,0,1]"));

    inv.addFreeKey(3, 1);  // the legendary chest has no free opening
    inv.addFreeKey(-1, 1);
    EXPECT_EQ(inv.freeKey, (std::vector<int>{0, 0, 1}));
    // The second argument replaces the flag instead of being added to it, so 0 clears it.
    inv.addFreeKey(2, 0);
    EXPECT_FALSE(inv.hasFreeKey());
}

TEST_F(InventoryTest, LookupsMatchKeysAndCodesExactly) {
    Inventory inv;
    inv.initFirstTime();
    // A second white armor gives one code two entries: the key ending in 7 finds the one at index
    // 6, while the lookup by code returns the first one, at index 0.
    inv.pickUpAItem(ItemFactory::makeAMainItem("ARMOR-TARV-WHITE"));
    EXPECT_EQ(inv.getMainItemByKey("ARMOR-TARV-WHITE|1"), &inv.mainItems[0]);
    EXPECT_EQ(inv.getMainItemByKey("ARMOR-TARV-WHITE|7"), &inv.mainItems[6]);
    EXPECT_EQ(inv.getMainItemByKey("ARMOR-TARV-WHITE"), nullptr);
    EXPECT_EQ(inv.getIDMainItemByCode("GLOVER-TARV-WHITE"), 5);
    EXPECT_EQ(inv.getIDMainItemByCode("ARMOR-TARV-WHITE"), 0);
    // The beginning of a code is not a match, and -1 stands for not found.
    EXPECT_EQ(inv.getIDMainItemByCode("ARMOR"), -1);
}

}  // namespace
