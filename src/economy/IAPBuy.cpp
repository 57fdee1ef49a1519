/*
 * Carries a real-money purchase from click to grant by way of a ledger keyed by transaction id.
 * onClickBuy opens a ledger entry and hands its id to the connector; the callbacks wired in awake
 * bring that id back, and onSuccessPurchaser grants what the entry holds, not what curPrice or
 * items hold by then. awake has to run first, since it creates the ledger and the price table the
 * other methods use.
 */
#include "economy/IAPBuy.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/KeyNews.h"
#include "economy/MissionData.h"
#include "economy/PurchaseLedger.h"
#include "economy/Purchaser.h"
#include "economy/ShopDefine.h"
#include "economy/SingleItem.h"
#include "items/Inventory.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "ui/OutOfSlotItem.h"
#include "ui/UIController.h"

void IAPBuy::restoreInitialValues() {
    Instance.reset();
    onBuySuccessIAP.clear();
}

void IAPBuy::awake() {
    Instance = ref<IAPBuy>();
    zb::GameObject::dontDestroyOnLoad(gameObject());
    int slot = 1;
    // Slots count from 1 in the table's order, and onClickBuy reads Purchaser::productIds() at
    // slot - 1, so the two lists must keep the same order.
    for (const auto& [price, id] : Shop::ShopDefine::productTable()) PurchaserMethod[price] = slot++;
    ledger_ = std::make_shared<Shop::PurchaseLedger>();
    try {
        ledger_->loadFromPref();
    } catch (const RecordError&) {
        // Kept aside and logged by the record; purchases go on with an empty ledger.
        *ledger_ = Shop::PurchaseLedger();
        ledger_->save();
    }
    Purchaser* connector = gameObject().getComponent<Purchaser>();
    if (!connector) connector = &gameObject().addComponent<Purchaser>();
    purchaser = connector->ref<Purchaser>();
    // Set for the whole run, so a purchase the store delivers again at start-up finds its grant.
    const auto self = ref<IAPBuy>();
    // The callback holds a handle rather than this. If the component is gone it answers false,
    // which leaves the purchase unsettled.
    connector->onSuccessPurchaser = [self](const zb::PurchaseReceipt& r) {
        IAPBuy* buy = self.get();
        return buy ? buy->onSuccessPurchaser(r) : false;
    };
    connector->onFailedPurchaser = [self](const zb::PurchaseReceipt& r, zb::PurchaseFailure) {
        if (IAPBuy* buy = self.get(); buy && buy->ledger_) buy->ledger_->drop(r.transactionId);
    };
}

void IAPBuy::onDestroy() {
    // Cleared only while it still points here, so destroying an older instance does not unset a
    // newer one.
    if (Instance.get() == this) Instance.reset();
}

bool IAPBuy::needsMaterialSlot(const std::vector<Common::Item>& bundle) {
    using Common::ItemTypeUI;
    for (const auto& item : bundle) {
        const ItemTypeUI t = item.getType();
        if (t == ItemTypeUI::RES || t == ItemTypeUI::SCROLL || t == ItemTypeUI::SCROLL_RANDOM) return true;
    }
    return false;
}

bool IAPBuy::onClickBuy(const std::vector<Common::Item>& bundle, int price, const std::string& boughtCode) {
    std::shared_ptr<Inventory> inv = inventory.lock();
    if (!inv) {
        if (DataHolder* hub = DataHolder::Instance()) inv = hub->inventory;
    }
    UIController* menu = UIController::Instance();
    // Checked before anything is recorded: a refusal here leaves the ledger, curPrice and items as
    // they were.
    if (menu && inv && needsMaterialSlot(bundle) && inv->getFreeSlotResource() < 1) {
        if (OutOfSlotItem* full = menu->outSlotItem.get()) full->init(TypeOut::SHOP);
        return false;
    }
    const auto slot = PurchaserMethod.find(price);
    if (slot == PurchaserMethod.end()) {
        zb::Log::error("shop: no store product sells at " + std::to_string(price) + "; not bought");
        return false;
    }
    Purchaser* connector = purchaser.get();
    if (!connector || !connector->isInitialized()) {
        zb::Log::info("BuyProductID FAIL. Not initialized.");
        return false;
    }
    curPrice = price;
    items = bundle;
    // On disk before the store is asked: a game that dies while the store completes finds it again.
    const std::string productId = Purchaser::productIds()[static_cast<std::size_t>(slot->second - 1)];
    const std::string transactionId = ledger_->open(productId, price, boughtCode, bundle).transactionId;
    zb::PrefStore::get().commit();
    if (!connector->buyConsumable(slot->second, transactionId)) {
        // The connector did not take the request, so its entry is removed again and does not stay
        // pending.
        ledger_->drop(transactionId);
        return false;
    }
    return true;
}

// Settles one delivery. Repeats, unknown ids and product mismatches return true without a grant,
// so that the store stops delivering them; false is kept for the case where a later delivery can
// still succeed.
bool IAPBuy::onSuccessPurchaser(const zb::PurchaseReceipt& receipt) {
    if (ledger_->wasGranted(receipt.transactionId)) {
        zb::Log::error("shop: purchase " + receipt.transactionId + " was delivered again; already granted, nothing more");
        return true;
    }
    const Shop::PendingPurchase* found = ledger_->find(receipt.transactionId);
    if (!found) {
        zb::Log::error("shop: purchase " + receipt.transactionId + " of '" + receipt.productId +
                       "' matches no request; acknowledged, nothing granted");
        return true;
    }
    if (found->productId != receipt.productId) {
        zb::Log::error("shop: purchase " + receipt.transactionId + " reports '" + receipt.productId +
                       "' but asked for '" + found->productId + "'; acknowledged, nothing granted");
        ledger_->drop(receipt.transactionId);
        return true;
    }
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->playerData) return false;  // delivered again once the profile is there
    // Copied because found points into the ledger, which must not be relied on while listeners and
    // rewards run below.
    const Shop::PendingPurchase request = *found;
    zb::Log::info("onSuccessPurchaser");
    // The total goes up before onBuySuccessIAP is raised, so its listeners already see this
    // purchase counted.
    hub->playerData->addTotalIAPPurchared(static_cast<float>(request.price));
    if (hub->missionData) hub->missionData->addDone(nullptr, "PURCHASER", 1);
    if (!request.boughtCode.empty()) zb::PrefStore::get().setInt(Shop::SingleItem::kBoughtPrefix + request.boughtCode, 1);
    onBuySuccessIAP.raise();
    for (const auto& item : request.items) item.reward(1);
    ledger_->markGranted(request.transactionId);
    // Raised last, when the items are in place and the entry is marked, so listeners read the
    // final state.
    KeyNews::changed.raise();
    return true;
}
