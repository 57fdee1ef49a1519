#pragma once
#include <string>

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
    // data hub or for a type no gift can hold.
    void reward() const;
};
