/*
 * Pays, pictures and validates a gift by treating it as a catalogue reward of the same number. The
 * overload without arguments finds its wallet through the installed links and hands over to the
 * other, which builds a temporary Common::Item and lets that item pay itself. problem is the
 * stricter check for authored data and pays nothing.
 */
#include "economy/Gift.h"

#include "economy/EconomyLinks.h"
#include "items/Item.h"
#include "items/ItemDefine.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"

// Gift numbers are copied or cast straight to reward kinds, so a renumbered enum would make saved
// gifts pay something else; this stops the build instead.
static_assert(static_cast<int>(ShopItemType::GOLD) == static_cast<int>(Common::ItemTypeUI::GOLD) &&
                  static_cast<int>(ShopItemType::RUBY) == static_cast<int>(Common::ItemTypeUI::RUBY) &&
                  static_cast<int>(ShopItemType::RES) == static_cast<int>(Common::ItemTypeUI::RES) &&
                  static_cast<int>(ShopItemType::SKIP) == static_cast<int>(Common::ItemTypeUI::SKIP) &&
                  static_cast<int>(ShopItemType::KEY) == static_cast<int>(Common::ItemTypeUI::KEY) &&
                  static_cast<int>(ShopItemType::ENERGY) == static_cast<int>(Common::ItemTypeUI::ENERGY) &&
                  static_cast<int>(ShopItemType::SCROLL) == static_cast<int>(Common::ItemTypeUI::SCROLL),
              "gift kinds must keep the numbers of the reward kinds they pay as");

namespace {
// A plain range test, which works because the kinds run from 0 to 6 without gaps; -1 and 7 are
// both refused.
bool holdable(int type) {
    return type >= static_cast<int>(ShopItemType::GOLD) && type <= static_cast<int>(ShopItemType::SCROLL);
}
}  // namespace

void Gift::reward() const {
    if (const RewardWallet* to = EconomyLinks::installed) reward(*to);
}

void Gift::reward(const RewardWallet& to) const {
    // A gift's kinds are the first seven reward kinds, with the same numbers: it pays as that reward.
    if (!holdable(type)) return;
    // Paid through the wallet's add operations, a negative amount would be a charge.
    if (number < 0) {
        zb::Log::error("gift " + code + " of " + std::to_string(number) + " not paid: a gift never takes");
        return;
    }
    Common::Item item;
    item.code = code;
    item.type = type;
    item.number = number;
    item.reward(1, to);
}

std::string Gift::picture() const {
    const EconomyLinks* links = EconomyLinks::installed;
    const ItemDefine* views = links ? links->rewardViews() : nullptr;
    return views ? views->getIcon(static_cast<Common::ItemTypeUI>(type), code) : "";
}

std::string Gift::problem(const MainItemsDefine* items) const {
    if (!holdable(type)) return "a gift cannot hold type " + std::to_string(type);
    if (number < 1) return "gift amount " + std::to_string(number);
    // Without the definitions only type and amount are judged, so an unknown code goes unreported.
    if (!items) return "";
    switch (kind()) {
        case ShopItemType::RES:
            return items->getResByCode(code) ? "" : "no material " + code;
        case ShopItemType::KEY:
            return items->getAttrByCode(code) ? "" : "no key " + code;
        case ShopItemType::SCROLL:
            return items->getScrollByCode(code) ? "" : "no scroll " + code;
        default:
            return "";
    }
}
