/*
 * Drives the crafting screen of the real menu scene through its buttons, then compares what it
 * shows with the saved inventory, the wallet, the mission count and the sounds played. The fixture
 * finds interface objects by path, and the tests build on it in one order: hand out items, set
 * exact balances, open the screen, click. An accepted craft changes inventory and wallet at the
 * click, while the effect that follows only holds the screen blocked. A test that wants another
 * craft therefore has to play the effect out or leave the screen first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/MissionData.h"
#include "items/CrafItem.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/GameScenes.h"
#include "support/MenuSceneTest.h"
#include "ui/GiftPopup.h"
#include "ui/MessageLayer.h"
#include "ui/OutOfSlotItem.h"

using namespace zb;
using nlohmann::json;

namespace {

// The red breastplate: 120 ancient shell, 60 navex soul, 40 ape fang; 120000 gold or 400 ruby.
constexpr const char* kRedScroll = "ARMOR-TARV-RED-SCROLL";
// The green breastplate: 40 rough cloth, 20 beast hide; 2000 gold or 15 ruby.
constexpr const char* kGreenScroll = "ARMOR-TARV-GREEN-SCROLL";

class CraftScreenTest : public zbtest::MenuSceneTest {
protected:
    // The base set-up and enterMenu() come first because the search below needs the loaded scene.
    // The message layer is built only when the scene brought none, so that there are never two
    // sets of popups for the path lookups to find.
    void SetUp() override {
        MenuSceneTest::SetUp();
        enterMenu();
        // The full-inventory and short-of-currency messages come from the scene's message layer.
        if (!engine->scenes().findObjectOfType<OutOfSlotItem>(true))
            MessageLayer::build(UiBuilder::canvas("Messages", MessageLayer::kSortingOrder));
        engine->step();
    }
    // "GoldGroup/Price": the first part is looked up on the crafting screen first (other screens
    // reuse names), then anywhere; the rest child by child.
    GameObject* at(const std::string& path) {
        // For "ScrollList/Content/Slot0" the list is searched for by name, then Content and Slot0
        // must each be found from the object before. The first missing part ends the walk with
        // null.
        std::stringstream parts(path);
        std::string part;
        std::getline(parts, part, '/');
        GameObject* craftScreen = find("CraftScreen");
        GameObject* o = craftScreen ? under(craftScreen, part) : nullptr;
        if (!o) o = find(part);
        while (o && std::getline(parts, part, '/')) o = o->findChild(part);
        return o;
    }
    // The named object must carry the Button itself. EXPECT is used because the ASSERT macros
    // return nothing and cannot stand in a function that returns bool. A true result means the
    // button took the press, not that a craft happened: refused crafts return true as well.
    bool click(const std::string& path) {
        GameObject* o = at(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->getComponent<Button>()->click();
    }
    std::string text(const std::string& path) {
        GameObject* o = at(path);
        return o && o->getComponent<Text>() ? o->getComponent<Text>()->text() : "<none>";
    }
    // False stands for a missing object as well as for one hidden by itself or by a parent.
    bool shown(const std::string& path) {
        GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    // Hidden slots remain children of Content, so the active flags are counted rather than the
    // children. The list and its Content must exist.
    int shownSlots(const std::string& list) {
        GameObject* content = at(list + "/Content");
        int n = 0;
        for (auto* child : content->transform().children()) n += child->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    Inventory& inv() { return *hub().inventory; }
    PlayerData& wallet() { return *hub().playerData; }
    CrafItem& screen() { return *CrafItem::Instance(); }
    // Reads back the saved text rather than the live object, so it also proves that the change was
    // saved.
    json storedInventory() { return json::parse(prefs().getString(inv().storageKey())); }
    // What a refusal must leave alone: the stored and the live inventory, and the wallet.
    std::string snapshot() {
        // The text is meant only for comparing as a whole. Item keys contain "|" too, so it cannot
        // be split back into its parts.
        return prefs().getString(inv().storageKey()) + "|" + inv().toJson() + "|" + std::to_string(wallet().gold) +
               "|" + std::to_string(wallet().ruby);
    }
    // -1 marks an unknown code, so expecting 0 fails if the mission is missing instead of passing
    // by accident.
    int missionDone(const std::string& code) {
        const MissionSave* m = hub().missionData->getMission(code);
        return m ? m->done : -1;
    }
    const SilentAudioBackend& audio() { return dynamic_cast<const SilentAudioBackend&>(AudioBackend::current()); }

    // Navex soul and ape fang are exactly what one craft needs, so the shell count alone decides
    // whether the materials suffice.
    void giveRedRecipe(int shell) {
        inv().pickUpAItem(ItemFactory::makeAScrollItem(kRedScroll));
        inv().pickUpAItem(ItemFactory::makeAResItem("MAI-RUA", shell));
        inv().pickUpAItem(ItemFactory::makeAResItem("LINHHON-NAVEX", 60));
        inv().pickUpAItem(ItemFactory::makeAResItem("RANGNANH-KHIDOT", 40));
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void openScreen() {
        ASSERT_TRUE(click("BtnCraft"));
        ASSERT_TRUE(shown("CraftScreen"));
    }
    // Plays the craft effect out: the result panel opens on the crafter's first event, the screen
    // is free again on its second.
    void finishEffect() {
        // Call this straight after an accepted craft: the block has to be up already. Each of the
        // two waits has its own limit of 240.
        ASSERT_TRUE(screen().blockCraft);
        ASSERT_TRUE(engine->runUntil([&] { return shown("GetItem"); }, 240));
        EXPECT_TRUE(screen().blockCraft);
        ASSERT_TRUE(engine->runUntil([&] { return !screen().blockCraft; }, 240));
    }
};

}  // namespace

TEST_F(CraftScreenTest, CraftsFromTwoStacksTakingTheLastFirstAndPaysGold) {
    giveRedRecipe(130);  // stacks of 100 and 30
    // Adding the difference sets the balance to exactly the price whatever the wallet held before,
    // so the craft must leave 0.
    wallet().addGold(120000 - wallet().gold);
    openScreen();

    EXPECT_EQ(shownSlots("ScrollList"), 1);
    // Two stacks of shell and one each of the other two materials.
    EXPECT_EQ(shownSlots("MaterialList"), 4);
    EXPECT_EQ(text("ProductName"), "Dragonforged Breastplate");
    EXPECT_EQ(text("Require0/Name"), "Ancient Shell");
    // The count is the sum over both stacks, 100 + 30, and it is green because it reaches 120.
    EXPECT_EQ(text("Require0/Number"), "<color=#28FF00FF>130</color>/120");
    EXPECT_EQ(text("GoldGroup/Price"), "120000");
    EXPECT_EQ(text("RubyGroup/Price"), "400");
    EXPECT_TRUE(shown("Option0"));
    EXPECT_FALSE(shown("GetItem"));

    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));

    // Read before the effect is played out: the items and the payment are already settled at the
    // click.
    const json stored = storedInventory();
    ASSERT_EQ(stored["resourceItems"].size(), 1u);  // the two exact stacks are gone, 100 - 90 is left
    EXPECT_EQ(stored["resourceItems"][0]["code"], "MAI-RUA");
    EXPECT_EQ(stored["resourceItems"][0]["number"], 10);
    // Only the key proves the order. Taking the first stack whole and 20 from the second would
    // also leave 10, but under the other key.
    EXPECT_EQ(stored["resourceItems"][0]["key"], "MAI-RUA|2");  // the first stack of 100 made
    EXPECT_TRUE(stored["scrollItems"].empty());
    // The test adds no main item itself, so six were there before and the product lands at index
    // 6.
    ASSERT_EQ(stored["mainItems"].size(), 7u);
    EXPECT_EQ(stored["mainItems"][6]["code"], "ARMOR-TARV-RED");
    EXPECT_EQ(stored["mainItems"][6]["key"], "ARMOR-TARV-RED|7");
    EXPECT_EQ(stored["mainItems"][6]["level"], 0);
    EXPECT_EQ(wallet().gold, 0);
    EXPECT_EQ(hub().brakkon_playerData->gold, hub().princessDark_playerData->gold);
    EXPECT_EQ(missionDone("CRAFT"), 1);
    EXPECT_EQ(audio().playCount("PayGold"), 1);

    finishEffect();
    EXPECT_EQ(text("GetItem/Panel/RewardName"), "Dragonforged Breastplate");
    EXPECT_EQ(audio().playCount("Unlock"), 1);
    EXPECT_EQ(screen().crafter->state(), "Idle");
    // The lists redrew: one material stack, no scroll, and nothing left to craft.
    EXPECT_EQ(shownSlots("MaterialList"), 1);
    EXPECT_EQ(shownSlots("ScrollList"), 0);
    EXPECT_EQ(text("ProductName"), "");
    EXPECT_FALSE(shown("GoldGroup"));
    EXPECT_FALSE(shown("Require0/Number"));
}

// Everything starts out failing at once: 119 of 120 shells, a full grid, and gold and ruby each
// one short. The obstacles are then lifted one at a time, so each message shows which check comes
// first.
TEST_F(CraftScreenTest, RefusesInOrderSlotMaterialsGoldAndChangesNothing) {
    giveRedRecipe(119);
    while (inv().getFreeSlotMain() > 0) inv().pickUpAItem(ItemFactory::makeAMainItem("RING-TARV-WHITE"));
    wallet().addGold(119999 - wallet().gold);
    wallet().addRuby(399 - wallet().ruby);
    openScreen();
    EXPECT_EQ(text("Require0/Number"), "<color=red>119</color>/120");

    {
        SCOPED_TRACE("a menu tour is running: nothing at all");
        CrafItem::isTutorialing = [] { return true; };
        const std::string before = snapshot();
        ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));
        EXPECT_FALSE(shown("OutOfSlotItem"));
        EXPECT_EQ(snapshot(), before);
        // The hook is static and would outlive this block; left set, it would silence every
        // refusal below.
        CrafItem::isTutorialing = nullptr;
    }

    struct Refusal {
        const char* what;
        std::function<void()> prepare;  // runs before the snapshot
        const char* button;
        std::function<void()> check;
    };
    // The entries build on each other and must stay in this order, since each prepare() removes
    // the obstacle that the entry before it met.
    const Refusal refusals[] = {
        {"a full item grid comes first, even with materials and gold short", [] {}, "GoldGroup/BtnCraftGold",
         [&] {
             EXPECT_TRUE(shown("OutOfSlotItem"));
             EXPECT_EQ(screen().outOfSlot->typeOut, TypeOut::CRAFT);
             EXPECT_EQ(text("OutOfSlotItem/Panel/Content"),
                       "You must free at least 1 item slot in your inventory to craft this items. ");
             EXPECT_FALSE(shown("NotEnoughtMaterial"));
         }},
        {"then the materials", [&] { inv().extendSlot(TypeExtend::MAIN, 1); }, "GoldGroup/BtnCraftGold",
         [&] {
             EXPECT_TRUE(shown("NotEnoughtMaterial"));
             // The gold is short here too, yet its message has not appeared.
             EXPECT_EQ(text("GiftPopup/Panel/TxtContent"), "");
         }},
        {"then the gold, one short", [&] {
             inv().pickUpAItem(ItemFactory::makeAResItem("MAI-RUA", 1));
             ASSERT_TRUE(click("ScrollList/Content/Slot0"));  // choosing it again redraws the rows
             EXPECT_EQ(text("Require0/Number"), "<color=#28FF00FF>120</color>/120");
             // The panel is still open from the entry before and would spoil the check that it
             // does not appear this time.
             at("NotEnoughtMaterial")->setActive(false);
         },
         "GoldGroup/BtnCraftGold",
         [&] {
             EXPECT_FALSE(shown("NotEnoughtMaterial"));
             EXPECT_EQ(text("GiftPopup/Panel/TxtContent"), "Not Enough Gold!!!");
         }},
        {"and the ruby, one short", [] {}, "RubyGroup/BtnCraftRuby",
         [&] { EXPECT_EQ(text("GiftPopup/Panel/TxtContent"), "Not Enough Ruby!!!"); }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        r.prepare();
        // Taken after prepare(), so that the slot or shell added there does not count as a change
        // made by the refused craft.
        const std::string before = snapshot();
        ASSERT_TRUE(click(r.button));
        r.check();
        EXPECT_EQ(snapshot(), before);
        EXPECT_FALSE(screen().blockCraft);
        EXPECT_EQ(missionDone("CRAFT"), 0);
    }
    EXPECT_EQ(audio().playCount("PayGold"), 0);
    EXPECT_EQ(audio().playCount("PayRuby"), 0);

    // 119999 + 1 is exactly the price, which is enough. With the other obstacles gone, the same
    // button now crafts.
    wallet().addGold(1);
    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));
    EXPECT_EQ(inv().getFreeSlotMain(), 0);  // the freed slot holds the product
    EXPECT_EQ(inv().mainItems.back().code, "ARMOR-TARV-RED");
    EXPECT_EQ(wallet().gold, 0);
    EXPECT_EQ(wallet().ruby, 399);
}

TEST_F(CraftScreenTest, ASecondCraftWaitsForTheFirstEffectThenPaysRuby) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem(kGreenScroll));
    inv().pickUpAItem(ItemFactory::makeAScrollItem(kGreenScroll));
    // Enough for three crafts, so only the scrolls limit them.
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 120));
    inv().pickUpAItem(ItemFactory::makeAResItem("DA-THU", 60));
    wallet().addGold(10000 - wallet().gold);
    wallet().addRuby(100 - wallet().ruby);
    openScreen();
    ASSERT_EQ(shownSlots("ScrollList"), 2);
    EXPECT_TRUE(shown("ScrollList/Content/Slot0/Selected"));
    EXPECT_FALSE(shown("ScrollList/Content/Slot1/Selected"));

    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));
    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));  // while the effect plays: ignored
    ASSERT_TRUE(click("RubyGroup/BtnCraftRuby"));
    // One craft went through: 2 - 1 scrolls, 10000 - 2000 gold and 120 - 40 cloth, with the ruby
    // untouched.
    EXPECT_EQ(inv().scrollItems.size(), 1u);
    EXPECT_EQ(wallet().gold, 8000);
    EXPECT_EQ(wallet().ruby, 100);
    EXPECT_EQ(inv().getAllResByCode("VAI-THO"), 80);

    finishEffect();
    ASSERT_EQ(shownSlots("ScrollList"), 1);
    EXPECT_EQ(screen().currentScroll->key, inv().scrollItems.front().key);  // the remaining scroll is chosen
    ASSERT_TRUE(click("RubyGroup/BtnCraftRuby"));
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_EQ(wallet().gold, 8000);
    EXPECT_EQ(wallet().ruby, 85);
    EXPECT_EQ(audio().playCount("PayRuby"), 1);
    EXPECT_EQ(hub().missionData->getMission("CRAFT")->status, 0);  // today's single craft is done
    finishEffect();

    // The used-up scroll is no longer chosen: materials for a third craft buy nothing.
    EXPECT_FALSE(screen().currentScroll.has_value());
    const std::string before = snapshot();
    // Called directly, without going through a button. 40 cloth, 20 hide and 8000 gold remain,
    // enough for another green breastplate, so only the missing scroll can stop it.
    screen().craft(0);
    EXPECT_EQ(snapshot(), before);
    const json stored = storedInventory();
    ASSERT_EQ(stored["mainItems"].size(), 8u);
    EXPECT_EQ(stored["mainItems"][6]["key"], "ARMOR-TARV-GREEN|7");
    EXPECT_EQ(stored["mainItems"][7]["key"], "ARMOR-TARV-GREEN|8");
}

// Materials and gold cover exactly two crafts, so both going through leaves no scroll and no gold.
TEST_F(CraftScreenTest, LeavingDuringTheEffectFreesTheScreenForTheNextCraft) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem(kGreenScroll));
    inv().pickUpAItem(ItemFactory::makeAScrollItem(kGreenScroll));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 80));
    inv().pickUpAItem(ItemFactory::makeAResItem("DA-THU", 40));
    wallet().addGold(4000 - wallet().gold);
    openScreen();
    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));
    engine->runFrames(10);  // lightnings in flight
    EXPECT_TRUE(shown("Lightning0"));
    ASSERT_TRUE(click("CraftScreen/TitleBar/BtnClose"));
    // The frames pass with the screen closed, and finishEffect() is not called for this craft. The
    // block must be gone all the same when the screen opens again.
    engine->runFrames(200);

    openScreen();
    EXPECT_FALSE(screen().blockCraft);
    EXPECT_FALSE(shown("Lightning0"));
    EXPECT_FALSE(shown("GetItem"));
    ASSERT_TRUE(click("GoldGroup/BtnCraftGold"));
    // The first craft counted although its effect was cut short: each of the two took a scroll and
    // 2000 gold.
    EXPECT_TRUE(inv().scrollItems.empty());
    EXPECT_EQ(wallet().gold, 0);
    finishEffect();
}

// Each stored pointer must be the very RectTransform that its own object returns, not merely some
// non-null pointer. No recipe is needed, since nothing is crafted.
TEST_F(CraftScreenTest, TheLightningsFlyByTheirRects) {
    openScreen();
    ASSERT_EQ(screen().lightnings.size(), static_cast<std::size_t>(CrafItem::kEffectRows));
    for (const auto& bolt : screen().lightnings) {
        ASSERT_TRUE(bolt.get());
        EXPECT_EQ(bolt.get(), bolt->gameObject().getComponent<zb::RectTransform>())
            << bolt->gameObject().name;
    }
    ASSERT_TRUE(screen().lightningTarget.get());
    EXPECT_EQ(screen().lightningTarget.get(),
              screen().lightningTarget->gameObject().getComponent<zb::RectTransform>());
}
