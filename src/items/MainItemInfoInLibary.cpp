/*
 * Draws the common item view, then the option lines at level 0, switching off each line that has
 * no option.
 */
#include "items/MainItemInfoInLibary.h"

#include "items/MainItem.h"

void MainItemInfoInLibary::showMainItem(const MainItem& item) {
    showItem(item);
    for (std::size_t i = 0; i < optionTxts.size(); ++i) {
        zb::Text* t = optionTxts[i].get();
        if (!t) continue;
        const bool used = i < item.optionItem.size();
        t->gameObject().setActive(used);
        t->setText(used ? item.optionItem[i].getOpDesRichText(0) : "");
    }
}
