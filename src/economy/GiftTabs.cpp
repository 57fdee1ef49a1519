/*
 * Switches between gift pages and handles their keys. show keeps one page and its mark active, and
 * the chosen tab is remembered for the next time the screen is enabled. pages, tabMarks and claims
 * share one index.
 */
#include "economy/GiftTabs.h"

#include "economy/GiftClaims.h"
#include "platform/core/Input.h"

void GiftTabs::onEnable() {
    show(current_);
}

void GiftTabs::show(int tab) {
    const int n = static_cast<int>(pages.size());
    if (n == 0) return;
    // Wraps both ways; the added n is needed because % keeps the sign. With three pages, -1
    // becomes 2 and 3 becomes 0.
    current_ = ((tab % n) + n) % n;
    for (int i = 0; i < n; ++i) {
        if (zb::GameObject* p = pages[static_cast<std::size_t>(i)].get()) p->setActive(i == current_);
        if (static_cast<std::size_t>(i) < tabMarks.size()) {
            if (zb::GameObject* m = tabMarks[static_cast<std::size_t>(i)].get()) m->setActive(i == current_);
        }
    }
}

bool GiftTabs::covered() const {
    for (const auto& cover : covers) {
        if (const zb::GameObject* o = cover.get(); o && o->activeInHierarchy()) return true;
    }
    return false;
}

void GiftTabs::update() {
    // While a cover is visible, keys must not switch tabs or claim behind it.
    if (covered()) return;
    if (zb::Input::getKeyDown(zb::Key::Tab) || zb::Input::getKeyDown(zb::Key::Right)) {
        GiftClaims::click();
        show(current_ + 1);
    } else if (zb::Input::getKeyDown(zb::Key::Left)) {
        GiftClaims::click();
        show(current_ - 1);
    } else if (zb::Input::getKeyDown(zb::Key::Enter)) {
        const auto i = static_cast<std::size_t>(current_);
        // A page may have no claim action: the list can be shorter than pages, and calling an
        // empty function would throw.
        if (i < claims.size() && claims[i]) claims[i]();
    }
}
