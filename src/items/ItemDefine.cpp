/*
 * Finds the picture, name and scale with which a reward is shown. getIcon and getName share
 * describe, which picks the source by kind: the item definitions for coded items, a list by rarity
 * for random scrolls, and this table for the rest. A failed lookup gives an empty string.
 */
#include "items/ItemDefine.h"

#include <charconv>

#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "platform/store/ContentLoad.h"

using Common::ItemTypeUI;

namespace {
// Decides which kinds may show the table's own text. An entry of another kind returns "" even when
// its name and icon are filled in.
bool hasOwnPicture(ItemTypeUI type) {
    return type == ItemTypeUI::GOLD || type == ItemTypeUI::RUBY || type == ItemTypeUI::SKIP ||
           type == ItemTypeUI::ENERGY;
}

template <class T>
std::string textOf(const T* def, bool wantIcon) {
    if (!def) return "";
    return wantIcon ? def->icon : def->name;
}
}  // namespace

std::string ItemDefine::Item::getIcon() const {
    return hasOwnPicture(getType()) ? icon : "";
}
std::string ItemDefine::Item::getName() const {
    return hasOwnPicture(getType()) ? name : "";
}

bool ItemDefine::loadShipped() {
    return zb::loadContentInto(*this, kContentPath);
}

const ItemDefine::Item* ItemDefine::getItem(ItemTypeUI type) const {
    for (const auto& e : items) {
        if (e.getType() == type) return &e;
    }
    return nullptr;
}

// wantIcon selects the field of an item definition, while entryText and byColor serve the other
// kinds. The caller must pass all three for the same purpose, or some kinds would return a name
// where a picture is wanted.
template <class F>
std::string ItemDefine::describe(ItemTypeUI type, const std::string& code, F&& entryText,
                                 const std::vector<std::string>& byColor, bool wantIcon) const {
    const MainItemsDefine* defs = ItemFactory::definitions();
    switch (type) {
        case ItemTypeUI::RES:
            return defs ? textOf(defs->getResByCode(code), wantIcon) : "";
        case ItemTypeUI::KEY:
            return defs ? textOf(defs->getAttrByCode(code), wantIcon) : "";
        case ItemTypeUI::MAINITEM:
            return defs ? textOf(defs->getMainByCode(code), wantIcon) : "";
        case ItemTypeUI::SCROLL:
            return defs ? textOf(defs->getScrollByCode(code), wantIcon) : "";
        case ItemTypeUI::SCROLL_RANDOM: {
            int color = -1;
            auto res = std::from_chars(code.data(), code.data() + code.size(), color);
            // Code "2" selects the third string. The bound is the length of the given list, not
            // the number of rarities, so a short list yields "" for the rarities it lacks.
            if (res.ec != std::errc() || color < 0 || static_cast<std::size_t>(color) >= byColor.size())
                return "";
            return byColor[static_cast<std::size_t>(color)];
        }
        default: {
            const Item* entry = getItem(type);
            return entry ? entryText(*entry) : "";
        }
    }
}

std::string ItemDefine::getIcon(ItemTypeUI type, const std::string& code) const {
    return describe(
        type, code, [](const Item& e) { return e.getIcon(); }, scrollIcons, true);
}

std::string ItemDefine::getName(ItemTypeUI type, const std::string& code) const {
    return describe(
        type, code, [](const Item& e) { return e.getName(); }, scrollName, false);
}

zb::Vec2 ItemDefine::getScale(ItemTypeUI type) const {
    const Item* entry = getItem(type);
    // A kind without an entry keeps its normal size. Unlike picture and name, the scale of coded
    // items also comes from this table.
    if (!entry) return {1.0f, 1.0f};
    return {entry->scale.x, entry->scale.y};
}
