// The inventory's slot purchase panel, through the real main menu: each tab's EXTEND, the offers
// and their prices, the refusal when ruby is short, the grid's size and the panel's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/Extend.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/store/PrefStore.h"
#include "scenes/UpgradeMenuFixture.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Runs every test inside the main menu scene with a named player. The helpers reach both the live
// objects behind the hub and their stored records, so a purchase can be checked on screen, in
// memory and in the store.
class ExtendTest : public upgtest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The menu is entered first, because the lines below need its hub and look up an object of
        // its scene.
        enterMenu();
        hub().playerData->setName("Tester");
        // Setting the name directly does not go through this prompt, so it is hidden by hand to
        // leave the menu's buttons and keys to the tests.
        root("EnterYourName")->setActive(false);
    }
    Inventory& inv() { return *hub().inventory; }
    PlayerData& hero() { return *hub().playerData; }
    // Passes addRuby the difference to the wanted balance, which is negative when the balance has
    // to drop: going from 100 to 79 adds -21.
    void setRuby(int value) { hero().addRuby(value - hero().ruby); }
    GameObject* panel() { return root("ExtendPanel"); }
    // Offer buttons are named after the number of slots they sell, so fifty slots is
    // "BtnExtend50". A number that is not on offer has no such button to find.
    GameObject* offer(int number) { return under(panel(), "BtnExtend" + std::to_string(number)); }
    // A failed ASSERT leaves this helper but not the test that called it. The failure is recorded
    // and the test runs on with the tab unopened, so the first failure reported is the one to
    // read.
    void openTab(const char* tab) {
        ASSERT_TRUE(press(root("BtnInventory")));
        ASSERT_TRUE(press(root(tab)));
        engine->step();
    }
    // The press and the release each get a frame of their own. Without the step between them the
    // key would be up again before the menu had run a frame, and without the last step a second
    // tap of the same key could look like one long hold.
    void tapKey(Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
    // Reads the store instead of the live inventory, so a change that was made but never saved
    // shows up as a difference. The result is a copy and can be kept as a snapshot.
    nlohmann::json storedInventory() { return stored(inv().storageKey()); }
};

// Ties the scene object names of one inventory tab to the title its panel must show and to the key
// that holds its open slot count in the stored inventory.
struct Section {
    const char* tab;
    const char* extend;
    const char* title;
    const char* page;
    const char* openField;
};

const Section kSections[] = {
    {"TabEquipment", "BtnExtendEquipment", "EXTEND EQUIPMENT", "EquipmentPage", "currentOpenSlotMainItem"},
    {"TabMaterials", "BtnExtendMaterials", "EXTEND MATERIALS", "MaterialPage", "currentOpenSlotResource"},
    {"TabKeys", "BtnExtendKeys", "EXTEND KEYS", "KeyPage", "currentOpenSlotAttrition"},
};

}  // namespace

// Fifty is matched exactly. 49 and 100 both cost 80, which shows that the price is neither a
// threshold nor a rate per slot.
TEST(ExtendPriceTest, FiftySlotsCostThreeHundredRubyAndAnyOtherNumberEighty) {
    for (const auto& [number, price] :
         {std::pair{50, 300}, std::pair{10, 80}, std::pair{49, 80}, std::pair{1, 80}, std::pair{100, 80}}) {
        EXPECT_EQ(Extend::priceOf(number), price) << number;
    }
}

class ExtendOffersTest : public zbtest::EngineTest {};

TEST_F(ExtendOffersTest, TheAuthoredNumbersAreReadInOrderAndWhatIsNoNumberOfSlotsIsLeftOutWithALine) {
    struct Case {
        const char* text;
        std::vector<int> offers;
    };
    // In the second case 0 and -3 are not positive, 2.5 is not whole and "7" is a string, so 5 and
    // 20 remain in their written order. An empty list, a missing key and text that is not JSON
    // each fall back to 10 and 50.
    const Case cases[] = {
        {R"({"slotOffers": [10, 50]})", {10, 50}},
        {R"({"slotOffers": [5, 0, -3, 2.5, "7", 20]})", {5, 20}},
        {R"({"slotOffers": []})", {10, 50}},
        {R"({"offers": [5]})", {10, 50}},
        {"not json", {10, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ(Extend::offeredNumbersFrom(c.text), c.offers) << c.text;
    // These lines are written by the calls in the loop above, so the log is checked after it.
    EXPECT_TRUE(engine->log().contains("\"7\" is not a number of slots"));
    EXPECT_TRUE(engine->log().contains("offering 10 and 50"));
}

TEST_F(ExtendTest, TheShippedOffersIncludeFiftyAndEachButtonShowsItsSlotsAndPrice) {
    const std::vector<int> offers = Extend::offeredNumbers();
    // Other tests here press the fifty button, and it is the one number with a price of its own,
    // so the shipped offers may not lose it.
    EXPECT_NE(std::find(offers.begin(), offers.end(), 50), offers.end());
    for (int n : offers) {
        SCOPED_TRACE(n);
        GameObject* b = offer(n);
        // Stops here when an offer has no button, since the lines below search inside it.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(textOf(under(b, "Number")), "+" + std::to_string(n));
        EXPECT_EQ(textOf(under(under(b, "Price"), "Text")), std::to_string(Extend::priceOf(n)));
    }
}

TEST_F(ExtendTest, EachTabsExtendSellsSlotsOfItsOwnGridAndHidesThePanel) {
    // A grid authored bigger than the shipped one, so that fifty fit.
    inv().maxSlotMainItem = 100;
    // The loop takes its starting counts from the store, so the changed record is written there
    // first.
    inv().save();
    setRuby(2000);
    int ruby = 2000;
    // Each tab buys ten and then fifty slots for 80 + 300 = 380 ruby. Three tabs take 1140 of the
    // 2000, so no purchase is refused for want of ruby.
    for (const Section& s : kSections) {
        SCOPED_TRACE(s.tab);
        openTab(s.tab);
        // Read from the store once per tab, then tracked by hand. A grid that starts at 19 goes to
        // 29 and then to 79, and a purchase credited to another tab's grid would break the count.
        int open = storedInventory()[s.openField].get<int>();
        for (int number : {10, 50}) {
            SCOPED_TRACE(number);
            ASSERT_TRUE(press(under(root("Inventory"), s.extend)));
            ASSERT_TRUE(shown(panel()));
            EXPECT_EQ(textOf(under(panel(), "Title")), s.title);
            // With 19 open this reads "19 of 100 slots open: room for 81 more".
            EXPECT_EQ(textOf(under(panel(), "Room")), std::to_string(open) + " of 100 slots open: room for " +
                                                          std::to_string(100 - open) + " more");
            ASSERT_TRUE(press(offer(number)));
            // The prices are spelled out instead of asked from priceOf, so a wrong price there
            // cannot cancel itself out here.
            ruby -= number == 50 ? 300 : 80;
            open += number;
            EXPECT_EQ(hero().ruby, ruby);
            EXPECT_EQ(storedPlayer()["ruby"], ruby);
            EXPECT_EQ(storedInventory()[s.openField], open);
            EXPECT_FALSE(shown(panel()));
            // The grid redraws at once: the cell after the new last open one is locked.
            GameObject* content = under(root(s.page), "Content");
            // Cells are numbered from zero: with 29 open, Slot28 is the last open one and Slot29
            // the first locked. The count stays below 100, so the locked cell exists.
            auto* lastOpen = under(content, "Slot" + std::to_string(open - 1))->getComponent<InventorySlot>();
            auto* firstLocked = under(content, "Slot" + std::to_string(open))->getComponent<InventorySlot>();
            EXPECT_NE(lastOpen->state(), InventorySlot::State::Locked);
            EXPECT_EQ(firstLocked->state(), InventorySlot::State::Locked);
        }
        const std::string capacity = textOf(under(root(s.page), "Capacity"));
        // The part before the slash is left out of the comparison, so what the grid holds does not
        // matter, just its open count.
        EXPECT_EQ(capacity.substr(capacity.find('/')), "/" + std::to_string(open));
        press(under(root("Inventory"), "BtnClose"));
    }
}

TEST_F(ExtendTest, TooFewRubiesShowTheMessageAndChangeNothing) {
    // One ruby short of the 80 that ten slots cost.
    setRuby(79);
    openTab("TabMaterials");
    // Taken after the tab is open, so that whatever opening it stores is not mistaken for an
    // effect of the refused purchase.
    const auto playerBefore = storedPlayer();
    const auto inventoryBefore = storedInventory();
    ASSERT_TRUE(press(root("BtnExtendMaterials")));
    ASSERT_TRUE(press(offer(10)));
    EXPECT_TRUE(shown(root("ExtendNotEnoughRuby")));
    EXPECT_TRUE(shown(panel())) << "the panel stays for another choice";
    EXPECT_EQ(hero().ruby, 79);
    EXPECT_EQ(inv().currentOpenSlotResource, 19);
    engine->step();  // the frame's writes are committed
    // Whole records are compared, so a stray write to any field is caught, not just one to the
    // ruby or the slot count.
    EXPECT_EQ(storedPlayer(), playerBefore);
    EXPECT_EQ(storedInventory(), inventoryBefore);
    ASSERT_TRUE(press(root("BtnOkExtendNotEnoughRuby")));
    EXPECT_FALSE(shown(root("ExtendNotEnoughRuby")));
}

TEST_F(ExtendTest, OffersThatWouldPassTheGridsSizeAreNotSold) {
    setRuby(1000);
    openTab("TabEquipment");
    // 19 of the shipped 100 open: fifty fit once, then tens until one cell is left.
    ASSERT_TRUE(press(root("BtnExtendEquipment")));
    EXPECT_TRUE(press(offer(50)));
    // After the fifty, 69 cells are open and 31 are left, too few for another fifty. Three tens
    // then lead through 79 and 89 to 99.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(press(root("BtnExtendEquipment")));
        EXPECT_FALSE(press(offer(50))) << "only " << 100 - inv().currentOpenSlotMainItem << " cells left";
        EXPECT_TRUE(press(offer(10)));
    }
    EXPECT_EQ(inv().currentOpenSlotMainItem, 99);
    ASSERT_TRUE(press(root("BtnExtendEquipment")));
    EXPECT_EQ(textOf(under(panel(), "Room")), "99 of 100 slots open: room for 1 more");
    // A press that returns false means the button did not take it, which is how an offer too big
    // for the grid appears to the player.
    EXPECT_FALSE(press(offer(10)));
    // Asked directly, the panel refuses without taking the price.
    panel()->getComponent<Extend>()->buySlot(10);
    // 460 ruby remain, enough for another ten slots, so the refusal comes from the grid's size and
    // not from the price. That is also why the ruby message must stay hidden below.
    EXPECT_EQ(hero().ruby, 1000 - 300 - 3 * 80);
    EXPECT_EQ(inv().currentOpenSlotMainItem, 99);
    EXPECT_TRUE(shown(panel()));
    EXPECT_FALSE(shown(root("ExtendNotEnoughRuby")));
}

TEST_F(ExtendTest, EOpensTheShownTabsPanelDigitsBuyAndBackspaceCloses) {
    // Enough for one purchase of ten slots: 100 - 80 leaves 20, so the second try further down
    // runs into the ruby message.
    setRuby(100);
    openTab("TabKeys");
    tapKey(Key::E);
    ASSERT_TRUE(shown(panel()));
    EXPECT_EQ(textOf(under(panel(), "Title")), "EXTEND KEYS");
    tapKey(Key::E);
    EXPECT_TRUE(shown(panel())) << "E does nothing more while the panel is open";
    // The first digit takes the ten slot offer, which moves the open count from 19 to 29.
    tapKey(Key::Num1);
    EXPECT_FALSE(shown(panel()));
    EXPECT_EQ(inv().currentOpenSlotAttrition, 29);
    EXPECT_EQ(hero().ruby, 20);

    tapKey(Key::E);
    tapKey(Key::Num1);
    ASSERT_TRUE(shown(root("ExtendNotEnoughRuby")));
    // Backspace puts the message away first, then the panel.
    tapKey(Key::Backspace);
    EXPECT_FALSE(shown(root("ExtendNotEnoughRuby")));
    EXPECT_TRUE(shown(panel()));
    tapKey(Key::Backspace);
    EXPECT_FALSE(shown(panel()));
    EXPECT_TRUE(shown(root("Inventory")));
    EXPECT_EQ(inv().currentOpenSlotAttrition, 29);

    // Under the quit prompt the screen's keys stand aside.
    tapKey(Key::Escape);
    ASSERT_TRUE(shown(root("QuitApp")));
    tapKey(Key::E);
    EXPECT_FALSE(shown(panel()));
}
