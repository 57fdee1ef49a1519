/*
 * Makes, sells and replaces the set of offers, with itemToBuys and status as parallel lists joined
 * by index. initItem builds the set kind by kind, shuffles it, marks it all for sale and saves.
 * buy and refresh take the ruby first, and a refused payment throws, so none of their later steps
 * run. The payer comes from the linked wallet, the item definitions from ItemFactory.
 */
#include "economy/BlackMarketData.h"

#include <utility>

#include "data/DatePassHelper.h"
#include "data/PlayerData.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/YFireBaseAnalytic.h"

namespace {
// Amounts in one offer. The prices in makeOffer are for the whole amount: 10000 gold costs 50
// ruby.
constexpr int kGoldAmount = 10000;
constexpr int kSkipAmount = 20;
constexpr int kEnergyAmount = 50;
constexpr int kResAmount = 100;
constexpr int kKeyAmount = 10;

}  // namespace

PlayerData& BlackMarketData::requirePlayer() const {
    const EconomyLinks* l = links();
    PlayerData* player = l ? l->wallet() : nullptr;
    // Thrown instead of returned as null, so neither buy nor refresh can go on without a payer.
    if (!player) throw std::logic_error("black market: no player profile");
    return *player;
}

// Gold, skips and energy have fixed codes; the other kinds draw a random definition within a
// colour range, such as BLUE to RED for materials. On false only the type has been written, so the
// caller must drop the offer.
bool BlackMarketData::makeOffer(Common::ItemTypeUI kind, ItemInBM& offer) const {
    using Common::ItemTypeUI;
    offer.type = static_cast<int>(kind);
    auto fixed = [&](const char* code, int number, int price, const std::string& icon) {
        offer.code = code;
        offer.number = number;
        offer.price = price;
        offer.icon = icon;
        return true;
    };
    auto drawn = [&](ItemType family, ItemColor lo, ItemColor hi, int number, int price) {
        const MainItemsDefine* defs = ItemFactory::definitions();
        const NItem* def =
            defs ? defs->getRandomItemWithRange(family, static_cast<int>(lo), static_cast<int>(hi)) : nullptr;
        if (!def) {
            zb::Log::error("black market: no item definition for an offer of kind " +
                           std::to_string(static_cast<int>(kind)));
            return false;
        }
        offer.code = def->code;
        offer.number = number;
        offer.price = price;
        offer.icon = def->icon;
        return true;
    };
    switch (kind) {
        case ItemTypeUI::GOLD: return fixed("GOLD", kGoldAmount, 50, goldIcon);
        case ItemTypeUI::SKIP: return fixed("SKIP", kSkipAmount, 50, skipIcon);
        case ItemTypeUI::ENERGY: return fixed("ENERGY", kEnergyAmount, 40, energyIcon);
        case ItemTypeUI::RES: return drawn(ItemType::RES, ItemColor::BLUE, ItemColor::RED, kResAmount, 50);
        case ItemTypeUI::KEY: return drawn(ItemType::ATTRITION, ItemColor::WHITE, ItemColor::RED, kKeyAmount, 100);
        case ItemTypeUI::SCROLL: return drawn(ItemType::SCROLL, ItemColor::WHITE, ItemColor::RED, 1, 50);
        default: return false;
    }
}

void BlackMarketData::initItem() {
    itemToBuys.clear();
    for (const auto& [kind, count] : itemToBuyType) {
        for (int i = 0; i < count; ++i) {
            ItemInBM offer;
            if (makeOffer(kind, offer)) itemToBuys.push_back(std::move(offer));
        }
    }
    const int n = static_cast<int>(itemToBuys.size());
    // Mixes the kinds, which until here stand in the order of itemToBuyType.
    for (int i = 0; i < n; ++i) {
        const int j = zb::Random::range(0, n);
        std::swap(itemToBuys[static_cast<std::size_t>(i)], itemToBuys[static_cast<std::size_t>(j)]);
    }
    // Sized by the offers really made, which can be fewer than the table asks for, and set before
    // the save so both lists are stored in step.
    status.assign(itemToBuys.size(), kForSale);
    save();
}

bool BlackMarketData::isSoldOut(int id) const {
    // An id past the end of the marks counts as not sold, which is why buy lengthens a short list
    // before marking.
    return id >= 0 && id < static_cast<int>(status.size()) && status[static_cast<std::size_t>(id)] == kSoldOut;
}

bool BlackMarketData::buy(int id) {
    if (id < 0 || id >= static_cast<int>(itemToBuys.size()) || isSoldOut(id)) return false;
    const auto i = static_cast<std::size_t>(id);
    // A stored set whose marks are shorter than its offers still sells every offer once.
    if (status.size() < itemToBuys.size()) status.resize(itemToBuys.size(), kForSale);
    // A copy, so the grant and the report below do not depend on the list staying unchanged.
    const ItemInBM offer = itemToBuys[i];
    requirePlayer().addRuby(-offer.price);
    // Marked and saved before the grant, so a grant that fails cannot leave the offer open to a
    // second sale.
    status[i] = kSoldOut;
    save();
    offer.reward(1);
    if (auto* analytic = YFireBaseAnalytic::THIS.get()) analytic->AnalyticBuyItem(offer.code, offer.price);
    return true;
}

void BlackMarketData::refresh() {
    requirePlayer().addRuby(-kRefreshPrice);
    initItem();
    // initItem does not touch the start of the hour. Without this write the old hour would run out
    // and replace the set just paid for.
    DatePassHelper::saveNowToPref(kCountdownKey, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
}
