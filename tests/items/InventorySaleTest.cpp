/*
 * Sells materials, keys, equipment and scrolls through sellAItem and compares the player's gold,
 * the item lists and the saved text before and after. A sale of part of a stack is described by a
 * key, a code and a quantity, while equipment and scrolls are passed as the entry itself. An
 * accepted sale pays the definition's value and removes what was sold. A refused one throws a
 * GameError and must leave gold and items as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameError.h"
#include "items/ItemHub.h"
#include "platform/store/PrefStore.h"

namespace {

class InventorySaleTest : public itemtest::HubTest {
protected:
    std::string stored() { return prefs().getString("InventoryMain"); }
    // Equipment and scrolls are different types, so the template leaves the choice of sellAItem to
    // the argument.
    template <class Sale>
    std::string refusal(const Sale& sale) {
        try {
            inv().sellAItem(sale);
        } catch (const GameError& e) {
            return e.code();
        }
        return "sold";
    }
};

TEST_F(InventorySaleTest, APartOfAStackSellsForItsValueTimesTheQuantity) {
    // Sets the price in the test, so the sums do not depend on the shipped value: 7 x 3 = 21, then
    // 23 x 3 = 69, which makes 90 in total.
    hub->mainItemsDefine->resourceItem[6].setSellValue(3);  // CAT
    inv().pickUpAItem(ItemFactory::makeAResItem("CAT", 30));
    // Both sales use this key, since a partial sale must leave the rest of the stack under the key
    // it had.
    const std::string key = inv().resourceItems[0].key;
    const int gold = player().gold;

    inv().sellAItem(ItemFactory::makeASellRes(key, "CAT", 7));
    EXPECT_EQ(player().gold, gold + 21);
    EXPECT_EQ(inv().getAllResByCode("CAT"), 23);
    EXPECT_EQ(stored(), inv().toJson());

    inv().sellAItem(ItemFactory::makeASellRes(key, "CAT", 23));  // the rest: the stack goes
    EXPECT_EQ(player().gold, gold + 90);
    EXPECT_TRUE(inv().resourceItems.empty());
}

TEST_F(InventorySaleTest, ARefusedSalePaysNothingAndKeepsEverything) {
    inv().pickUpAItem(ItemFactory::makeAResItem("CAT", 30));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 2));
    const std::string catKey = inv().resourceItems[0].key;
    const std::string keyKey = inv().attritionItems[0].key;
    MainItemInven unknownCode = ItemFactory::makeAMainItem("ARMOR-TARV-NONE");
    // Pushed straight into the list so that the entry is owned and only its missing definition can
    // cause the refusal.
    inv().mainItems.push_back(unknownCode);
    const std::string before = inv().toJson();
    const int gold = player().gold;

    EXPECT_EQ(refusal(ItemFactory::makeASellRes("CAT|999", "CAT", 1)), "NOT_EXIST");
    EXPECT_EQ(refusal(ItemFactory::makeASellRes(catKey, "CAT", 31)), "NOT_ENOUGHT_RES");
    // With a plain multiplication, a quantity of -5 would take gold away and enlarge the stack, so
    // quantities below 1 must be refused.
    EXPECT_EQ(refusal(ItemFactory::makeASellRes(catKey, "CAT", 0)), "FAIL");
    EXPECT_EQ(refusal(ItemFactory::makeASellRes(catKey, "CAT", -5)), "FAIL");
    EXPECT_EQ(refusal(ItemFactory::makeASellAtt(keyKey, "SILVER-KEY", 3)), "NOT_ENOUGHT_RES");
    EXPECT_EQ(refusal(ItemFactory::makeASellAtt("SILVER-KEY|77", "SILVER-KEY", 1)), "NOT_EXIST");
    EXPECT_EQ(refusal(unknownCode), "NOT_EXIST");  // no definition, so no price
    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(inv().toJson(), before);
}

TEST_F(InventorySaleTest, EquipmentAndScrollsSellOnceForTheirDefinitionsValue) {
    inv().initFirstTime();
    inv().pickUpAItem(ItemFactory::makeAScrollItem("RING-TARV-BLUE-SCROLL"));
    // Copies, not references: the sales erase the list entries, and the copies are still needed
    // for the key lookup and the repeated sale.
    const MainItemInven ring = inv().mainItems[1];
    const ScrollItemInven scroll = inv().scrollItems[0];
    const int gold = player().gold;

    inv().sellAItem(ring);
    EXPECT_EQ(player().gold, gold + hub->mainItemsDefine->getMainByCode("RING-TARV-WHITE")->getSell());
    EXPECT_EQ(inv().getMainItemByKey(ring.key), nullptr);
    EXPECT_EQ(inv().mainItems.size(), 5u);
    // A second tap on the same entry must not pay again.
    EXPECT_EQ(refusal(ring), "NOT_EXIST");

    inv().sellAItem(scroll);
    EXPECT_EQ(refusal(scroll), "NOT_EXIST");
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_EQ(player().gold, gold + hub->mainItemsDefine->getMainByCode("RING-TARV-WHITE")->getSell() +
                                 hub->mainItemsDefine->getScrollByCode("RING-TARV-BLUE-SCROLL")->getSell());
    EXPECT_EQ(stored(), inv().toJson());
}

TEST_F(InventorySaleTest, SellingAStackPassedByReferenceRemovesExactlyThatStack) {
    inv().pickUpAItem(ItemFactory::makeAAttrItem("GOLDEN-KEY", 150));  // stacks 100 and 50
    const int gold = player().gold;
    // The argument refers into the list that the sale changes, so its key and amount must be read
    // before the erase. 100 prices are paid and the stack of 50 moves to the front.
    inv().sellAItem(inv().attritionItems[0]);  // the whole first stack, named by the stack itself
    EXPECT_EQ(player().gold, gold + 100 * hub->mainItemsDefine->getAttrByCode("GOLDEN-KEY")->getSell());
    ASSERT_EQ(inv().attritionItems.size(), 1u);
    EXPECT_EQ(inv().attritionItems[0].number, 50);
}

}  // namespace
