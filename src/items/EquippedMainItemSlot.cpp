/*
 * Mirrors the item the player data reports for one kind of equipment. Enabling subscribes to
 * inventory refreshes and draws once; each refresh then runs redraw, which looks everything up
 * afresh and stores the key that onClick uses later.
 */
#include "items/EquippedMainItemSlot.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/InventorySlot.h"
#include "items/ItemInfoPop.h"
#include "items/ItemRarity.h"
#include "items/MainItemsDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

void EquippedMainItemSlot::onEnable() {
    // The handler captures this, so onDisable must remove it. The direct redraw that follows
    // catches up on changes made while the slot was disabled.
    refreshSub_ = InventoryManager::onRefresh.subscribe([this](const ItemInven*) { redraw(); });
    redraw();
}

void EquippedMainItemSlot::onDisable() { InventoryManager::onRefresh.unsubscribe(refreshSub_); }

void EquippedMainItemSlot::redraw() {
    DataHolder* hub = DataHolder::Instance();
    const MainItemInven* item =
        hub && hub->playerData ? hub->playerData->getItemByType(static_cast<int>(kind)) : nullptr;
    // A definition is only looked up for an existing item, so a non-null define also proves that
    // item and hub are valid. The lines below rely on this when they test define alone and then
    // read item.
    const MainItem* define = item && hub->mainItemsDefine ? hub->mainItemsDefine->getMainByCode(item->code) : nullptr;
    key_ = define ? item->key : std::string();
    if (auto* i = icon.get()) i->sprite = define ? define->icon : emptySprite;
    if (auto* b = background.get()) {
        b->color = define ? ItemInfoPop::rarityColor(define->color).withAlpha(0.45f) : InventorySlot::kEmptyColor;
    }
    if (auto* t = levelTxt.get()) {
        t->gameObject().setActive(define != nullptr);
        if (define) t->setText(item->getLevelString());
    }
    if (auto* t = rarityTxt.get()) {
        t->gameObject().setActive(define != nullptr);
        if (define) {
            t->setText(ItemRarity::label(define->color));
            t->color = ItemInfoPop::rarityColor(define->color);
        }
    }
}

void EquippedMainItemSlot::onClick() {
    if (key_.empty()) return;
    DataHolder* hub = DataHolder::Instance();
    InventoryManager* manager = InventoryManager::Instance();
    if (!hub || !hub->inventory || !manager) return;
    SoundManager::play("ButtonClick");
    manager->showMainItemInfoPop(hub->inventory->getMainItemByKey(key_));
}
