// The black market through the main menu: the record read as the screen opens, a buy and its
// refusals, the free new set once the hour has passed on a pinned clock, and the paid refresh.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/BlackMarketData.h"
#include "items/Inventory.h"
#include "scenes/UpgradeMenuFixture.h"

using namespace zb;

namespace {

// The tests pin later times as offsets from this moment, so it has to match the clock at which the
// first market opens.
constexpr std::time_t kStart = 1798020000;

class BlackMarketScreenTest : public upgtest::MenuTest {
protected:
    // The name prompt is closed if it appears, so that the menu is free for the market button.
    void enter() {
        enterMenu();
        if (shown(root("EnterYourName"))) {
            ASSERT_TRUE(press(under(root("EnterYourName"), "BtnOk")));
            engine->step();
        }
    }
    void open() {
        ASSERT_TRUE(press(root("BtnBlackMarket")));
        engine->step();
        ASSERT_TRUE(shown(root("BlackMarket")));
    }
    void close() {
        ASSERT_TRUE(press(under(root("BlackMarket"), "BtnClose")));
        engine->step();
    }
    BlackMarketData& market() { return *hub().blackMarketData; }
    // Indexes start at 0 but the object names at 1: offer(0) is "Offer1".
    GameObject* offer(int i) { return under(root("BlackMarket"), "Offer" + std::to_string(i + 1)); }
    // Finds an offer by type, since a set's order isn't fixed for the tests. It gives the first
    // match, or -1 if the set has none, which must not be used as an index.
    int offerOf(Common::ItemTypeUI type) {
        for (std::size_t i = 0; i < market().itemToBuys.size(); ++i) {
            if (market().itemToBuys[i].getType() == type) return static_cast<int>(i);
        }
        return -1;
    }
    // Joins the codes in order, so two sets compare as one string and a reordered set counts as
    // different.
    std::string codes() {
        std::string s;
        for (const auto& o : market().itemToBuys) s += o.code + ",";
        return s;
    }
};

TEST_F(BlackMarketScreenTest, ABuyPaysGrantsAndStaysSoldOutAcrossAReopen) {
    enter();
    open();
    ASSERT_EQ(market().itemToBuys.size(), 10u);
    const int gold = offerOf(Common::ItemTypeUI::GOLD);
    ASSERT_GE(gold, 0);
    EXPECT_EQ(textOf(under(offer(gold), "Amount")), "x10k");
    const int ruby = hub().playerData->ruby, coins = hub().playerData->gold;
    // The button carries the offer's number too: the offer at index 3 is bought with
    // "BtnBuyOffer4".
    ASSERT_TRUE(press(under(offer(gold), "BtnBuyOffer" + std::to_string(gold + 1))));
    engine->step();
    EXPECT_EQ(hub().playerData->ruby, ruby - 50);
    EXPECT_EQ(hub().playerData->gold, coins + 10000);
    EXPECT_TRUE(shown(under(offer(gold), "SoldOut")));
    close();
    open();
    EXPECT_TRUE(shown(under(offer(gold), "SoldOut")));
    // Checks the saved record as well as the screen; 1 marks the offer as sold.
    EXPECT_EQ(stored(market().storageKey())["status"][static_cast<std::size_t>(gold)], 1);

    // 50 ruby left: a key stack at 100 is refused and nothing changes.
    const int key = offerOf(Common::ItemTypeUI::KEY);
    // Both stored records are joined as text, so a change to either the market or the player would
    // show.
    const std::string before = stored(market().storageKey()).dump() + storedPlayer().dump();
    ASSERT_TRUE(press(under(offer(key), "BtnBuyOffer" + std::to_string(key + 1))));
    engine->step();
    EXPECT_EQ(stored(market().storageKey()).dump() + storedPlayer().dump(), before);

    // A scroll with no free material slot would be lost: refused before paying.
    hub().inventory->currentOpenSlotResource =
        static_cast<int>(hub().inventory->resourceItems.size() + hub().inventory->scrollItems.size());
    const int scroll = offerOf(Common::ItemTypeUI::SCROLL);
    EXPECT_EQ(textOf(under(offer(scroll), "Amount")), "");
    ASSERT_TRUE(press(under(offer(scroll), "BtnBuyOffer" + std::to_string(scroll + 1))));
    engine->step();
    // Still the balance after the gold purchase, so neither refusal took any ruby.
    EXPECT_EQ(hub().playerData->ruby, ruby - 50);
    EXPECT_TRUE(shown(root("OutOfSlotItem")));
}

TEST_F(BlackMarketScreenTest, AFreeNewSetComesOnceTheHourHasPassed) {
    enter();
    open();
    const std::string first = codes();
    EXPECT_EQ(textOf(under(root("BlackMarket"), "Countdown")), "Free 01:00:00");
    close();
    // One minute short of the hour: the set must stay, and the countdown drops its hours part when
    // less than an hour is left.
    engine->clock().pin(kStart + 59 * 60);
    open();
    EXPECT_EQ(codes(), first);
    EXPECT_EQ(textOf(under(root("BlackMarket"), "Countdown")), "Free 01:00");
    close();
    engine->clock().pin(kStart + 5 * 3600);  // five hours away: one new set, a new hour
    open();
    EXPECT_NE(codes(), first);
    EXPECT_EQ(textOf(under(root("BlackMarket"), "Countdown")), "Free 01:00:00");
    // A new set starts with every offer unsold.
    for (std::size_t i = 0; i < market().status.size(); ++i) EXPECT_EQ(market().status[i], 0);
}

TEST_F(BlackMarketScreenTest, ThePaidRefreshTakes50RubyOrShowsItIsShort) {
    enter();
    open();
    const std::string first = codes();
    ASSERT_TRUE(press(under(root("BlackMarket"), "BtnRefreshMarket")));
    engine->step();
    // The player starts with 100 ruby, so the first refresh leaves 50, the second leaves 0 and the
    // third is refused.
    EXPECT_EQ(hub().playerData->ruby, 50);
    EXPECT_NE(codes(), first);
    ASSERT_TRUE(press(under(root("BlackMarket"), "BtnRefreshMarket")));
    engine->step();
    // Read after the second paid refresh, as the set that the refused third one must leave alone.
    const std::string second = codes();
    ASSERT_TRUE(press(under(root("BlackMarket"), "BtnRefreshMarket")));
    engine->step();
    EXPECT_EQ(codes(), second) << "no ruby, no new set";
    EXPECT_EQ(hub().playerData->ruby, 0);
}

TEST_F(BlackMarketScreenTest, AnUnreadableStoredMarketOrHourStartsAfresh) {
    enter();
    // Valid JSON, but with text where the list of statuses belongs. Both values are written before
    // open(), because the record is read as the screen opens.
    engine->prefs().setString(hub().blackMarketData->storageKey(), "{\"status\": \"torn\"}");
    engine->prefs().setString(BlackMarketData::kCountdownKey, "garbage");
    open();
    EXPECT_EQ(market().itemToBuys.size(), 10u);
    EXPECT_EQ(textOf(under(root("BlackMarket"), "Countdown")), "Free 01:00:00");
    // The bad record isn't thrown away: it is kept under the same key with ".corrupt" added.
    EXPECT_NE(engine->prefs().getString(hub().blackMarketData->storageKey() + ".corrupt"), "");
}

}  // namespace
