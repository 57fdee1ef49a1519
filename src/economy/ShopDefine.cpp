/*
 * Looks up packages by name and store products by price, both by a linear scan where the first
 * match wins.
 */
#include "economy/ShopDefine.h"

namespace Shop {

// The pointer leads into `packages` and is valid only while that vector is unchanged.
const Package* ShopDefine::getPackage(const std::string& name) const {
    for (const auto& p : packages) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const std::vector<std::pair<int, std::string>>& ShopDefine::productTable() {
    // Prices are whole units: a product at x.99 is sold by the entry priced x + 1.
    static const std::vector<std::pair<int, std::string>> table = {
        {1, "zorvikbrawl2_0.99"},   {2, "zorvikbrawl2_1.99"},   {3, "zorvikbrawl2_2.99"},
        {4, "zorvikbrawl2_3.99"},   {6, "zorvikbrawl2_5.99"},   {12, "zorvikbrawl2_11.99"},
        {13, "zorvikbrawl2_12.99"}, {26, "zorvikbrawl2_25.99"}, {52, "zorvikbrawl2_51.99"},
        {5, "zorvikbrawl2_4.99"},   {10, "zorvikbrawl2_9.99"},  {20, "zorvikbrawl2_19.99"},
    };
    return table;
}

// The match is exact: 6 gives "zorvikbrawl2_5.99", while 7 is not in the table and gives an empty
// id.
std::string ShopDefine::productIdForPrice(int realPrice) {
    for (const auto& [price, id] : productTable()) {
        if (price == realPrice) return id;
    }
    return {};
}

}  // namespace Shop
