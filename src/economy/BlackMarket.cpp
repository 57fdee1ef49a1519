/*
 * Runs the black market screen over the stored set of offers. Enabling it loads the record, starts
 * the countdown from the stored start of the hour and draws; the countdown routine replaces the
 * set when the hour ends. buy and refresh leave the payment to the record, turn a refusal for lack
 * of ruby into a popup, and redraw on success. The start of the hour is written both here and by
 * the record's paid refresh, so the running countdown has to be restarted after that refresh.
 */
#include "economy/BlackMarket.h"

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/GameError.h"
#include "economy/BlackMarketData.h"
#include "economy/KeyNews.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemDefine.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/OutOfSlotItem.h"
#include "ui/UIController.h"

namespace {
void notEnoughRuby() {
    if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShowNotRuby();
}

// Seconds since the hour began; a missing or unreadable start (logged) begins it now.
int secondsIntoHour() {
    const char* key = BlackMarketData::kCountdownKey;
    int e = -1;
    try {
        e = DatePassHelper::getSecPassed(key);
    } catch (const DateParseError&) {
        zb::Log::error(std::string("black market: the stored start of ") + key + " cannot be read; a new hour begins");
        e = -1;
    }
    // Any negative count restarts the hour, not just the -1 set above, and the new start is stored
    // so that the next opening counts from it.
    if (e < 0) {
        DatePassHelper::saveNowToPref(key, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        return 0;
    }
    return e;
}

std::string offerName(const ItemInBM& offer) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const NItem* def = nullptr;
    switch (offer.getType()) {
        case Common::ItemTypeUI::RES: def = defs ? defs->getResByCode(offer.code) : nullptr; break;
        case Common::ItemTypeUI::KEY: def = defs ? defs->getAttrByCode(offer.code) : nullptr; break;
        case Common::ItemTypeUI::SCROLL: def = defs ? defs->getScrollByCode(offer.code) : nullptr; break;
        case Common::ItemTypeUI::GOLD: return "Gold";
        case Common::ItemTypeUI::SKIP: return "Skips";
        case Common::ItemTypeUI::ENERGY: return "Energy";
        default: break;
    }
    // Without a definition the raw code is shown, so the row still has a name.
    return def ? def->name : offer.code;
}
}  // namespace

BlackMarketData* BlackMarket::record() {
    if (!data) {
        // Taken from the hub once and then kept, so a record set beforehand is used instead. While
        // the hub has none, the next call tries again.
        if (DataHolder* hub = DataHolder::Instance()) data = hub->blackMarketData;
    }
    return data.get();
}

void BlackMarket::onEnable() {
    if (BlackMarketData* d = record()) {
        try {
            d->loadFromPref();
        } catch (const RecordError&) {
            // The unreadable text is kept aside by the record; the market opens with a fresh set.
            d->initItem();
        }
    }
    // Comes after the load, because an hour that has already run out makes the countdown replace
    // the loaded set.
    restartCountdown();
    draw();
}

// Only the display stops; the hour goes on through its stored start.
void BlackMarket::onDisable() { stopRoutine(counting_); }

void BlackMarket::restartCountdown() {
    // Keeps a single countdown running. Two would both write the label and each bring in a new
    // set.
    stopRoutine(counting_);
    // With 1000 seconds passed, 2600 remain. With 5000 passed the argument is -1400, so the
    // routine skips its waiting loop and makes a new set straight away.
    counting_ = startRoutine(countdown(BlackMarketData::kFreeRefreshSeconds - secondsIntoHour()));
}

zb::Routine BlackMarket::countdown(int remaining) {
    for (;;) {
        while (remaining > 0) {
            if (auto* t = countdownTxt.get()) t->setText("Free " + DatePassHelper::splitSecondToString(remaining));
            co_await zb::Wait(1.0f);
            --remaining;
        }
        // However long the game was closed, one new set.
        if (auto* t = countdownTxt.get()) t->setText("Free " + DatePassHelper::splitSecondToString(0));
        if (BlackMarketData* d = record()) d->initItem();
        draw();
        // The new hour starts now and not where the old one ended, so a late return still gets a
        // full hour. Without this write the next opening would find the old hour over and replace
        // the set again.
        DatePassHelper::saveNowToPref(BlackMarketData::kCountdownKey, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        remaining = BlackMarketData::kFreeRefreshSeconds;
    }
}

void BlackMarket::draw() {
    BlackMarketData* d = record();
    DataHolder* hub = DataHolder::Instance();
    const ItemDefine* views = hub ? hub->shopItemDefine.get() : nullptr;
    const MainItemsDefine* defs = ItemFactory::definitions();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        OfferView& v = offers[i];
        // A set can be shorter than the list of rows, since kinds without a definition are left
        // out. Such a row shows neither the buy button nor the sold-out mark.
        const bool has = d && i < d->itemToBuys.size();
        if (auto* b = v.buyBtn.get()) b->setActive(has && !d->isSoldOut(static_cast<int>(i)));
        if (auto* s = v.soldOut.get()) s->setActive(has && d->isSoldOut(static_cast<int>(i)));
        if (!has) {
            if (auto* t = v.nameTxt.get()) t->setText("");
            if (auto* t = v.amountTxt.get()) t->setText("");
            if (auto* t = v.priceTxt.get()) t->setText("");
            continue;
        }
        const ItemInBM& offer = d->itemToBuys[i];
        if (auto* img = v.icon.get()) {
            img->sprite = offer.icon;
            if (views) {
                const zb::Vec2 s = views->getScale(offer.getType());
                img->transform().localScale = {s.x, s.y, 1.0f};
            }
        }
        if (auto* t = v.nameTxt.get()) t->setText(offerName(offer));
        if (auto* t = v.amountTxt.get()) t->setText(offer.number == 1 ? "" : "x" + CustomInt::toString(offer.number));
        if (auto* t = v.priceTxt.get()) t->setText(std::to_string(offer.price));
        if (auto* p = v.productIcon.get()) {
            const ScrollItem* scroll =
                offer.getType() == Common::ItemTypeUI::SCROLL && defs ? defs->getScrollByCode(offer.code) : nullptr;
            // Set on each draw, because the same row may hold a scroll in one set and something
            // else in the next.
            p->gameObject().setActive(scroll != nullptr);
            if (scroll) p->sprite = scroll->productIcon;
        }
    }
}

bool BlackMarket::buy(int id) {
    BlackMarketData* d = record();
    if (!d || id < 0 || id >= static_cast<int>(d->itemToBuys.size()) || d->isSoldOut(id)) return false;
    const ItemInBM& offer = d->itemToBuys[static_cast<std::size_t>(id)];
    // A material or scroll with no free material slot would be paid for and lost: refused first.
    const bool needsSlot = offer.getType() == Common::ItemTypeUI::RES || offer.getType() == Common::ItemTypeUI::SCROLL;
    DataHolder* hub = DataHolder::Instance();
    if (needsSlot && hub && hub->inventory && hub->inventory->getFreeSlotResource() < 1) {
        UIController* menu = UIController::Instance();
        if (OutOfSlotItem* full = menu ? menu->outSlotItem.get() : nullptr) full->init(TypeOut::SHOP);
        return false;
    }
    bool bought = false;
    try {
        bought = d->buy(id);
    } catch (const GameError& e) {
        // Lack of ruby is the one refusal handled here; any other error goes on to the caller. The
        // text must match the thrown code exactly, spelling included.
        if (e.code() != "NOT_ENOUGHT_RUBY") throw;
        notEnoughRuby();
        return false;
    }
    draw();
    InventoryManager::refresh();
    KeyNews::changed.raise();
    return bought;
}

bool BlackMarket::refresh() {
    BlackMarketData* d = record();
    if (!d) return false;
    try {
        d->refresh();
    } catch (const GameError& e) {
        if (e.code() != "NOT_ENOUGHT_RUBY") throw;
        notEnoughRuby();
        return false;
    }
    draw();
    // The record has just stored a new start. A countdown left running would finish the old hour
    // and replace the paid set early, for example after 100 seconds if that was all it had left.
    restartCountdown();
    return true;
}
