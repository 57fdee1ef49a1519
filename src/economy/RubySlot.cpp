/*
 * Draws one ruby-priced bundle and sells it. Drawing and buying each look the bundle up again by
 * `id`, so no pointer into the catalogue is kept between calls. A purchase takes the ruby first
 * and grants the item only when that payment did not throw.
 */
#include "economy/RubySlot.h"

#include "data/DataHolder.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/SoundManager.h"

// The bonus is shown apart from the base and truncated: 50 with 25 percent gives 50 * 25 / 100 =
// 12, so the text reads 50 and a green +12. The grant agrees, as 50 * 125 / 100 is 62.
std::string RubySlot::amountText(int number, int bonusValue) {
    if (bonusValue <= 0) return std::to_string(number);
    return std::to_string(number) + "<color=#28FF00FF>+" + std::to_string(number * bonusValue / 100) + "</color>";
}

const Shop::SingleItem* RubySlot::entry() const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->shopDefine || id < 0 || id >= static_cast<int>(hub->shopDefine->staminas.size())) return nullptr;
    return &hub->shopDefine->staminas[static_cast<std::size_t>(id)];
}

void RubySlot::setUI() {
    const Shop::SingleItem* bundle = entry();
    // Set before the early return, so a slot whose `id` has no bundle still ends with its button
    // disabled; its texts keep what they last showed.
    if (auto* b = buyBtn.get()) b->interactable = bundle != nullptr && bundle->realPrice > 0;
    if (!bundle) return;
    const bool bonus = bundle->bonusValue > 0;
    if (auto* b = bonusBanner.get()) b->setActive(bonus);
    if (auto* t = bannerTxt.get()) {
        t->setText(bonus ? "Bonus: <color=#28FF00FF>" + std::to_string(bundle->bonusValue) + "%</color>" : "");
    }
    if (auto* t = titleTxt.get()) t->setText(bundle->name);
    if (auto* t = amountTxt.get()) t->setText(amountText(bundle->item.number, bundle->bonusValue));
    if (auto* t = priceTxt.get()) t->setText(std::to_string(bundle->realPrice));
    if (auto* v = itemView.get()) v->init(bundle->item);
}

bool RubySlot::buy() {
    const Shop::SingleItem* bundle = entry();
    DataHolder* hub = DataHolder::Instance();
    if (!bundle || !hub || !hub->playerData) return false;
    if (bundle->realPrice <= 0) {
        // A bundle with no price would be free: a broken entry, not a gift.
        zb::Log::error("shop: ruby bundle " + bundle->name + " has no price; not sold");
        return false;
    }
    SoundManager::play("PayRuby");
    try {
        // The payment must precede the reward: a throw here leaves the function before anything is
        // granted.
        hub->playerData->addRuby(-bundle->realPrice);
    } catch (const GameError& e) {
        // Only a shortage of ruby becomes a plain false with a popup; other game errors go on to
        // the caller.
        if (e.code() == "NOT_ENOUGHT_RUBY") {
            if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShowNotRuby();
            return false;
        }
        throw;
    }
    bundle->itemWithBonusValue().reward(1);
    return true;
}
