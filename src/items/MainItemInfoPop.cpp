/*
 * Runs the equipment pop-up from a stored key. init() sets the key and draws; each later draw or
 * click looks up the entry and its definition again through entry(), so no pointer is held between
 * calls. Equipping changes the hero first, then refreshes the inventory, the badge and this
 * pop-up; selling hands a copy of the entry to the manager.
 */
#include "items/MainItemInfoPop.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/MainItemsDefine.h"
#include "items/UpgradeNotifier.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

void MainItemInfoPop::init(const MainItemInven& item) {
    key_ = item.key;
    redraw();
}

// Writes define once the entry is found, so callers test the returned pointer, which is non-null
// when both were found.
const MainItemInven* MainItemInfoPop::entry(const MainItem** define) const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->inventory || !hub->mainItemsDefine) return nullptr;
    const MainItemInven* item = hub->inventory->getMainItemByKey(key_);
    if (!item) return nullptr;
    *define = hub->mainItemsDefine->getMainByCode(item->code);
    return *define ? item : nullptr;
}

void MainItemInfoPop::redraw() {
    const MainItem* define = nullptr;
    const MainItemInven* item = entry(&define);
    if (!item) {
        // Sold, or a definition the game no longer ships: nothing left to show.
        if (gameObject().activeSelf()) close();
        return;
    }
    showItem(*define);
    showOptions(optionTxts, define->optionItem, item->level);
    if (auto* t = levelTxt.get()) t->setText(item->getLevelString());
    DataHolder* hub = DataHolder::Instance();
    // Without player data the item counts as not worn and the button reads "Equip".
    const bool equipped =
        hub->playerData && hub->playerData->isEquipped(static_cast<int>(define->getItemType()), item->key);
    if (auto* t = equipBtnTxt.get()) t->setText(equipped ? kUnEquip : kEquip);
}

void MainItemInfoPop::equipOnclick() {
    const MainItem* define = nullptr;
    const MainItemInven* item = entry(&define);
    DataHolder* hub = DataHolder::Instance();
    // hub needs no test of its own: a non-null item already proves that entry() found it.
    if (!item || !hub->playerData) {
        zb::Log::error("equip: no item under key " + key_);
        return;
    }
    SoundManager::play("ButtonClick");
    PlayerData& hero = *hub->playerData;
    const int kind = static_cast<int>(define->getItemType());
    const std::string key = item->key;
    if (hero.isEquipped(kind, key))
        hero.UnEquippItem(kind);
    else
        hero.equippItem(kind, key);
    InventoryManager::refresh();
    // What the hero wears is what the badge counts.
    if (UpgradeNotifier* badge = UpgradeNotifier::Instance.get()) badge->setUI();
    redraw();
}

void MainItemInfoPop::sellOnclick() {
    const MainItem* define = nullptr;
    const MainItemInven* item = entry(&define);
    if (!item) return;
    // Copied before close(), so the sale request does not rely on a pointer into the inventory.
    const MainItemInven sale = *item;
    SoundManager::play("ButtonClick");
    close();
    if (InventoryManager* manager = InventoryManager::Instance()) manager->showSellPop(sale);
}
