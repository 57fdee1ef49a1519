/*
 * Drives the inventory and hero screens through their buttons and compares three things: what the
 * cells and pop-ups show, what the live inventory and hero hold, and what was saved. Items are put
 * straight into the inventory and the open views are then refreshed, while selling and equipping
 * go through the pop-ups as a player would do it. The cells are filled from the lists in order, so
 * the cell numbers in the cases rest on what the hero starts with and on the order of the
 * pick-ups.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/AttritionItemSlot.h"
#include "items/EquipmentSlot.h"
#include "items/EquippedMainItemSlot.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/ResourceItemSlot.h"
#include "items/StackInfoPop.h"
#include "items/UpgradeNotifier.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/MenuSceneTest.h"

using namespace zb;
using nlohmann::json;

namespace {

// The main menu, entered as a player does with the first hero, and the inventory and hero screens
// driven through their buttons.
class InventoryScreenTest : public zbtest::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        enterMenu();
        // The name entry asks first; this hero has a name already for these cases.
        hub().playerData->setName("Tester");
        if (GameObject* ask = root("EnterYourName")) ask->setActive(false);
    }

    Inventory& inv() { return *hub().inventory; }
    PlayerData& hero() { return *hub().playerData; }

    GameObject* root(const std::string& name) { return find(name); }
    static GameObject* descendant(GameObject& from, const std::string& name) { return MenuSceneTest::under(&from, name); }
    using MenuSceneTest::under;
    GameObject& under(const std::string& rootName, const std::string& name) {
        GameObject* r = root(rootName);
        GameObject* d = r ? descendant(*r, name) : nullptr;
        // A wrong name throws with both names in the message, so the test fails with a readable
        // reason and not on a null pointer.
        if (!d) throw std::runtime_error(rootName + " has no " + name);
        return *d;
    }
    static std::string textOf(GameObject& o) { return o.getComponent<Text>()->text(); }
    std::string text(const std::string& rootName, const std::string& name) { return textOf(under(rootName, name)); }
    static void press(GameObject* o) {
        ASSERT_NE(o, nullptr);
        // click() must report success, so pressing a button that refuses the click is a failure.
        // To check that something cannot be pressed, look at the button's state instead.
        ASSERT_TRUE(o->getComponent<Button>()->click()) << o->name;
    }
    void press(const std::string& rootName, const std::string& name) { press(&under(rootName, name)); }

    void openInventory(const char* tab) {
        press(root("BtnInventory"));
        press("Inventory", tab);
        engine->step();
    }
    // Cell i of a grid: the "Content" of the named page.
    template <class Slot>
    Slot& cell(const std::string& rootName, const std::string& page, int i) {
        // The same cell names occur in several grids, so the page is searched first and the cell
        // is taken only from the children of its Content. Cells count from 0.
        GameObject& content = *descendant(under(rootName, page), "Content");
        GameObject* c = content.findChild("Slot" + std::to_string(i));
        if (!c) throw std::runtime_error(page + " has no cell " + std::to_string(i));
        return *c->getComponent<Slot>();
    }
    ResourceItemSlot& material(int i) { return cell<ResourceItemSlot>("Inventory", "MaterialPage", i); }
    static std::string number(InventorySlot& s) {
        // A hidden label gives an empty text even if it still holds an old number, because the
        // player sees no number then.
        const Text* t = s.numberTxt.get();
        return t && t->gameObject().activeSelf() ? t->text() : "";
    }
    bool shown(const std::string& name) { return root(name) && root(name)->activeInHierarchy(); }

    // Parses the saved text anew at each call, so a change that was made in memory but not saved
    // is noticed.
    json stored(const std::string& key) { return json::parse(prefs().getString(key)); }
    json storedInventory() { return stored("InventoryMain"); }
    json storedHero() { return stored("PlayerDataBrakkon"); }

    // What a grant does: add through the inventory, then tell the open views.
    template <class Entry>
    void pickUp(const Entry& e) {
        // The order matters: the refresh draws what the inventory holds at that moment, so it has
        // to come after the item is in.
        inv().pickUpAItem(e);
        InventoryManager::refresh();
    }
};

// These add nothing to the fixture; they only give their tests a suite name of their own.
class EquipScreenTest : public InventoryScreenTest {};
class ItemInfoPopTest : public InventoryScreenTest {};

}  // namespace

// Follows how amounts are split into cells. 60 and 50 join to 110, shown as 100 and 10, and 250 of
// another material becomes 100, 100 and 50, which makes five used cells.
TEST_F(InventoryScreenTest, PickedUpMaterialsShowAsStacksOfAHundredAfterTheScrolls) {
    openInventory("TabMaterials");
    EXPECT_TRUE(shown("MaterialPage"));
    EXPECT_FALSE(shown("EquipmentPage"));
    EXPECT_EQ(material(0).state(), InventorySlot::State::Empty);
    // Cells 0 to 18 are open, so 19 is the first locked one.
    EXPECT_EQ(material(19).state(), InventorySlot::State::Locked);  // 19 open cells of 40
    EXPECT_TRUE(material(19).lockMark->activeSelf());

    pickUp(ItemFactory::makeAResItem("VAI-THO", 60));
    pickUp(ItemFactory::makeAResItem("VAI-THO", 50));
    EXPECT_EQ(number(material(0)), "100");
    EXPECT_EQ(number(material(1)), "10");
    pickUp(ItemFactory::makeAResItem("DA-THU", 250));
    EXPECT_EQ(number(material(2)), "100");
    EXPECT_EQ(number(material(3)), "100");
    EXPECT_EQ(number(material(4)), "50");
    EXPECT_EQ(material(5).state(), InventorySlot::State::Empty);
    EXPECT_EQ(textOf(*descendant(under("Inventory", "MaterialPage"), "Capacity")), "5/19");

    // A scroll takes the first cell: it shows what it crafts and no number.
    pickUp(ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL"));
    // The scroll moves every material one cell on: the stack of 50 that was in cell 4 is now in
    // cell 5.
    ResourceItemSlot& scroll = material(0);
    EXPECT_TRUE(scroll.holdsScroll());
    EXPECT_EQ(scroll.icon->sprite, "scroll/GREEN");
    EXPECT_EQ(scroll.productIcon->sprite, "item/ARMOR/GREEN");
    EXPECT_EQ(number(scroll), "");
    EXPECT_EQ(number(material(1)), "100");
    EXPECT_EQ(material(1).icon->sprite, "mat/VAI-THO");
    EXPECT_EQ(material(1).rarityTxt->text(), "Common");
    EXPECT_EQ(number(material(5)), "50");

    const json saved = storedInventory()["resourceItems"];
    // Still five entries in the old order: scrolls are saved in a list of their own, and only the
    // view puts them in front.
    ASSERT_EQ(saved.size(), 5u);
    const int numbers[] = {100, 10, 100, 100, 50};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(saved[static_cast<std::size_t>(i)]["number"], numbers[i]) << i;
}

// Fills the bag up to its last free cell and then offers more than fits, first as a material and
// then as a scroll.
TEST_F(InventoryScreenTest, WithOneFreeCellOnlyTheFirstStackFitsAndAScrollNeedsACell) {
    pickUp(ItemFactory::makeAResItem("VAI-THO", 1800));  // 18 full stacks of the 19 cells
    ASSERT_EQ(inv().getFreeSlotResource(), 1);
    openInventory("TabMaterials");

    pickUp(ItemFactory::makeAResItem("DA-THU", 250));
    // Of the 250 offered, 100 go into the last cell and the other 150 are not kept. A grant larger
    // than the room is taken in part, not refused as a whole.
    EXPECT_EQ(inv().getAllResByCode("DA-THU"), 100);
    EXPECT_EQ(material(18).icon->sprite, "mat/DA-THU");
    EXPECT_EQ(number(material(18)), "100");
    EXPECT_EQ(material(19).state(), InventorySlot::State::Locked);
    EXPECT_EQ(textOf(*descendant(under("Inventory", "MaterialPage"), "Capacity")), "19/19");

    const std::string before = prefs().getString("InventoryMain");
    pickUp(ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL"));
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_FALSE(material(0).holdsScroll());
    // A scroll that finds no cell leaves the saved inventory exactly as it was, character for
    // character.
    EXPECT_EQ(prefs().getString("InventoryMain"), before);
}

// The sale takes two pop-ups: the first sets the quantity, and the second confirms it and does the
// selling.
TEST_F(InventoryScreenTest, SellingPartOfAStackThroughThePopUpPaysAndShrinksTheStack) {
    pickUp(ItemFactory::makeAResItem("VAI-THO", 100));  // sells for 2 apiece
    openInventory("TabMaterials");
    const int gold = hero().gold;

    press(&material(0).gameObject());
    ASSERT_TRUE(shown("ResItemInfoPop"));
    EXPECT_EQ(text("ResItemInfoPop", "Name"), "Rough Cloth");
    EXPECT_EQ(text("ResItemInfoPop", "Rarity"), "Common");
    EXPECT_EQ(text("ResItemInfoPop", "QuantityText"), "1/100");
    EXPECT_EQ(text("ResItemInfoPop", "Price"), "Sell for :2");
    auto& slider = *under("ResItemInfoPop", "Quantity").getComponent<Slider>();
    // The quantity starts at 1. The slider sets it to 6 and the plus button makes it 7, so both
    // controls must work on the same value; at 2 gold apiece the price is 14.
    slider.setValue(6.0f);
    press("ResItemInfoPop", "BtnPlus");
    EXPECT_EQ(text("ResItemInfoPop", "QuantityText"), "7/100");
    EXPECT_EQ(text("ResItemInfoPop", "Price"), "Sell for :14");

    press("ResItemInfoPop", "BtnSell");
    EXPECT_FALSE(shown("ResItemInfoPop"));
    ASSERT_TRUE(shown("SellPop"));
    EXPECT_EQ(text("SellPop", "Content"), "Sell 7 Rough Cloth for 14 gold?");
    EXPECT_EQ(inv().getAllResByCode("VAI-THO"), 100);  // nothing is sold before the confirmation

    press("SellPop", "BtnSell");
    EXPECT_FALSE(shown("SellPop"));
    EXPECT_EQ(hero().gold, gold + 14);
    EXPECT_EQ(number(material(0)), "93");
    EXPECT_EQ(storedInventory()["resourceItems"][0]["number"], 93);
    EXPECT_EQ(storedHero()["gold"], gold + 14);
    // The gold text on the home screen is read only after a step, while the wallet and the saved
    // data are checked right after the click.
    engine->step();
    EXPECT_EQ(textOf(*root("Gold")), hero().getGoldString());
}

// Selling one of two stacks completely has to remove its entry, so that no stack of zero stays
// behind in the grid or in the saved list.
TEST_F(InventoryScreenTest, SellingAWholeKeyStackEmptiesItsCellAndACancelSellsNothing) {
    pickUp(ItemFactory::makeAAttrItem("SILVER-KEY", 3));  // 50 apiece
    pickUp(ItemFactory::makeAAttrItem("GOLDEN-KEY", 1));
    openInventory("TabKeys");
    auto key = [&](int i) -> AttritionItemSlot& { return cell<AttritionItemSlot>("Inventory", "KeyPage", i); };
    EXPECT_EQ(number(key(0)), "3");
    EXPECT_EQ(key(0).rarityTxt->text(), "Uncommon");
    const int gold = hero().gold;

    // A one-key stack offers no choice.
    press(&key(1).gameObject());
    EXPECT_EQ(text("AttritionInfoPop", "QuantityText"), "1/1");
    EXPECT_FALSE(under("AttritionInfoPop", "Quantity").getComponent<Slider>()->interactable);
    press("AttritionInfoPop", "BtnSell");
    // After the cancel the key is still there and the gold unchanged, and the next item can be
    // opened straight away.
    press("SellPop", "BtnCancel");
    EXPECT_EQ(hero().gold, gold);
    EXPECT_EQ(inv().getAllAttrByCode("GOLDEN-KEY"), 1);

    press(&key(0).gameObject());
    // From 1, two presses reach 3 and the other three change nothing. The button still accepts
    // those clicks, or press would fail.
    for (int i = 0; i < 5; ++i) press("AttritionInfoPop", "BtnPlus");  // stops at the stack's size
    EXPECT_EQ(text("AttritionInfoPop", "QuantityText"), "3/3");
    press("AttritionInfoPop", "BtnSell");
    press("SellPop", "BtnSell");
    EXPECT_EQ(hero().gold, gold + 150);
    EXPECT_EQ(inv().attritionItems.size(), 1u);
    // With the silver keys gone, the golden one moves from cell 1 to cell 0.
    EXPECT_EQ(key(0).icon->sprite, "key/GOLDEN");
    EXPECT_EQ(key(1).state(), InventorySlot::State::Empty);
    EXPECT_EQ(storedInventory()["attritionItems"].size(), 1u);
}

// Changes the armour, then takes it off, and after each step compares the saved stats with the
// slot, the grid and the stats shown.
TEST_F(EquipScreenTest, EquippingThroughThePopUpChangesTheStoredStatsAndEveryView) {
    press(root("BtnHero"));
    engine->step();
    auto& armor = *under("Hero", "ArmorSlot").getComponent<EquippedMainItemSlot>();
    EXPECT_EQ(armor.icon->sprite, "item/ARMOR/WHITE");
    EXPECT_EQ(text("ArmorSlot", "Level"), "+0");
    const int hp = storedHero()["hp"], atk = storedHero()["atk"], def = storedHero()["def"];
    EXPECT_EQ(text("Hero", "hp"), std::to_string(hp));

    pickUp(ItemFactory::makeAMainItem("ARMOR-TARV-GREEN"));  // +220 HP and +7 DEF, against +120 and +4
    auto grid = [&](int i) -> EquipmentSlot& { return cell<EquipmentSlot>("Hero", "Equipment", i); };
    // The hero starts with six pieces in cells 0 to 5, the worn armour in cell 0, so the new piece
    // lands in cell 6.
    EXPECT_EQ(grid(6).icon->sprite, "item/ARMOR/GREEN");
    EXPECT_FALSE(grid(6).equippedMark->activeSelf());
    EXPECT_TRUE(grid(0).equippedMark->activeSelf());
    EXPECT_EQ(text("Hero", "Capacity"), "7/19");

    press(&grid(6).gameObject());
    ASSERT_TRUE(shown("MainItemInfoPop"));
    GameObject& equip = under("MainItemInfoPop", "BtnEquip");
    EXPECT_EQ(textOf(*equip.findChild("Text")), "Equip");
    press(&equip);
    EXPECT_EQ(textOf(*equip.findChild("Text")), "UnEquip");
    const std::string key = inv().mainItems[6].key;
    EXPECT_EQ(storedHero()["armorSlot"], key);
    // Only the difference between the two pieces is added: 220 less 120 gives 100 HP, and 7 less 4
    // gives 3 defense. The attack stays the same because neither piece changes it.
    EXPECT_EQ(storedHero()["hp"], hp + 100);
    EXPECT_EQ(storedHero()["def"], def + 3);
    EXPECT_EQ(storedHero()["atk"], atk);
    EXPECT_EQ(armor.icon->sprite, "item/ARMOR/GREEN");
    EXPECT_EQ(text("ArmorSlot", "Rarity"), "Uncommon");
    EXPECT_TRUE(grid(6).equippedMark->activeSelf());
    EXPECT_FALSE(grid(0).equippedMark->activeSelf());
    EXPECT_EQ(text("Hero", "hp"), std::to_string(hp + 100));

    // Taking it off leaves the slot empty: no armour at all, and one piece fewer for the upgrade badge.
    hero().addGold(1000000);
    // With plenty of gold and rubies the cost does not hold back an upgrade, so the badge's count
    // depends on the worn pieces.
    hero().addRuby(100000);
    UpgradeNotifier* badge = UpgradeNotifier::Instance.get();
    ASSERT_NE(badge, nullptr);
    // Counted again after the money was added, so that the number kept below is the right one to
    // compare with.
    badge->setUI();
    const int upgradable = badge->counter;
    press(&equip);
    EXPECT_EQ(badge->counter, upgradable - 1);
    EXPECT_EQ(textOf(*equip.findChild("Text")), "Equip");
    EXPECT_EQ(storedHero()["armorSlot"], "EMPTY");
    // Below the starting value by the 120 of the old armour: hp was read while that piece was
    // worn, and taking off the new one does not put the old one back.
    EXPECT_EQ(storedHero()["hp"], hp - 120);
    EXPECT_EQ(storedHero()["def"], def - 4);
    EXPECT_TRUE(armor.isEmpty());
    EXPECT_EQ(armor.icon->sprite, "ui/empty/ARMOR");
    EXPECT_FALSE(under("ArmorSlot", "Level").activeSelf());
    EXPECT_FALSE(grid(0).equippedMark->activeSelf());

    // An empty slot opens nothing.
    press("MainItemInfoPop", "BtnClose");
    EXPECT_FALSE(shown("MainItemInfoPop"));
    // The empty slot accepts the click, which press requires, and yet no pop-up opens.
    press(&armor.gameObject());
    EXPECT_FALSE(shown("MainItemInfoPop"));
}

// Sells a worn piece directly, without taking it off first. The stats must drop with the sale and
// not wait for the next change of equipment.
TEST_F(EquipScreenTest, SellingTheWornItemTakesItsOptionsOffTheStatsAtOnce) {
    press(root("BtnHero"));
    engine->step();
    const int hp = storedHero()["hp"];
    // A copy of the key, needed to look for the piece once it is gone.
    const std::string armorKey = hero().armorSlot;
    const int gold = hero().gold;

    press(&under("Hero", "ArmorSlot"));
    ASSERT_TRUE(shown("MainItemInfoPop"));
    EXPECT_EQ(textOf(*under("MainItemInfoPop", "BtnEquip").findChild("Text")), "UnEquip");
    press("MainItemInfoPop", "BtnSell");
    EXPECT_FALSE(shown("MainItemInfoPop"));
    EXPECT_EQ(text("SellPop", "Content"), "Sell Worn Breastplate +0 for 50 gold?");
    press("SellPop", "BtnSell");

    EXPECT_EQ(hero().gold, gold + 50);
    EXPECT_EQ(inv().getMainItemByKey(armorKey), nullptr);
    // The slot keeps the key, which now names nothing: it reads as empty everywhere.
    EXPECT_EQ(storedHero()["armorSlot"], armorKey);
    // The saved HP falls by the 120 of the armour although armorSlot is not cleared, because a key
    // without an item adds nothing.
    EXPECT_EQ(storedHero()["hp"], hp - 120);
    EXPECT_TRUE(under("Hero", "ArmorSlot").getComponent<EquippedMainItemSlot>()->isEmpty());
    // The others move up a cell.
    EXPECT_EQ(cell<EquipmentSlot>("Hero", "Equipment", 4).itemKey(), inv().mainItems[4].key);
    // Five of the six pieces are left, in cells 0 to 4, so cell 5 is the first empty one.
    EXPECT_EQ(cell<EquipmentSlot>("Hero", "Equipment", 5).state(), InventorySlot::State::Empty);
}

// Compares two pop-ups that list options: one for an item that has a level, and one for a scroll,
// whose product does not exist yet.
TEST_F(ItemInfoPopTest, OptionLinesFollowTheItemsLevelAndAScrollShowsItsProductAsCrafted) {
    pickUp(ItemFactory::makeAMainItem("RING-TARV-BLUE"));  // +19 ATK and +3% ATK, 2 and 1 more a level
    // The level is set directly, without an upgrade. At level 3 the extra amounts are 3 times 2,
    // which is 6, and 3 times 1, which is 3%.
    inv().mainItems.back().level = 3;
    pickUp(ItemFactory::makeAScrollItem("ARMOR-TARV-GREEN-SCROLL"));
    openInventory("TabEquipment");

    press(&cell<EquipmentSlot>("Inventory", "EquipmentPage", 6).gameObject());
    EXPECT_EQ(text("MainItemInfoPop", "Level"), "+3");
    EXPECT_EQ(text("MainItemInfoPop", "Rarity"), "Rare");
    // The base value and the part gained by levels are shown apart and not added up: +19 and +6,
    // not +25.
    EXPECT_EQ(text("MainItemInfoPop", "Option0"), "Additional attack <color=white>+19</color> <color=#28FF00FF>(+6)</color>");
    EXPECT_EQ(text("MainItemInfoPop", "Option1"), "Additional attack <color=white>+3%</color> <color=#28FF00FF>(+3%)</color>");
    // The ring has two options, so the third line is hidden and does not keep an old text.
    EXPECT_FALSE(under("MainItemInfoPop", "Option2").activeSelf());
    EXPECT_EQ(under("MainItemInfoPop", "Option0").getComponent<Text>()->plainText(), "Additional attack +19 (+6)");
    press("MainItemInfoPop", "BtnClose");

    press("Inventory", "TabMaterials");
    const int gold = hero().gold;
    // The scroll takes the first cell of the materials page, before any material.
    press(&material(0).gameObject());
    ASSERT_TRUE(shown("ScrollItemInfoPop"));
    EXPECT_EQ(text("ScrollItemInfoPop", "Name"), "Sturdy Breastplate Recipe");
    EXPECT_EQ(text("ScrollItemInfoPop", "SellValue"), "Sell for: 100");
    EXPECT_EQ(under("ScrollItemInfoPop", "Product").getComponent<Image>()->sprite, "item/ARMOR/GREEN");
    // The product is shown as freshly crafted, at level 0, so the part in brackets is +0.
    EXPECT_EQ(text("ScrollItemInfoPop", "Option0"), "Additional max HP <color=white>+220</color> <color=#28FF00FF>(+0)</color>");
    EXPECT_EQ(text("ScrollItemInfoPop", "Option1"), "Additional defense <color=white>+7</color> <color=#28FF00FF>(+0)</color>");
    EXPECT_FALSE(under("ScrollItemInfoPop", "Option2").activeSelf());

    press("ScrollItemInfoPop", "BtnSell");
    EXPECT_FALSE(shown("ScrollItemInfoPop"));
    press("SellPop", "BtnSell");
    EXPECT_EQ(hero().gold, gold + 100);
    EXPECT_TRUE(storedInventory()["scrollItems"].empty());
    // The cell is checked as well as the saved list, so the view must have been refreshed by the
    // sale itself.
    EXPECT_FALSE(material(0).holdsScroll());
}
