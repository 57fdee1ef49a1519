/*
 * Lays out the black market: a countdown, a paid refresh button and ten offer cells in two rows of
 * five. A BlackMarket component on the panel's body receives refs to the widgets of each cell, and
 * the buttons call its refresh() and buy(). Cells are tied to offers by position alone, so the
 * order in which they are added to `offers` must stay the order of the ids given to buy().
 */
#include "scenes/BlackMarketScreen.h"

#include <string>

#include "economy/BlackMarket.h"
#include "economy/BlackMarketData.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {
constexpr int kColumns = 5;
constexpr float kCellW = 232.0f;
constexpr float kCellH = 236.0f;
constexpr float kGap = 12.0f;
constexpr Color kSold = Color::rgba(0.35f, 0.35f, 0.4f, 0.95f);
}  // namespace

GameObject& buildBlackMarketScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "BlackMarket", "BLACK MARKET");
    GameObject& body = panel.body.gameObject();
    auto& market = body.addComponent<BlackMarket>();
    BlackMarket* m = &market;
    market.countdownTxt = UiBuilder::text(body, "Countdown", UiPlace::at(40, 8, 400, 50), "", 26, SceneStyle::kEnergy,
                                          TextAlign::MiddleLeft)
                              .ref<Text>();
    // The label is put together from the price constant, so a changed price shows up here without
    // editing the text.
    UiBuilder::button(body, "BtnRefreshMarket", UiPlace::at(880, 6, 360, 54),
                      "NEW OFFERS: " + std::to_string(BlackMarketData::kRefreshPrice) + " RUBY", [m] {
                          SoundManager::play("ButtonClick");
                          m->refresh();
                      });
    // Centres the grid: five cells and four gaps take 5 * 232 + 4 * 12 = 1208 of the 1280, which
    // leaves 36 on each side.
    const float x0 = (1280.0f - kColumns * kCellW - (kColumns - 1) * kGap) / 2.0f;
    for (int i = 0; i < 10; ++i) {
        const float x = x0 + static_cast<float>(i % kColumns) * (kCellW + kGap);
        // The integer division picks the row and the remainder above picks the column. Offer 7 (i
        // = 7) lands in column 2 of row 1, at x 524 and y 318; that row ends at 554, clear of the
        // hint at 590.
        const float y = 70 + static_cast<float>(i / kColumns) * (kCellH + kGap);
        auto& cell = UiBuilder::panel(body, "Offer" + std::to_string(i + 1), UiPlace::at(x, y, kCellW, kCellH),
                                      SceneStyle::kPanel);
        BlackMarket::OfferView v;
        v.nameTxt = UiBuilder::text(cell, "Name", UiPlace::at(6, 4, kCellW - 12, 30), "", 18, SceneStyle::kGold).ref<Text>();
        v.icon = UiBuilder::image(cell, "Icon", UiPlace::at((kCellW - 80) / 2, 36, 80, 80), "").ref<Image>();
        v.productIcon = UiBuilder::image(cell, "Product", UiPlace::at(kCellW / 2 + 34, 80, 44, 44), "").ref<Image>();
        v.amountTxt = UiBuilder::text(cell, "Amount", UiPlace::at(0, 120, kCellW, 30), "", 22).ref<Text>();
        UiBuilder::image(cell, "RubyIcon", UiPlace::at(kCellW / 2 - 50, 154, 28, 28), "ui/ruby", SceneStyle::kRuby);
        v.priceTxt = UiBuilder::text(cell, "Price", UiPlace::at(kCellW / 2 - 16, 150, 100, 36), "", 24, SceneStyle::kRuby,
                                     TextAlign::MiddleLeft)
                         .ref<Text>();
        // The id counts from 0 while the object names count from 1, so BtnBuyOffer1 calls buy(0).
        // The callback keeps its own copy, as the loop variable is gone by the time of a click.
        const int id = i;
        auto& buy = UiBuilder::button(cell, "BtnBuyOffer" + std::to_string(i + 1),
                                      UiPlace::at((kCellW - 180) / 2, 188, 180, 42), "BUY", [m, id] {
                                          SoundManager::play("ButtonClick");
                                          m->buy(id);
                                      });
        v.buyBtn = buy.gameObject().ref();
        // Covers exactly the rectangle of the BUY button, so only one of the two should be shown.
        // A new cell starts with BUY.
        auto& sold = UiBuilder::panel(cell, "SoldOut", UiPlace::at((kCellW - 180) / 2, 188, 180, 42), kSold);
        UiBuilder::text(sold, "Text", UiPlace::fill(), "SOLD OUT", 20);
        sold.gameObject().setActive(false);
        v.soldOut = sold.gameObject().ref();
        // Added last because the vector stores a copy: a ref set on `v` after this would not reach
        // it.
        market.offers.push_back(v);
    }
    UiBuilder::text(body, "KeysHint", UiPlace::at(40, 590, 1200, 28),
                    "Arrows: choose   Enter: buy   Backspace: close   Each offer sells once; a free new set every hour", 18,
                    SceneStyle::kHint, TextAlign::MiddleLeft);
    return panel.root;
}
