/*
 * Lays out the hero panel in three parts: six slots around the hero's figure, a stats box below
 * them, and a scrolling equipment grid on the right. The slots and the grid cells pass presses on
 * to their own components, so this code places and connects things but holds no state of its own.
 * The grid comes from the inventory screen's code, which also calls buildHeroScreen once the
 * shared pop-ups exist.
 */
#include "scenes/HeroScreen.h"

#include <string>

#include "data/Counter.h"
#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/EquippedMainItemSlot.h"
#include "items/EquippmentWrapper.h"
#include "items/ItemEnums.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/InventoryScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"

using namespace zb;

namespace {

constexpr float kSlot = 110.0f;

// One row of the slot table: the item kind, the object's name, the caption, and the top left
// corner within the panel's body.
struct SlotPlace {
    MainItemType kind;
    const char* name;
    const char* label;
    float x;
    float y;
};

// Body pieces on the left of the figure, jewellery and feet on the right.
constexpr SlotPlace kSlots[] = {
    {MainItemType::ARMOR, "ArmorSlot", "ARMOR", 40, 20},     {MainItemType::GLOVER, "GloverSlot", "GLOVES", 40, 160},
    {MainItemType::PANTS, "PantsSlot", "PANTS", 40, 300},    {MainItemType::RING, "RingSlot", "RING", 490, 20},
    {MainItemType::AMULET, "AmuletSlot", "AMULET", 490, 160}, {MainItemType::SHOE, "ShoeSlot", "SHOES", 490, 300},
};

// Makes one slot whose frame is picture, button and slot component in one object, so the plain
// pointer in the press handler lives as long as the button that calls it.
EquippedMainItemSlot& equippedSlot(GameObject& parent, const SlotPlace& place) {
    auto& frame = UiBuilder::image(parent, place.name, UiPlace::at(place.x, place.y, kSlot, kSlot), "ui/slot",
                                   SceneStyle::kPanelLight);
    auto& button = frame.gameObject().addComponent<Button>();
    button.targetGraphic = frame.ref<Graphic>();
    auto& slot = frame.gameObject().addComponent<EquippedMainItemSlot>();
    slot.kind = place.kind;
    slot.background = frame.ref<Image>();
    // Must be set before the icon is built, because the icon starts out with this sprite.
    slot.emptySprite = "ui/empty/" + ItemEnums::kindCode(static_cast<int>(place.kind));
    slot.icon = UiBuilder::image(frame, "Icon", UiPlace::at(15, 8, 80, 72), slot.emptySprite).ref<Image>();
    slot.levelTxt = UiBuilder::text(frame, "Level", UiPlace::at(6, 2, 60, 24), "", 18, SceneStyle::kGold,
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
    slot.rarityTxt = UiBuilder::text(frame, "Rarity", UiPlace::at(0, 84, kSlot, 24), "", 15).ref<Text>();
    // The caption belongs to the parent, not the frame, and sits right under it. For ARMOR it runs
    // from y 130 to 154, which leaves 6 units before the GLOVES slot at 160.
    UiBuilder::text(parent, std::string(place.name) + "Label", UiPlace::at(place.x, place.y + kSlot, kSlot, 24),
                    place.label, 16, SceneStyle::kGold);
    EquippedMainItemSlot* self = &slot;
    button.onClick.subscribe([self] { self->onClick(); });
    return slot;
}

// The current hero's stats, redrawn by the profile's change events.
void stats(GameObject& parent) {
    auto& box = UiBuilder::panel(parent, "Stats", UiPlace::at(40, 460, 560, 110), SceneStyle::kPanel);
    const char* names[] = {"hp", "atk", "def"};
    const char* labels[] = {"HP", "ATK", "DEF"};
    for (int i = 0; i < 3; ++i) {
        // Columns start at 20, 200 and 380; the last ends at 540, inside the 560 wide box.
        const float x = 20.0f + static_cast<float>(i) * 180.0f;
        UiBuilder::text(box, std::string(labels[i]) + "Label", UiPlace::at(x, 10, 160, 36), labels[i], 22,
                        SceneStyle::kGold);
        // The number starts blank and nothing here writes it; that is left to the Counter added to
        // the same object.
        auto& value = UiBuilder::text(box, names[i], UiPlace::at(x, 50, 160, 44), "", 30);
        value.gameObject().addComponent<Counter>();
    }
}

}  // namespace

void buildHeroScreen(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "Hero", "HERO");
    addMenuEntry(menuBar, "BtnHero", "HERO", panel.root);
    GameObject& body = panel.body.gameObject();

    DataHolder* hub = DataHolder::Instance();
    // Without a data holder or a profile the first hero's picture is used. The choice is made
    // once, while the screen is built.
    const bool first = !hub || !hub->playerData || hub->playerData->isFirstHero();
    // The figure spans x 190 to 450, which leaves 40 units to the slots on either side (they end
    // at 150 and begin at 490).
    UiBuilder::image(body, "Figure", UiPlace::at(190, 20, 260, 420), first ? "hero/brakkon" : "hero/princess");
    for (const SlotPlace& place : kSlots) equippedSlot(body, place);
    stats(body);

    UiBuilder::text(body, "EquipmentTitle", UiPlace::at(660, 10, 400, 44), "EQUIPMENT", 28, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    // Five columns take 5 * 100 + 4 * 12 = 548 of the 568 units. The count above ends at x 1228,
    // level with the grid's right edge.
    auto& grid = makeEquipmentGrid(body, "Equipment", 660, 60, 568, 540, 5);
    grid.capacityTxt = UiBuilder::text(body, "Capacity", UiPlace::at(1028, 10, 200, 44), "", 26, Color::white(),
                                       TextAlign::MiddleRight)
                           .ref<Text>();
}
