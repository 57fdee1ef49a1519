/*
 * Switches the fight's controls between a touch layout and a compact key row. touch_ holds the
 * current layout; useTouch and useKeys change it and call apply, which moves the buttons and
 * toggles the plates. addSkill must record a button before apply first moves it, or the compact
 * geometry would be stored as its touch layout. update drives the change from keys, idle time and
 * the tutorial panel, while presses on the play area and skill clicks arrive through their own
 * handlers.
 */
#include "level/TouchControls.h"

#include "platform/anim/StateAnimator.h"
#include "platform/core/Input.h"
#include "platform/core/InputBindings.h"
#include "platform/core/Time.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"
#include "ui/ControlSettings.h"

using zb::UiBuilder;
using zb::UiPlace;

namespace {

// Compares whole pieces of a list separated by bars, so "Skill1" does not match "Skill10". The
// loop also runs at from == list.size(), so an empty last piece is seen; for "A|B" the pieces
// start at 0 and 2, and from = 4 ends it.
bool namesButton(const std::string& list, const std::string& name) {
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t bar = std::min(list.find('|', from), list.size());
        if (list.compare(from, bar - from, name) == 0) return true;
        from = bar + 1;
    }
    return false;
}

bool pointerDown() {
    const zb::UiInput* ui = zb::UiInput::find();
    return ui && ui->isPointerDown();
}

}  // namespace

// The first binding that names the button decides, even when it has no key: later bindings are not
// tried.
std::string TouchControls::keyFor(const std::string& buttonName, zb::InputDevice device) {
    const auto& live = zb::InputBindings::get().bindings();
    // Without a window nobody loaded a mapping: the plates still show what the game's defaults are.
    const std::vector<zb::InputBinding> defaults = live.empty() ? ControlSettings::defaultBindings()
                                                                : std::vector<zb::InputBinding>{};
    for (const zb::InputBinding& b : live.empty() ? defaults : live) {
        if (!namesButton(b.button, buttonName)) continue;
        // The settings panel's names for the pad's controls; an unbound one leaves the plate blank.
        if (device == zb::InputDevice::Pad) return b.pad.empty() ? std::string() : ControlSettings::padLabel(b.pad);
        return b.keys.empty() ? std::string() : b.keys.front();
    }
    return {};
}

std::string TouchControls::plateLabel(const std::string& keyName) {
    static const std::pair<const char*, const char*> kShort[] = {
        {"Left ", "L"}, {"Right ", "R"}, {"Keypad ", "KP"}, {"Backspace", "Bksp"}, {"Return", "Enter"},
    };
    std::string label = keyName;
    for (const auto& [from, to] : kShort) {
        // The trailing space in "Left " keeps a key called just "Left" whole. "Right Control"
        // becomes "RControl" here and is then cut to "RContr".
        if (label.rfind(from, 0) == 0) label = to + label.substr(std::char_traits<char>::length(from));
    }
    // Anything longer still would run off the plate.
    return label.size() > 6 ? label.substr(0, 6) : label;
}

void TouchControls::addSkill(zb::RectTransform& button) {
    SkillButton s;
    s.rect = button.ref<zb::RectTransform>();
    s.name = button.gameObject().name;
    s.anchorMin = button.anchorMin;
    s.anchorMax = button.anchorMax;
    s.pivot = button.pivot;
    s.size = button.sizeDelta;
    s.position = button.anchoredPosition();
    // A strip along the button's foot: the key stays readable under the cooldown's seconds.
    auto& plate = UiBuilder::image(button, "KeyPlate", UiPlace::stretch(0, kCompactSize - 20.0f, 0, 0), "",
                                   zb::Color::rgba(0, 0, 0, 0.75f));
    s.keyText = UiBuilder::text(plate, "Key", UiPlace::fill(), "", 15).ref<zb::Text>();
    s.keyPlate = plate.gameObject().ref();
    // A skill fired by a key or a pad control (no pointer down) says the keys are in use.
    if (auto* b = button.gameObject().getComponent<zb::Button>()) {
        const auto self = ref<TouchControls>();
        // Captures a reference instead of this, so a click after the component is gone does
        // nothing.
        b->onClick.subscribe([self] {
            if (TouchControls* t = self.get(); t && !pointerDown()) t->useKeys();
        });
    }
    skills.push_back(std::move(s));
}

// A press on AUTO, pause or a popup lands on them, not here: only the bare play area asks.
void TouchControls::onPointerDown(const zb::PointerEventData& /*e*/) { useTouch(); }

void TouchControls::start() {
    const auto self = ref<TouchControls>();
    bindingsSub_ = zb::InputBindings::get().changed.subscribe([self] {
        if (TouchControls* t = self.get()) t->refreshKeys();
    });
    shownDevice_ = zb::Input::lastDevice();
    refreshKeys();
    apply();
}

void TouchControls::onDestroy() { zb::InputBindings::get().changed.unsubscribe(bindingsSub_); }

void TouchControls::refreshKeys() {
    for (const SkillButton& s : skills) {
        if (auto* t = s.keyText.get()) t->setText(plateLabel(keyFor(s.name, shownDevice_)));
    }
}

bool TouchControls::keyPressedThisFrame() const {
    // Keys listed before Space in the enum do not count as a press.
    for (int k = static_cast<int>(zb::Key::Space); k < static_cast<int>(zb::Key::Count); ++k) {
        if (zb::Input::getKeyDown(static_cast<zb::Key>(k))) return true;
    }
    return false;
}

void TouchControls::useTouch() {
    idle_ = 0.0f;
    // A touch during the fade calls it off and plays "idle" again; the layout itself has not
    // changed yet.
    if (fading_) {
        fading_ = false;
        for (const auto& r : touchOnly) {
            if (auto* o = r.get()) {
                if (auto* a = o->getComponent<zb::StateAnimator>()) a->play("idle");
            }
        }
    }
    if (touch_) return;
    touch_ = true;
    apply();
}

void TouchControls::useKeys() {
    fading_ = false;
    if (!touch_) return;
    touch_ = false;
    apply();
}

// The checks run in order of priority, and one that applies ends the frame: tutorial panel, press
// on visible controls, key, then idle time. Idle time therefore grows only in frames with none of
// the others.
void TouchControls::update() {
    if (const zb::InputDevice device = zb::Input::lastDevice(); device != shownDevice_) {
        shownDevice_ = device;
        refreshKeys();
    }
    const zb::GameObject* panel = tutorialPanel.get();
    if (panel && panel->activeInHierarchy()) {
        useTouch();
        return;
    }
    // Any press keeps controls that are up from resting.
    if (touch_ && pointerDown()) {
        idle_ = 0.0f;
        return;
    }
    if (keyPressedThisFrame()) {
        useKeys();
        return;
    }
    if (!touch_) return;
    // Real seconds: a paused fight still lets the controls rest.
    idle_ += zb::Time::unscaledDeltaTime();
    // The look fades first and the layout changes after it: "Hide" plays at 4 s idle, and useKeys
    // follows at 4.25 s.
    if (!fading_ && idle_ >= kIdleSeconds) {
        fading_ = true;
        for (const auto& r : touchOnly) {
            if (auto* o = r.get()) {
                if (auto* a = o->getComponent<zb::StateAnimator>()) a->play("Hide");
            }
        }
    }
    if (fading_ && idle_ >= kIdleSeconds + kFadeSeconds) useKeys();
}

void TouchControls::apply() {
    for (const auto& r : touchOnly) {
        if (auto* o = r.get()) {
            o->setActive(touch_);
            // Clears a finished "Hide", so the controls do not come back in their faded look.
            if (auto* a = o->getComponent<zb::StateAnimator>()) a->play("idle");
        }
    }
    const float count = static_cast<float>(skills.size());
    // Centres the row: four skills give 4 * 64 + 3 * 8 = 280, so x runs through -108, -36, 36 and
    // 108.
    const float rowWidth = count * kCompactSize + (count - 1.0f) * kCompactGap;
    float x = -rowWidth * 0.5f + kCompactSize * 0.5f;
    for (const SkillButton& s : skills) {
        zb::RectTransform* rt = s.rect.get();
        if (!rt) continue;
        if (touch_) {
            rt->anchorMin = s.anchorMin;
            rt->anchorMax = s.anchorMax;
            rt->pivot = s.pivot;
            rt->sizeDelta = s.size;
            rt->setAnchoredPosition(s.position);
        } else {
            UiPlace::corner({0.5f, 1.0f}, kCompactSize, kCompactSize, x, -kCompactBottom).applyTo(*rt);
        }
        x += kCompactSize + kCompactGap;
        if (auto* p = s.keyPlate.get()) p->setActive(!touch_);
    }
}
