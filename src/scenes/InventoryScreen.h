#pragma once
#include <string>

namespace zb {
class Canvas;
class GameObject;
class RectTransform;
class ScrollView;
}  // namespace zb
class EquipmentSlot;
class EquippmentWrapper;
class InventoryManager;

// The inventory screen ("INVENTORY" on the menu bar): equipment, materials and scrolls, and keys,
// one tab each, with the item pop-ups and the sale confirmation above every menu screen. Builds
// the hero screen too, which shares the pop-ups.
void buildInventoryScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);

// Shared with the hero screen's equipment grid.
EquipmentSlot& makeEquipmentSlot(zb::GameObject& parent, int index);
// A scrolling grid of item cells with an equipment grid in it, `columns` cells wide.
EquippmentWrapper& makeEquipmentGrid(zb::GameObject& parent, const std::string& name, float x, float y, float w,
                                     float h, int columns);
