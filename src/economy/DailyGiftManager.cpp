/*
 * Draws the gift calendar, follows the selected day and pays its reward. A slot's index is its
 * zero-based day throughout, and selected_ carries the choice from a press to the claim. Whether a
 * day can be claimed is asked of GiftClaims each time, for the slots, the button and the payment
 * alike, so the screen keeps no claim state of its own.
 */
#include "economy/DailyGiftManager.h"

#include <string>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/PlayerData.h"
#include "economy/DailyGiftSlotItem.h"
#include "economy/GiftClaims.h"
#include "items/Inventory.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/YFireBaseAnalytic.h"
#include "ui/OutOfSlotItem.h"

using Common::ItemTypeUI;

namespace {
// Answers -1 when there is no player data or the day lies outside the stored list, so slots beyond
// that list can still be drawn.
int stateOf(int day) {
    DataHolder* h = DataHolder::Instance();
    if (!h || !h->playerData || day < 0) return -1;
    const auto& states = h->playerData->dailyGift;
    return static_cast<std::size_t>(day) < states.size() ? states[static_cast<std::size_t>(day)] : -1;
}
}  // namespace

void DailyGiftManager::onEnable() {
    // Drawn afresh at every opening: a remote refresh may have replaced the calendar since.
    init();
    setUI();
    DataHolder* h = DataHolder::Instance();
    // Opens on the day the player data names as first locked, or on the first day without that
    // data.
    select(h && h->playerData ? h->playerData->getFirstLockGift() : 0);
}

void DailyGiftManager::init() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (DailyGiftSlotItem* s = slots[i].get()) s->init(GiftClaims::dailyItem(static_cast<int>(i)));
    }
}

void DailyGiftManager::setUI() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int day = static_cast<int>(i);
        if (DailyGiftSlotItem* s = slots[i].get()) s->setUI(stateOf(day), GiftClaims::canClaimDaily(day));
    }
}

void DailyGiftManager::onClick(int id) {
    GiftClaims::click();
    select(id);
}

void DailyGiftManager::select(int id) {
    if (slots.empty()) return;
    // An id outside the slots becomes day 0, so selected_ names an existing slot.
    if (id < 0 || static_cast<std::size_t>(id) >= slots.size()) id = 0;
    selected_ = id;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (DailyGiftSlotItem* s = slots[i].get()) s->setSelected(static_cast<int>(i) == id);
    }
    // Null when the calendar has no item for the day: the icon is then hidden and the amount
    // blank, while the day label still shows.
    const Common::Item* item = GiftClaims::dailyItem(id);
    if (zb::Image* i = selectedIcon.get()) {
        i->sprite = item ? GiftClaims::picture(*item) : "";
        i->gameObject().setActive(item != nullptr);
    }
    if (zb::Text* t = selectedAmountTxt.get())
        t->setText(item ? "x" + CustomInt::toString(item->number) : "");
    if (zb::Text* t = selectedDayTxt.get()) t->setText("DAY " + std::to_string(id + 1));
    if (zb::Button* b = claimBtn.get()) b->interactable = GiftClaims::canClaimDaily(id);
}

void DailyGiftManager::reward() {
    const int id = selected_;
    // A second press on the same day, or a day the definition cannot pay, claims nothing.
    if (!GiftClaims::canClaimDaily(id)) return;
    DataHolder* h = DataHolder::Instance();
    // The hub and the day's item are dereferenced from here on, so the claim test above has to
    // stay ahead of these lines.
    const Common::Item item = *GiftClaims::dailyItem(id);
    Inventory* inv = h->inventory.get();
    const ItemTypeUI type = item.getType();
    const bool material =
        type == ItemTypeUI::SCROLL || type == ItemTypeUI::SCROLL_RANDOM || type == ItemTypeUI::RES;
    // Scrolls and resources need a free resource slot, main items a main slot; other types pass
    // without a test. A full bag returns before anything is recorded, so the day stays claimable.
    if ((material && inv && inv->getFreeSlotResource() <= 0) ||
        (type == ItemTypeUI::MAINITEM && inv && inv->getFreeSlotMain() <= 0)) {
        if (OutOfSlotItem* message = zb::findInstance(outOfSlot))
            message->init(material ? TypeOut::DAILY_RES : TypeOut::DAILY_MAIN);
        else
            zb::Log::error("no full-inventory message in the scene");
        return;
    }
    DatePassHelper::saveNowToPref(kDateKey, DatePassHelper::DateFormat::ddMMyyyy);
    // The claim is recorded before the slots are redrawn, since setUI reads the day's state back
    // from the player data.
    h->playerData->rewardDailyGift(id);
    GiftClaims::grant(item);
    setUI();
    if (zb::Button* b = claimBtn.get()) b->interactable = false;
    // The reported day is zero-based: the slot labelled "DAY 1" is sent as "day_0".
    if (YFireBaseAnalytic* analytic = YFireBaseAnalytic::THIS.get())
        analytic->AnalyticRewardDaily("day_" + std::to_string(id));
    GiftClaims::showReceived(GiftClaims::rewardText(item), GiftClaims::picture(item));
}

// Keeps the player's selection if it can be claimed, else moves to the first day that can; a
// negative answer means there is none. The move goes through select because reward pays whatever
// selected_ holds.
void DailyGiftManager::claimSelectedOrFirst() {
    if (!GiftClaims::canClaimDaily(selected_)) {
        const int first = GiftClaims::firstClaimableDay();
        if (first < 0) return;
        select(first);
    }
    reward();
}
