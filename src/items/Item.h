#pragma once
#include <string>

#include "items/ItemEnums.h"

class RewardWallet;

namespace Common {

// A reward as gifts, the shop and the black market author it: what it is, which code, how many.
class Item {
public:
    std::string code;
    int type = 0;  // ItemTypeUI
    int number = 0;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("type", type);
        v("number", number);
    }

    ItemTypeUI getType() const { return static_cast<ItemTypeUI>(type); }

    // Grants `multiple` times the amount: currencies through the current hero's wallet, materials
    // and keys as one stack, a scroll as one scroll whatever the amount, a random scroll of the
    // rarity written in `code`. Equipment rewards grant nothing. Without a data hub nothing is granted.
    void reward(int multiple) const;
    // The same into that wallet and inventory.
    void reward(int multiple, const RewardWallet& to) const;
};

}  // namespace Common
