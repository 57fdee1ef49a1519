/*
 * Draws one ruby pack and passes its purchase to the coordinator. While enabled, the slot listens
 * for completed purchases and redraws, because the bought flag decides whether the banner and the
 * bonus appear. That flag is read afresh on each draw and each click.
 */
#include "economy/RubyTabSlot.h"

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "economy/IAPBuy.h"
#include "economy/PackageSlot.h"
#include "economy/ShopBuyButton.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kGreen = "<color=#28FF00FF>";
}

std::string RubyTabSlot::bannerText(int firstTimeBonus) {
    return std::string("First time buy \n") + kGreen + "+" + std::to_string(firstTimeBonus) + "%</color>";
}

// With 250 rubies and a 50 percent bonus, addPercent gives 375 and the text shows 250 and a green
// +125. Subtracting from the same addPercent result that the purchase uses keeps the shown sum
// equal to the granted one.
std::string RubyTabSlot::amountText(const Shop::SingleItem& pack, bool firstTime) {
    const int number = pack.item.number;
    if (!firstTime || pack.firstTimeBonus <= 0) return CustomInt::toString(number);
    const int bonus = Shop::SingleItem::addPercent(number, pack.firstTimeBonus) - number;
    return CustomInt::toString(number) + kGreen + " +" + CustomInt::toString(bonus) + "</color>";
}

const Shop::SingleItem* RubyTabSlot::entry() const {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->shopDefine || id < 0 || id >= static_cast<int>(hub->shopDefine->rubys.size())) return nullptr;
    return &hub->shopDefine->rubys[static_cast<std::size_t>(id)];
}

void RubyTabSlot::onEnable() {
    // `sub_` holds a single id, so each enable needs its matching disable before the next one;
    // otherwise the earlier subscription could no longer be removed.
    sub_ = IAPBuy::onBuySuccessIAP.subscribe([this] { setUI(); });
    setUI();
}

void RubyTabSlot::onDisable() { IAPBuy::onBuySuccessIAP.unsubscribe(sub_); }

void RubyTabSlot::setUI() {
    const Shop::SingleItem* pack = entry();
    if (!pack) {
        ShopBuyButton::show(buyBtn, false, "BUY");
        return;
    }
    const bool firstTime = !pack->boughtBefore();
    // A pack without a first-time percent shows no banner, even when it was never bought.
    const bool banner = firstTime && pack->firstTimeBonus > 0;
    if (auto* b = firstTimeBanner.get()) b->setActive(banner);
    if (auto* t = bannerTxt.get()) t->setText(banner ? bannerText(pack->firstTimeBonus) : "");
    if (auto* t = amountTxt.get()) t->setText(amountText(*pack, firstTime));
    if (auto* t = titleTxt.get()) t->setText(pack->name);
    if (auto* t = priceTxt.get()) t->setText(PackageSlot::priceText(pack->realPrice));
    if (auto* v = itemView.get()) v->init(pack->item);
    ShopBuyButton::show(buyBtn, ShopBuyButton::sold(pack->realPrice), "BUY");
}

void RubyTabSlot::buy() {
    const Shop::SingleItem* pack = entry();
    IAPBuy* coordinator = IAPBuy::Instance.get();
    if (!pack || !coordinator) return;
    // The amount is worked out at the click, so the first-time bonus depends on the bought flag at
    // that moment.
    coordinator->onClickBuy({pack->itemToBuy()}, pack->realPrice, pack->code);
    setUI();
}
