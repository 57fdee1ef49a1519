/*
 * Builds a menu panel holding two pages laid over the same area, one for equipment and one for
 * materials, with two tab buttons that swap them. Each page pairs a grid of picture buttons with a
 * detail view on its right, joined by a manager component on the page. The builders fill the
 * manager's lists in cell order, so the index captured by a cell's button is also its position in
 * those lists. A press plays the click sound and passes that index to the manager's select.
 */
#include "scenes/LibraryScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "items/ItemFactory.h"
#include "items/ItemInfoInLibary.h"
#include "items/ItemRarity.h"
#include "items/MainItemInfoInLibary.h"
#include "items/MainItemManagerLibary.h"
#include "items/MainItemsDefine.h"
#include "items/MatItemManagerLibary.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// Sets both the header's labels and the columns of the grids, so a row of equipment wraps exactly
// under the last rarity name.
constexpr int kRarities = 6;
constexpr int kOptionLines = 4;

void clickSound() {
    SoundManager::play("ButtonClick");
}

Color rarityColor(int color) {
    const ItemRarity::Rgba c = ItemRarity::textColor(color);
    return Color::rgba(c.r, c.g, c.b, c.a);
}

// The rarity names over the columns of a grid that lists items by rarity.
void rarityHeader(RectTransform& parent, float x, float y, float cell, float spacing) {
    // The column number doubles as the rarity value, and cell and spacing must match the grid
    // below for the names to line up. With x 20, cell 100 and spacing 6, column 2 starts at 232.
    for (int c = 0; c < kRarities; ++c) {
        const float cx = x + static_cast<float>(c) * (cell + spacing);
        UiBuilder::text(parent, "Rarity" + std::to_string(c), UiPlace::at(cx, y, cell, 26), ItemRarity::label(c), 16,
                        rarityColor(c));
    }
}

// A grid cell showing a definition's picture, with a selection mark over it.
GameObject& entry(RectTransform& grid, int index, const std::string& picture, std::function<void()> onClick) {
    auto& btn = UiBuilder::button(grid, "Entry" + std::to_string(index), UiPlace::sized(100, 80), "",
                                  std::move(onClick), "ui/slot");
    UiBuilder::image(btn, "Picture", UiPlace::fill(8), picture);
    auto& mark = UiBuilder::image(btn, "Mark", UiPlace::fill(), "ui/selected", SceneStyle::kGold);
    // The mark fills the whole button and lies over it, so it must not catch the presses meant for
    // the button.
    mark.raycastTarget = false;
    mark.gameObject().setActive(false);
    // The caller gets the mark rather than the button, to store it in its manager's marks.
    return mark.gameObject();
}

// The height shrinks as y grows, so grids starting at 76 and at 104 both end at 540. Six columns
// take 6 * 100 + 5 * 6 = 630 of the 660 width.
RectTransform& grid(RectTransform& parent, float y, int columns) {
    auto& g = UiBuilder::node(parent, "Entries", UiPlace::at(20, y, 660, 540 - y));
    auto& layout = UiBuilder::layout(g, LayoutGroup::Kind::Grid, 6.0f);
    layout.cellSize = {100.0f, 80.0f};
    layout.columns = columns;
    return g;
}

// The definition view on the right of a library page.
template <class View>
View& infoView(RectTransform& page, const char* name) {
    // The view component sits on the box's own object, so callers can place further texts in the
    // box by using the returned view as parent. View must have the img, nameTxt, rarityTxt and
    // desTxt fields.
    auto& box = UiBuilder::panel(page, name, UiPlace::at(700, 10, 560, 600), SceneStyle::kPanel);
    auto& view = box.gameObject().addComponent<View>();
    UiBuilder::panel(box, "PictureFrame", UiPlace::at(20, 20, 160, 160), SceneStyle::kPanelLight);
    view.img = UiBuilder::image(box, "Picture", UiPlace::at(30, 30, 140, 140), "").template ref<Image>();
    view.nameTxt =
        UiBuilder::text(box, "Name", UiPlace::at(200, 30, 340, 48), "", 30, Color::white(), TextAlign::MiddleLeft)
            .template ref<Text>();
    view.rarityTxt =
        UiBuilder::text(box, "RarityLabel", UiPlace::at(200, 84, 340, 36), "", 24, Color::white(), TextAlign::MiddleLeft)
            .template ref<Text>();
    view.desTxt = UiBuilder::text(box, "Description", UiPlace::at(20, 200, 520, 110), "", 20,
                                  Color::rgba(0.85f, 0.85f, 0.9f), TextAlign::UpperLeft)
                      .template ref<Text>();
    return view;
}

// Every equipment definition, a row per kind and a column per rarity.
void itemPage(RectTransform& body) {
    auto& page = UiBuilder::node(body, "ItemLibrary", UiPlace::at(0, 0, 1280, 620));
    auto& manager = page.gameObject().addComponent<MainItemManagerLibary>();
    std::vector<const MainItem*> items;
    // Without definitions the page is still built, with no cells in its grid.
    if (const MainItemsDefine* defs = ItemFactory::definitions()) {
        for (const MainItem& m : defs->mainItem) items.push_back(&m);
    }
    // The grid simply fills left to right, so this order alone puts a kind on its row and a rarity
    // in its column. That holds while each kind has one item per rarity: index 7 then lands in the
    // second row, second column. Items equal in both keep their definition order.
    std::stable_sort(items.begin(), items.end(), [](const MainItem* a, const MainItem* b) {
        if (a->getItemType() != b->getItemType()) return a->getItemType() < b->getItemType();
        return a->color < b->color;
    });
    rarityHeader(page, 20, 76, 100, 6);
    auto& cells = grid(page, 104, kRarities);
    MainItemManagerLibary* self = &manager;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        // Codes and marks grow together, one of each per cell, so one index serves both lists.
        manager.codes.push_back(items[i]->code);
        manager.marks.push_back(entry(cells, index, items[i]->icon, [self, index] {
                                    clickSound();
                                    self->select(index);
                                }).ref());
    }
    auto& view = infoView<MainItemInfoInLibary>(page, "ItemInfo");
    for (int i = 0; i < kOptionLines; ++i) {
        // The lines start at 330, 378, 426 and 474, below the description, which ends at 310; the
        // last ends at 518, inside the 600 high box.
        const float y = 330.0f + static_cast<float>(i) * 48.0f;
        view.optionTxts.push_back(UiBuilder::text(view, "Option" + std::to_string(i), UiPlace::at(20, y, 520, 44), "",
                                                  22, Color::white(), TextAlign::MiddleLeft)
                                      .ref<Text>());
    }
    manager.info = view.ref<MainItemInfoInLibary>();
}

// Every material, in material id order.
void materialPage(RectTransform& body) {
    auto& page = UiBuilder::node(body, "MaterialLibrary", UiPlace::at(0, 0, 1280, 620));
    auto& manager = page.gameObject().addComponent<MatItemManagerLibary>();
    auto& cells = grid(page, 76, kRarities);
    MatItemManagerLibary* self = &manager;
    if (const MainItemsDefine* defs = ItemFactory::definitions()) {
        // The index is the position in resourceItem itself: nothing is sorted here, and no codes
        // are stored.
        for (std::size_t i = 0; i < defs->resourceItem.size(); ++i) {
            const int index = static_cast<int>(i);
            manager.marks.push_back(entry(cells, index, defs->resourceItem[i].icon, [self, index] {
                                        clickSound();
                                        self->select(index);
                                    }).ref());
        }
    }
    auto& view = infoView<ItemInfoInLibary>(page, "MaterialInfo");
    manager.dropTxt = UiBuilder::text(view, "Drop", UiPlace::at(20, 330, 520, 44), "", 24, SceneStyle::kGold,
                                      TextAlign::MiddleLeft)
                          .ref<Text>();
    manager.info = view.ref<ItemInfoInLibary>();
    // Both pages cover the same area, so this one starts hidden and the equipment shows first.
    page.gameObject().setActive(false);
}

}  // namespace

void buildLibraryScreen(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "Library", "LIBRARY");
    itemPage(panel.body);
    materialPage(panel.body);
    // Both pages must exist by now, and these names must stay the same as those given in the page
    // builders.
    GameObject* items = panel.body.gameObject().findChild("ItemLibrary");
    GameObject* materials = panel.body.gameObject().findChild("MaterialLibrary");
    auto& tabs = UiBuilder::node(panel.body, "Tabs", UiPlace::at(20, 10, 440, 56));
    UiBuilder::layout(tabs, LayoutGroup::Kind::Row, 12.0f);
    // Each tab hides the other page before showing its own, so one page stays visible, also when
    // the current tab is pressed again.
    UiBuilder::button(tabs, "BtnTabItems", UiPlace::sized(200, 56), "ITEMS", [items, materials] {
        clickSound();
        materials->setActive(false);
        items->setActive(true);
    });
    UiBuilder::button(tabs, "BtnTabMaterials", UiPlace::sized(200, 56), "MATERIALS", [items, materials] {
        clickSound();
        items->setActive(false);
        materials->setActive(true);
    });
    addMenuEntry(menuBar, "BtnLibrary", "LIBRARY", panel.root);
}
