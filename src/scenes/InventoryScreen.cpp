/*
 * Builds the inventory screen and the pop-up layer it shares with the hero screen. The pop-ups and
 * the slot-buying panel come first, because the tabs' buttons and the key handling refer to them;
 * then come three pages, each with a grid that makes its cells through a function given to it, and
 * last the hero screen. An InventoryManager on the pop-up canvas holds references to the item
 * pop-ups and the sale confirmation. The small builders above the screen share one habit: create
 * the objects, store references in the component, then connect the presses.
 */
#include "scenes/InventoryScreen.h"

#include <functional>
#include <vector>

#include "economy/Extend.h"
#include "items/AttritionInfoPop.h"
#include "items/AttritionItemWrapper.h"
#include "items/EquippmentWrapper.h"
#include "items/InventoryManager.h"
#include "items/MainItemInfoPop.h"
#include "items/ResItemInfoPop.h"
#include "items/ResourceItemWrawpper.h"
#include "items/ScrollItemInfoPop.h"
#include "items/SellPop.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ExtendPanel.h"
#include "scenes/HeroScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// Above every menu screen (the hero screen opens them too), below the message layer.
constexpr int kPopupSortingOrder = 50;
// Cell size and spacing set the grid widths on both screens, and the positions inside makeCell are
// worked out for a cell of 100, so changing the size means moving those parts too.
constexpr float kCell = 100.0f;
constexpr float kCellSpacing = 12.0f;
// How many option texts a pop-up has room for; optionLines makes exactly this many.
constexpr int kOptionLines = 4;

// The press sound for the tab and EXTEND buttons. Buttons that close something play "Back"
// instead.
void click() {
    SoundManager::play("ButtonClick");
}

// ---------------------------------------------------------------- grid cells

// The parts every cell has: frame, picture, rarity label, number and lock; the frame is the button.
template <class Slot>
Slot& makeCell(GameObject& parent, const std::string& name) {
    // The slot type must offer the fields filled below as well as onClick and showEmpty. The frame
    // starts in the colour of an empty slot.
    auto& frame = UiBuilder::image(parent, name, UiPlace::sized(kCell, kCell), "ui/slot", InventorySlot::kEmptyColor);
    auto& button = frame.gameObject().addComponent<Button>();
    button.targetGraphic = frame.ref<Graphic>();
    auto& slot = frame.gameObject().addComponent<Slot>();
    slot.background = frame.ref<Image>();
    slot.button = button.ref<Button>();
    slot.icon = UiBuilder::image(frame, "Icon", UiPlace::at(14, 8, 72, 66), "").template ref<Image>();
    slot.rarityTxt =
        UiBuilder::text(frame, "Rarity", UiPlace::at(0, 76, kCell, 22), "", 14).template ref<Text>();
    slot.numberTxt = UiBuilder::text(frame, "Number", UiPlace::at(46, 2, 50, 24), "", 18, Color::white(),
                                     TextAlign::MiddleRight)
                         .template ref<Text>();
    slot.lockMark = UiBuilder::image(frame, "Lock", UiPlace::centered(48, 48), "ui/lock", SceneStyle::kPanelLight)
                        .gameObject()
                        .ref();
    // Slot and button sit on the same object, so the plain pointer stays valid for as long as the
    // button can be pressed.
    Slot* self = &slot;
    button.onClick.subscribe([self] { self->onClick(); });
    // Comes last, when the picture, texts and lock it may touch have been set. Callers that add
    // further parts call it again.
    slot.showEmpty();
    return slot;
}

// Numbers the cells by index, so index 0 gives "Slot0".
std::string cellName(int index) { return "Slot" + std::to_string(index); }

// Builds on the common cell and adds the product picture. The second showEmpty is needed because
// the first ran inside makeCell, before productIcon existed.
ResourceItemSlot& makeResourceSlot(GameObject& parent, int index) {
    auto& slot = makeCell<ResourceItemSlot>(parent, cellName(index));
    // A scroll shows what it crafts in the corner.
    slot.productIcon = UiBuilder::image(slot, "Product", UiPlace::at(56, 34, 40, 40), "").ref<Image>();
    slot.showEmpty();
    return slot;
}

// These cells need nothing beyond the common parts, so the showEmpty in makeCell is enough.
AttritionItemSlot& makeAttritionSlot(GameObject& parent, int index) {
    return makeCell<AttritionItemSlot>(parent, cellName(index));
}

// A scrolling grid; cells are made by the grid itself as it needs them.
GameObject& gridView(GameObject& parent, const std::string& name, float x, float y, float w, float h, int columns) {
    // Returns the scrolled content, not the view around it, so that the grid component a caller
    // adds ends up on the same object as the layout that arranges the cells.
    auto& view = UiBuilder::scrollView(parent, name, UiPlace::at(x, y, w, h), LayoutGroup::Kind::Grid, kCellSpacing);
    RectTransform& content = *view.content;
    // Ties the content's right side to the view's right edge, with no width of its own added on
    // top.
    content.anchorMax.x = 1.0f;
    content.sizeDelta.x = 0.0f;
    // Used without a check: it relies on the scroll view having put a LayoutGroup on its content,
    // as asked for by the Grid kind above.
    auto* grid = content.getComponent<LayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->columns = columns;
    return content.gameObject();
}

// ---------------------------------------------------------------- pop-ups

struct Dialog {
    // Hands the two halves of a new pop-up to its builder: the full-screen root, which carries the
    // pop-up component and is switched on and off, and the box, which takes the visible parts. It
    // holds references and owns neither.
    GameObject& root;
    Image& box;
};

// A dimmed screen that keeps presses from what lies below, with a box in the middle and a close
// button; hidden.
Dialog dialog(GameObject& parent, const std::string& name, float w, float h, const std::string& title = "") {
    auto& dim = UiBuilder::panel(parent, name, UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(w, h), SceneStyle::kPanel);
    // The item pop-ups pass no title, since itemView puts the item's name at the top of the box;
    // the sale confirmation passes one.
    if (!title.empty()) UiBuilder::text(box, "Title", UiPlace::at(0, 14, w, 56), title, 34, SceneStyle::kGold);
    // The close button hides the whole dimmed screen, not just the box, so presses reach the
    // screen below again.
    GameObject* self = &dim.gameObject();
    UiBuilder::button(box, "BtnClose", UiPlace::corner({1, 0}, 64, 64, -8, 8), "X", [self] {
        SoundManager::play("Back");
        self->setActive(false);
    });
    // Hidden before the caller adds its component and parts, so a pop-up is put together while
    // inactive.
    dim.gameObject().setActive(false);
    return {dim.gameObject(), box};
}

// The parts every item pop-up has: picture, name, rarity, description.
void itemView(ItemInfoPop& pop, Image& box) {
    // Works on the common base class, so the four item pop-ups get the same head. The texts start
    // blank and are written through the references stored here.
    pop.icon = UiBuilder::image(box, "Icon", UiPlace::at(30, 30, 140, 140), "").ref<Image>();
    pop.nameTxt = UiBuilder::text(box, "Name", UiPlace::at(190, 40, 480, 48), "", 32, Color::white(),
                                  TextAlign::MiddleLeft)
                      .ref<Text>();
    pop.rarityTxt = UiBuilder::text(box, "Rarity", UiPlace::at(190, 92, 300, 32), "", 24, Color::white(),
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
    auto& des = UiBuilder::text(box, "Description", UiPlace::at(190, 132, 540, 80), "", 20, Color::white(),
                                TextAlign::UpperLeft);
    pop.desTxt = des.ref<Text>();
}

std::vector<Ref<Text>> optionLines(Image& box, float x, float y, float w) {
    std::vector<Ref<Text>> lines;
    for (int i = 0; i < kOptionLines; ++i) {
        lines.push_back(UiBuilder::text(box, "Option" + std::to_string(i),
                                        UiPlace::at(x, y + static_cast<float>(i) * 38.0f, w, 34), "", 22,
                                        Color::white(), TextAlign::MiddleLeft)
                            .ref<Text>());
    }
    return lines;
}

// Sits at the bottom left, on the same row as the buttons. It ends at x 350, before BtnEquip
// begins at 380.
Ref<Text> sellValueText(Image& box) {
    return UiBuilder::text(box, "SellValue", UiPlace::at(30, 530, 320, 40), "", 24, SceneStyle::kGold,
                           TextAlign::MiddleLeft)
        .ref<Text>();
}

// The size of the four item pop-ups. Their parts are placed by fixed numbers within it, so a
// smaller box would leave the button row at y 520 to 580 hanging out.
constexpr float kPopW = 760.0f;
constexpr float kPopH = 600.0f;

// The component goes on the dialog's root, so hiding the root hides the pop-up and its component
// together.
MainItemInfoPop& mainItemPop(GameObject& layer) {
    Dialog d = dialog(layer, "MainItemInfoPop", kPopW, kPopH);
    auto& pop = d.root.addComponent<MainItemInfoPop>();
    itemView(pop, d.box);
    pop.levelTxt = UiBuilder::text(d.box, "Level", UiPlace::at(500, 92, 230, 32), "", 26, SceneStyle::kGold,
                                   TextAlign::MiddleRight)
                       .ref<Text>();
    pop.optionTxts = optionLines(d.box, 30, 240, 700);
    pop.sellValueTxt = sellValueText(d.box);
    MainItemInfoPop* self = &pop;
    // One button serves a caption that can change: it starts as kEquip, and the pop-up keeps
    // references to both the button and its text.
    auto& equip = UiBuilder::button(d.box, "BtnEquip", UiPlace::at(380, 520, 170, 60), MainItemInfoPop::kEquip,
                                    [self] { self->equipOnclick(); });
    pop.equipBtn = equip.ref<Button>();
    // Depends on the button builder naming its caption "Text"; neither the child nor its component
    // is checked, so a renamed caption would break this line.
    pop.equipBtnTxt = equip.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    UiBuilder::button(d.box, "BtnSell", UiPlace::at(565, 520, 170, 60), "Sell", [self] { self->sellOnclick(); });
    return pop;
}

template <class Pop>
Pop& stackPop(GameObject& layer, const std::string& name) {
    // Shared by the two pop-ups for things held in numbers. The type must have addQuantity,
    // sellOnclick and the slider, quantity and price fields set below.
    Dialog d = dialog(layer, name, kPopW, kPopH);
    auto& pop = d.root.template addComponent<Pop>();
    itemView(pop, d.box);
    Pop* self = &pop;
    UiBuilder::text(d.box, "QuantityLabel", UiPlace::at(30, 250, 300, 36), "Quantity", 24, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    // Minus and plus go through addQuantity, one step at a time, rather than moving the slider
    // from here, so the pop-up stays in charge of the amount.
    UiBuilder::button(d.box, "BtnMinus", UiPlace::at(30, 300, 64, 64), "-", [self] { self->addQuantity(-1); });
    auto& slider = UiBuilder::slider(d.box, "Quantity", UiPlace::at(120, 314, 420, 36), 1.0f);
    // Dragging must land on whole pieces, to match the steps of one that the two buttons make.
    slider.wholeNumbers = true;
    pop.quantitySlider = slider.template ref<Slider>();
    UiBuilder::button(d.box, "BtnPlus", UiPlace::at(566, 300, 64, 64), "+", [self] { self->addQuantity(1); });
    pop.quantityTxt = UiBuilder::text(d.box, "QuantityText", UiPlace::at(640, 300, 100, 64), "", 26)
                          .template ref<Text>();
    pop.priceTxt = UiBuilder::text(d.box, "Price", UiPlace::at(30, 530, 320, 40), "", 26, SceneStyle::kGold,
                                   TextAlign::MiddleLeft)
                       .template ref<Text>();
    UiBuilder::button(d.box, "BtnSell", UiPlace::at(565, 520, 170, 60), "Sell", [self] { self->sellOnclick(); });
    return pop;
}

// Like the equipment pop-up, but the option lines stand beside the crafted item's picture, and
// there is nothing to equip.
ScrollItemInfoPop& scrollPop(GameObject& layer) {
    Dialog d = dialog(layer, "ScrollItemInfoPop", kPopW, kPopH);
    auto& pop = d.root.addComponent<ScrollItemInfoPop>();
    itemView(pop, d.box);
    UiBuilder::text(d.box, "CraftsLabel", UiPlace::at(30, 226, 300, 32), "Crafts", 22, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    pop.productIcon = UiBuilder::image(d.box, "Product", UiPlace::at(30, 266, 110, 110), "").ref<Image>();
    // Starts at x 160, 20 past the product picture, and is 570 wide, so it ends at 730 like the
    // lines of the equipment pop-up.
    pop.optionTxts = optionLines(d.box, 160, 266, 570);
    pop.sellValueTxt = sellValueText(d.box);
    ScrollItemInfoPop* self = &pop;
    UiBuilder::button(d.box, "BtnSell", UiPlace::at(565, 520, 170, 60), "Sell", [self] { self->sellOnclick(); });
    return pop;
}

// The confirmation has a smaller box and needs no item head. Its two buttons mirror each other: 70
// to 290 and 350 to 570, with 70 left at either side of the 640.
SellPop& sellPop(GameObject& layer) {
    Dialog d = dialog(layer, "SellPop", 640, 320, "SELL");
    auto& pop = d.root.addComponent<SellPop>();
    pop.contentTxt = UiBuilder::text(d.box, "Content", UiPlace::at(30, 80, 580, 120), "", 28).ref<Text>();
    SellPop* self = &pop;
    UiBuilder::button(d.box, "BtnCancel", UiPlace::at(70, 224, 220, 64), "Cancel", [self] {
        SoundManager::play("Back");
        // Cancel goes through the pop-up's own close, while the corner X from dialog just switches
        // the root off.
        self->close();
    });
    UiBuilder::button(d.box, "BtnSell", UiPlace::at(350, 224, 220, 64), "Sell", [self] { self->sell(); });
    return pop;
}

// Makes the canvas and its manager, then fills the manager's five references as the pop-ups are
// built. The canvas is returned because the slot-buying panel is added to it and the key handling
// lists its children.
Canvas& popupLayer() {
    auto& layer = UiBuilder::canvas("InventoryPopups", kPopupSortingOrder);
    auto& manager = layer.gameObject().addComponent<InventoryManager>();
    manager.mainItemInfoPop = mainItemPop(layer.gameObject()).ref<MainItemInfoPop>();
    manager.resItemInfoPop = stackPop<ResItemInfoPop>(layer.gameObject(), "ResItemInfoPop").ref<ResItemInfoPop>();
    manager.scrollItemInfoPop = scrollPop(layer.gameObject()).ref<ScrollItemInfoPop>();
    manager.attrItemInfoPop =
        stackPop<AttritionInfoPop>(layer.gameObject(), "AttritionInfoPop").ref<AttritionInfoPop>();
    manager.sellPop = sellPop(layer.gameObject()).ref<SellPop>();
    return layer;
}

// ---------------------------------------------------------------- the screen

constexpr int kGridColumns = 10;
// Ten cells and their gaps, centred in the body.
constexpr float kGridWidth = kGridColumns * kCell + (kGridColumns - 1) * kCellSpacing;
// The width is 10 * 100 + 9 * 12 = 1108, so the grid starts at (1280 - 1108) / 2 = 86 and the last
// cell ends at 1194.
constexpr float kGridX = (1280.0f - kGridWidth) / 2.0f;

// A tab's page: its grid and the grid's "used/open" text above it, on the right.
template <class Grid>
GameObject& page(GameObject& parent, const std::string& name,
                 std::function<typename Grid::SlotType&(GameObject&, int)> make) {
    auto& node = UiBuilder::node(parent, name, UiPlace::at(0, 80, 1280, 540));
    GameObject& content = gridView(node.gameObject(), "Grid", kGridX, 0, kGridWidth + 8, 530, kGridColumns);
    auto& grid = content.addComponent<Grid>();
    // The grid calls this whenever it needs another cell, so it must be set before the grid first
    // does so. It is moved because this function has no further use for it.
    grid.makeSlot = std::move(make);
    // The page begins at y 80 of the body, so -70 puts the count at 10, in the row of the tabs.
    // Its right edge is 1194, in line with the last column.
    grid.capacityTxt = UiBuilder::text(node, "Capacity", UiPlace::at(kGridX + kGridWidth - 200, -70, 200, 60), "",
                                       26, Color::white(), TextAlign::MiddleRight)
                           .ref<Text>();
    return node.gameObject();
}

}  // namespace

// The cell for equipment, used by the inventory's first tab and by the hero screen's grid, so a
// change here shows in both places.
EquipmentSlot& makeEquipmentSlot(GameObject& parent, int index) {
    auto& slot = makeCell<EquipmentSlot>(parent, cellName(index));
    slot.levelTxt = UiBuilder::text(slot, "Level", UiPlace::at(6, 2, 50, 24), "", 18, SceneStyle::kGold,
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
    // What the current hero wears carries a mark in the corner.
    auto& mark = UiBuilder::panel(slot, "Equipped", UiPlace::at(72, 4, 24, 24), SceneStyle::kExp);
    UiBuilder::text(mark, "Text", UiPlace::fill(), "E", 16, Color::black());
    slot.equippedMark = mark.gameObject().ref();
    // Repeated now that the level text and the mark exist, so that they too start in the empty
    // state.
    slot.showEmpty();
    return slot;
}

EquippmentWrapper& makeEquipmentGrid(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                                     int columns) {
    // Leaves capacityTxt unset; a caller that wants a count sets it on the returned grid, as the
    // hero screen does.
    GameObject& content = gridView(parent, name, x, y, w, h, columns);
    auto& grid = content.addComponent<EquippmentWrapper>();
    grid.makeSlot = makeEquipmentSlot;
    return grid;
}

void buildInventoryScreen(Canvas& canvas, RectTransform& menuBar) {
    // Built before the screen: the buttons below keep a pointer to the slot-buying panel, and the
    // covers list needs the pop-ups in place.
    Canvas& popups = popupLayer();
    Extend& extend = buildExtendPanel(popups.gameObject());

    MenuPanel panel = makeMenuPanel(canvas, "Inventory", "INVENTORY");
    addMenuEntry(menuBar, "BtnInventory", "INVENTORY", panel.root);
    GameObject& body = panel.body.gameObject();

    const char* tabNames[] = {"TabEquipment", "TabMaterials", "TabKeys"};
    const char* tabLabels[] = {"EQUIPMENT", "MATERIALS", "KEYS"};
    const char* extendNames[] = {"BtnExtendEquipment", "BtnExtendMaterials", "BtnExtendKeys"};
    const TypeExtend sections[] = {TypeExtend::MAIN, TypeExtend::MATERIAL, TypeExtend::ATTRITION};
    // Same order as the names, labels and sections above, since the loop picks from the four
    // arrays with one index.
    GameObject* pages[] = {&page<EquippmentWrapper>(body, "EquipmentPage", makeEquipmentSlot),
                           &page<ResourceItemWrawpper>(body, "MaterialPage", makeResourceSlot),
                           &page<AttritionItemWrapper>(body, "KeyPage", makeAttritionSlot)};
    for (int i = 0; i < 3; ++i) {
        // The handler gets its own copy of the page pointers, because the local array is gone once
        // this function returns, long before a tab is pressed.
        std::vector<GameObject*> all(std::begin(pages), std::end(pages));
        GameObject* shown = pages[i];
        // The tabs start at x 86, 322 and 558, and the last ends at 778.
        UiBuilder::button(body, tabNames[i], UiPlace::at(kGridX + static_cast<float>(i) * 236.0f, 10, 220, 60),
                          tabLabels[i], [all, shown] {
                              click();
                              for (GameObject* p : all) p->setActive(p == shown);
                          });
        // The equipment page is the one shown at first.
        pages[i]->setActive(i == 0);
        // Each tab buys slots for its own grid, between the tabs and the grid's count.
        Extend* panelOf = &extend;
        const TypeExtend section = sections[i];
        // Fits between its neighbours: it starts at 86 + 708 - 4 = 790, 12 after the last tab, and
        // ends at 980, 14 before the count at 994. Being part of the page, it comes and goes with
        // its tab.
        const UiPlace extendPlace = UiPlace::at(kGridX + 3 * 236.0f - 4.0f, -70, 190, 60);
        auto& extendBtn = UiBuilder::button(*pages[i], extendNames[i], extendPlace, "EXTEND [E]", [panelOf, section] {
            click();
            // The panel is told which section it sells for before it is shown, so it does not open
            // with the section of an earlier visit.
            panelOf->init(section);
            panelOf->gameObject().setActive(true);
        });
        // Paid in ruby, and no tab: the ruby marks it.
        UiBuilder::image(extendBtn, "Icon", UiPlace::at(10, 14, 32, 32), "ui/ruby", SceneStyle::kRuby);
        // Moves the caption to the right of the ruby, which ends at x 42, and makes it smaller to
        // fit. If there is no such child, the button keeps its caption as built.
        if (GameObject* label = extendBtn.gameObject().findChild("Text")) {
            label->getComponent<RectTransform>()->place(44, 0, 140, 60);
            label->getComponent<Text>()->fontSize = 22;
        }
    }
    // E opens the shown tab's slot panel, unless a pop-up is over the screen.
    auto& keys = *panel.root.getComponent<MenuKeys>();
    // Tries the three names on each page. A page holds just one of them, so nine lookups give
    // three buttons in tab order, and those that are not found are left out.
    std::vector<Ref<Button>> extendButtons;
    for (GameObject* p : pages) {
        for (const char* name : extendNames) {
            if (Ref<Button> b = buttonBelow(*p, name); b.get()) extendButtons.push_back(b);
        }
    }
    keys.bind(Key::E, extendButtons);
    // Takes whatever the pop-up canvas holds at this moment, so something added to it later would
    // not hold the keys back.
    for (Transform* t : popups.transform().children()) keys.covers.push_back(t->gameObject().ref());

    // Comes after the pop-up layer, because items opened on the hero screen appear in those same
    // pop-ups.
    buildHeroScreen(canvas, menuBar);
}
