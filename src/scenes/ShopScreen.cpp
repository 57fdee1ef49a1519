/*
 * Builds the shop, with four tab pages above a purchase progress strip, and a separate dialog for
 * test purchases. buildShopScreen makes empty pages, then the tab buttons, then fills the pages;
 * one tab index selects the name, label, page and mark alike. Each card or cell carries a slot
 * component that is given its id or package name and blank texts to fill, and its BUY button plays
 * the click and calls the slot's buy. The dialog's buttons call the static confirm and cancel of
 * SandboxStorePanel.
 */
#include "scenes/ShopScreen.h"

#include <string>
#include <vector>

#include <algorithm>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/IAPStackGift.h"
#include "economy/ItemInShopSlot.h"
#include "economy/PackageSlot.h"
#include "economy/PackagesController.h"
#include "economy/RubySlot.h"
#include "economy/RubyTabSlot.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "platform/services/SandboxStorePanel.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

constexpr int kTabs = 4;
constexpr float kTabW = 220.0f;
constexpr float kTabGap = 16.0f;
// The tab buttons end at 8 + 56 = 64, and the pages run from 76 to 460, just above the progress
// strip at 468. A taller page would run into the strip.
constexpr float kPageTop = 76.0f;
constexpr float kPageH = 384.0f;
// One package card fills the carousel's view.
constexpr float kCardW = 600.0f;
// The card's 600 plus 20 of space, so when one card fills the view its neighbours lie outside the
// mask.
constexpr float kCardStep = 620.0f;
// Five rewards need 5 * 110 + 4 * 6 = 574 of the 580 wide row, so a sixth would not fit.
constexpr float kRewardW = 110.0f;
constexpr float kRewardGap = 6.0f;
constexpr Color kGrey = Color::rgba(0.6f, 0.6f, 0.65f);
constexpr Color kDark = Color::rgba(0.45f, 0.45f, 0.45f);
constexpr Color kBanner = Color::rgba(0.10f, 0.35f, 0.12f, 0.95f);

void click() { SoundManager::play("ButtonClick"); }

// w must repeat the width in place, because the parts are laid out from w alone. The icon is
// centred by it: x is 23 for a width of 110 and 38 for 140. The texts start blank and are reached
// through the returned view.
Common::SlotItem& rewardView(GameObject& parent, const std::string& name, const UiPlace& place, float w) {
    auto& cell = UiBuilder::panel(parent, name, place, SceneStyle::kPanelLight);
    auto& view = cell.gameObject().addComponent<Common::SlotItem>();
    view.icon = UiBuilder::image(cell, "Icon", UiPlace::at((w - 64) / 2, 6, 64, 64), "").ref<Image>();
    view.amountTxt = UiBuilder::text(cell, "Amount", UiPlace::at(0, 72, w, 28), "", 21).ref<Text>();
    view.nameTxt =
        UiBuilder::text(cell, "Name", UiPlace::at(2, 100, w - 4, 40), "", 15, SceneStyle::kGold).ref<Text>();
    return view;
}

void packageCard(GameObject& holder, int index) {
    // The index must be valid for kPackageNames; packagesPage passes 0 to kCount - 1.
    const std::string name = Shop::ShopDefine::kPackageNames[index];
    auto& card = UiBuilder::panel(holder, "Package" + std::to_string(index),
                                  UiPlace::at(static_cast<float>(index) * kCardStep, 0, kCardW, kPageH),
                                  SceneStyle::kPanel);
    auto& slot = card.gameObject().addComponent<PackageSlot>();
    // The slot gets the name exactly as the table has it; the upper-case copy below is for the
    // title alone.
    slot.packageName = name;
    std::string title = name;
    // toupper is defined for unsigned char values, so a char that could be negative is cast before
    // the call.
    for (auto& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    UiBuilder::text(card, "Title", UiPlace::at(20, 8, kCardW - 40, 44), title + " PACK", 32, SceneStyle::kGold);
    auto& rewards = UiBuilder::node(card, "Rewards", UiPlace::at(10, 58, kCardW - 20, 146));
    GameObject* row = &rewards.gameObject();
    // Centred for the package's own number of rewards (five fill the card).
    DataHolder* hub = DataHolder::Instance();
    // With no hub, no shop data or a null result, package is null and the row is laid out for five
    // rewards.
    const Shop::Package* package = hub && hub->shopDefine ? hub->shopDefine->getPackage(name) : nullptr;
    const int count = package ? std::min(static_cast<int>(package->items.size()), 5) : 5;
    // Half of the space left over in the row. Each reward is counted with a gap, so one gap is
    // given back: five rewards give (580 - 580 + 6) / 2 = 3, three give (580 - 348 + 6) / 2 = 119.
    const float x0 = (kCardW - 20 - static_cast<float>(count) * (kRewardW + kRewardGap) + kRewardGap) / 2;
    // Kept by the slot and called after this function has returned, so the row's address and x0
    // are captured by value. i counts from 0, the node names from 1.
    slot.makeItemView = [row, x0](int i) -> Common::SlotItem& {
        const float x = x0 + static_cast<float>(i) * (kRewardW + kRewardGap);
        return rewardView(*row, "Reward" + std::to_string(i + 1), UiPlace::at(x, 0, kRewardW, 146), kRewardW);
    };
    slot.saleTxt = UiBuilder::text(card, "Sale", UiPlace::at(20, 214, 180, 80), "", 24, SceneStyle::kRuby).ref<Text>();
    UiBuilder::text(card, "PriceLabel", UiPlace::at(220, 214, 160, 30), "Instead of", 18, kGrey, TextAlign::MiddleLeft);
    slot.priceTxt =
        UiBuilder::text(card, "Price", UiPlace::at(220, 246, 160, 40), "", 26, kGrey, TextAlign::MiddleLeft).ref<Text>();
    UiBuilder::text(card, "RealPriceLabel", UiPlace::at(400, 214, 180, 30), "Only", 18, Color::white(),
                    TextAlign::MiddleLeft);
    slot.realPriceTxt = UiBuilder::text(card, "RealPrice", UiPlace::at(400, 242, 190, 48), "", 34, SceneStyle::kGold,
                                        TextAlign::MiddleLeft)
                            .ref<Text>();
    // The button is a child of the card that carries the slot, so this plain pointer stays good as
    // long as the button does. The cells on the other pages rely on the same thing.
    PackageSlot* s = &slot;
    auto& buy = UiBuilder::button(card, "BtnBuyPackage" + std::to_string(index),
                                  UiPlace::at((kCardW - 280) / 2, 306, 280, 64), "BUY", [s] {
                                      click();
                                      s->buy();
                                  });
    slot.buyBtn = buy.ref<Button>();
}

void packagesPage(GameObject& page) {
    const float viewX = (1280.0f - kCardW) / 2.0f;
    auto& view = UiBuilder::node(page, "Carousel", UiPlace::at(viewX, 0, kCardW, kPageH));
    view.gameObject().addComponent<RectMask>();
    // Wide enough for the whole line of cards. The carousel gets this inner node to move, while
    // the masked view around it stays in place.
    auto& holder = UiBuilder::node(view, "Holder", UiPlace::at(0, 0, kCardStep * PackagesController::kCount, kPageH));
    auto& carousel = page.addComponent<PackagesController>();
    carousel.holder = holder.ref<RectTransform>();
    const float x0 = holder.anchoredPosition().x;
    for (int i = 0; i < PackagesController::kCount; ++i) {
        // The stop for a card moves the holder left by the card's own offset: card 2 sits at 1240,
        // so its stop is x0 - 1240. x0 is read from the holder, which keeps the stops on the same
        // origin as its anchored position.
        carousel.stops[static_cast<std::size_t>(i)] = x0 - static_cast<float>(i) * kCardStep;
        packageCard(holder.gameObject(), i);
    }
    PackagesController* c = &carousel;
    // The arrows belong to the page and not to the masked view, so they are not cut off. They
    // stand 20 clear of the card: 230 to 320 on the left and 960 to 1050 on the right.
    auto& back = UiBuilder::button(page, "BtnPackageBack", UiPlace::at(viewX - 110, kPageH / 2 - 50, 90, 100), "<",
                                   [c] { c->back(); });
    auto& next = UiBuilder::button(page, "BtnPackageNext",
                                   UiPlace::at(viewX + kCardW + 20, kPageH / 2 - 50, 90, 100), ">", [c] { c->next(); });
    carousel.backBtn = back.gameObject().ref();
    carousel.nextBtn = next.gameObject().ref();
}

void rubyPage(GameObject& page) {
    constexpr float w = 380.0f, h = 182.0f, gap = 20.0f;
    const float x0 = (1280.0f - 3 * w - 2 * gap) / 2.0f;
    for (int i = 0; i < 6; ++i) {
        // Fills two rows of three. For i = 4 the column is 1 and the row is 1, so x = 50 + 400 =
        // 450 and y = 202. The second row ends at 384, exactly the page height, so the cells
        // cannot grow taller.
        const float x = x0 + static_cast<float>(i % 3) * (w + gap);
        const float y = static_cast<float>(i / 3) * (h + gap);
        auto& cell = UiBuilder::panel(page, "RubyPack" + std::to_string(i + 1), UiPlace::at(x, y, w, h),
                                      SceneStyle::kPanel);
        auto& slot = cell.gameObject().addComponent<RubyTabSlot>();
        // The id counts from 0 while the node and button names count from 1: RubyPack1 has id 0.
        // The items and bundles pages do the same.
        slot.id = i;
        slot.titleTxt = UiBuilder::text(cell, "Title", UiPlace::at(10, 4, w - 20, 34), "", 24, SceneStyle::kGold).ref<Text>();
        auto& icon = UiBuilder::node(cell, "Item", UiPlace::at(16, 44, 72, 72));
        auto& view = icon.gameObject().addComponent<Common::SlotItem>();
        // This view is given an icon and no texts; the amount has its own text on the slot, beside
        // the icon. The bundles page is built the same way.
        view.icon = UiBuilder::image(icon, "Icon", UiPlace::fill(), "").ref<Image>();
        slot.itemView = view.ref<Common::SlotItem>();
        slot.amountTxt = UiBuilder::text(cell, "Amount", UiPlace::at(100, 44, w - 110, 34), "", 26, Color::white(),
                                         TextAlign::MiddleLeft)
                             .ref<Text>();
        auto& banner = UiBuilder::panel(cell, "FirstTime", UiPlace::at(100, 80, w - 116, 46), kBanner);
        // The slot gets the banner's object as well as its text, so the box and the words in it
        // can be switched together.
        slot.firstTimeBanner = banner.gameObject().ref();
        slot.bannerTxt = UiBuilder::text(banner, "Text", UiPlace::fill(), "", 16).ref<Text>();
        slot.priceTxt = UiBuilder::text(cell, "Price", UiPlace::at(16, 130, 160, 44), "", 28, SceneStyle::kGold,
                                        TextAlign::MiddleLeft)
                            .ref<Text>();
        RubyTabSlot* s = &slot;
        slot.buyBtn = UiBuilder::button(cell, "BtnBuyRuby" + std::to_string(i + 1), UiPlace::at(w - 196, 130, 180, 44),
                                        "BUY", [s] {
                                            click();
                                            s->buy();
                                        })
                          .ref<Button>();
    }
}

void itemsPage(GameObject& page) {
    constexpr float w = 360.0f, h = 300.0f, gap = 30.0f;
    // Centres the row: (1280 - 1080 - 60) / 2 = 70, so the cells start at 70, 460 and 850.
    const float x0 = (1280.0f - 3 * w - 2 * gap) / 2.0f;
    for (int i = 0; i < 3; ++i) {
        auto& cell = UiBuilder::panel(page, "ShopItem" + std::to_string(i + 1),
                                      UiPlace::at(x0 + static_cast<float>(i) * (w + gap), 20, w, h), SceneStyle::kPanel);
        auto& slot = cell.gameObject().addComponent<ItemInShopSlot>();
        slot.id = i;
        slot.titleTxt = UiBuilder::text(cell, "Title", UiPlace::at(10, 6, w - 20, 36), "", 26, SceneStyle::kGold).ref<Text>();
        // The reward cell of the package cards is used again, with 140 given twice because w must
        // match the width in the place. It brings its own amount and name texts, so the slot gets
        // none for them here.
        slot.itemView = rewardView(cell.gameObject(), "Item", UiPlace::at((w - 140) / 2, 46, 140, 146), 140).ref<Common::SlotItem>();
        slot.priceTxt = UiBuilder::text(cell, "Price", UiPlace::at(0, 196, w, 40), "", 30).ref<Text>();
        ItemInShopSlot* s = &slot;
        slot.buyBtn = UiBuilder::button(cell, "BtnBuyItem" + std::to_string(i + 1), UiPlace::at((w - 220) / 2, 240, 220, 50),
                                        "BUY", [s] {
                                            click();
                                            s->buy();
                                        })
                          .ref<Button>();
    }
}

void bundlesPage(GameObject& page) {
    constexpr float w = 280.0f, h = 300.0f, gap = 20.0f;
    // Centres four cells: (1280 - 1120 - 60) / 2 = 50, and the last one runs from 950 to 1230.
    const float x0 = (1280.0f - 4 * w - 3 * gap) / 2.0f;
    for (int i = 0; i < 4; ++i) {
        auto& cell = UiBuilder::panel(page, "Bundle" + std::to_string(i + 1),
                                      UiPlace::at(x0 + static_cast<float>(i) * (w + gap), 20, w, h), SceneStyle::kPanel);
        auto& slot = cell.gameObject().addComponent<RubySlot>();
        slot.id = i;
        slot.titleTxt = UiBuilder::text(cell, "Title", UiPlace::at(10, 6, w - 20, 36), "", 24, SceneStyle::kGold).ref<Text>();
        auto& icon = UiBuilder::node(cell, "Item", UiPlace::at((w - 80) / 2, 46, 80, 80));
        auto& view = icon.gameObject().addComponent<Common::SlotItem>();
        view.icon = UiBuilder::image(icon, "Icon", UiPlace::fill(), "").ref<Image>();
        slot.itemView = view.ref<Common::SlotItem>();
        slot.amountTxt = UiBuilder::text(cell, "Amount", UiPlace::at(0, 130, w, 36), "", 28).ref<Text>();
        auto& banner = UiBuilder::panel(cell, "Bonus", UiPlace::at(30, 170, w - 60, 32), kBanner);
        slot.bonusBanner = banner.gameObject().ref();
        slot.bannerTxt = UiBuilder::text(banner, "Text", UiPlace::fill(), "", 18).ref<Text>();
        // These bundles are paid for in rubies, so the icon stands before the price. In a 280 wide
        // cell it covers 70 to 100 and the number starts at 106.
        UiBuilder::image(cell, "RubyIcon", UiPlace::at(w / 2 - 70, 212, 30, 30), "ui/ruby", SceneStyle::kRuby);
        slot.priceTxt = UiBuilder::text(cell, "Price", UiPlace::at(w / 2 - 34, 208, 120, 38), "", 28, SceneStyle::kRuby,
                                        TextAlign::MiddleLeft)
                            .ref<Text>();
        RubySlot* s = &slot;
        slot.buyBtn = UiBuilder::button(cell, "BtnBuyBundle" + std::to_string(i + 1), UiPlace::at((w - 200) / 2, 248, 200, 46),
                                        "BUY", [s] {
                                            click();
                                            s->buy();
                                        })
                          .ref<Button>();
    }
}

void vipStrip(GameObject& body) {
    constexpr float row = 1000.0f, iconW = 64.0f;
    // Fits between the pages, which end at 460, and the key hint at 590: 468 + 116 = 584.
    auto& box = UiBuilder::panel(body, "VipProgress", UiPlace::at(40, 468, 1200, 116), SceneStyle::kPanel);
    auto& view = box.gameObject().addComponent<IAPStackGift>();
    UiBuilder::text(box, "TotalLabel", UiPlace::at(16, 8, 150, 30), "Purchases:", 20, Color::white(),
                    TextAlign::MiddleLeft);
    view.totalTxt =
        UiBuilder::text(box, "Total", UiPlace::at(16, 40, 150, 36), "", 26, SceneStyle::kGold, TextAlign::MiddleLeft)
            .ref<Text>();
    auto& levels = UiBuilder::node(box, "Levels", UiPlace::at(180, 6, row, 106));
    UiBuilder::panel(levels, "BarBack", UiPlace::at(0, 70, row, 12), SceneStyle::kBarBack);
    auto& fill = UiBuilder::image(levels, "Bar", UiPlace::at(0, 70, row, 12), "", SceneStyle::kGold);
    fill.type = ImageType::Filled;
    view.fillBar = fill.ref<Image>();
    view.darkColor = kDark;
    // The same width that the bar and the icons are laid out with; change it through row so that
    // they stay in step.
    view.rowWidth = row;
    for (int i = 0; i < PlayerData::kVipLevels; ++i) {
        // Spreads the icons so that the first starts at 0 and the last ends with the bar: its x is
        // 1000 - 64 = 936. This needs at least two levels, or the divisor is zero.
        const float x = static_cast<float>(i) * (row - iconW) / static_cast<float>(PlayerData::kVipLevels - 1);
        auto& icon = UiBuilder::image(levels, "Vip" + std::to_string(i + 1), UiPlace::at(x, 0, iconW, iconW), "ui/vip");
        UiBuilder::text(icon, "Label", UiPlace::at(0, 40, iconW, 24), "VIP " + std::to_string(i + 1), 15);
        auto& frame = UiBuilder::image(icon, "Selected", UiPlace::fill(), "ui/selected", Color::white());
        frame.gameObject().setActive(false);
        // The icon and frame lists grow together, so one index gives both parts of the same level.
        view.vipIcons.push_back(icon.ref<Image>());
        view.selectFrames.push_back(frame.gameObject().ref());
    }
    // Placed right under the bar, at 70 + 12 = 82, and at its left end to begin with.
    view.nextMarker = UiBuilder::text(levels, "NextMarker", UiPlace::at(0, 82, 90, 24), "", 18, SceneStyle::kGold).ref<Text>();
}

}  // namespace

GameObject& buildShopScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "Shop", "SHOP");
    GameObject& body = panel.body.gameObject();
    const char* names[kTabs] = {"Packages", "Ruby", "Items", "Bundles"};
    const char* labels[kTabs] = {"PACKAGES", "RUBY", "ITEMS", "FOR RUBY"};
    std::vector<Ref<GameObject>> pages;
    for (int i = 0; i < kTabs; ++i) {
        auto& page = UiBuilder::node(body, std::string(names[i]) + "Page", UiPlace::at(0, kPageTop, 1280, kPageH));
        pages.push_back(page.gameObject().ref());
    }
    // Centres the tab row: 4 * 220 + 3 * 16 = 928, so it starts at 176 and ends at 1104.
    const float x0 = (1280.0f - (kTabs * kTabW + (kTabs - 1) * kTabGap)) / 2.0f;
    std::vector<GameObject*> markObjs;
    for (int i = 0; i < kTabs; ++i) {
        auto& b = UiBuilder::button(body, std::string("BtnTab") + names[i],
                                    UiPlace::at(x0 + static_cast<float>(i) * (kTabW + kTabGap), 8, kTabW, 56), labels[i]);
        // A thin line inside the button, 16 in from both sides, that marks the tab whose page is
        // shown.
        auto& mark = UiBuilder::panel(b, "Shown", UiPlace::at(16, 48, kTabW - 32, 5), SceneStyle::kGold);
        markObjs.push_back(&mark.gameObject());
    }
    for (int i = 0; i < kTabs; ++i) {
        // A second loop is needed because each handler copies markObjs: subscribing in the first
        // loop would leave the first tab with a list of one. The button is found again by the name
        // it was made with.
        Button* b = buttonBelow(body, std::string("BtnTab") + names[i]).get();
        b->onClick.subscribe([pages, markObjs, i] {
            click();
            for (int k = 0; k < kTabs; ++k) {
                // Each press sets all four pages and marks, not just the two that change, so it
                // needs no record of the tab that was open before.
                if (GameObject* p = pages[static_cast<std::size_t>(k)].get()) p->setActive(k == i);
                markObjs[static_cast<std::size_t>(k)]->setActive(k == i);
            }
        });
    }
    // The page numbers follow the names array: packages, ruby, items, bundles.
    packagesPage(*pages[0].get());
    rubyPage(*pages[1].get());
    itemsPage(*pages[2].get());
    bundlesPage(*pages[3].get());
    // The packages show first.
    for (int k = 0; k < kTabs; ++k) {
        // Sets the same state that a press on the first tab would, but without the click sound.
        pages[static_cast<std::size_t>(k)]->setActive(k == 0);
        markObjs[static_cast<std::size_t>(k)]->setActive(k == 0);
    }
    vipStrip(body);
    // Enter buys the package in view until the player moves the frame.
    if (auto* keys = panel.root.getComponent<MenuKeys>()) keys->home = {buttonBelow(body, "BtnBuyPackage0")};
    UiBuilder::text(body, "KeysHint", UiPlace::at(40, 590, 1200, 28),
                    "Arrows: move   Enter: press   Backspace: close   Purchases here are test purchases", 17,
                    SceneStyle::kHint, TextAlign::MiddleLeft);
    return panel.root;
}

GameObject& buildTestPurchaseDialog(Canvas& canvas) {
    auto& host = UiBuilder::node(canvas, "TestPurchaseHost", UiPlace::fill());
    // The component sits on the host, which stays active, while the dimmed node below it is the
    // part that is hidden and shown.
    auto& panelComp = host.gameObject().addComponent<SandboxStorePanel>();
    auto& dim = UiBuilder::panel(host, "TestPurchase", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(760, 360), SceneStyle::kPanel);
    panelComp.titleTxt = UiBuilder::text(box, "Title", UiPlace::at(0, 16, 760, 56), "", 36, SceneStyle::kGold).ref<Text>();
    panelComp.messageTxt = UiBuilder::text(box, "Message", UiPlace::at(30, 84, 700, 150), "", 22).ref<Text>();
    // Nothing is captured here or in the cancel button: confirm and cancel are static, so the
    // buttons need no pointer to the panel component.
    UiBuilder::button(box, "BtnConfirmTestPurchase", UiPlace::at(80, 260, 280, 70), "CONFIRM", [] {
        click();
        SandboxStorePanel::confirm();
    });
    UiBuilder::button(box, "BtnCancelTestPurchase", UiPlace::at(400, 260, 280, 70), "CANCEL", [] {
        SoundManager::play("Back");
        SandboxStorePanel::cancel();
    });
    panelComp.dialog = dim.gameObject().ref();
    dim.gameObject().setActive(false);
    // Enter goes to the confirm button and going back to the cancel button. The lookups work by
    // name, so both buttons must be made before this. The caller gets the hidden dialog itself,
    // not its host.
    MenuKeys::forPopup(dim.gameObject(), {buttonBelow(box.gameObject(), "BtnConfirmTestPurchase")},
                       {buttonBelow(box.gameObject(), "BtnCancelTestPurchase")}, true);
    return dim.gameObject();
}
