/*
 * Shows one shop package and starts its purchase. start finds the package by name, and show fills
 * in rewards, prices, title and button. buy looks the package up again and hands its items and
 * real price to the purchase coordinator. Two prices run through the code: price is the list price
 * the discount is measured against, realPrice the one the purchase is made at.
 */
#include "economy/PackageSlot.h"

#include <cstdio>
#include <cstdlib>

#include "data/DataHolder.h"
#include "economy/IAPBuy.h"
#include "economy/ShopBuyButton.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/YFireBaseAnalytic.h"

std::string PackageSlot::priceText(int price) {
    // In cents, so 4 reads 3.99 and not 3.98999.
    const long cents = static_cast<long>(price) * 100 - 1;
    char buf[32];
    // For 4, the 399 cents print as 3 and 99. The sign is printed apart because integer division
    // can lose it: price 0 gives -1 cent, and -1 / 100 is 0.
    std::snprintf(buf, sizeof buf, "%s%ld.%02ld$", cents < 0 ? "-" : "", std::labs(cents) / 100, std::labs(cents) % 100);
    return buf;
}

std::string PackageSlot::saleText(int price, int realPrice) {
    if (price <= 0) return "";
    // 20 down to 5 is 15 / 20, shown as 75%. The cast cuts the fraction, so 3 down to 2 shows 33%.
    const int percent = static_cast<int>(static_cast<float>(price - realPrice) / static_cast<float>(price) * 100.0f);
    return "Sale off\n" + std::to_string(percent) + "%";
}

std::string PackageSlot::titleSprite(const std::string& name) {
    int index = 0;
    for (const char* known : Shop::ShopDefine::kPackageNames) {
        // The position in kPackageNames picks the picture, so reordering that list changes the
        // title each package shows.
        if (name == known) return "shop/package" + std::to_string(index);
        ++index;
    }
    return "";
}

void PackageSlot::start() {
    DataHolder* hub = DataHolder::Instance();
    const Shop::Package* package = hub && hub->shopDefine ? hub->shopDefine->getPackage(packageName) : nullptr;
    if (!package) {
        // A catalogue without this package leaves the view empty rather than half drawn.
        zb::Log::error("shop: no package " + packageName);
        ShopBuyButton::show(buyBtn, false, "BUY");
        return;
    }
    show(*package);
}

void PackageSlot::show(const Shop::Package& package) {
    // Calling an empty std::function throws, so without a maker the reward views are skipped.
    if (makeItemView) {
        for (std::size_t i = 0; i < package.items.size(); ++i) makeItemView(static_cast<int>(i)).init(package.items[i]);
    }
    if (auto* t = priceTxt.get()) t->setText(priceText(package.price));
    if (auto* t = realPriceTxt.get()) t->setText(priceText(package.realPrice));
    if (auto* t = saleTxt.get()) t->setText(saleText(package.price, package.realPrice));
    if (auto* img = titleImg.get()) img->sprite = titleSprite(package.name);
    ShopBuyButton::show(buyBtn, ShopBuyButton::sold(package.realPrice), "BUY");
}

void PackageSlot::buy() {
    DataHolder* hub = DataHolder::Instance();
    const Shop::Package* package = hub && hub->shopDefine ? hub->shopDefine->getPackage(packageName) : nullptr;
    IAPBuy* coordinator = IAPBuy::Instance.get();
    // Past this point the click is reported, so a tap that cannot lead to a purchase request is
    // not counted.
    if (!package || !coordinator) return;
    if (auto* analytic = YFireBaseAnalytic::THIS.get()) analytic->AnalyticClickBuyIAP("package_" + package->name);
    coordinator->onClickBuy(package->items, package->realPrice);
}
