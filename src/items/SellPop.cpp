/*
 * Holds a copy of one thing to sell, words the question about it and carries out the sale. The
 * caller sets the entry with init and displays it with show. A sale takes the entry out, passes it
 * to the inventory and recalculates the heroes who wore it. A refusal is logged, and both outcomes
 * end with the same refresh and close.
 */
#include "items/SellPop.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemEnums.h"
#include "items/MainItemsDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace {

// Null without a hub or a loaded table; describe then gives an empty text.
const MainItemsDefine* definitions() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->mainItemsDefine.get() : nullptr;
}

std::string priced(const std::string& what, std::int64_t price) {
    return what + " for " + std::to_string(price) + " gold";
}

// Serves materials and consumables alike, as both definitions have a name and a sell value. A
// quantity of 7 at a value of 2 is priced 7 * 2 = 14.
template <class Define>
std::string describeStack(const Define* define, int quantity) {
    if (!define) return "";
    return priced(std::to_string(quantity) + " " + define->name,
                  static_cast<std::int64_t>(define->getSell()) * quantity);
}

// The kinds of the profiles whose slot holds the key: both heroes share the inventory.
void refreshWearers(const std::string& key) {
    DataHolder* hub = DataHolder::Instance();
    if (!hub) return;
    for (const auto& profile : {hub->brakkon_playerData, hub->princessDark_playerData}) {
        if (!profile) continue;
        for (int kind = 0; kind < ItemEnums::kKindCount; ++kind) {
            if (profile->isEquipped(kind, key)) {
                profile->reCalStat();
                // One match is enough, since the recalculation is for the whole profile; the loop
                // then goes on to the other hero.
                break;
            }
        }
    }
}

}  // namespace

// Tries each kind the entry can hold and prices it from its definition. An empty entry or a code
// without a definition gives an empty text.
std::string SellPop::describe(const Entry& item) {
    const MainItemsDefine* defs = definitions();
    if (!defs) return "";
    if (const auto* m = std::get_if<MainItemInven>(&item)) {
        const MainItem* d = defs->getMainByCode(m->code);
        return d ? priced(d->name + " " + m->getLevelString(), d->getSell()) : "";
    }
    if (const auto* s = std::get_if<ScrollItemInven>(&item)) {
        const ScrollItem* d = defs->getScrollByCode(s->code);
        return d ? priced(d->name, d->getSell()) : "";
    }
    if (const auto* r = std::get_if<ResourceItemInven>(&item)) return describeStack(defs->getResByCode(r->code), r->number);
    if (const auto* a = std::get_if<AttritionItemInven>(&item)) return describeStack(defs->getAttrByCode(a->code), a->number);
    return "";
}

void SellPop::init(const Entry& item) {
    item_ = item;
    if (auto* t = contentTxt.get()) t->setText("Sell " + describe(item_) + "?");
}

void SellPop::show() {
    // The sound belongs to the opening, so showing a pop-up that is already open stays silent.
    if (!gameObject().activeSelf()) {
        SoundManager::play("PopUpOpen");
    }
    gameObject().setActive(true);
}

void SellPop::close() { gameObject().setActive(false); }

void SellPop::sell() {
    DataHolder* hub = DataHolder::Instance();
    const Entry item = std::exchange(item_, std::monostate{});  // one press sells once
    SoundManager::play("ButtonClick");
    try {
        // Thrown inside the try so that a missing inventory ends like any other refusal, with the
        // log, the refresh and the close.
        if (!hub || !hub->inventory) throw GameError("NOT_EXIST");
        Inventory& inventory = *hub->inventory;
        // The type held picks the overload of sellAItem. The empty entry left by an earlier press
        // has no branch, so a second press sells nothing and goes on to the refresh and close.
        std::visit(
            [&](const auto& entry) {
                using T = std::decay_t<decltype(entry)>;
                if constexpr (!std::is_same_v<T, std::monostate>) inventory.sellAItem(entry);
            },
            item);
        // A worn item that is sold leaves its slot holding a key nothing has: the slot counts as
        // empty, so the wearer's stats must lose the item's options now, not at the next level-up.
        if (const auto* m = std::get_if<MainItemInven>(&item)) refreshWearers(m->key);
    } catch (const GameError& e) {
        zb::Log::error("sale refused: " + e.code());
    }
    InventoryManager::refresh();
    close();
}
