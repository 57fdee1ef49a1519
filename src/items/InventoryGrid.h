#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/MainItemsDefine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// An inventory grid: as many cells as the grid is long, each filled, empty or locked from the
// inventory. The scene gives the way to make a cell; the grid makes the cells it needs when it
// first draws (and more, should a list outgrow them), so the authored grid size is never copied
// into the scene. Redraws when enabled and on every inventory refresh while enabled.
template <class Slot>
class InventoryGrid : public zb::Component {
public:
    using SlotType = Slot;

    // Makes cell `index` under the grid's object.
    std::function<Slot&(zb::GameObject& parent, int index)> makeSlot;
    // "used/open", when set.
    zb::Ref<zb::Text> capacityTxt;
    std::vector<zb::Ref<Slot>> slots;

    void onEnable() override {
        refreshSub_ = InventoryManager::onRefresh.subscribe([this](const ItemInven*) { redraw(); });
        redraw();
    }
    void onDisable() override { InventoryManager::onRefresh.unsubscribe(refreshSub_); }

    void redraw() {
        const Inventory* inv = inventory();
        const MainItemsDefine* defs = definitions();
        if (!inv || !defs) return;
        const int cells = cellCount(*inv);
        ensureSlots(cells);
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            Slot* slot = slots[static_cast<std::size_t>(i)].get();
            if (!slot) continue;
            slot->gameObject().setActive(i < cells);
            if (i < cells) drawSlot(*slot, i, *inv, *defs);
        }
        if (auto* t = capacityTxt.get()) t->setText(std::to_string(used(*inv)) + "/" + std::to_string(open(*inv)));
    }

    Slot* slot(int index) const {
        return index >= 0 && index < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
    }

protected:
    static const Inventory* inventory() {
        DataHolder* hub = DataHolder::Instance();
        return hub ? hub->inventory.get() : nullptr;
    }
    static const MainItemsDefine* definitions() {
        DataHolder* hub = DataHolder::Instance();
        return hub ? hub->mainItemsDefine.get() : nullptr;
    }
    // The grid's length: the authored size, or more when a list is longer.
    virtual int cellCount(const Inventory& inv) const = 0;
    virtual void drawSlot(Slot& slot, int index, const Inventory& inv, const MainItemsDefine& defs) = 0;
    virtual int used(const Inventory& inv) const = 0;
    virtual int open(const Inventory& inv) const = 0;

private:
    void ensureSlots(int count) {
        if (!makeSlot) return;
        while (static_cast<int>(slots.size()) < count) {
            Slot& s = makeSlot(gameObject(), static_cast<int>(slots.size()));
            slots.push_back(s.template ref<Slot>());
        }
    }
    zb::Event<const ItemInven*>::Id refreshSub_ = 0;
};
