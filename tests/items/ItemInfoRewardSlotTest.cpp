/*
 * Checks how a reward slot turns an item into a picture, a scale, an amount and a name. The
 * fixture builds a slot with its three widgets, a helper builds the item, and init fills the
 * widgets from a definition table: the hub's by default, or one passed by the caller.
 */
#include <gtest/gtest.h>

#include "data/DataHolder.h"
#include "data/HubFixture.h"
#include "items/Item.h"
#include "items/ItemDefine.h"
#include "items/SlotItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

using namespace zb;

namespace {

class ItemInfoRewardSlotTest : public zbtest::HubTest {
protected:
    // The base set-up runs first; the slot is then wired by hand to the three widgets that init
    // writes to.
    void SetUp() override {
        HubTest::SetUp();
        auto& canvas = UiBuilder::canvas("Canvas");
        auto& root = UiBuilder::node(canvas, "Reward", UiPlace::sized(100, 100));
        slot = &root.gameObject().addComponent<Common::SlotItem>();
        slot->icon = UiBuilder::image(root, "Icon", UiPlace::sized(80, 80), "").ref<Image>();
        slot->amountTxt = UiBuilder::text(root, "Amount", UiPlace::sized(80, 20), "").ref<Text>();
        slot->nameTxt = UiBuilder::text(root, "Name", UiPlace::sized(80, 20), "").ref<Text>();
    }
    Common::SlotItem* slot = nullptr;
};

// Item keeps its type as a plain int, hence the cast from the enum.
Common::Item reward(Common::ItemTypeUI type, const std::string& code, int number) {
    Common::Item i;
    i.type = static_cast<int>(type);
    i.code = code;
    i.number = number;
    return i;
}

}  // namespace

TEST_F(ItemInfoRewardSlotTest, ARewardShowsItsPictureScaleAmountAndNameByKind) {
    using T = Common::ItemTypeUI;
    struct Case {
        Common::Item item;
        const char* icon;
        float scale;
        const char* amount;
        const char* name;
    };
    // Large amounts are shortened, 12345 to x12k, while 30 and 50 are shown in full. For a random
    // scroll the code is a rarity digit, so "2" picks the blue picture and the word Rare. Three of
    // the scales are read from the hub's table, so editing those scales does not break the test.
    const Case cases[] = {
        {reward(T::GOLD, "GOLD", 12345), "ui/gold", 1.0f, "x12k", "Gold"},
        {reward(T::RES, "VAI-THO", 30), "mat/VAI-THO", 0.9f, "x30", "Rough Cloth"},
        {reward(T::KEY, "SILVER-KEY", 1), "key/SILVER", hub->shopItemDefine->getScale(T::KEY).x, "x1", "Silver Key"},
        {reward(T::SCROLL_RANDOM, "2", 1), "scroll/BLUE", hub->shopItemDefine->getScale(T::SCROLL_RANDOM).x, "x1",
         "Random Rare Scroll"},
        {reward(T::ENERGY, "ENERGY", 50), "ui/energy", hub->shopItemDefine->getScale(T::ENERGY).x, "x50", "Energy"},
    };
    // One slot serves all cases in turn, so each init must overwrite what the previous reward left
    // behind.
    for (const Case& c : cases) {
        slot->init(c.item);
        EXPECT_EQ(slot->icon->sprite, c.icon) << c.name;
        EXPECT_FLOAT_EQ(slot->icon->transform().localScale.x, c.scale) << c.name;
        EXPECT_EQ(slot->amountTxt->text(), c.amount) << c.name;
        EXPECT_EQ(slot->nameTxt->text(), c.name);
    }
}

TEST_F(ItemInfoRewardSlotTest, AnOwnTableWinsOverTheHubsAndMissingWidgetsAreSkipped) {
    ItemDefine own;
    // The picture and the scale both differ from the hub's gold entry (ui/gold at 1.0), so the
    // checks below can tell which table was used.
    own.items.push_back({"Coins", "GOLD", 0, "ui/coins", {2.0f, 2.0f}});
    // With the name widget gone, init must still fill the picture and the amount.
    slot->nameTxt.reset();
    slot->init(reward(Common::ItemTypeUI::GOLD, "GOLD", 5), &own);
    EXPECT_EQ(slot->icon->sprite, "ui/coins");
    EXPECT_FLOAT_EQ(slot->icon->transform().localScale.y, 2.0f);
    EXPECT_EQ(slot->amountTxt->text(), "x5");
}
