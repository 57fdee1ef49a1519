/*
 * Turns one list cell into either a material stack or a scroll. Each show call rewrites the key
 * and pictures and switches the widgets the other kind uses, so a cell can change kind without a
 * hide() between. An entry without a definition keeps its key but gets an empty picture.
 */
#include "items/CraftListSlot.h"

#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"

namespace {
template <class W>
void setShown(const zb::Ref<W>& widget, bool shown) {
    if (auto* w = widget.get()) w->gameObject().setActive(shown);
}
}  // namespace

void CraftListSlot::showRes(const ResourceItemInven& item) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const ResourceItem* def = defs ? defs->getResByCode(item.code) : nullptr;
    key = item.key;
    if (auto* i = icon.get()) i->sprite = def ? def->icon : std::string();
    if (auto* t = number.get()) t->setText(std::to_string(item.number));
    setShown(productIcon, false);
    setShown(number, true);
    setSelected(false);
    gameObject().setActive(true);
}

void CraftListSlot::showScroll(const ScrollItemInven& item) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    const ScrollItem* def = defs ? defs->getScrollByCode(item.code) : nullptr;
    key = item.key;
    if (auto* i = icon.get()) i->sprite = def ? def->icon : std::string();
    if (auto* p = productIcon.get()) p->sprite = def ? def->productIcon : std::string();
    // The selection frame is not touched here, unlike in showRes, so a redrawn scroll keeps its
    // frame until setSelected or hide changes it.
    setShown(productIcon, true);
    setShown(number, false);
    gameObject().setActive(true);
}

void CraftListSlot::hide() {
    key.clear();
    setSelected(false);
    gameObject().setActive(false);
}

void CraftListSlot::setSelected(bool isSelected) {
    setShown(selected, isSelected);
}
