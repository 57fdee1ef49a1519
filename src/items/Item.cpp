/*
 * Pays out an authored reward. The short form takes the installed links as its target and does
 * nothing without them; the full form switches on the reward's type. Currencies are added to the
 * wallet, while materials, keys and scrolls become new entries from ItemFactory that the inventory
 * picks up.
 */
#include "items/Item.h"

#include <charconv>

#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/ItemLinks.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"

namespace Common {

void Item::reward(int multiple) const {
    if (const RewardWallet* to = ItemLinks::installed) reward(multiple, *to);
}

void Item::reward(int multiple, const RewardWallet& to) const {
    PlayerData* wallet = to.wallet();
    Inventory* inventory = to.inventory();
    // A reward of 5 with multiple 3 grants 15. The scroll cases do not use this amount.
    const int amount = multiple * number;
    // The type is a plain authored integer, so a value outside the enum matches no case and grants
    // nothing.
    switch (getType()) {
        case ItemTypeUI::GOLD:
            if (wallet) wallet->addGold(amount);
            break;
        case ItemTypeUI::RUBY:
            if (wallet) wallet->addRuby(amount);
            break;
        case ItemTypeUI::SKIP:
            if (wallet) wallet->addSkip(amount);
            break;
        case ItemTypeUI::ENERGY:
            if (wallet) wallet->addEnergy(amount);
            break;
        case ItemTypeUI::RES:
            // The inventory is checked before the entry is made, so no key number is spent when
            // there is nowhere to put it.
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAResItem(code, amount));
            break;
        case ItemTypeUI::KEY:
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAAttrItem(code, amount));
            break;
        case ItemTypeUI::SCROLL:
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAScrollItem(code));
            break;
        case ItemTypeUI::SCROLL_RANDOM: {
            int color = -1;
            // Reads the leading digits of the code: "3" gives rarity 3, while text without a
            // leading number sets an error. Passing the same rarity as both bounds below limits
            // the draw to it.
            auto res = std::from_chars(code.data(), code.data() + code.size(), color);
            const MainItemsDefine* defs = ItemFactory::definitions();
            const NItem* scroll = res.ec == std::errc() && defs
                                      ? defs->getRandomItemWithRange(ItemType::SCROLL, color, color)
                                      : nullptr;
            // An authoring slip must not cost the player the rest of the gift: say so and grant nothing.
            if (!scroll) {
                zb::Log::error("random scroll reward \"" + code + "\" names no scroll rarity");
                break;
            }
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAScrollItem(scroll->code));
            break;
        }
        case ItemTypeUI::MAINITEM:
            break;
    }
}

}  // namespace Common
