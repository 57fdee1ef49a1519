#pragma once
#include <string>
#include <vector>

#include "items/AttritionItem.h"
#include "items/MainItem.h"
#include "items/ResourceItem.h"
#include "items/ScrollItem.h"

// Every item definition of the game, each list in authored order. The material list is in material
// id order (id 1 is entry 0) and the scroll list in scroll id order, because level data and drops name
// them by number.
class MainItemsDefine {
public:
    static constexpr const char* kContentPath = "Defs/MainItemsDefine";

    std::vector<MainItem> mainItem;
    std::vector<ResourceItem> resourceItem;
    std::vector<ScrollItem> scrollItems;
    std::vector<AttritionItem> attritionItems;

    template <class V>
    void fields(V& v) {
        v("mainItem", mainItem);
        v("resourceItem", resourceItem);
        v("scrollItems", scrollItems);
        v("attritionItems", attritionItems);
    }

    // Reads the shipped definitions; false (and an error in the log) when the file is missing or unreadable.
    bool loadShipped();

    // The first definition with that code, shared, or null.
    const MainItem* getMainByCode(const std::string& code) const;
    const ResourceItem* getResByCode(const std::string& code) const;
    const ScrollItem* getScrollByCode(const std::string& code) const;
    const AttritionItem* getAttrByCode(const std::string& code) const;
    // Index in `scrollItems`, or -1.
    int getIDScrollByCode(const std::string& code) const;

    // One definition of the family drawn uniformly among those whose rarity lies in
    // [minColor, maxColor]; null when there is none.
    const NItem* getRandomItemWithRange(ItemType type, int minColor, int maxColor) const;
    // The definitions of a family whose rarity lies in [minColor, maxColor], in authored order.
    std::vector<const NItem*> itemsWithRange(ItemType type, int minColor, int maxColor) const;
};
