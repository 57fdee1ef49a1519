/*
 * Selects an equipment definition by its place in codes, lights the mark at the same index and
 * hands the definition to the view.
 */
#include "items/MainItemManagerLibary.h"

#include "items/ItemFactory.h"
#include "items/MainItemInfoInLibary.h"
#include "items/MainItemsDefine.h"

void MainItemManagerLibary::onEnable() { select(0); }

void MainItemManagerLibary::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= codes.size()) return;
    const MainItemsDefine* defs = ItemFactory::definitions();
    const MainItem* def = defs ? defs->getMainByCode(codes[static_cast<std::size_t>(index)]) : nullptr;
    // Leaving before selected_ is written keeps the old selection, marks and view in step when the
    // code has no definition.
    if (!def) return;
    selected_ = index;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (zb::GameObject* m = marks[i].get()) m->setActive(static_cast<int>(i) == index);
    }
    if (MainItemInfoInLibary* view = info.get()) view->showMainItem(*def);
}
