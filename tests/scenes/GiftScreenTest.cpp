// The gifts screen through the main menu: the daily calendar over several starts of the game, VIP
// gifts after purchases, growth gifts, video gifts behind the house ad, the badges after every claim,
// and definitions or saved states that are not what the game expects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/DailyGiftDefine.h"
#include "economy/GrownGiftDefine.h"
#include "economy/VideoGiftData.h"
#include "economy/VipGiftDefine.h"
#include "items/Inventory.h"
#include "platform/core/Input.h"
#include "platform/services/LocalAdService.h"
#include "scenes/UpgradeMenuFixture.h"
#include "ui/OutOfSlotItem.h"

using namespace zb;

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;
// Ten in the morning UTC, on the date the calendar test expects to find under DAILYGIFT. Adding
// whole days keeps that time of day, so each step of kDay crosses exactly one UTC midnight.
constexpr std::time_t kFirstDay = 1798020000;

class GiftScreenTest : public upgtest::MenuTest {
protected:
    // Up to the menu, past the name the first start asks for.
    void enter() {
        enterMenu();
        // The prompt is answered only when it is up, so the same helper serves a first start and a
        // later one where the hero already has a name.
        if (shown(root("EnterYourName"))) {
            ASSERT_TRUE(press(under(root("EnterYourName"), "BtnOk")));
            engine->step();
        }
    }
    // Another start of the game `days` after the first one, up to the menu.
    void startAgain(int days) {
        // The clock is pinned before the scene is loaded, so that the start reads the new day. The
        // days count from kFirstDay and not from the last start: startAgain(1) followed by
        // startAgain(4) is an absence of three days.
        restart();
        engine->clock().pin(kFirstDay + days * kDay);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        zbtest::finishMenuTours();
        enter();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void openGifts() {
        ASSERT_TRUE(press(root("BtnGifts")));
        engine->step();
        ASSERT_TRUE(shown(root("Gifts")));
    }
    void tab(const char* name) {
        ASSERT_TRUE(press(root(std::string("BtnTab") + name)));
        engine->step();
    }
    GameObject* gifts() { return root("Gifts"); }
    // Finds the parent below the gifts window first and then the name below that parent. This
    // keeps apart names that several gifts share, such as Rewarded, Wait or BtnClaimVip.
    GameObject* at(const std::string& parent, const std::string& name) {
        return under(under(gifts(), parent), name);
    }
    static bool usable(GameObject* o) {
        // A missing object or one without a Button counts as not usable, so a false answer alone
        // does not prove that the button exists.
        Button* b = o ? o->getComponent<Button>() : nullptr;
        return b && b->isUsable();
    }
    static bool markShown(GameObject* o) { return shown(under(o, "RedNote")); }
    void tapKey(Key k) {
        // The key is held for one step and released for another, so that two taps in a row, such
        // as Tab and Tab, arrive as two separate presses.
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
    // A cast to a reference throws std::bad_cast when the current ad service is another kind, so a
    // wrong setup stops the test here and not at a null pointer later.
    static LocalAdService& ads() { return dynamic_cast<LocalAdService&>(AdService::current()); }
    PlayerData& player() { return *hub().playerData; }
    // Reads the saved JSON and not the live PlayerData, so a claim that was paid but not saved
    // shows up. Index 0 is day 1; a day holds -1 while it is locked, 0 once it is open and 1 after
    // its claim.
    std::vector<int> storedDaily(const char* hero) {
        return stored(std::string("PlayerData") + hero)["dailyGift"].get<std::vector<int>>();
    }

    // Every badge says what its tab shows: a day lit, the current VIP level's button, a growth or
    // video button that can be pressed; the home button any of the first three.
    void expectBadgesAgree() {
        // Each tab as the player sees it when opening it; the shown tab again afterwards.
        std::string shownTab;
        for (const char* t : {"Daily", "Vip", "Growth", "Video"}) {
            if (shown(under(gifts(), std::string(t) + "Page"))) shownTab = t;
        }
        for (const char* t : {"Daily", "Vip", "Growth", "Video"}) tab(t);
        if (!shownTab.empty()) tab(shownTab.c_str());
        bool day = false;
        for (int d = 1; d <= PlayerData::kDailyDays; ++d)
            day = day || at("DailyPage", "Glow" + std::to_string(d))->activeSelf();
        // curVip counts from 0 and is negative without a level, while the names on the page count
        // from 1: curVip 1 looks at VipGift2. Without a level the condition below stops at its
        // first half, so vip is false.
        const int vipLevel = player().curVip < 0 ? 1 : player().curVip + 1;
        const bool vip =
            player().curVip >= 0 && under(at("VipPage", "VipGift" + std::to_string(vipLevel)), "BtnClaimVip")
                                        ->getComponent<Button>()
                                        ->interactable;
        bool growth = false;
        for (int g = 1; g <= PlayerData::kGrownGifts; ++g) {
            GameObject* b = at("GrowthPage", "BtnClaimGrowth" + std::to_string(g));
            growth = growth || b->getComponent<Button>()->interactable;
        }
        bool video = false;
        for (int v = 1; v <= VideoGiftData::kGiftCount; ++v) {
            GameObject* b = at("VideoPage", "BtnWatchVideo" + std::to_string(v));
            // A paid video gift hides its button, so interactable alone is not enough: the button
            // must be active as well.
            video = video || (b->activeSelf() && b->getComponent<Button>()->interactable);
        }
        EXPECT_EQ(markShown(root("BtnTabDaily")), day);
        EXPECT_EQ(markShown(root("BtnTabVip")), vip);
        EXPECT_EQ(markShown(root("BtnTabGrowth")), growth);
        EXPECT_EQ(markShown(root("BtnTabVideo")), video);
        // Video gifts are left out here. When only a video waits, the Video tab is marked and the
        // home button is not.
        EXPECT_EQ(markShown(root("BtnGifts")), day || vip || growth);
    }
};

}  // namespace

// Follows the states of the calendar over starts on days 0, 0, 1 and 4 after the first. The
// amounts are taken relative to the wallet before each claim, so what the hero starts with does
// not matter.
TEST_F(GiftScreenTest, TheCalendarOpensADayAtEachNewStartAndPaysEachDayOnce) {
    enter();
    EXPECT_TRUE(markShown(root("BtnGifts"))) << "the first start opens day 1";
    openGifts();
    EXPECT_TRUE(shown(at("DailyPage", "Day1")->findChild("Selected")));
    EXPECT_EQ(textOf(at("DailyPage", "SelectedDay")), "DAY 1");
    EXPECT_EQ(textOf(at("DailyPage", "SelectedAmount")), "x1000");
    EXPECT_TRUE(shown(at("DailyPage", "Glow1")));
    expectBadgesAgree();

    const int gold = player().gold;
    ASSERT_TRUE(press(at("DailyPage", "BtnClaimDaily")));
    engine->step();
    EXPECT_EQ(player().gold, gold + 1000);
    EXPECT_FALSE(press(at("DailyPage", "BtnClaimDaily"))) << "a second press pays nothing";
    // Enter claims by another route than the button, so it has to find the day already paid too.
    tapKey(Key::Enter);
    EXPECT_EQ(player().gold, gold + 1000);
    EXPECT_TRUE(shown(under(at("DailyPage", "Day1"), "Rewarded")));
    EXPECT_FALSE(shown(at("DailyPage", "Glow1")));
    EXPECT_EQ(textOf(under(root("GiftPopup"), "TxtContent")), "You receive: x1000 Gold");
    EXPECT_EQ(storedDaily("Brakkon")[0], 1);
    EXPECT_EQ(storedDaily("PrincessDark")[0], 1) << "the calendar is shared by both heroes";
    EXPECT_EQ(prefs().getString("DAILYGIFT"), "12/23/2026");
    expectBadgesAgree();

    // The same day again opens nothing; the next day opens day 2, which the screen selects.
    startAgain(0);
    // Day 2 stays locked at -1, because a new date opens a day and a mere restart does not.
    EXPECT_EQ(storedDaily("Brakkon")[1], -1);
    startAgain(1);
    openGifts();
    EXPECT_EQ(textOf(at("DailyPage", "SelectedDay")), "DAY 2");
    expectBadgesAgree();
    const int ruby = player().ruby;
    tapKey(Key::Enter);
    EXPECT_EQ(player().ruby, ruby + 5);
    EXPECT_EQ(storedDaily("Brakkon")[1], 1);
    expectBadgesAgree();

    // Three days away open only one more day.
    startAgain(4);
    // The last opening was on day 1 and this start is on day 4. Only index 2, which is day 3, goes
    // to 0; index 3 stays at -1 although three dates have passed.
    const std::vector<int> daily = storedDaily("Brakkon");
    EXPECT_EQ(daily[2], 0);
    EXPECT_EQ(daily[3], -1);
}

// Runs each kind of item through the same two claims: one without room, which must leave the day
// open and name the right bag, and one with room, which must pay.
TEST_F(GiftScreenTest, AFullInventoryKeepsTheDayClaimableWithTheMessageOfItsKind) {
    struct Case {
        const char* what;
        Common::ItemTypeUI type;
        const char* code;
        TypeOut message;
    };
    // A scroll shares the message of a material because both take their cells from the resource
    // slots.
    const Case cases[] = {
        {"equipment", Common::ItemTypeUI::MAINITEM, "ARMOR-TARV-GREEN", TypeOut::DAILY_MAIN},
        {"a material", Common::ItemTypeUI::RES, "CAT", TypeOut::DAILY_RES},
        {"a scroll", Common::ItemTypeUI::SCROLL, "ARMOR-TARV-GREEN-SCROLL", TypeOut::DAILY_RES},
    };
    enter();
    openGifts();
    Inventory& inv = *hub().inventory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This is a reference into the live definition, so the writes below change what day 1 pays
        // without a restart or a stored definition.
        Common::Item& day1 = hub().dailyGiftDefine->items[0];
        day1.type = static_cast<int>(c.type);
        day1.code = c.code;
        // The loops below use up the room by closing open slots until none is free, so the bag is
        // full without any item being added and the item counts stay as they were.
        day1.number = 1;
        while (inv.getFreeSlotMain() > 0) --inv.currentOpenSlotMainItem;
        while (inv.getFreeSlotResource() > 0) --inv.currentOpenSlotResource;
        // Day 1 is selected anew in each round, so that the claim below is for the item just
        // written into the definition.
        ASSERT_TRUE(press(at("DailyPage", "Day1")));
        ASSERT_TRUE(press(at("DailyPage", "BtnClaimDaily")));
        engine->step();
        GameObject* message = root("OutOfSlotItem");
        EXPECT_TRUE(shown(message));
        EXPECT_EQ(textOf(under(message, "Content")), OutOfSlotItem::textOf(c.message));
        EXPECT_EQ(player().dailyGift[0], 0) << "nothing claimed";
        EXPECT_TRUE(markShown(root("BtnTabDaily")));
        ASSERT_TRUE(press(under(message, "OkBtn")));

        // With room again the day pays what it shows.
        inv.currentOpenSlotMainItem = Inventory::kStartOpenSlots;
        // Both limits are put back whatever the case is, since the loops above closed the slots of
        // both bags.
        inv.currentOpenSlotResource = Inventory::kStartOpenSlots;
        const std::size_t mains = inv.mainItems.size();
        ASSERT_TRUE(press(at("DailyPage", "BtnClaimDaily")));
        EXPECT_EQ(player().dailyGift[0], 1);
        if (c.type == Common::ItemTypeUI::MAINITEM) {
            ASSERT_EQ(inv.mainItems.size(), mains + 1) << "the equipment piece is granted";
            EXPECT_EQ(inv.mainItems.back().code, c.code);
        }
        // The next case claims day 1 again.
        player().dailyGift[0] = 0;
        // The state was written directly into the player, past the claim code, so the event has to
        // be raised by hand for the screen and its badges to follow.
        PlayerData::onGiftChanged.raise();
    }
}

// One purchase of 10 passes both 0.99 and 9.99. The level becomes the higher one, index 1, and the
// gift of index 0 is passed over and never opened by it.
TEST_F(GiftScreenTest, APurchaseAcrossTwoThresholdsOpensOnlyTheHigherVipGiftOnceADay) {
    enter();
    player().addTotalIAPPurchared(10.0f);  // past 0.99 and 9.99
    EXPECT_EQ(player().curVip, 1);
    EXPECT_TRUE(markShown(root("BtnGifts")));
    openGifts();
    tab("Vip");
    EXPECT_TRUE(shown(at("VipPage", "VipGift2"))) << "the current level is shown";
    EXPECT_TRUE(shown(under(at("VipPage", "Vip2"), "Selected")));
    EXPECT_EQ(textOf(at("VipPage", "Total")), "10$");
    EXPECT_EQ(textOf(at("VipPage", "NextMarker")), "0.99$") << "the skipped level is the next locked one";
    expectBadgesAgree();

    const int gold = player().gold;
    // Enter claims the gift of the shown level, here the second, without its button being pressed.
    tapKey(Key::Enter);
    EXPECT_EQ(player().gold, gold + 4000);
    // The passed level stays locked at -1; only the claimed one is 1. The levels above it have not
    // been reached.
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{-1, 1, -1, -1, -1}));
    EXPECT_FALSE(press(under(at("VipPage", "VipGift2"), "BtnClaimVip")));
    expectBadgesAgree();
    ASSERT_TRUE(press(at("VipPage", "BtnVipPrev")));
    EXPECT_TRUE(shown(at("VipPage", "VipGift1")));
    EXPECT_FALSE(usable(under(at("VipPage", "VipGift1"), "BtnClaimVip")));
    // The pages run 2, 1 and then 5, so a step back from the first level lands on the last of the
    // five.
    ASSERT_TRUE(press(at("VipPage", "BtnVipPrev")));
    EXPECT_TRUE(shown(at("VipPage", "VipGift5"))) << "prev wraps around";

    startAgain(1);
    // The claimed entry goes from 1 back to 0 with the new date, while the locked ones keep -1. No
    // new purchase is needed for it.
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{-1, 0, -1, -1, -1}))
        << "open again the next day";
    openGifts();
    tab("Vip");
    expectBadgesAgree();
}

// Reaches the growth tab by keys alone, then raises the level past the first two gifts and claims
// one by button and one by Enter.
TEST_F(GiftScreenTest, GrowthGiftsOpenWithTheHeroLevel) {
    enter();
    tapKey(Key::G);
    ASSERT_TRUE(shown(gifts())) << "G opens the gifts from the home screen";
    tapKey(Key::Left);
    // The tabs stand in the order Daily, Vip, Growth, Video. The first Left goes from Daily round
    // to Video and the second on to Growth.
    tapKey(Key::Left);
    ASSERT_TRUE(shown(under(gifts(), "GrowthPage"))) << "Left wraps from the first tab to the last and back";
    EXPECT_EQ(textOf(at("Growth1", "Level")), "Level 5");
    EXPECT_FALSE(usable(at("Growth1", "BtnClaimGrowth1")));
    // Setting the level by itself opens nothing; refreshGrownGift turns it into open gifts. Level
    // 9 is enough for the first gift at level 5 and for the second, but not for the third.
    player().level = 9;
    player().refreshGrownGift();
    engine->step();
    expectBadgesAgree();
    const int ruby = player().ruby;
    ASSERT_TRUE(press(at("Growth1", "BtnClaimGrowth1")));
    EXPECT_EQ(player().ruby, ruby + 30);
    EXPECT_TRUE(shown(at("Growth1", "Rewarded")));
    EXPECT_FALSE(press(at("Growth1", "BtnClaimGrowth1")));
    expectBadgesAgree();
    tapKey(Key::Enter);  // the second gift: a golden key
    EXPECT_EQ(hub().inventory->getAllAttrByCode("GOLDEN-KEY"), 1);
    // Enter went to the second gift because the first was already claimed, and the third remains
    // locked.
    EXPECT_EQ(player().rewardGrownGift, (std::vector<int>{1, 1, -1}));
    expectBadgesAgree();
    tapKey(Key::Backspace);
    EXPECT_FALSE(shown(gifts()));
}

// Plays the house ad twice for the same gift. The first run is closed early and must change
// nothing; the second runs to its end, pays once and passes the turn to gift 2.
TEST_F(GiftScreenTest, AVideoGiftPaysOnlyForItsOwnVideoWatchedToTheEnd) {
    enter();
    openGifts();
    tapKey(Key::Tab);
    tapKey(Key::Tab);
    // Tab and Right both move one tab forward, so three steps lead from Daily to Video.
    tapKey(Key::Right);
    ASSERT_TRUE(shown(under(gifts(), "VideoPage")));
    EXPECT_FALSE(press(at("Video2", "BtnWatchVideo2"))) << "the second gift waits for the first";
    EXPECT_EQ(textOf(at("Video3", "Wait")), "After gift 1") << "a greyed WATCH says what it waits for";
    EXPECT_EQ(textOf(at("Video1", "Wait")), "");
    const int gold = player().gold;

    // Closed early: nothing paid, the gift stays.
    ASSERT_TRUE(press(at("Video1", "BtnWatchVideo1")));
    ASSERT_TRUE(ads().screen().visible);
    EXPECT_FALSE(press(at("Video1", "BtnWatchVideo1"))) << "one video at a time";
    ads().close();
    // close() is followed by a wait until the screen is gone, and then by one more step, before
    // the result is checked. The second argument limits the wait, so an ad that stays up fails the
    // test and does not hang it.
    ASSERT_TRUE(engine->runUntil([&] { return !ads().screen().visible; }, 10));
    engine->step();
    EXPECT_TRUE(engine->log().contains("Closed rewarded from: House -> Completed False"));
    EXPECT_EQ(player().gold, gold);
    EXPECT_TRUE(usable(at("Video1", "BtnWatchVideo1")));
    expectBadgesAgree();

    // Watched to the end: gift 1 once, and gift 2 opens.
    tapKey(Key::Enter);
    ASSERT_TRUE(ads().screen().visible);
    // Nothing closes the ad this time, so the limit is far larger: it has to outlast the whole
    // video.
    ASSERT_TRUE(engine->runUntil([&] { return !ads().screen().visible; }, 60 * 10));
    engine->step();
    EXPECT_TRUE(engine->log().contains("Closed rewarded from: House -> Completed True"));
    EXPECT_TRUE(engine->log().contains("=============reward"));
    EXPECT_EQ(player().gold, gold + 500);
    EXPECT_FALSE(shown(at("Video1", "BtnWatchVideo1")));
    EXPECT_TRUE(shown(at("Video1", "Rewarded")));
    EXPECT_TRUE(usable(at("Video2", "BtnWatchVideo2")));
    EXPECT_EQ(textOf(at("Video2", "Wait")), "");
    // The text names the gift directly before the one that can be watched next in the chain: with
    // gift 1 paid, gift 3 now waits for gift 2.
    EXPECT_EQ(textOf(at("Video3", "Wait")), "After gift 2");
    EXPECT_EQ(stored(hub().videoGiftData->storageKey())["status"][0], 1);
    expectBadgesAgree();
}

// Writes the broken data into the stored preferences and starts again, so that it passes through
// the game's own loading and repair. Afterwards it opens every tab and tries each claim.
TEST_F(GiftScreenTest, BrokenDefinitionsAndSavedStatesNeitherCrashNorPayWrongly) {
    enter();
    // A remote refresh stored broken definitions, and the saved states lost their lengths.
    nlohmann::json daily = stored("Event.DailyGiftDefineMain");
    // Of the four entries only the last can be paid: the others have a negative number, an unknown
    // code and an unknown type. The list is also too short for the 28 days.
    daily["items"] = nlohmann::json::array({{{"code", "GOLD"}, {"type", 0}, {"number", -500}},
                                            {{"code", "NOPE"}, {"type", 2}, {"number", 5}},
                                            {{"code", "GOLD"}, {"type", 42}, {"number", 5}},
                                            {{"code", "GOLD"}, {"type", 0}, {"number", 100}}});
    prefs().setString("Event.DailyGiftDefineMain", daily.dump());
    nlohmann::json vip = stored("Event.VipGiftDefineMain");
    vip["stackGifts"] = nlohmann::json::array(
        {{{"name", "VIP 1"},
          {"items", nlohmann::json::array({{{"code", "RUBY"}, {"type", 1}, {"number", -50}}})}}});
    prefs().setString("Event.VipGiftDefineMain", vip.dump());
    nlohmann::json grown = stored("Event.GrownGiftDefineMain");
    grown["growGifts"] =
        nlohmann::json::array({{{"level", 0}, {"item", {{"code", "9"}, {"type", 8}, {"number", 1}}}}});
    prefs().setString("Event.GrownGiftDefineMain", grown.dump());
    for (const char* hero : {"PlayerDataBrakkon", "PlayerDataPrincessDark"}) {
        nlohmann::json p = stored(hero);
        // Thirty states: four open days, twenty-four claimed ones and two open ones too many.
        // Cutting the list to 28 drops those last two, so only the four days with a definition are
        // still open.
        p["dailyGift"] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
        p["rewardIAPStackGift"] = {0};
        // array() is needed, because an empty pair of braces would store null in nlohmann/json and
        // not an empty list.
        p["rewardGrownGift"] = nlohmann::json::array();
        // Just past the first threshold of 0.99, so the VIP gift with the negative amount is one
        // the player has reached.
        p["totalIAPPurchared"] = 1.0;
        prefs().setString(hero, p.dump());
    }
    // The date does not change, so no further day is opened and the lists below show the repair
    // alone. Too long a list is cut, and too short a one is filled with -1.
    startAgain(0);
    EXPECT_EQ(player().dailyGift.size(), 28u);
    EXPECT_EQ(player().rewardIAPStackGift, (std::vector<int>{0, -1, -1, -1, -1}));
    // The empty list is filled to three entries, and the gift defined for level 0 opens at once.
    // The other two have no definition and stay locked.
    player().refreshGrownGift();
    EXPECT_EQ(player().rewardGrownGift, (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(stored("PlayerDataBrakkon")["dailyGift"].size(), 28u) << "the repair is saved";

    const int gold = player().gold;
    const int ruby = player().ruby;
    const std::size_t scrolls = hub().inventory->scrollItems.size();
    openGifts();
    // Every page is shown once with the broken data, so that a crash while drawing any of them is
    // caught before the claims.
    for (const char* t : {"Daily", "Vip", "Growth", "Video"}) tab(t);
    tab("Daily");
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(press(at("DailyPage", "Day" + std::to_string(day))));
        // A broken day can still be selected, but its claim is refused and its icon is hidden,
        // although its saved state says open.
        EXPECT_FALSE(press(at("DailyPage", "BtnClaimDaily")));
        EXPECT_FALSE(shown(under(at("DailyPage", "Day" + std::to_string(day)), "Icon"))) << "shown empty";
    }
    // Day 3 is the selected one here, yet Enter passes over the broken days and pays day 4, which
    // holds 100 gold.
    tapKey(Key::Enter);  // claims the one sound day
    EXPECT_EQ(player().gold, gold + 100);
    EXPECT_FALSE(markShown(root("BtnTabDaily"))) << "the broken days are not counted";
    // Day 28 has no entry in the list of four, so it has to draw as empty and not read past the
    // end.
    EXPECT_FALSE(shown(under(at("DailyPage", "Day28"), "Icon")));
    tab("Vip");
    EXPECT_FALSE(press(under(at("VipPage", "VipGift1"), "BtnClaimVip")));
    tab("Growth");
    EXPECT_FALSE(press(at("Growth1", "BtnClaimGrowth1")));
    EXPECT_EQ(textOf(at("Growth2", "Level")), "");
    tapKey(Key::Enter);
    EXPECT_EQ(player().ruby, ruby) << "a negative amount never takes from the wallet";
    EXPECT_EQ(hub().inventory->scrollItems.size(), scrolls);
    expectBadgesAgree();

    int logged = 0;
    for (const auto& line : engine->log().lines()) {
        if (line.text.find("daily gift of day 1 cannot be paid") != std::string::npos) ++logged;
    }
    // The page was drawn and the claim tried several times, so the count shows that the message is
    // not repeated each time.
    EXPECT_EQ(logged, 1) << "each broken entry is logged once";
    EXPECT_TRUE(engine->log().contains("Event.DailyGiftDefine holds 4 entries instead of 28"));
    EXPECT_TRUE(engine->log().contains("dailyGift held 30 states instead of 28"));
}
