#pragma once
#include <functional>
#include <vector>

#include "items/ItemEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class CrafItem;
class CraftListSlot;

// A list of the crafting screen: the owned scrolls (kind SCROLL) or the material stacks (kind
// RES), one slot per entry. Redraws when shown and whenever a craft has ended. The scroll list
// chooses its first scroll for the screen; tapping a scroll chooses it, tapping a material does
// nothing.
class ResItemWrapper : public zb::Component {
public:
    ItemType type = ItemType::RES;
    zb::Ref<CrafItem> crafItem;
    // Made on demand through makeSlot, which the scene gives (it lays them out); the list wires
    // each new slot's button itself.
    std::vector<zb::Ref<CraftListSlot>> slots;
    std::function<CraftListSlot&(int index)> makeSlot;
    // Shown while the list has nothing in it, so an empty list says where its entries come from.
    std::vector<zb::Ref<zb::GameObject>> emptyNotes;

    void onEnable() override;
    void onDisable() override;
    void redraw();
    void onClickSlot(int index);

private:
    CraftListSlot* slotAt(std::size_t index);
    void markSelected();
    zb::Event<>::Id refreshListener_ = 0;
};
