/*
 * Builds the crafting screen: scroll and material lists on the left, the crafter in the middle,
 * required materials and prices on the right, and two dialogs over them. One CrafItem on the
 * panel's root is the shared centre. Helpers create the widgets and store refs in it, and the
 * lists and craft buttons point back to it. It must therefore exist before any helper runs.
 * Positions are shared constants, because the lightnings live in a layer of their own and have to
 * line up with widgets in other panels.
 */
#include "scenes/CraftScreen.h"

#include <string>

#include "items/CrafItem.h"
#include "items/CraftListSlot.h"
#include "items/ResItemWrapper.h"
#include "platform/anim/StateAnimator.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// Four columns fit a 440 wide list: 4 * 96 for the cells, 3 * 8 between them and 2 * 8 of padding
// make 424. A larger cell or a fifth column needs a wider list.
constexpr float kCell = 96.0f;
constexpr float kCellSpacing = 8.0f;
constexpr int kListColumns = 4;

// Where the material rows sit in the screen's body; the lightnings start on their pictures.
constexpr float kRequireX = 908.0f;
constexpr float kRequireY = 10.0f;
constexpr float kRowTop = 60.0f;
constexpr float kRowStep = 92.0f;
constexpr float kRowIcon = 72.0f;

constexpr float kCraftX = 472.0f;
constexpr float kCraftY = 10.0f;
constexpr float kCrafterX = 110.0f;
constexpr float kCrafterY = 150.0f;
constexpr float kCrafterSize = 200.0f;

// Each name becomes a picture path such as "scroll/WHITE", and the order here is the order of
// CrafItem::scrollLevels.
const char* const kRarityNames[] = {"WHITE", "GREEN", "BLUE", "PINK", "YELLOW", "RED"};

constexpr const char* kNoScrolls = "No scrolls yet.\nScrolls drop in story levels; each one crafts an item.";
constexpr const char* kNoMaterials = "No materials yet.\nDefeat enemies in levels to collect them.";
constexpr const char* kNoScrollChosen = "The materials a scroll needs are listed here.";

// The note starts hidden, and the returned ref goes into a list's emptyNotes, which leaves showing
// it to the list.
Ref<GameObject> emptyNote(UiParent parent, const std::string& name, const UiPlace& place, const char* text) {
    auto& note = UiBuilder::text(parent, name, place, text, 22, SceneStyle::kHint);
    note.gameObject().setActive(false);
    return note.gameObject().ref();
}

// A grid of item cells that scrolls down; the wrapper fills it with slots as entries come.
ResItemWrapper& itemList(UiParent parent, const std::string& name, const UiPlace& place, ItemType type,
                         CrafItem& screen) {
    auto& view = UiBuilder::scrollView(parent, name, place, LayoutGroup::Kind::Grid, kCellSpacing);
    RectTransform& content = *view.content;
    content.anchorMax.x = 1.0f;  // full width, so the grid can hold its columns
    auto* grid = content.getComponent<LayoutGroup>();
    grid->cellSize = {kCell, kCell};
    grid->columns = kListColumns;
    grid->padding = {kCellSpacing, kCellSpacing, kCellSpacing, kCellSpacing};

    auto& list = view.gameObject().addComponent<ResItemWrapper>();
    list.type = type;
    list.crafItem = screen.ref<CrafItem>();
    // The slot factory below is kept by the list and used after this function has returned, so it
    // captures copies of the pointer and the type and nothing local by reference.
    RectTransform* contentRt = &content;
    list.makeSlot = [contentRt, type](int index) -> CraftListSlot& {
        auto& cell = UiBuilder::button(*contentRt, "Slot" + std::to_string(index), UiPlace::sized(kCell, kCell), "",
                                       {}, "slot");
        auto& slot = cell.gameObject().addComponent<CraftListSlot>();
        slot.button = cell.ref<Button>();
        slot.selected = UiBuilder::image(cell, "Selected", UiPlace::fill(-4), "slot-selected", SceneStyle::kGold)
                            .ref<Image>();
        slot.icon = UiBuilder::image(cell, "Icon", UiPlace::fill(8), "").ref<Image>();
        // A scroll shows a small picture of its product in the corner, while other items show a
        // number there. The ref that does not apply is left unset, so code that uses a slot has to
        // allow for either.
        if (type == ItemType::SCROLL) {
            slot.productIcon =
                UiBuilder::image(cell, "Product", UiPlace::corner({1, 1}, 48, 48, -4, -4), "").ref<Image>();
        } else {
            slot.number = UiBuilder::text(cell, "Number", UiPlace::corner({1, 1}, 80, 30, -4, -2), "", 22,
                                          Color::white(), TextAlign::LowerRight)
                              .ref<Text>();
        }
        return slot;
    };
    return list;
}

void requirementRows(UiParent parent, CrafItem& screen) {
    auto& panel = UiBuilder::panel(parent, "RequirePanel", UiPlace::at(kRequireX, kRequireY, 356, 600),
                                   SceneStyle::kPanel);
    UiBuilder::text(panel, "RequireTitle", UiPlace::at(0, 8, 356, 40), "MATERIALS", 28, SceneStyle::kGold);
    // Uses the same row count as lightningLayer, so that row i and lightning i belong together.
    // Changing the count or the spacing in only one place would part them.
    for (int i = 0; i < CrafItem::kEffectRows; ++i) {
        const float y = kRowTop + static_cast<float>(i) * kRowStep;
        auto& row = UiBuilder::node(panel, "Require" + std::to_string(i), UiPlace::at(0, y, 356, kRowIcon));
        CrafItem::SlotRequire slot;
        slot.icon = UiBuilder::image(row, "Icon", UiPlace::at(10, 0, kRowIcon, kRowIcon), "").ref<Image>();
        slot.name = UiBuilder::text(row, "Name", UiPlace::at(92, 0, 254, 36), "", 24, Color::white(),
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
        slot.number = UiBuilder::text(row, "Number", UiPlace::at(92, 36, 254, 36), "", 24, Color::white(),
                                      TextAlign::MiddleLeft)
                          .ref<Text>();
        // Rows start out hidden, as no scroll has been chosen yet. The vector gets a copy, but its
        // refs lead to the same widgets.
        slot.hide();
        screen.slotRequires.push_back(slot);
    }
}

// A price with its craft button; the group hides while no scroll is chosen.
void priceGroup(UiParent parent, const std::string& name, float y, const char* icon, Color color,
                CrafItem& screen, int type) {
    // Placed in the body's coordinates over the lower part of the materials panel, which spans y
    // 10 to 610. The two groups, at 370 and 490 and each 110 high, are 10 apart and end at 600.
    auto& group = UiBuilder::panel(parent, name, UiPlace::at(kRequireX, y, 356, 110), SceneStyle::kPanelLight);
    UiBuilder::image(group, "Icon", UiPlace::at(16, 31, 48, 48), icon, color);
    auto& price = UiBuilder::text(group, "Price", UiPlace::at(72, 0, 120, 110), "", 30, color,
                                  TextAlign::MiddleLeft);
    CrafItem* target = &screen;
    // `type` selects the button's name, the refs filled in below and the argument to craft(): 0 is
    // gold and anything else is ruby. The same number has to serve all three, or a button would
    // craft for the other price.
    UiBuilder::button(group, type == 0 ? "BtnCraftGold" : "BtnCraftRuby", UiPlace::at(196, 23, 144, 64), "CRAFT",
                      [target, type] { target->craft(type); });
    if (type == 0) {
        screen.goldGroup = group.gameObject().ref();
        screen.goldText = price.ref<Text>();
    } else {
        screen.rubyGroup = group.gameObject().ref();
        screen.rubyText = price.ref<Text>();
    }
    group.gameObject().setActive(false);
}

void crafterPanel(UiParent parent, CrafItem& screen) {
    auto& panel =
        UiBuilder::panel(parent, "CraftPanel", UiPlace::at(kCraftX, kCraftY, 420, 600), SceneStyle::kPanel);
    screen.scrollImage = UiBuilder::image(panel, "ScrollImage", UiPlace::at(20, 20, 100, 100), "").ref<Image>();
    screen.productName = UiBuilder::text(panel, "ProductName", UiPlace::at(130, 20, 270, 50), "", 28,
                                         SceneStyle::kGold, TextAlign::MiddleLeft)
                             .ref<Text>();
    screen.productPreview =
        UiBuilder::image(panel, "ProductPreview", UiPlace::at(130, 74, 56, 56), "").ref<Image>();

    auto& crafter = UiBuilder::image(panel, "Crafter", UiPlace::at(kCrafterX, kCrafterY, kCrafterSize, kCrafterSize),
                                     "fx/crafter");
    auto& anim = crafter.gameObject().addComponent<StateAnimator>();
    anim.unscaledTime = true;
    // Idle carries no events, while Craft carries two. They are given as plain strings, so the
    // names must match their receiver exactly. They come 0.4 seconds apart, the second right at
    // the end of the clip's 1.2 seconds.
    anim.addClip({"Idle", 1.0f, true, {}});
    // The result panel opens at the flash; the screen is ready again once the crafter has settled.
    anim.addClip({"Craft", 1.2f, false, {{0.8f, "openGetItem"}, {1.2f, "refresh"}}});
    screen.crafter = anim.ref<StateAnimator>();

    // The three lines start at y 380, 424 and 468, below the crafter picture, which ends at 350.
    // They stay hidden until there is something to show.
    for (int i = 0; i < 3; ++i) {
        auto& option = UiBuilder::text(panel, "Option" + std::to_string(i),
                                       UiPlace::at(20, 380 + static_cast<float>(i) * 44, 380, 40), "", 24,
                                       Color::white(), TextAlign::MiddleLeft);
        option.gameObject().setActive(false);
        screen.optionTexts.push_back(option.ref<Text>());
    }
}

// The lightnings fly over everything else, from the material rows' pictures to the crafter.
void lightningLayer(UiParent parent, CrafItem& screen) {
    // The layer fills the body, so positions inside it are body coordinates and not those of the
    // panels the lightnings appear to touch.
    auto& layer = UiBuilder::node(parent, "Lightnings", UiPlace::fill());
    for (int i = 0; i < CrafItem::kEffectRows; ++i) {
        // Adds the panel's own offset to the row's position within it. Lightning 0 gets (918, 70),
        // right on the first material picture: 908 + 10 across and 10 + 60 down. The 10 added to
        // kRequireX below repeats the picture's x in requirementRows, so the two must change
        // together.
        const float y = kRequireY + kRowTop + static_cast<float>(i) * kRowStep;
        auto& bolt = UiBuilder::image(layer, "Lightning" + std::to_string(i),
                                      UiPlace::at(kRequireX + 10, y, kRowIcon, kRowIcon), "fx/lightning");
        bolt.gameObject().setActive(false);
        screen.lightnings.push_back(bolt.gameObject().getComponent<RectTransform>()->ref<RectTransform>());
    }
    // Places a box the size of a lightning so that its middle is the crafter's middle. It starts
    // at 472 + 110 + 100 - 36 = 646 across and 10 + 150 + 100 - 36 = 224 down, which centres it on
    // (682, 260).
    const float half = kRowIcon * 0.5f;
    const float mid = kCrafterSize * 0.5f;
    screen.lightningTarget = UiBuilder::node(layer, "LightningTarget",
                                             UiPlace::at(kCraftX + kCrafterX + mid - half,
                                                         kCraftY + kCrafterY + mid - half, kRowIcon, kRowIcon))
                                 .ref<RectTransform>();
}

// Button names stay unique in the menu, where other panels have their own "BtnOk".
GameObject& dialog(UiParent parent, const std::string& name, const std::string& title, float h) {
    // Returns the hidden full-screen root, not the box. Callers add their content to its child
    // "Panel", so that name must stay as it is. The OK button's name gets the dialog's own name
    // appended, as in BtnOkGetItem.
    auto& dim = UiBuilder::panel(parent, name, UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(560, h), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 12, 560, 50), title, 32, SceneStyle::kGold);
    // OK only hides the dialog, so the same object can be shown again later.
    GameObject* self = &dim.gameObject();
    auto& ok = UiBuilder::button(box, "BtnOk" + name, UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -20), "OK", [self] {
        SoundManager::play("ButtonClick");
        self->setActive(false);
    });
    // Over the screen, it takes the keys while it is shown.
    MenuKeys::forPopup(dim.gameObject(), {ok.ref<Button>()}, {ok.ref<Button>()}, false);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

}  // namespace

void buildCraftScreen(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "CraftScreen", "CRAFTING");
    // The component goes on the panel's root, while the widgets it drives are below the body.
    auto& screen = panel.root.addComponent<CrafItem>();
    for (const char* rarity : kRarityNames) screen.scrollLevels.push_back(std::string("scroll/") + rarity);

    UiBuilder::text(panel.body, "ScrollsLabel", UiPlace::at(16, 10, 440, 36), "SCROLLS", 26, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    ResItemWrapper& scrolls =
        itemList(panel.body, "ScrollList", UiPlace::at(16, 50, 440, 250), ItemType::SCROLL, screen);
    UiBuilder::text(panel.body, "MaterialsLabel", UiPlace::at(16, 310, 440, 36), "MATERIALS", 26,
                    SceneStyle::kGold, TextAlign::MiddleLeft);
    ResItemWrapper& materials =
        itemList(panel.body, "MaterialList", UiPlace::at(16, 350, 440, 260), ItemType::RES, screen);

    crafterPanel(panel.body, screen);
    // Must run before the notes are made: one of them goes inside RequirePanel, which is created
    // here and then found by name.
    requirementRows(panel.body, screen);
    // Empty lists say where their entries come from instead of leaving a blank.
    scrolls.emptyNotes = {emptyNote(panel.body, "EmptyScrolls", UiPlace::at(16, 50, 440, 250), kNoScrolls),
                          emptyNote(*panel.body.gameObject().findChild("RequirePanel"), "EmptyRequire",
                                    UiPlace::at(20, 60, 316, 200), kNoScrollChosen)};
    // The material list needs one note. The scroll list has two, because having no scrolls leaves
    // the requirements column blank as well.
    materials.emptyNotes = {emptyNote(panel.body, "EmptyMaterials", UiPlace::at(16, 350, 440, 260), kNoMaterials)};
    priceGroup(panel.body, "GoldGroup", 370, "ui/gold", SceneStyle::kGold, screen, 0);
    priceGroup(panel.body, "RubyGroup", 490, "ui/ruby", SceneStyle::kRuby, screen, 1);
    // Comes after the panels it has to fly over and before the two dialogs.
    lightningLayer(panel.body, screen);

    GameObject& notEnough = dialog(panel.body, "NotEnoughtMaterial", "NOT ENOUGH MATERIALS", 300);
    UiBuilder::text(*notEnough.findChild("Panel"), "Content", UiPlace::at(30, 80, 500, 100),
                    "Collect more materials in battle to craft this item.", 26);
    screen.notEnoughtMaterial = notEnough.ref();

    GameObject& result = dialog(panel.body, "GetItem", "YOU CRAFTED", 380);
    // The box has a title across the top and OK at the bottom, so the picture and the name go in
    // between. The name starts at y 240 and ends at 280, above the OK button, whose top is at 380
    // - 20 - 64 = 296.
    GameObject& box = *result.findChild("Panel");
    screen.rewardPicture = UiBuilder::image(box, "RewardPicture", UiPlace::centered(140, 140, 0, -30), "").ref<Image>();
    screen.rewardName = UiBuilder::text(box, "RewardName", UiPlace::at(0, 240, 560, 40), "", 28).ref<Text>();
    screen.getItem = result.ref();

    // The menu bar's button is tied to the panel's root, the same object that carries the
    // CrafItem.
    addMenuEntry(menuBar, "BtnCraft", "CRAFT", panel.root);
}
