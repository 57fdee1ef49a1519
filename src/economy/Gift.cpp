#include "economy/Gift.h"

#include "items/Item.h"

static_assert(static_cast<int>(ShopItemType::GOLD) == static_cast<int>(Common::ItemTypeUI::GOLD) &&
                  static_cast<int>(ShopItemType::RUBY) == static_cast<int>(Common::ItemTypeUI::RUBY) &&
                  static_cast<int>(ShopItemType::RES) == static_cast<int>(Common::ItemTypeUI::RES) &&
                  static_cast<int>(ShopItemType::SKIP) == static_cast<int>(Common::ItemTypeUI::SKIP) &&
                  static_cast<int>(ShopItemType::KEY) == static_cast<int>(Common::ItemTypeUI::KEY) &&
                  static_cast<int>(ShopItemType::ENERGY) == static_cast<int>(Common::ItemTypeUI::ENERGY) &&
                  static_cast<int>(ShopItemType::SCROLL) == static_cast<int>(Common::ItemTypeUI::SCROLL),
              "gift kinds must keep the numbers of the reward kinds they pay as");

void Gift::reward() const {
    // A gift's kinds are the first seven reward kinds, with the same numbers: it pays as that reward.
    if (type < static_cast<int>(ShopItemType::GOLD) || type > static_cast<int>(ShopItemType::SCROLL)) return;
    Common::Item item;
    item.code = code;
    item.type = type;
    item.number = number;
    item.reward(1);
}
