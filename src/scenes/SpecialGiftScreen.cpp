/*
 * Builds the gift popup as a hidden tree of objects under the result's own popup. A full-size
 * dimming panel is the root and carries the SpecialGift logic, the key handling, the animator and
 * the click sound, while the box inside it holds the texts and buttons. Presses and keys both end
 * in the buttons' callbacks, which forward to SpecialGift. The references SpecialGift works with
 * are filled in near the end, once the widgets they point to exist, and the tree is then switched
 * off.
 */
#include "scenes/SpecialGiftScreen.h"

#include "economy/SpecialGift.h"
#include "level/GameResult.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"

using namespace zb;

namespace {
constexpr float kWidth = 560.0f;
constexpr float kHeight = 396.0f;
constexpr float kOpenSeconds = 0.3f;
}  // namespace

SpecialGift& buildSpecialGift(GameResult& result) {
    // The result's popup must already be built, because it is dereferenced here without a check.
    GameObject& screen = *result.popup;
    // A dim of its own, so the result's buttons around the popup take no presses while it is up.
    auto& root = UiBuilder::panel(screen, "GiftGroup", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(root, "Panel", UiPlace::centered(kWidth, kHeight), SceneStyle::kPanelLight);
    UiBuilder::text(box, "Title", UiPlace::at(0, 16, kWidth, 50), "SPECIAL GIFT", 36, SceneStyle::kGold);
    UiBuilder::text(box, "Content", UiPlace::at(40, 70, kWidth - 80, 60),
                    "Watch a video to get this level's gold and rubies once more.", 22);

    UiBuilder::image(box, "IconGold", UiPlace::at(80, 146, 56, 56), "icon-gold");
    auto& gold = UiBuilder::text(box, "TxtGold", UiPlace::at(146, 140, 140, 68), "0", 36, SceneStyle::kGold,
                                 TextAlign::MiddleLeft);
    UiBuilder::image(box, "IconRuby", UiPlace::at(310, 146, 56, 56), "icon-ruby", SceneStyle::kRuby);
    auto& ruby = UiBuilder::text(box, "TxtRuby", UiPlace::at(376, 140, 140, 68), "0", 36, SceneStyle::kRuby,
                                 TextAlign::MiddleLeft);

    // The logic sits on the dimming root, not on the box, so switching the root on or off takes
    // the logic, keys, animator and sound with it.
    auto& gift = root.gameObject().addComponent<SpecialGift>();
    // The button callbacks keep this reference and look it up on each press, so a press does
    // nothing once the component is gone.
    const auto self = gift.ref<SpecialGift>();
    auto& reload = UiBuilder::button(box, "BtnReload", UiPlace::at(40, 236, 220, 64), "RELOAD", [self] {
        if (auto* g = self.get()) g->btnReload();
    });
    auto& counter = UiBuilder::text(box, "TxtCounter", UiPlace::at(40, 304, 220, 30), "", 22);
    auto& watch = UiBuilder::button(box, "BtnWatchVideo", UiPlace::at(300, 236, 220, 64), "WATCH", [self] {
        if (auto* g = self.get()) g->btnWatchVideo();
    });
    UiBuilder::image(watch, "Icon", UiPlace::at(12, 12, 40, 40), "icon-video");
    auto& close = UiBuilder::button(box, "BtnClose", UiPlace::corner({1, 0}, 52, 52, -8, 8), "X", [self] {
        if (auto* g = self.get()) g->onClose();
    });
    UiBuilder::text(box, "KeysHint", UiPlace::at(0, 346, kWidth, 36), "Enter: watch   R: reload   Backspace: close",
                    18, SceneStyle::kHint);

    auto& keys = root.gameObject().addComponent<MenuKeys>();
    keys.walkButtons = true;
    keys.home = {watch.ref<Button>(), close.ref<Button>()};
    // These bindings are spelled out to the player in the KeysHint text, so a changed key has to
    // be changed there too.
    keys.bind(Key::Enter, {watch.ref<Button>()});
    keys.bind(Key::R, {reload.ref<Button>()});
    keys.bind(Key::Backspace, {close.ref<Button>()});

    // Popups open and close on real time: the result is shown with the game at any speed.
    auto& anim = root.gameObject().addComponent<StateAnimator>();
    anim.unscaledTime = true;
    anim.addClip({"popupOpen", kOpenSeconds, false, {}});
    anim.addClip({"popupClose", kOpenSeconds, false, {}});
    auto& click = root.gameObject().addComponent<AudioSource>();
    click.clip = AudioBackend::current().clip("ButtonClick");

    // From here on the widgets are handed to the gift by reference. The two amounts start as "0"
    // and the counter as an empty text.
    gift.anim = anim.ref<StateAnimator>();
    gift.parrent = root.gameObject().ref();
    gift.audioSource = click.ref<AudioSource>();
    gift.txtGold = gold.ref<Text>();
    gift.txtRuby = ruby.ref<Text>();
    gift.txtCounter = counter.ref<Text>();
    gift.gameResult = result.ref<GameResult>();

    // The result gets the root, the same object as parrent, so both sides switch one and the same
    // group.
    result.giftGroup = root.gameObject().ref();
    root.gameObject().setActive(false);
    return gift;
}
