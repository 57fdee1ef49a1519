#pragma once
#include <string>
#include <utility>
#include <vector>

#include "items/NItem.h"

// A recipe: the materials it consumes and the main item it crafts.
class ScrollItem : public NItem {
public:
    struct ItemCostResource {
        std::string code;  // a material code
        int cost = 0;      // how many are consumed
        template <class V>
        void fields(V& v) {
            v("code", code);
            v("cost", cost);
        }
    };

    std::string productIcon;
    std::string codeProduct;
    int goldCost = 0;
    int rubyCost = 0;

    const std::vector<ItemCostResource>& getCostRes() const { return costRes_; }
    void setCostRes(std::vector<ItemCostResource> costs) { costRes_ = std::move(costs); }

    template <class V>
    void fields(V& v) {
        NItem::fields(v);
        v("costRes", costRes_);
        v("productIcon", productIcon);
        v("codeProduct", codeProduct);
        v("goldCost", goldCost);
        v("rubyCost", rubyCost);
    }

private:
    std::vector<ItemCostResource> costRes_;
};
