/*
 * Builds the message layer: a canvas of its own with five messages under it, each made by a
 * function that lays out the widgets, hands them to the message's component as refs and leaves it
 * hidden. The gift and rate messages keep their root active and hide only a panel below it; the
 * others hide the whole root. Button handlers hold refs and look them up at each press, so a
 * target that is gone is skipped. Building runs from the lowest message to the highest, and the
 * keys come last because they find finished buttons by name.
 */
#include "ui/MessageLayer.h"

#include <string>

#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiBuilder.h"
#include "ui/MenuKeys.h"
#include "ui/PanelAnimation.h"

using zb::Color;
using zb::UiBuilder;
using zb::UiPlace;

namespace {

constexpr Color kDim = Color::rgba(0.0f, 0.0f, 0.0f, 0.6f);
constexpr Color kBox = Color::rgba(0.13f, 0.15f, 0.24f, 0.97f);
constexpr Color kTitle = Color::rgba(1.0f, 0.82f, 0.25f);
constexpr float kOpenSeconds = 0.3f;
// The gift message stays up long enough to read a line.
constexpr float kGiftSeconds = 2.0f;

// A mark is a time in seconds and an event name, so {kOpenSeconds, "hide"} belongs to the end of a
// 0.3 second clip.
zb::StateAnimator::Clip clip(const std::string& name, float duration,
                             std::vector<zb::StateAnimator::Clip::Mark> events = {}) {
    zb::StateAnimator::Clip c;
    c.name = name;
    c.duration = duration;
    c.events = std::move(events);
    return c;
}

// Interface animations run on while the game is paused.
zb::StateAnimator& addAnimator(zb::GameObject& obj, std::vector<zb::StateAnimator::Clip> clips) {
    auto& a = obj.addComponent<zb::StateAnimator>();
    a.unscaledTime = true;
    for (auto& c : clips) a.addClip(std::move(c));
    return a;
}

zb::AudioSource& addSource(zb::GameObject& obj, const char* clipName) {
    auto& s = obj.addComponent<zb::AudioSource>();
    s.clip = zb::AudioBackend::current().clip(clipName);
    return s;
}

// A dimmed screen with a titled box in the middle; returns the box.
zb::Image& dialog(zb::GameObject& parent, const std::string& title, float w, float h) {
    // The dim goes in first so that the box, a later sibling, draws over it.
    UiBuilder::panel(parent, "Dim", UiPlace::fill(), kDim);
    auto& box = UiBuilder::image(parent, "Panel", UiPlace::centered(w, h), "popup-panel", kBox);
    UiBuilder::text(box, "Title", UiPlace::at(0, 14, w, 56), title, 34, kTitle);
    return box;
}

// Centred on a point of its parent, so a new native size grows it about its middle.
UiPlace centredAt(zb::Vec2 point, float w, float h, float dx, float dy) {
    // With the pivot in the middle, dx and dy place the picture's centre. At {0, 0.5} with dx 80,
    // a 100 wide picture spans 30 to 130 from the parent's left edge, and a 60 wide one 50 to 110.
    UiPlace p = UiPlace::corner(point, w, h, dx, dy);
    p.pivot = {0.5f, 0.5f};
    return p;
}

zb::GameObject& layerNode(zb::GameObject& parent, const std::string& name) {
    return UiBuilder::node(parent, name, UiPlace::fill()).gameObject();
}

void hide(const zb::Ref<zb::GameObject>& obj) {
    if (auto* o = obj.get()) o->setActive(false);
}

// OK gets no handler here; each onShow that opens the popup installs its own.
NotificationPopup& buildNotification(zb::GameObject& layer) {
    zb::GameObject& root = layerNode(layer, "NotificationPopup");
    auto& box = dialog(root, "NOTICE", 640, 400);
    auto& content = UiBuilder::text(box, "TxtContent", UiPlace::at(40, 80, 560, 130), "", 28);
    // The centre lies 70 left of the box's middle, at x 250, and the value text starts at 320, so
    // a native width up to 140 stays clear of it.
    auto& picture = UiBuilder::image(box, "Img", centredAt({0.5f, 0.5f}, 100, 100, -70, 40), "");
    auto& value = UiBuilder::text(box, "TxtValue", UiPlace::at(320, 210, 240, 60), "", 32, Color::white(),
                                  zb::TextAlign::MiddleLeft);
    auto& ok = UiBuilder::button(box, "BtnOk", UiPlace::centered(200, 64, 0, 140), "OK");

    auto& anim = addAnimator(root, {clip("popupOpen", kOpenSeconds), clip("popupClose", kOpenSeconds)});
    auto& source = addSource(root, "ButtonClick");
    auto& popup = root.addComponent<NotificationPopup>();
    popup.anim = anim.ref<zb::StateAnimator>();
    popup.parrent = root.ref();
    popup.audioSource = source.ref<zb::AudioSource>();
    popup.txtContent = content.ref<zb::Text>();
    popup.txtValue = value.ref<zb::Text>();
    popup.img = picture.ref<zb::Image>();
    popup.btnOk = ok.ref<zb::Button>();
    root.setActive(false);
    return popup;
}

// The root holds the animator, the sound and the script and stays active; only the panel is
// switched off, so a clip can start while the message is out of sight.
GiftPopup& buildGift(zb::GameObject& layer) {
    zb::GameObject& root = UiBuilder::node(layer, "GiftPopup", UiPlace::corner({0.5f, 0.0f}, 620, 150, 0, 30))
                               .gameObject();
    auto& panel = UiBuilder::image(root, "Panel", UiPlace::fill(), "toast-panel", kBox);
    auto& tap = panel.gameObject().addComponent<zb::Button>();
    tap.targetGraphic = panel.ref<zb::Graphic>();
    auto& picture = UiBuilder::image(panel, "Img", centredAt({0.0f, 0.5f}, 100, 100, 80, 0), "");
    auto& content = UiBuilder::text(panel, "TxtContent", UiPlace::at(150, 10, 450, 130), "", 28,
                                    Color::white(), zb::TextAlign::MiddleLeft);

    // The opening clip also ends the message: its marks ask for show and sound at 0 and for hide
    // at 2.0 seconds, so the player need not answer it.
    auto& anim = addAnimator(
        root, {clip("openNotification", kGiftSeconds, {{0.0f, "show"}, {0.0f, "playAudio"}, {kGiftSeconds, "hide"}}),
               clip("popupClose", kOpenSeconds, {{kOpenSeconds, "hide"}})});
    auto& source = root.addComponent<zb::AudioSource>();
    auto& visibility = root.addComponent<PanelAnimation>();
    visibility.animator = anim.ref<zb::StateAnimator>();
    visibility.target = panel.gameObject().ref();

    auto& gift = root.addComponent<GiftPopup>();
    gift.txtContent = content.ref<zb::Text>();
    gift.img = picture.ref<zb::Image>();
    gift.anim = anim.ref<zb::StateAnimator>();
    gift.audioSource = source.ref<zb::AudioSource>();
    gift.clickSound = zb::AudioBackend::current().clip("ButtonClick");
    gift.giftSound = zb::AudioBackend::current().clip("PopUpOpen");
    gift.sprDefault = "icon-gift";
    gift.sprGold = "icon-gold";
    gift.sprEnergy = "icon-energy";
    tap.onClick.subscribe([g = gift.ref<GiftPopup>()] {
        if (auto* p = g.get()) p->onClose();
    });
    panel.gameObject().setActive(false);
    return gift;
}

// There is no animator here, so OK hides the root at once instead of playing a closing clip.
OutOfSlotItem& buildOutOfSlot(zb::GameObject& layer) {
    zb::GameObject& root = layerNode(layer, "OutOfSlotItem");
    auto& box = dialog(root, "INVENTORY FULL", 640, 360);
    auto& content = UiBuilder::text(box, "Content", UiPlace::at(40, 80, 560, 160), "", 26);
    auto& ok = UiBuilder::button(box, "OkBtn", UiPlace::centered(200, 64, 0, 120), "OK");
    auto& item = root.addComponent<OutOfSlotItem>();
    item.holder = root.ref();
    item.content = content.ref<zb::Text>();
    item.okBtn = ok.ref<zb::Button>();
    ok.onClick.subscribe([h = root.ref()] { hide(h); });
    root.setActive(false);
    return item;
}

// The script and the animator sit on the root, which stays active, while the Prompt child is what
// shows and hides. Code asking whether the prompt is on screen must look at Prompt, not at the
// root.
RateUs& buildRate(zb::GameObject& layer) {
    zb::GameObject& root = layerNode(layer, "RateUs");
    zb::GameObject& panel = layerNode(root, "Prompt");
    auto& box = dialog(panel, "RATE US", 600, 340);
    UiBuilder::text(box, "TxtContent", UiPlace::at(40, 80, 520, 130),
                    "Enjoying the game? Please take a moment to rate us.", 28);
    auto& rate = UiBuilder::button(box, "BtnRate", UiPlace::centered(200, 64, -120, 110), "Rate");
    auto& later = UiBuilder::button(box, "BtnLater", UiPlace::centered(200, 64, 120, 110), "Later");

    auto& anim = addAnimator(root, {clip("rateOpen", kOpenSeconds, {{0.0f, "show"}}),
                                    clip("rateClose", kOpenSeconds, {{kOpenSeconds, "hide"}})});
    auto& visibility = root.addComponent<PanelAnimation>();
    visibility.animator = anim.ref<zb::StateAnimator>();
    visibility.target = panel.ref();
    auto& rateUs = root.addComponent<RateUs>();
    rateUs.anim = anim.ref<zb::StateAnimator>();
    rate.onClick.subscribe([r = rateUs.ref<RateUs>()] {
        if (auto* p = r.get()) p->btnRate();
    });
    later.onClick.subscribe([r = rateUs.ref<RateUs>()] {
        if (auto* p = r.get()) p->btbnLater();
    });
    panel.setActive(false);
    return rateUs;
}

// The rate prompt must be built before this: the Rate handler copies the ref, and an empty one
// copied here would not pick up a prompt built later.
QuitApp& buildQuit(zb::GameObject& layer, const zb::Ref<RateUs>& rateUs) {
    zb::GameObject& root = layerNode(layer, "QuitApp");
    // Hidden before its prompt exists: the prompt fills itself in each time it is shown.
    root.setActive(false);
    auto& box = dialog(root, "QUIT", 600, 340);
    auto& content = UiBuilder::text(box, "TxtContent", UiPlace::at(40, 80, 520, 130), "", 28);
    auto& close = UiBuilder::button(box, "BtnClose", UiPlace::corner({1.0f, 0.0f}, 56, 56, -8, 8), "X");
    // Both groups fill the box and their buttons share a row: Rate spans -220 to -20 from the
    // middle and Quit -100 to 100. Only one group can be shown at a time without buttons lying
    // over each other.
    auto& rateGroup = UiBuilder::node(box, "RateGroup", UiPlace::fill()).gameObject();
    auto& rate = UiBuilder::button(rateGroup, "BtnRate", UiPlace::centered(200, 64, -120, 110), "Rate");
    auto& later = UiBuilder::button(rateGroup, "BtnLater", UiPlace::centered(200, 64, 120, 110), "Later");
    auto& quitGroup = UiBuilder::node(box, "QuitGroup", UiPlace::fill()).gameObject();
    auto& quit = UiBuilder::button(quitGroup, "BtnQuit", UiPlace::centered(200, 64, 0, 110), "Quit");

    auto& prompt = root.addComponent<QuitApp>();
    prompt.txtContent = content.ref<zb::Text>();
    prompt.rateObjects = {rateGroup.ref()};
    prompt.quitObjects = {quitGroup.ref()};
    const auto self = prompt.ref<QuitApp>();
    const auto rootRef = root.ref();
    close.onClick.subscribe([rootRef] { hide(rootRef); });
    rate.onClick.subscribe([rateUs, rootRef] {
        if (auto* r = rateUs.get()) r->btnRate();
        hide(rootRef);
    });
    // Later and Quit share this handler: putting off the rating still goes on to quitApp(), while
    // the X just hides the prompt.
    auto leave = [self] {
        if (auto* q = self.get()) q->quitApp();
    };
    later.onClick.subscribe(leave);
    quit.onClick.subscribe(leave);
    return prompt;
}

// Searches depth first in child order and returns the first button of that name below root; root
// itself is not checked. An object with the right name but no Button does not end the search,
// which goes on into its children. The ref is empty when nothing matches.
zb::Ref<zb::Button> buttonNamed(zb::GameObject& root, const std::string& name) {
    for (zb::Transform* child : root.transform().children()) {
        zb::GameObject& o = child->gameObject();
        if (o.name == name) {
            if (auto* b = o.getComponent<zb::Button>()) return b->ref<zb::Button>();
        }
        if (auto found = buttonNamed(o, name); found.get()) return found;
    }
    return {};
}

// Enter presses the button under the frame (OK, Rate, Quit), Backspace and the pad's B close. Escape
// is left to the screens: on the home screen it is the quit prompt's own key. Each message stands
// aside for the ones drawn over it.
void addKeys(const MessageLayer& out) {
    // Grows with each call of keys, so a message's covers are those handled before it: none for
    // the notification, the notification for the quit prompt, and all three others for the
    // full-inventory message. Reordering the calls would make a message stand aside for one drawn
    // beneath it.
    std::vector<zb::Ref<zb::GameObject>> above;
    auto keys = [&above](zb::GameObject* root, std::vector<const char*> home, const char* back) {
        if (!root) return;
        std::vector<zb::Ref<zb::Button>> homes;
        for (const char* name : home) homes.push_back(buttonNamed(*root, name));
        MenuKeys& k = MenuKeys::forPopup(*root, homes, {buttonNamed(*root, back)}, false);
        // A copy, taken before this root joins the list: a message among its own covers would
        // stand aside for itself and ignore its keys.
        k.covers = above;
        above.push_back(root->ref());
    };
    // From the top down.
    if (NotificationPopup* note = out.notification.get()) keys(&note->gameObject(), {"BtnOk"}, "BtnOk");
    // The two home buttons sit in separate groups: the cursor starts on Quit when it can be
    // pressed, otherwise on Rate.
    if (QuitApp* quit = out.quitApp.get()) keys(&quit->gameObject(), {"BtnQuit", "BtnRate"}, "BtnClose");
    // Prompt is passed instead of the root, which stays active while the prompt is hidden and, as
    // a cover, would keep the full-inventory message from hearing its keys.
    if (RateUs* rate = out.rateUs.get()) keys(rate->gameObject().findChild("Prompt"), {"BtnRate"}, "BtnLater");
    // The gift message gets no keys and covers nothing, so the messages beneath it go on listening
    // while it is up.
    if (OutOfSlotItem* full = out.outOfSlot.get()) keys(&full->gameObject(), {"OkBtn"}, "OkBtn");
}

}  // namespace

MessageLayer MessageLayer::build(zb::Canvas& canvas) {
    zb::GameObject& layer = layerNode(canvas.gameObject(), "MessageLayer");
    auto& own = layer.addComponent<zb::Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = kSortingOrder;

    MessageLayer out;
    out.root = layer.ref();
    // Later siblings draw above earlier ones: the gift message tops everything.
    out.outOfSlot = buildOutOfSlot(layer).ref<OutOfSlotItem>();
    out.rateUs = buildRate(layer).ref<RateUs>();
    out.quitApp = buildQuit(layer, out.rateUs).ref<QuitApp>();
    out.notification = buildNotification(layer).ref<NotificationPopup>();
    out.gift = buildGift(layer).ref<GiftPopup>();
    // Needs the handles in out and the buttons already in place; a message whose handle is empty
    // is skipped.
    addKeys(out);
    return out;
}
