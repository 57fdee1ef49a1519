#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/DataModel.h"
#include "data/Linked.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemInBM.h"
#include "items/ItemEnums.h"

// The black market's current ten offers, each sold once, replaced by a fresh random set every hour
// for free or at once for ruby.
class BlackMarketData : public Record<BlackMarketData>, public Linked<EconomyLinks> {
public:
    static constexpr const char* kTypeName = "BlackMarketData";
    static constexpr const char* kDefaultStr = "Main";
    // Start of the current free hour, as a date and time text.
    static constexpr const char* kCountdownKey = "BLACKMARTKET";
    static constexpr int kFreeRefreshSeconds = 3600;
    static constexpr int kRefreshPrice = 50;
    static constexpr int kForSale = 0;
    static constexpr int kSoldOut = 1;

    // How many offers of each kind a set holds, in the order they are made before the shuffle.
    static constexpr std::pair<Common::ItemTypeUI, int> itemToBuyType[] = {
        {Common::ItemTypeUI::RES, 3},  {Common::ItemTypeUI::KEY, 2},    {Common::ItemTypeUI::GOLD, 1},
        {Common::ItemTypeUI::SKIP, 1}, {Common::ItemTypeUI::ENERGY, 1}, {Common::ItemTypeUI::SCROLL, 2},
    };

    std::vector<ItemInBM> itemToBuys;
    std::vector<int> status;  // per offer
    std::string goldIcon = "icon-gold";
    std::string skipIcon = "icon-skip";
    std::string energyIcon = "icon-energy";

    BlackMarketData() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("itemToBuys", itemToBuys);
        v("status", status);
        v("goldIcon", goldIcon);
        v("skipIcon", skipIcon);
        v("energyIcon", energyIcon);
    }

    void initFirstTime() override { initItem(); }
    void loadFromFireBase() override { remoteNotSupported(); }

    // A new shuffled set, all for sale; saves. Materials, keys and scrolls are drawn from the item
    // definitions; a kind with no definition in its rarity range is left out (and logged) rather
    // than offered empty.
    void initItem();

    bool isSoldOut(int id) const;
    // Buys offer id: takes its price in ruby, marks it sold out, saves, then grants it. A refused
    // payment throws the wallet's GameError ("NOT_ENOUGHT_RUBY") and changes nothing. An offer that
    // is sold out or does not exist is refused with false, charging nothing.
    bool buy(int id);
    // Pays for a new set at once: the new set, and a new free hour starting now. A refused payment
    // throws the wallet's GameError and keeps the set.
    void refresh();

private:
    bool makeOffer(Common::ItemTypeUI kind, ItemInBM& offer) const;
    PlayerData& requirePlayer() const;
};
