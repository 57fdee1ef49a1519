/*
 * Decides which calendar, VIP and growth gifts can be paid at this moment, then pays and describes
 * them. A claim check joins two halves: the player's saved state, and a definition entry in the
 * hub that holds something payable. The lookups return pointers into those definitions, or null
 * for an absent or broken entry. The hub is read anew on each call, and the only state kept here
 * is the set of logged keys. grant neither checks nor records a claim, so a caller has to do both
 * itself.
 */
#include "economy/GiftClaims.h"

#include <charconv>
#include <vector>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "items/RewardWallet.h"
#include "data/PlayerData.h"
#include "economy/DailyGiftDefine.h"
#include "economy/Gift.h"
#include "economy/GrownGiftDefine.h"
#include "economy/VipGiftDefine.h"
#include "items/Inventory.h"
#include "items/ItemDefine.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"
#include "ui/GiftPopup.h"
#include "ui/SoundManager.h"

using Common::ItemTypeUI;

namespace {

DataHolder* hub() {
    return DataHolder::Instance();
}

const PlayerData* player() {
    DataHolder* h = hub();
    return h ? h->playerData.get() : nullptr;
}

// An index outside the saved list reads as -1, the locked state, so a short list from a save makes
// days or levels unclaimable instead of being read past its end.
int stateOf(const std::vector<int>& states, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < states.size() ? states[static_cast<std::size_t>(i)] : -1;
}

std::string describe(const Common::Item& item) {
    return "type " + std::to_string(item.type) + " code \"" + item.code + "\" number " +
           std::to_string(item.number);
}

// Logs a list that is not as long as its gifts, once.
void checkLength(const char* record, std::size_t have, int want) {
    if (have == static_cast<std::size_t>(want)) return;
    GiftClaims::logOnce(std::string(record) + "#length",
                        std::string(record) + " holds " + std::to_string(have) + " entries instead of " +
                            std::to_string(want) + "; missing ones are shown empty, extra ones unused");
}

// Returns the address of its argument, so pass an entry that lives in a definition, never a
// temporary. `where` is also the log key: two entries described alike would share one log line.
const Common::Item* checked(const Common::Item& item, const std::string& where) {
    if (GiftClaims::payable(item)) return &item;
    GiftClaims::logOnce(where, where + " cannot be paid (" + describe(item) + "); it is shown empty");
    return nullptr;
}

}  // namespace

void GiftClaims::logOnce(const std::string& key, const std::string& line) {
    // insert reports true only for a new key, so later calls with that key stay silent even if
    // their line differs.
    if (logged_.insert(key).second) zb::Log::error(line);
}

bool GiftClaims::payable(const Common::Item& item) {
    // Zero is accepted; only a negative amount, which would take from the player, is refused.
    if (item.number < 0) return false;
    DataHolder* h = hub();
    const MainItemsDefine* defs =
        h && h->mainItemsDefine ? h->mainItemsDefine.get() : ItemFactory::definitions();
    switch (item.getType()) {
        case ItemTypeUI::GOLD:
        case ItemTypeUI::RUBY:
        case ItemTypeUI::SKIP:
        case ItemTypeUI::ENERGY:
            return true;
        case ItemTypeUI::RES:
            return defs && defs->getResByCode(item.code);
        case ItemTypeUI::KEY:
            return defs && defs->getAttrByCode(item.code);
        case ItemTypeUI::SCROLL:
            return defs && defs->getScrollByCode(item.code);
        case ItemTypeUI::MAINITEM:
            return defs && defs->getMainByCode(item.code);
        case ItemTypeUI::SCROLL_RANDOM: {
            // Here the code holds a colour number and must be a number in full: "3" parses, "3a"
            // stops before the end and is refused. At least one scroll of exactly that colour must
            // exist, or there would be nothing to draw from.
            int color = -1;
            const char* end = item.code.data() + item.code.size();
            auto res = std::from_chars(item.code.data(), end, color);
            return res.ec == std::errc() && res.ptr == end && defs &&
                   !defs->itemsWithRange(ItemType::SCROLL, color, color).empty();
        }
    }
    return false;
}

bool GiftClaims::payable(const Gift& gift) {
    // Checked before the conversion because Common::Item knows more kinds: an equipment number
    // would otherwise pass as payable although no gift can hold it.
    if (gift.type < static_cast<int>(ShopItemType::GOLD) ||
        gift.type > static_cast<int>(ShopItemType::SCROLL))
        return false;
    Common::Item item;
    item.code = gift.code;
    item.type = gift.type;
    item.number = gift.number;
    return payable(item);
}

const Common::Item* GiftClaims::dailyItem(int day) {
    DataHolder* h = hub();
    if (!h || !h->dailyGiftDefine || day < 0) return nullptr;
    const auto& items = h->dailyGiftDefine->items;
    checkLength(Event::DailyGiftDefine::kTypeName, items.size(), Event::DailyGiftDefine::kDayCount);
    // Both limits matter: an overlong list is cut at kDayCount, and a short one gives null for the
    // days it lacks. Days count from 0 here but from 1 in the log, so day 0 is logged as day 1.
    if (day >= Event::DailyGiftDefine::kDayCount || static_cast<std::size_t>(day) >= items.size())
        return nullptr;
    return checked(items[static_cast<std::size_t>(day)], "daily gift of day " + std::to_string(day + 1));
}

const Event::StackGift* GiftClaims::vipGift(int level) {
    DataHolder* h = hub();
    if (!h || !h->vipGiftDefine || level < 0) return nullptr;
    const auto& gifts = h->vipGiftDefine->stackGifts;
    checkLength(Event::VipGiftDefine::kTypeName, gifts.size(), Event::VipGiftDefine::kLevelCount);
    if (level >= Event::VipGiftDefine::kLevelCount || static_cast<std::size_t>(level) >= gifts.size())
        return nullptr;
    const Event::StackGift& gift = gifts[static_cast<std::size_t>(level)];
    // The sound items of a bundle are paid; a bundle with none is no gift.
    bool any = false;
    for (std::size_t i = 0; i < gift.items.size(); ++i) {
        const std::string where = "VIP gift " + std::to_string(level + 1) + " item " + std::to_string(i + 1);
        // checked stands on the left of || so that it runs for every item; the other way round,
        // broken items after the first sound one would not be logged.
        any = checked(gift.items[i], where) || any;
    }
    // The whole bundle is returned, broken items included, so whoever pays it must test each item
    // with payable.
    return any ? &gift : nullptr;
}

const Common::Item* GiftClaims::grownItem(int id) {
    DataHolder* h = hub();
    if (!h || !h->grownGiftDefine || id < 0) return nullptr;
    const auto& gifts = h->grownGiftDefine->growGifts;
    checkLength(Event::GrownGiftDefine::kTypeName, gifts.size(), Event::GrownGiftDefine::kGiftCount);
    if (id >= Event::GrownGiftDefine::kGiftCount || static_cast<std::size_t>(id) >= gifts.size())
        return nullptr;
    return checked(gifts[static_cast<std::size_t>(id)].item, "growth gift " + std::to_string(id + 1));
}

bool GiftClaims::canClaimDaily(int day) {
    const PlayerData* p = player();
    // State 0 alone is not enough: a day whose entry is missing or broken stays unclaimable. The
    // state is tested first, so the definition is not consulted for locked or claimed days.
    return p && stateOf(p->dailyGift, day) == 0 && dailyItem(day);
}

int GiftClaims::firstClaimableDay() {
    for (int day = 0; day < PlayerData::kDailyDays; ++day) {
        if (canClaimDaily(day)) return day;
    }
    return -1;
}

bool GiftClaims::canClaimVip(int level) {
    const PlayerData* p = player();
    return p && stateOf(p->rewardIAPStackGift, level) == 0 && vipGift(level);
}

bool GiftClaims::vipGiftWaits() {
    const PlayerData* p = player();
    // Looks only at the gift of the current level; canClaimVip is the check for any other level.
    return p && p->haveRewardIAPStack() && vipGift(p->curVip);
}

bool GiftClaims::canClaimGrown(int id) {
    const PlayerData* p = player();
    // The player's progress decides whether the gift is open, and the lookup whether it can be
    // paid.
    return p && p->canRewardGrownUp(id) && grownItem(id);
}

bool GiftClaims::anyGrownGift() {
    for (int id = 0; id < PlayerData::kGrownGifts; ++id) {
        if (canClaimGrown(id)) return true;
    }
    return false;
}

bool GiftClaims::anyEventGift() {
    return anyGrownGift() || vipGiftWaits() || firstClaimableDay() != -1;
}

void GiftClaims::grant(const Common::Item& item) {
    // Other kinds pay themselves through the wallet. Equipment is built from its code and picked
    // up as one piece, whatever item.number says.
    if (item.getType() != ItemTypeUI::MAINITEM) {
        item.reward(1, DataHolder::rewards());
        return;
    }
    if (Inventory* inventory = DataHolder::rewards().inventory()) {
        inventory->pickUpAItem(ItemFactory::makeAMainItem(item.code));
    }
}

std::string GiftClaims::picture(const Common::Item& item) {
    DataHolder* h = hub();
    const ItemDefine* views = h ? h->shopItemDefine.get() : nullptr;
    if (!views) return "";
    std::string icon = views->getIcon(item.getType(), item.code);
    if (icon.empty()) {
        // getIcon looks up the picture by kind and code; if that is empty, the kind's general
        // entry supplies one, and "" remains when there is none either.
        if (const ItemDefine::Item* entry = views->getItem(item.getType())) icon = entry->icon;
    }
    return icon;
}

std::string GiftClaims::rewardText(const Common::Item& item) {
    DataHolder* h = hub();
    const ItemDefine* views = h ? h->shopItemDefine.get() : nullptr;
    std::string name = views ? views->getName(item.getType(), item.code) : "";
    if (name.empty() && views) {
        // The same fallback as for pictures: the kind's own name stands in for a missing item
        // name. Without either, the text is the amount alone.
        if (const ItemDefine::Item* entry = views->getItem(item.getType())) name = entry->name;
    }
    std::string text = "x" + CustomInt::toString(item.number);
    return name.empty() ? text : text + " " + name;
}

void GiftClaims::showReceived(const std::string& text, const std::string& picture) {
    // Without a popup nothing is shown; the message plays no part in paying the gift.
    if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShow(text, picture);
}

void GiftClaims::click() {
    SoundManager::play("ButtonClick");
}
