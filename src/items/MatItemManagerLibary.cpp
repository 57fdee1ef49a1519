/*
 * Shows one material by its index in the loaded definitions: lights its mark, fills the item view
 * and writes the drop amount.
 */
#include "items/MatItemManagerLibary.h"

#include "items/ItemFactory.h"
#include "items/ItemInfoInLibary.h"
#include "items/MainItemsDefine.h"

void MatItemManagerLibary::onEnable() { select(0); }

std::string MatItemManagerLibary::dropText(int minDrop, int maxDrop) {
    // Equal bounds read as one number: 5 and 5 give "Drops 5 per find".
    if (minDrop == maxDrop) return "Drops " + std::to_string(minDrop) + " per find";
    return "Drops " + std::to_string(minDrop) + " - " + std::to_string(maxDrop) + " per find";
}

void MatItemManagerLibary::select(int index) {
    const MainItemsDefine* defs = ItemFactory::definitions();
    // Checked before anything is written, so a refused index leaves the selection, marks and texts
    // as they were.
    if (!defs || index < 0 || static_cast<std::size_t>(index) >= defs->resourceItem.size()) return;
    const ResourceItem& def = defs->resourceItem[static_cast<std::size_t>(index)];
    selected_ = index;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (zb::GameObject* m = marks[i].get()) m->setActive(static_cast<int>(i) == index);
    }
    if (ItemInfoInLibary* view = info.get()) view->showItem(def);
    if (zb::Text* t = dropTxt.get()) t->setText(dropText(def.minDrop, def.maxDrop));
}
