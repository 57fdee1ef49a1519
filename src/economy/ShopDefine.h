#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/DataModel.h"
#include "economy/Package.h"
#include "economy/SingleItem.h"

namespace Shop {

// The shop catalogue: bundles, ruby packs and single items sold for real money, and small bundles
// sold for ruby.
class ShopDefine : public Record<ShopDefine> {
public:
    static constexpr const char* kTypeName = "Shop.ShopDefine";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr const char* kRemotePath = "shop";
    // The carousel's packages; their order picks the title picture.
    static constexpr const char* kPackageNames[] = {"starter", "material", "diamond", "plantium", "super", "rich"};

    std::vector<Package> packages;
    std::vector<SingleItem> rubys;
    std::vector<SingleItem> items;
    std::vector<SingleItem> staminas;

    ShopDefine() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("packages", packages);
        v("rubys", rubys);
        v("items", items);
        v("staminas", staminas);
    }

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath(kRemotePath); }

    // The first package with that name, or none.
    const Package* getPackage(const std::string& name) const;

    // The store products, one per sellable real price, in the store connector's slot order.
    static const std::vector<std::pair<int, std::string>>& productTable();
    // The product a real price buys; "" when no product sells at that price.
    static std::string productIdForPrice(int realPrice);
};

}  // namespace Shop
