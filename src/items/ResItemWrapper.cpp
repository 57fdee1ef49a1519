/*
 * Fills a list of slots from the shared inventory, with scrolls or material stacks, and keeps the
 * selection marks in step with the crafting screen. A redraw clears emptied stacks, draws the
 * entries into slots made on demand, hides the slots left over and, for scrolls, hands the screen
 * the first one. A tap looks its scroll up by the slot's key, hands it to the screen and sets the
 * marks again.
 */
#include "items/ResItemWrapper.h"

#include "data/DataHolder.h"
#include "items/CrafItem.h"
#include "items/CraftListSlot.h"
#include "items/Inventory.h"

namespace {
Inventory* inventory() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->inventory.get() : nullptr;
}
}  // namespace

void ResItemWrapper::onEnable() {
    // Paired with onDisable, so a hidden list does not redraw; the redraw below catches up on what
    // changed meanwhile.
    refreshListener_ = CrafItem::onRefresh.subscribe([self = ref<ResItemWrapper>()] {
        if (auto* w = self.get()) w->redraw();
    });
    redraw();
}

void ResItemWrapper::onDisable() {
    CrafItem::onRefresh.unsubscribe(refreshListener_);
    refreshListener_ = 0;
}

CraftListSlot* ResItemWrapper::slotAt(std::size_t index) {
    while (slots.size() <= index && makeSlot) {
        // Captured by value below, so each button reports its own place however long the list
        // grows.
        const int made = static_cast<int>(slots.size());
        CraftListSlot& slot = makeSlot(made);
        slots.push_back(slot.ref<CraftListSlot>());
        if (auto* b = slot.button.get()) {
            b->onClick.subscribe([self = ref<ResItemWrapper>(), made] {
                if (auto* w = self.get()) w->onClickSlot(made);
            });
        }
    }
    // Null when makeSlot is unset and the list is too short; redraw then skips the entry.
    return index < slots.size() ? slots[index].get() : nullptr;
}

void ResItemWrapper::redraw() {
    Inventory* inv = inventory();
    if (!inv) return;
    // Must come before the drawing, or emptied stacks would still take slots.
    inv->clearResList();
    std::size_t shown = 0;
    if (type == ItemType::SCROLL) {
        for (; shown < inv->scrollItems.size(); ++shown) {
            if (auto* slot = slotAt(shown)) slot->showScroll(inv->scrollItems[shown]);
        }
    } else {
        for (; shown < inv->resourceItems.size(); ++shown) {
            if (auto* slot = slotAt(shown)) slot->showRes(inv->resourceItems[shown]);
        }
    }
    // Slots are kept for reuse: with 3 entries and 5 slots, slots 3 and 4 are hidden.
    for (std::size_t i = shown; i < slots.size(); ++i) {
        if (auto* slot = slots[i].get()) slot->hide();
    }
    for (const auto& note : emptyNotes) {
        if (auto* n = note.get()) n->setActive(shown == 0);
    }
    if (type != ItemType::SCROLL) return;
    if (auto* screen = crafItem.get()) {
        // With no scroll left the screen must let go of the one it showed: it has been used up.
        screen->onClickToAScroll(inv->scrollItems.empty() ? nullptr : &inv->scrollItems.front());
    }
    markSelected();
}

void ResItemWrapper::onClickSlot(int index) {
    if (type != ItemType::SCROLL || index < 0) return;
    Inventory* inv = inventory();
    CrafItem* screen = crafItem.get();
    const auto i = static_cast<std::size_t>(index);
    const CraftListSlot* slot = i < slots.size() ? slots[i].get() : nullptr;
    if (!inv || !screen || !slot || slot->key.empty()) return;
    // By key, not by place: the list may have moved since it was drawn.
    for (const auto& scroll : inv->scrollItems) {
        if (scroll.key != slot->key) continue;
        screen->onClickToAScroll(&scroll);
        markSelected();
        return;
    }
}

void ResItemWrapper::markSelected() {
    const CrafItem* screen = crafItem.get();
    for (auto& s : slots) {
        if (auto* slot = s.get()) {
            slot->setSelected(screen && screen->currentScroll && !slot->key.empty() &&
                              slot->key == screen->currentScroll->key);
        }
    }
}
