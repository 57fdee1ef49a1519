/*
 * Builds the treasure page: one column per chest kind, plus two reveal panels that lie over the
 * page and start hidden. A ChestManager on the page body receives every opening button's press,
 * and a ChestCountDown beside it calls the manager's setUI when a free opening becomes ready. The
 * builder's main job besides layout is to fill the manager's rows, reward views and chest picture
 * lists with references, so the order in which things are appended decides which index they get.
 * The page's own keys stand aside while a reveal panel is up.
 */
#include "scenes/TreasureScreen.h"

#include <string>

#include "economy/ChestCountDown.h"
#include "economy/ChestManager.h"
#include "economy/ChestsData.h"
#include "economy/ItemSlotWhenOpenChest.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

constexpr float kColW = 290.0f;
constexpr float kColGap = 16.0f;
// The column's parts are stacked by hand to fit this height: countdown from 226 to 256, first
// button to 320, second to 390, odds text from 404 to 460. Moving one means checking its
// neighbours.
constexpr float kColH = 470.0f;
constexpr float kButtonW = 250.0f;

// Used in object names only, such as "ChestGolden" or "BtnKeyX1Golden" for kind 1; the title shown
// comes from ChestsData::kNames. The order must follow the kind index, and each kind needs an
// entry, since a missing one would be a null pointer turned into a std::string.
const char* const kKind[ChestsData::kKinds] = {"Silver", "Golden", "Diamond", "Legendary"};

// A chest drawn as a body with a lid, in the kind's colours; the manager repaints them per opening.
void chestPicture(GameObject& parent, ChestManager& manager, float x, float y, float scale) {
    // All sizes grow with scale from a body of 140 by 80. The lid is 152 wide and starts 6 further
    // left, so it overhangs the body equally on both sides, and it overlaps the body's top edge by
    // 2 units at scale 1.
    auto& body = UiBuilder::image(parent, "ChestBody", UiPlace::at(x, y + 30 * scale, 140 * scale, 80 * scale), "",
                                  ChestManager::kBodyColors[0]);
    UiBuilder::image(body, "Lock", UiPlace::centered(24 * scale, 30 * scale), "ui/lock", SceneStyle::kGold);
    auto& lid = UiBuilder::image(parent, "ChestLid", UiPlace::at(x - 6 * scale, y, 152 * scale, 32 * scale), "",
                                 ChestManager::kLidColors[0]);
    // Body and lid are appended together, so the same index in both lists belongs to one picture.
    manager.chestBodies.push_back(body.ref<Image>());
    manager.chestLids.push_back(lid.ref<Image>());
}

// Makes one reward card, scaled by its width, and leaves it switched off with empty texts. The
// caller stores the returned view in the manager.
ItemSlotWhenOpenChest& rewardView(GameObject& parent, const std::string& name, const UiPlace& place, float w) {
    auto& bg = UiBuilder::image(parent, name, place, "");
    auto& view = bg.gameObject().addComponent<ItemSlotWhenOpenChest>();
    view.background = bg.ref<Image>();
    // The icon takes 45 percent of the width and the text rows hang below it: a card 210 wide gets
    // an icon of 94.5 and its amount text at 102.5.
    const float icon = w * 0.45f;
    view.icon = UiBuilder::image(bg, "Icon", UiPlace::at((w - icon) / 2, 6, icon, icon), "").ref<Image>();
    // A half-size picture over the icon's lower right corner, reaching a fifth of the icon's width
    // past its right edge.
    view.productIcon =
        UiBuilder::image(bg, "Product", UiPlace::at((w + icon) / 2 - icon * 0.3f, icon * 0.6f, icon * 0.5f, icon * 0.5f), "")
            .ref<Image>();
    view.amountTxt = UiBuilder::text(bg, "Amount", UiPlace::at(0, icon + 8, w, 24), "", 20).ref<Text>();
    view.nameTxt = UiBuilder::text(bg, "Name", UiPlace::at(4, icon + 32, w - 8, 24), "", 16).ref<Text>();
    view.rarityTxt = UiBuilder::text(bg, "Rarity", UiPlace::at(4, icon + 56, w - 8, 22), "", 16).ref<Text>();
    bg.gameObject().setActive(false);
    return view;
}

// Builds either reveal panel and registers its chest picture and reward views with the manager.
// The two variants differ in size, title and number of cards, and share the closing button and key
// setup.
GameObject& revealPanel(GameObject& page, ChestManager& manager, bool ten) {
    const char* name = ten ? "RevealTen" : "RevealOne";
    auto& dim = UiBuilder::panel(page, name, UiPlace::fill(), SceneStyle::kDim);
    const float w = ten ? 1180.0f : 520.0f;
    const float h = ten ? 600.0f : 560.0f;
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(w, h), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 8, w, 44), ten ? "TEN CHESTS OPENED" : "CHEST OPENED", 30,
                    SceneStyle::kGold);
    if (ten) {
        // Low enough that the rising lid stays under the title.
        chestPicture(box.gameObject(), manager, w / 2 - 35, 92, 0.5f);
        constexpr float vw = 210.0f, vh = 170.0f, gap = 16.0f;
        // Centres five cards and four gaps: (1180 - 1050 - 64) / 2 = 33.
        const float x0 = (w - 5 * vw - 4 * gap) / 2;
        for (int i = 0; i < ChestManager::kTen; ++i) {
            // Cards fill row by row. Index 7 is column 2 of row 1, so x = 33 + 2 * 226 = 485 and y
            // = 150 + 186 = 336.
            const float x = x0 + static_cast<float>(i % 5) * (vw + gap);
            const float y = 150 + static_cast<float>(i / 5) * (vh + gap);
            manager.x10Items.push_back(
                rewardView(box.gameObject(), "Reward" + std::to_string(i + 1), UiPlace::at(x, y, vw, vh), vw)
                    .ref<ItemSlotWhenOpenChest>());
        }
    } else {
        chestPicture(box.gameObject(), manager, w / 2 - 70, 100, 1.0f);
        manager.x1Item = rewardView(box.gameObject(), "Reward", UiPlace::at((w - 260) / 2, 226, 260, 250), 260)
                             .ref<ItemSlotWhenOpenChest>();
    }
    // A plain pointer is enough here, as the button that uses it lies below this very object.
    GameObject* self = &dim.gameObject();
    const std::string close = ten ? "BtnCloseRevealTen" : "BtnCloseReveal";
    UiBuilder::button(box, close, UiPlace::corner({0.5f, 1.0f}, 220, 60, 0, -14), "OK", [self] {
        SoundManager::play("ButtonClick");
        self->setActive(false);
    });
    // Has to follow the button's creation, because the button is looked up by name.
    MenuKeys::forPopup(dim.gameObject(), {buttonBelow(box.gameObject(), close)}, {buttonBelow(box.gameObject(), close)},
                       false);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// Makes one opening button centred in its column. The member function pointer picks which opening
// it runs and kind is the argument, so all the variants share this one callback. White as the face
// colour means "leave the button's own colour alone".
Button& chestButton(GameObject& col, const std::string& name, float y, const std::string& label, ChestManager& m,
                    bool (ChestManager::*open)(int), int kind, Color face = Color::white()) {
    ChestManager* manager = &m;
    auto& b = UiBuilder::button(col, name, UiPlace::at((kColW - kButtonW) / 2, y, kButtonW, 54), label,
                                [manager, open, kind] { (manager->*open)(kind); });
    if (face != Color::white()) b.gameObject().getComponent<Image>()->color = face;
    return b;
}

}  // namespace

GameObject& buildTreasureScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "Treasure", "TREASURE");
    GameObject& body = panel.body.gameObject();
    auto& manager = body.addComponent<ChestManager>();
    auto& countDown = body.addComponent<ChestCountDown>();
    manager.countDown = countDown.ref<ChestCountDown>();
    ChestManager* m = &manager;
    // Manager and countdown are components of the same body object, so the callback can hold a
    // plain pointer to the manager.
    countDown.onFreeReady = [m] { m->setUI(); };

    // Centres the four columns on a width of 1280: (1280 - 1160 - 48) / 2 = 36, which puts them at
    // 36, 342, 648 and 954.
    const float x0 = (1280.0f - 4 * kColW - 3 * kColGap) / 2.0f;
    for (int k = 0; k < ChestsData::kKinds; ++k) {
        const std::string kind = kKind[k];
        auto& col = UiBuilder::panel(body, "Chest" + kind,
                                     UiPlace::at(x0 + static_cast<float>(k) * (kColW + kColGap), 16, kColW, kColH),
                                     SceneStyle::kPanel);
        GameObject& c = col.gameObject();
        UiBuilder::text(col, "Title", UiPlace::at(0, 8, kColW, 36), std::string(ChestsData::kNames[k]) + " CHEST", 24,
                        SceneStyle::kGold);
        // These pictures are not made with chestPicture, so they never enter the manager's
        // chestBodies and chestLids lists.
        auto& picture = UiBuilder::node(col, "Picture", UiPlace::at(0, 50, kColW, 120));
        // The screen's own chests keep their kind's colours.
        auto& body0 = UiBuilder::image(picture, "ChestBody", UiPlace::at((kColW - 140) / 2, 36, 140, 80), "",
                                       ChestManager::kBodyColors[static_cast<std::size_t>(k)]);
        UiBuilder::image(body0, "Lock", UiPlace::centered(24, 30), "ui/lock", SceneStyle::kGold);
        UiBuilder::image(picture, "ChestLid", UiPlace::at((kColW - 152) / 2, 6, 152, 32), "",
                         ChestManager::kLidColors[static_cast<std::size_t>(k)]);
        ChestManager::KindRow& row = manager.rows[static_cast<std::size_t>(k)];
        UiBuilder::image(col, "KeyIcon", UiPlace::at(90, 180, 40, 40), "ui/key");
        row.keyCountTxt =
            UiBuilder::text(col, "KeyCount", UiPlace::at(136, 180, 100, 40), "x0", 28, Color::white(), TextAlign::MiddleLeft)
                .ref<Text>();
        // Kinds from ChestCountDown::kKinds upwards get neither a countdown text nor a free
        // button, so those fields of their row are left unassigned. The odds text below tests for
        // kind 3 by itself and has to agree with this limit.
        if (k < ChestCountDown::kKinds) {
            auto& t = UiBuilder::text(col, "Countdown", UiPlace::at(0, 226, kColW, 30), "", 20, SceneStyle::kEnergy);
            row.countdownTxt = t.ref<Text>();
            countDown.texts[static_cast<std::size_t>(k)] = t.ref<Text>();
        }
        // The prices become part of the button labels once, while the page is built; nothing here
        // refreshes them later.
        const std::string x1 = std::to_string(ChestsData::rubyX1[k]);
        const std::string x10 = std::to_string(ChestsData::rubyX10[k]);
        if (k < ChestCountDown::kKinds) {
            row.btnFree = chestButton(c, "BtnFree" + kind, 266, "OPEN FREE", manager, &ChestManager::freex1, k,
                                      SceneStyle::kExp)
                              .gameObject()
                              .ref();
        }
        // The free, key and ruby openings of one chest all sit at y 266, so the column reads
        // properly only while a single one of them is active. The two openings of ten share y 336
        // in the same way.
        row.btnKeyX1 = chestButton(c, "BtnKeyX1" + kind, 266, "OPEN 1 (KEY)", manager, &ChestManager::useX1Key, k)
                           .gameObject()
                           .ref();
        row.btnRubyX1 = chestButton(c, "BtnRubyX1" + kind, 266, "OPEN 1: " + x1 + " RUBY", manager,
                                    &ChestManager::buyX1Key, k)
                            .gameObject()
                            .ref();
        row.btnKeyX10 = chestButton(c, "BtnKeyX10" + kind, 336, "OPEN 10 (KEYS)", manager, &ChestManager::usex10Key, k)
                            .gameObject()
                            .ref();
        row.btnRubyX10 = chestButton(c, "BtnRubyX10" + kind, 336, "OPEN 10: " + x10 + " RUBY", manager,
                                     &ChestManager::buyx10Key, k)
                             .gameObject()
                             .ref();
        UiBuilder::text(col, "Odds", UiPlace::at(10, 404, kColW - 20, 56),
                        "Materials or recipe scrolls\n" + std::string(k == 3 ? "no free opening" : "one free after the countdown"),
                        15, SceneStyle::kHint);
    }
    UiBuilder::text(body, "KeysHint", UiPlace::at(40, 590, 1200, 28),
                    "Arrows: choose   Enter: open   Backspace: close   Rewards go straight into the inventory", 18,
                    SceneStyle::kHint, TextAlign::MiddleLeft);
    // The single reveal is built first, which gives its picture index 0 in chestBodies and
    // chestLids and the ten-chest picture index 1.
    GameObject& one = revealPanel(body, manager, false);
    GameObject& ten = revealPanel(body, manager, true);
    manager.x1Panel = one.ref();
    manager.x10Panel = ten.ref();
    // As covers, the reveal panels keep the page's keys from acting underneath them, so Enter on a
    // reveal does not also open another chest.
    if (auto* keys = panel.root.getComponent<MenuKeys>()) {
        keys->covers.push_back(one.ref());
        keys->covers.push_back(ten.ref());
    }
    return panel.root;
}
