#pragma once
#include <string>

class MainItemsDefine;
class RewardWallet;

// What a gift can hold. Saved gifts hold the number, so the numbers never change.
enum class ShopItemType : int { GOLD = 0, RUBY = 1, RES = 2, SKIP = 3, KEY = 4, ENERGY = 5, SCROLL = 6 };

// The reward of a video gift, a mission or an achievement step: a wallet amount, a stack of one
// material or key, or one recipe scroll.
struct Gift {
    std::string code;
    int type = 0;  // ShopItemType
    int number = 0;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("type", type);
        v("number", number);
    }

    ShopItemType kind() const { return static_cast<ShopItemType>(type); }

    // Pays the gift to the current hero's wallet or the shared inventory. Does nothing without a
    // data hub, for a type no gift can hold, or for a negative amount (logged): a gift never takes.
    void reward() const;
    // The same into that wallet and inventory.
    void reward(const RewardWallet& to) const;
    // The picture the game shows for what the gift holds (the wallet's pictures, a material's or a
    // key's own); "" without the data hub's view table.
    std::string picture() const;
    // What makes an authored gift unfit to pay ("" when it is sound): a type no gift holds, an
    // amount below 1, or, with the item definitions at hand, a material, key or scroll they lack.
    std::string problem(const MainItemsDefine* items) const;
};
