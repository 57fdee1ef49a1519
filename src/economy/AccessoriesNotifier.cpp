/*
 * Shows the mark while a key is held or a free opening waits, recounting on enable and on each
 * KeyNews event until disabling unsubscribes.
 */
#include "economy/AccessoriesNotifier.h"

#include "data/DataHolder.h"
#include "economy/ChestsData.h"
#include "economy/KeyNews.h"
#include "items/Inventory.h"

bool AccessoriesNotifier::chestsWaiting(const Inventory& inventory) {
    for (const char* code : ChestsData::kKeyCodes) {
        if (inventory.getAllAttrByCode(code) > 0) return true;
    }
    return inventory.hasFreeKey();
}

void AccessoriesNotifier::onEnable() {
    sub_ = KeyNews::changed.subscribe([this] { setUI(); });
    setUI();
}

void AccessoriesNotifier::onDisable() { KeyNews::changed.unsubscribe(sub_); }

void AccessoriesNotifier::setUI() {
    std::shared_ptr<Inventory> inv = inventory.lock();
    if (!inv) {
        // An expired inventory counts as none bound; with no hub inventory either, the mark is
        // off.
        if (DataHolder* hub = DataHolder::Instance()) inv = hub->inventory;
    }
    counter = inv && chestsWaiting(*inv) ? 1 : 0;
    showRedNote(counter > 0);
}
