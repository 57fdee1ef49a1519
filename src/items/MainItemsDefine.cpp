/*
 * Loads the item definitions and finds them by code or by family and rarity. Lookups return
 * pointers into the lists held here, not copies, so they hold only as long as those lists are not
 * changed or destroyed. A random draw first collects the matching definitions, then picks one of
 * them.
 */
#include "items/MainItemsDefine.h"

#include "platform/core/Random.h"
#include "platform/store/ContentLoad.h"

namespace {
template <class T>
const T* findByCode(const std::vector<T>& list, const std::string& code) {
    for (const auto& d : list) {
        if (d.code == code) return &d;
    }
    return nullptr;
}

// Both bounds count: 1 to 3 takes Uncommon, Rare and Mythical. Matches are appended to out, and a
// range with minColor above maxColor adds none.
template <class T>
void gather(const std::vector<T>& list, int minColor, int maxColor, std::vector<const NItem*>& out) {
    for (const auto& d : list) {
        if (d.color >= minColor && d.color <= maxColor) out.push_back(&d);
    }
}
}  // namespace

bool MainItemsDefine::loadShipped() {
    return zb::loadContentInto(*this, kContentPath);
}

const MainItem* MainItemsDefine::getMainByCode(const std::string& code) const {
    return findByCode(mainItem, code);
}
const ResourceItem* MainItemsDefine::getResByCode(const std::string& code) const {
    return findByCode(resourceItem, code);
}
const ScrollItem* MainItemsDefine::getScrollByCode(const std::string& code) const {
    return findByCode(scrollItems, code);
}
const AttritionItem* MainItemsDefine::getAttrByCode(const std::string& code) const {
    return findByCode(attritionItems, code);
}

int MainItemsDefine::getIDScrollByCode(const std::string& code) const {
    for (std::size_t i = 0; i < scrollItems.size(); ++i) {
        if (scrollItems[i].code == code) return static_cast<int>(i);
    }
    return -1;
}

std::vector<const NItem*> MainItemsDefine::itemsWithRange(ItemType type, int minColor, int maxColor) const {
    std::vector<const NItem*> found;
    switch (type) {
        case ItemType::MAIN:
            gather(mainItem, minColor, maxColor, found);
            break;
        case ItemType::SCROLL:
            gather(scrollItems, minColor, maxColor, found);
            break;
        case ItemType::RES:
            gather(resourceItem, minColor, maxColor, found);
            break;
        case ItemType::ATTRITION:
            gather(attritionItems, minColor, maxColor, found);
            break;
    }
    return found;
}

const NItem* MainItemsDefine::getRandomItemWithRange(ItemType type, int minColor, int maxColor) const {
    const auto found = itemsWithRange(type, minColor, maxColor);
    // An empty list has to leave here, since there would be no index to draw.
    if (found.empty()) return nullptr;
    // The upper bound is exclusive: 3 matches draw 0, 1 or 2, each a valid index.
    return found[static_cast<std::size_t>(zb::Random::range(0, static_cast<int>(found.size())))];
}
