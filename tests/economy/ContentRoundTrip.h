#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "economy/Gift.h"
#include "items/Item.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"

namespace econtest {

inline nlohmann::ordered_json contentJson(const std::string& resourcePath) {
    auto text = zb::Engine::current().content().loadText(resourcePath);
    if (!text) {
        ADD_FAILURE() << "missing content " << resourcePath;
        return {};
    }
    return nlohmann::ordered_json::parse(*text);
}

// A shipped record file read into its record and written back must give the file's values, member
// for member and in order: nothing lost, renamed or retyped.
template <class R>
void expectRoundTrip(R& record, const std::string& resourcePath) {
    ASSERT_TRUE(record.loadShipped(resourcePath)) << resourcePath;
    EXPECT_EQ(nlohmann::ordered_json::parse(record.toJson()), contentJson(resourcePath)) << resourcePath;
}

inline const MainItemsDefine& shippedItems() {
    static MainItemsDefine defs;
    static bool loaded = false;
    if (!loaded) {
        loaded = defs.loadShipped();
        EXPECT_TRUE(loaded) << "item definitions missing";
    }
    return defs;
}

// An authored reward that grants what it says: a positive amount and a code the item definitions
// know. Equipment rewards grant nothing, so no gift may use them.
inline void expectGrantable(const Common::Item& item, const std::string& where) {
    using Common::ItemTypeUI;
    const MainItemsDefine& defs = shippedItems();
    EXPECT_GT(item.number, 0) << where;
    switch (item.getType()) {
        case ItemTypeUI::GOLD:
        case ItemTypeUI::RUBY:
        case ItemTypeUI::SKIP:
        case ItemTypeUI::ENERGY: break;
        case ItemTypeUI::RES: EXPECT_NE(defs.getResByCode(item.code), nullptr) << where << ": " << item.code; break;
        case ItemTypeUI::KEY: EXPECT_NE(defs.getAttrByCode(item.code), nullptr) << where << ": " << item.code; break;
        case ItemTypeUI::SCROLL:
            EXPECT_NE(defs.getScrollByCode(item.code), nullptr) << where << ": " << item.code;
            break;
        case ItemTypeUI::SCROLL_RANDOM: {
            const int color = item.code.size() == 1 ? item.code[0] - '0' : -1;
            EXPECT_FALSE(defs.itemsWithRange(ItemType::SCROLL, color, color).empty())
                << where << ": no scroll of rarity " << item.code;
            break;
        }
        default: ADD_FAILURE() << where << ": type " << item.type << " grants nothing";
    }
}

inline void expectGrantable(const Gift& gift, const std::string& where) {
    EXPECT_GE(gift.type, 0) << where;
    EXPECT_LE(gift.type, static_cast<int>(ShopItemType::SCROLL)) << where << ": a gift cannot hold this type";
    Common::Item item;
    item.code = gift.code;
    item.type = gift.type;
    item.number = gift.number;
    expectGrantable(item, where);
}

}  // namespace econtest
