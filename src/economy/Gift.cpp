#include "economy/Gift.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"

void Gift::reward() const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub) return;
    PlayerData* player = hub->playerData.get();
    Inventory* inventory = hub->inventory.get();
    switch (kind()) {
        case ShopItemType::GOLD:
            if (player) player->addGold(number);
            break;
        case ShopItemType::RUBY:
            if (player) player->addRuby(number);
            break;
        case ShopItemType::SKIP:
            if (player) player->addSkip(number);
            break;
        case ShopItemType::ENERGY:
            if (player) player->addEnergy(number);
            break;
        case ShopItemType::RES:
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAResItem(code, number));
            break;
        case ShopItemType::KEY:
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAAttrItem(code, number));
            break;
        case ShopItemType::SCROLL:
            if (inventory) inventory->pickUpAItem(ItemFactory::makeAScrollItem(code));
            break;
    }
}
