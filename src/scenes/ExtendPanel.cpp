/*
 * Builds the slot purchase popup and the ruby shortage message that lies over it, both hidden at
 * first. buildExtendPanel makes the box and its Extend component, asks Extend for the offered slot
 * counts and lays out a button for each, sized so that the row fits the box. A press passes the
 * count to Extend::buySlot, and the first nine buttons also answer to digit keys. The labels and
 * the message object are handed to Extend as references, so that it can update and show them.
 */
#include "scenes/ExtendPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/Extend.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

constexpr float kBoxW = 720.0f;
constexpr float kBoxH = 460.0f;
constexpr float kOfferH = 170.0f;
constexpr float kOfferGap = 24.0f;
// Digits 1 to 9 buy the offers in their order; more offers than that have buttons only.
constexpr int kDigitKeys = 9;

// Gives just the sound; the handlers that call it hide their own panel afterwards.
void back() {
    SoundManager::play("Back");
}

// The dim fills the layer and holds the box, so switching the dim on or off shows or hides the
// whole message. The caller keeps the returned object to hand to Extend.
GameObject& notEnoughRubyPanel(GameObject& layer) {
    auto& dim = UiBuilder::panel(layer, "ExtendNotEnoughRuby", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(520, 280), SceneStyle::kPanelLight);
    UiBuilder::image(box, "Icon", UiPlace::at(230, 24, 60, 60), "ui/ruby", SceneStyle::kRuby);
    UiBuilder::text(box, "Message", UiPlace::at(20, 100, 480, 60), "Not Enough Ruby!!!", 32,
                    SceneStyle::kRuby);
    GameObject* self = &dim.gameObject();
    auto& ok = UiBuilder::button(box, "BtnOkExtendNotEnoughRuby",
                                 UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -24), "OK", [self] {
                                     back();
                                     self->setActive(false);
                                 });
    MenuKeys::forPopup(dim.gameObject(), {ok.ref<Button>()}, {ok.ref<Button>()}, false);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// An offer: the slots it opens, large, and its ruby price under them.
Button& offerButton(RectTransform& row, int number, float width, Extend& extend) {
    Extend* self = &extend;
    auto& b = UiBuilder::button(row, "BtnExtend" + std::to_string(number), UiPlace::sized(width, kOfferH), "",
                                [self, number] { self->buySlot(number); });
    UiBuilder::text(b, "Number", UiPlace::at(0, 14, width, 60), "+" + std::to_string(number), 48,
                    Color::black());
    UiBuilder::text(b, "Slots", UiPlace::at(0, 72, width, 30), number == 1 ? "SLOT" : "SLOTS", 22,
                    Color::black());
    auto& price = UiBuilder::panel(b, "Price", UiPlace::at(16, 112, width - 32, 44), SceneStyle::kPanel);
    UiBuilder::image(price, "Icon", UiPlace::at(10, 6, 32, 32), "ui/ruby", SceneStyle::kRuby);
    // The price starts right of the icon and ends 10 short of the bar: at a width of 240 the bar
    // is 208 and the text 150, which ends at 48 + 150 = 198.
    UiBuilder::text(price, "Text", UiPlace::at(48, 0, width - 32 - 58, 44),
                    std::to_string(Extend::priceOf(number)), 28, SceneStyle::kRuby, TextAlign::MiddleLeft);
    return b;
}

// Names the digits that buildExtendPanel really binds, hence the same cap in both: 1 offer gives
// "1", 2 give "1 2", 5 give "1 to 5" and 12 give "1 to 9".
std::string digitsHint(int offers) {
    const int n = std::min(offers, kDigitKeys);
    if (n <= 0) return "Backspace: close";
    std::string digits = "1";
    if (n == 2) digits = "1 2";
    if (n > 2) digits = "1 to " + std::to_string(n);
    return digits + ": buy   Backspace: close";
}

}  // namespace

Extend& buildExtendPanel(GameObject& layer) {
    auto& dim = UiBuilder::panel(layer, "ExtendPanel", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(kBoxW, kBoxH), SceneStyle::kPanel);
    // Hidden before its component comes: the panel draws itself for its section each time it opens.
    dim.gameObject().setActive(false);
    auto& extend = dim.gameObject().addComponent<Extend>();
    extend.titleTxt =
        UiBuilder::text(box, "Title", UiPlace::at(0, 14, kBoxW, 56), "EXTEND", 34, SceneStyle::kGold)
            .ref<Text>();
    GameObject* self = &dim.gameObject();
    auto& close =
        UiBuilder::button(box, "BtnCloseExtend", UiPlace::corner({1, 0}, 64, 64, -8, 8), "X", [self] {
            back();
            self->setActive(false);
        });
    extend.roomTxt = UiBuilder::text(box, "Room", UiPlace::at(40, 78, kBoxW - 80, 36), "", 24).ref<Text>();

    const std::vector<int> numbers = Extend::offeredNumbers();
    const int n = static_cast<int>(numbers.size());
    const float inner = kBoxW - 80.0f;
    // The offers share the inner width but stop at 240 each. With 3 the share is (640 - 48) / 3 =
    // 197.3 and the row fills all 640; with 2 it is 308, cut to 240, and the 504-wide row starts
    // at x 108 to stay centred.
    const float width =
        std::min(240.0f, (inner - kOfferGap * static_cast<float>(n - 1)) / static_cast<float>(n));
    const float rowW = width * static_cast<float>(n) + kOfferGap * static_cast<float>(n - 1);
    auto& row = UiBuilder::node(box, "Offers", UiPlace::at((kBoxW - rowW) / 2.0f, 134, rowW, kOfferH));
    UiBuilder::layout(row, LayoutGroup::Kind::Row, kOfferGap);
    auto& keys = dim.gameObject().addComponent<MenuKeys>();
    keys.walkButtons = true;
    for (int i = 0; i < n; ++i) {
        Button& b = offerButton(row, numbers[static_cast<std::size_t>(i)], width, extend);
        extend.offers.push_back({numbers[static_cast<std::size_t>(i)], b.ref<Button>()});
        // Adds the offer's place to Num1, which needs the codes from Num1 to Num9 to follow one
        // another. The third offer gets digit 3 whatever slot count it sells.
        if (i < kDigitKeys) keys.bind(static_cast<Key>(static_cast<int>(Key::Num1) + i), {b.ref<Button>()});
    }
    keys.bind(Key::Backspace, {close.ref<Button>()});

    extend.rubyTxt =
        UiBuilder::text(box, "Ruby", UiPlace::at(40, 322, kBoxW - 80, 36), "", 24, SceneStyle::kRuby)
            .ref<Text>();
    UiBuilder::text(box, "KeysHint", UiPlace::at(40, 400, kBoxW - 80, 40), digitsHint(n), 18,
                    SceneStyle::kHint);

    GameObject& short_ = notEnoughRubyPanel(layer);
    extend.notEnoughRuby = short_.ref();
    // Both panels have key bindings, so the message is named as lying over this one and its OK
    // comes first.
    keys.covers = {short_.ref()};
    return extend;
}
