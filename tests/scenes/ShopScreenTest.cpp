// The shop through the main menu and the test store: packages, ruby packs with their first-time
// bonus, the VIP level following the lifetime total, cancelled and failed test purchases, entries
// no store product sells, and every purchase granted exactly once across a restart.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/IAPBuy.h"
#include "economy/MissionData.h"
#include "economy/MissionSave.h"
#include "economy/PurchaseLedger.h"
#include "economy/Purchaser.h"
#include "economy/ShopDefine.h"
#include "items/Inventory.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/SandboxPurchaseService.h"
#include "scenes/UpgradeMenuFixture.h"

using namespace zb;

namespace {

class ShopScreenTest : public upgtest::MenuTest {
protected:
    void enter() {
        enterMenu();
        if (shown(root("EnterYourName"))) {
            ASSERT_TRUE(press(under(root("EnterYourName"), "BtnOk")));
            engine->step();
        }
        engine->step();  // the store answers its start-up in a frame
    }
    void openShop(const char* tab = nullptr) {
        ASSERT_TRUE(press(root("BtnShop")));
        engine->step();
        ASSERT_TRUE(shown(root("Shop")));
        if (tab) {
            ASSERT_TRUE(press(under(root("Shop"), std::string("BtnTab") + tab)));
            engine->step();
        }
    }
    static SandboxPurchaseService& store() { return *PurchaseService::sandbox(); }
    // Presses the buy button, checks the test dialog, answers it and lets the store report.
    void buy(const std::string& button, const char* answer = "BtnConfirmTestPurchase") {
        ASSERT_TRUE(press(under(root("Shop"), button))) << button;
        engine->step();
        ASSERT_TRUE(shown(root("TestPurchase")));
        EXPECT_NE(textOf(under(root("TestPurchase"), "Message")).find("Nothing is charged"), std::string::npos);
        ASSERT_TRUE(press(under(root("TestPurchase"), answer)));
        engine->step();
        engine->step();
        EXPECT_FALSE(shown(root("TestPurchase")));
    }
    PlayerData& player() { return *hub().playerData; }
    int purchaserDone() { return hub().missionData->getMission("PURCHASER")->done; }
    std::string savedState() {
        engine->step();
        return engine->prefs().getString(player().storageKey()) + engine->prefs().getString(hub().inventory->storageKey()) +
               engine->prefs().getString(hub().missionData->storageKey());
    }
};

TEST_F(ShopScreenTest, APackageGrantsEveryItemAndCountsTowardsVipAndTheMission) {
    enter();
    const int gold = player().gold, ruby = player().ruby, energy = player().energy;
    openShop();
    buy("BtnBuyPackage0");  // "starter": 5000 gold, 50 ruby, 50 energy, 2 silver keys for 0.99
    EXPECT_EQ(player().gold, gold + 5000);
    EXPECT_EQ(player().ruby, ruby + 50);
    EXPECT_EQ(player().energy, energy + 50);
    EXPECT_EQ(hub().inventory->getAllAttrByCode("SILVER-KEY"), 2);
    EXPECT_FLOAT_EQ(player().totalIAPPurchared, 1.0f);
    EXPECT_EQ(purchaserDone(), 1);
    EXPECT_TRUE(store().owned().empty()) << "consumed once granted";
    // Saved as shown: the other hero's wallet too.
    EXPECT_EQ(storedPlayer()["gold"], gold + 5000);
    EXPECT_EQ(stored(hub().princessDark_playerData->storageKey())["gold"], gold + 5000);
}

TEST_F(ShopScreenTest, ARubyPackPaysItsFirstTimeBonusOnceAndOnlyForItself) {
    enter();
    openShop("Ruby");
    GameObject* pack1 = under(root("Shop"), "RubyPack1");  // 60 ruby, +100 % the first time
    EXPECT_TRUE(shown(under(pack1, "FirstTime")));
    EXPECT_EQ(textOf(under(pack1, "Price")), "0.99$");
    const int ruby = player().ruby;
    buy("BtnBuyRuby1");
    EXPECT_EQ(player().ruby, ruby + 120);
    EXPECT_FALSE(shown(under(pack1, "FirstTime")));
    EXPECT_EQ(textOf(under(pack1, "Amount")), "60");
    EXPECT_TRUE(shown(under(under(root("Shop"), "RubyPack2"), "FirstTime"))) << "the other packs keep theirs";
    buy("BtnBuyRuby1");
    EXPECT_EQ(player().ruby, ruby + 180);
    EXPECT_EQ(engine->prefs().getInt("boughtRUBY-PACK-60"), 1);
}

TEST_F(ShopScreenTest, TheVipLevelRisesWithTheLifetimeTotal) {
    enter();
    openShop("Ruby");
    GameObject* vip = under(root("Shop"), "VipProgress");
    buy("BtnBuyRuby1");  // 1$: VIP 1
    EXPECT_EQ(textOf(under(vip, "Total")), "1$");
    EXPECT_EQ(player().getFirstLockRewardIAP(), 1);
    buy("BtnBuyRuby4");  // 12$ more: 13$, past VIP 2 (10$)
    EXPECT_EQ(textOf(under(vip, "Total")), "13$");
    EXPECT_EQ(player().getFirstLockRewardIAP(), 2);
    EXPECT_EQ(purchaserDone(), 1) << "the daily mission asks for one";
}

TEST_F(ShopScreenTest, CancelledAndFailedTestPurchasesChangeNothing) {
    enter();
    openShop();
    const std::string before = savedState();
    buy("BtnBuyPackage0", "BtnCancelTestPurchase");
    EXPECT_EQ(savedState(), before);
    store().outcome = SandboxPurchaseService::Outcome::Fail;
    buy("BtnBuyPackage0");
    EXPECT_NE(textOf(under(root("TestPurchase"), "Message")).find("set to fail"), std::string::npos);
    EXPECT_EQ(savedState(), before);
    store().outcome = SandboxPurchaseService::Outcome::Cancel;
    buy("BtnBuyPackage0");
    EXPECT_EQ(savedState(), before);
    EXPECT_TRUE(IAPBuy::Instance->ledger()->pending.empty());
    EXPECT_TRUE(store().owned().empty());
}

TEST_F(ShopScreenTest, AnEntryNoProductSellsIsShownUnavailable) {
    enter();
    hub().shopDefine->rubys[0].realPrice = 7;  // no "zorvikbrawl2_6.99"
    openShop("Ruby");
    GameObject* button = under(root("Shop"), "BtnBuyRuby1");
    EXPECT_FALSE(press(button));
    EXPECT_EQ(textOf(under(button, "Text")), "UNAVAILABLE");
    const std::size_t lines = engine->log().lines().size();
    EXPECT_FALSE(IAPBuy::Instance->onClickBuy({hub().shopDefine->rubys[0].item}, 7));
    EXPECT_FALSE(store().dialog().visible);
    EXPECT_GT(engine->log().lines().size(), lines);
}

TEST_F(ShopScreenTest, AScrollBundleWaitsForAFreeMaterialSlot) {
    enter();
    Inventory& inv = *hub().inventory;
    inv.currentOpenSlotResource = static_cast<int>(inv.resourceItems.size() + inv.scrollItems.size());
    ASSERT_EQ(inv.getFreeSlotResource(), 0);
    EXPECT_FALSE(IAPBuy::Instance->onClickBuy({Common::Item{"2", 8, 1}}, 5));
    EXPECT_TRUE(shown(root("OutOfSlotItem")) || shown(under(root("OutOfSlotItem"), "Holder")));
    EXPECT_FALSE(store().dialog().visible);
    // Gold, ruby, energy, skips and keys need no room.
    EXPECT_TRUE(IAPBuy::Instance->onClickBuy({Common::Item{"GOLD", 0, 100}, Common::Item{"SILVER-KEY", 4, 1}}, 5));
    EXPECT_TRUE(store().dialog().visible);
}

// The game stops after the store completed the purchase and before the grant; the next start on
// the same save grants it once, and later starts and deliveries grant nothing more.
TEST_F(ShopScreenTest, APurchaseCompletedAsTheGameStopsIsGrantedOnceAtTheNextStart) {
    enter();
    const int gold = player().gold;
    openShop();
    store().deliverCompletions = false;  // the completion never reaches this run
    buy("BtnBuyPackage0");
    ASSERT_EQ(store().owned().size(), 1u);
    EXPECT_EQ(player().gold, gold) << "not granted in the run that stopped";
    engine->prefs().commit();

    const auto startAgain = [this] {
        restart();
        engine->clock().pin(1798020000);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        for (int i = 0; i < 3; ++i) engine->step();
    };
    startAgain();
    EXPECT_EQ(hub().playerData->gold, gold + 5000);
    EXPECT_EQ(hub().inventory->getAllAttrByCode("SILVER-KEY"), 2);
    EXPECT_FLOAT_EQ(hub().playerData->totalIAPPurchared, 1.0f);
    EXPECT_TRUE(PurchaseService::sandbox()->owned().empty());
    EXPECT_TRUE(IAPBuy::Instance->ledger()->pending.empty());

    startAgain();
    EXPECT_EQ(hub().playerData->gold, gold + 5000) << "a later start grants nothing more";
}

TEST_F(ShopScreenTest, ADuplicateOrUnknownDeliveryGrantsNothingAndIsLogged) {
    enter();
    openShop();
    buy("BtnBuyPackage0");
    const int gold = player().gold;
    const std::string id = IAPBuy::Instance->ledger()->granted.back();
    const std::size_t lines = engine->log().lines().size();
    // The store says it again, before or after consuming; and a product the shop never sold.
    EXPECT_TRUE(IAPBuy::Instance->onSuccessPurchaser({"zorvikbrawl2_0.99", id}));
    EXPECT_TRUE(IAPBuy::Instance->onSuccessPurchaser({"zorvikbrawl2_0.99", "zb-999"}));
    Purchaser* connector = IAPBuy::Instance->purchaser.get();
    ASSERT_NE(connector, nullptr);
    connector->processPurchase({"zorvikbrawl2_99.99", "zb-998"});
    EXPECT_EQ(player().gold, gold);
    EXPECT_FLOAT_EQ(player().totalIAPPurchared, 1.0f);
    EXPECT_GE(engine->log().lines().size(), lines + 3);
}

}  // namespace

namespace {

TEST_F(ShopScreenTest, TheHomeKeysOpenTheShopsAndBackspaceClosesThem) {
    enter();
    const auto tap = [this](Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    };
    for (const auto& [key, screen] : {std::pair{Key::O, "Shop"}, std::pair{Key::R, "BlackMarket"},
                                      std::pair{Key::T, "Treasure"}}) {
        SCOPED_TRACE(screen);
        tap(key);
        EXPECT_TRUE(shown(root(screen)));
        tap(Key::Backspace);
        EXPECT_FALSE(shown(root(screen)));
        if (shown(root("Accessories"))) tap(Key::Backspace);  // the treasure page opens over it
    }
    // In the shop Enter buys the package in view: the test store asks.
    tap(Key::O);
    tap(Key::Enter);
    EXPECT_TRUE(store().dialog().visible);
    tap(Key::Backspace);
    EXPECT_FALSE(store().dialog().visible) << "Backspace cancels the test purchase";
    EXPECT_TRUE(shown(root("Shop")));
}

}  // namespace
