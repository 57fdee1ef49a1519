/*
 * Builds the upgrade screen: a tab bar, one group of item rows per tab, and the menu bar entry
 * with its red badge. Each row is a SubItemInUpgrade whose texts, pictures and price buttons are
 * created here and handed over by reference; presses on the price buttons go straight to that row.
 * The UpgradeUIController on the panel root collects the groups and rows, and the tab buttons call
 * it with their index. The library screen is built from here as well, on the same menu bar.
 */
#include "scenes/UpgradeScreen.h"

#include <string>
#include <vector>

#include "items/ItemEnums.h"
#include "items/SubItemInUpgrade.h"
#include "items/UpgradeNotifier.h"
#include "items/UpgradeUIController.h"
#include "platform/anim/StateAnimator.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/LibraryScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

constexpr Color kGreen = Color::rgba(0.16f, 1.0f, 0.0f);
constexpr Color kRed = Color::rgba(1.0f, 0.3f, 0.3f);

void clickSound() {
    SoundManager::play("ButtonClick");
}

// A price button: the currency's picture and the price, which is the button's label.
Button& priceButton(RectTransform& row, const std::string& name, const UiPlace& place, const char* currency,
                    Color tint) {
    auto& btn = UiBuilder::button(row, name, place, "");
    UiBuilder::image(btn, "Icon", UiPlace::at(10, 10, 32, 32), currency, tint);
    // Narrows the label to the space right of the icon: on a button 160 wide it starts at 48 and
    // is 104 wide, leaving 8 free at the right edge.
    if (GameObject* label = btn.gameObject().findChild("Text")) {
        label->getComponent<RectTransform>()->place(48, 0, place.size.x - 56, place.size.y);
    }
    return btn;
}

// Makes a large result text in the middle of the row, hidden at first, and returns the animator on
// it. Unscaled time keeps the effect running at its normal pace whatever the game speed is.
StateAnimator& effect(RectTransform& row, const std::string& name, const std::string& text, Color color) {
    auto& t = UiBuilder::text(row, name, UiPlace::centered(480, 70), text, 40, color);
    auto& anim = t.gameObject().addComponent<StateAnimator>();
    anim.unscaledTime = true;
    t.gameObject().setActive(false);
    return anim;
}

// Builds one item row and fills in its component. The name serves twice, as the object's name and
// as the kind shown to the player, so changing the wording also changes what a lookup by name
// finds.
SubItemInUpgrade& upgradeRow(RectTransform& group, const char* name, MainItemType kind,
                             UpgradeUIController& controller) {
    auto& panel = UiBuilder::panel(group, name, UiPlace::sized(1240, 126), SceneStyle::kPanel);
    auto& row = *panel.getComponent<RectTransform>();
    auto& sub = panel.gameObject().addComponent<SubItemInUpgrade>();
    // The kind is stored as a plain int, so a reader has to cast it back to MainItemType.
    sub.type = static_cast<int>(kind);
    sub.controller = controller.ref<UpgradeUIController>();

    UiBuilder::panel(row, "AvatarFrame", UiPlace::at(8, 8, 110, 110), SceneStyle::kPanelLight);
    sub.avatar = UiBuilder::image(row, "Avatar", UiPlace::at(13, 13, 100, 100), "").ref<Image>();
    sub.icon = UiBuilder::image(row, "Icon", UiPlace::at(130, 8, 36, 36), "").ref<Image>();
    sub.kindTxt = UiBuilder::text(row, "Kind", UiPlace::at(172, 8, 150, 36), name, 26, SceneStyle::kGold,
                                  TextAlign::MiddleLeft)
                      .ref<Text>();
    sub.nameTxt =
        UiBuilder::text(row, "Name", UiPlace::at(330, 8, 380, 36), "", 22, Color::white(), TextAlign::MiddleLeft)
            .ref<Text>();
    sub.levelTxt =
        UiBuilder::text(row, "Level", UiPlace::at(130, 48, 64, 32), "", 26, Color::white(), TextAlign::MiddleLeft)
            .ref<Text>();
    // Ten marks of 16 with nine gaps of 6 take 214 of the 240 units available.
    auto& marks = UiBuilder::node(row, "Marks", UiPlace::at(200, 56, 240, 16));
    UiBuilder::layout(marks, LayoutGroup::Kind::Row, 6.0f);
    for (int i = 0; i < 10; ++i) {
        auto& pip = UiBuilder::image(marks, "Pip" + std::to_string(i), UiPlace::sized(16, 16), "ui/pip",
                                     SceneStyle::kBarBack);
        // Only the gold mark inside the pip is stored, in order from left to right. It can be
        // switched off while the dark pip behind it stays visible.
        sub.levelMarks.push_back(
            UiBuilder::image(pip, "Mark", UiPlace::fill(2), "ui/pip", SceneStyle::kGold).gameObject().ref());
    }
    sub.desTxt = UiBuilder::text(row, "Description", UiPlace::at(130, 82, 580, 40), "", 17,
                                 Color::rgba(0.8f, 0.8f, 0.85f), TextAlign::UpperLeft)
                     .ref<Text>();
    sub.oldStatTxt =
        UiBuilder::text(row, "OldStat", UiPlace::at(720, 10, 150, 40), "", 26, Color::white(), TextAlign::MiddleLeft)
            .ref<Text>();
    UiBuilder::text(row, "Arrow", UiPlace::at(870, 10, 40, 40), ">>", 24, SceneStyle::kGold);
    sub.newStatTxt =
        UiBuilder::text(row, "NewStat", UiPlace::at(912, 10, 150, 40), "", 26, kGreen, TextAlign::MiddleLeft)
            .ref<Text>();
    sub.chanceTxt = UiBuilder::text(row, "Chance", UiPlace::at(720, 60, 340, 32), "", 22, Color::white(),
                                    TextAlign::MiddleLeft)
                        .ref<Text>();

    // The row's component sits on the panel that contains both price buttons, so their callbacks
    // can hold a plain pointer to it.
    SubItemInUpgrade* self = &sub;
    auto& gold = priceButton(row, "BtnGold", UiPlace::at(1070, 8, 160, 52), "ui/gold", SceneStyle::kGold);
    gold.onClick.subscribe([self] { self->onUpgradeGold(); });
    sub.goldBtn = gold.ref<Button>();
    // The button's own label doubles as the price text. It was created empty, so the price has to
    // be written through this reference.
    sub.goldPriceTxt = gold.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    auto& ruby = priceButton(row, "BtnRuby", UiPlace::at(1070, 66, 160, 52), "ui/ruby", SceneStyle::kRuby);
    ruby.onClick.subscribe([self] { self->onUpgradeRuby(); });
    sub.rubyBtn = ruby.ref<Button>();
    sub.rubyPriceTxt = ruby.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    // Placed just under the chance text, which ends at 92, so both can be shown at once.
    sub.reasonTxt = UiBuilder::text(row, "Reason", UiPlace::at(720, 94, 340, 28), "", 20, kRed, TextAlign::MiddleRight)
                        .ref<Text>();

    // The effects are created after the row's other widgets and share the same centre, so the two
    // texts would overlap if both were shown together.
    sub.successEffect = effect(row, "SuccessEffect", "UPGRADE SUCCESS!", kGreen).ref<StateAnimator>();
    sub.failEffect = effect(row, "FailEffect", "UPGRADE FAILED", kRed).ref<StateAnimator>();
    return sub;
}

}  // namespace

// Builds the panel, then the tabs with their rows, then the menu entry that is tied to the panel.
// The menu bar must already exist.
void buildUpgradeScreen(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "ItemUpgrade", "UPGRADE");
    auto& controller = panel.root.addComponent<UpgradeUIController>();

    // One tab as data: its button, its label, its group and the rows in it. A new item kind is
    // added to this table; the loop below does the rest.
    struct Tab {
        const char* button;
        const char* label;
        const char* group;
        std::vector<std::pair<const char*, MainItemType>> rows;
    };
    // Armour pieces first: those are the ones the missions and the badge ask for.
    const Tab tabs[] = {{"BtnTabGear",
                         "GEAR",
                         "GroupGear",
                         {{"Armor", MainItemType::ARMOR},
                          {"Gloves", MainItemType::GLOVER},
                          {"Pants", MainItemType::PANTS},
                          {"Shoes", MainItemType::SHOE}}},
                        {"BtnTabJewelry",
                         "JEWELRY",
                         "GroupJewelry",
                         {{"Ring", MainItemType::RING}, {"Amulet", MainItemType::AMULET}}}};
    auto& tabBar = UiBuilder::node(panel.body, "Tabs", UiPlace::at(20, 10, 440, 56));
    UiBuilder::layout(tabBar, LayoutGroup::Kind::Row, 12.0f);
    UpgradeUIController* ctrl = &controller;
    // Counts along with the tabs, so a button's index matches its group's place in tabGroups. The
    // callback copies the value; a reference would leave every button with the final count.
    int index = 0;
    for (const Tab& tab : tabs) {
        // The height has room for four rows: 4 * 126 plus three gaps of 8 is 528 of 540. A fifth
        // row would run out of the group.
        auto& group = UiBuilder::node(panel.body, tab.group, UiPlace::at(20, 76, 1240, 540));
        UiBuilder::layout(group, LayoutGroup::Kind::Column, 8.0f);
        controller.tabGroups.push_back(group.gameObject().ref());
        for (const auto& [name, kind] : tab.rows) {
            // One flat list across the tabs: the gear rows take 0 to 3, then Ring is 4 and Amulet
            // 5.
            controller.items.push_back(upgradeRow(group, name, kind, controller).ref<SubItemInUpgrade>());
        }
        UiBuilder::button(tabBar, tab.button, UiPlace::sized(200, 56), tab.label, [ctrl, index] {
            clickSound();
            ctrl->click(index);
        });
        ++index;
    }
    // Selects the first tab once all groups and rows are registered, without going through the
    // button's click sound.
    controller.click(0);

    GameObject& entry = addMenuEntry(menuBar, "BtnUpgrade", "UPGRADE", panel.root);
    // The notifier lives on the menu entry and not on the red note, so hiding the note does not
    // switch off the component that controls it.
    auto& badge = entry.addComponent<UpgradeNotifier>();
    auto& note = UiBuilder::image(entry, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot",
                                  Color::rgba(1.0f, 0.1f, 0.1f));
    // The counter is a child of the note, so both appear and disappear together.
    badge.counterTxt = UiBuilder::text(note, "Counter", UiPlace::fill(), "0", 20).ref<Text>();
    note.gameObject().setActive(false);
    badge.redNote = note.gameObject().ref();

    buildLibraryScreen(canvas, menuBar);
}
