/*
 * Turns SDL's keyboard, mouse, touch and pad events into engine keys, button clicks and pointer
 * calls. handle() sends each event to its method; keys, pad buttons, triggers and stick directions
 * become source numbers, and press() and release() keep the set of sources holding each action, so
 * an action starts with its first source and ends with its last. Those sets and the resolved
 * bindings are indexed like InputBindings' list, and a change to the bindings only marks them
 * stale: the next handle() or beginFrame() rebuilds them before doing anything else. Mouse and
 * first finger share the one UI pointer, while further fingers call the handlers they land on
 * directly.
 */
#include "platform/render/SdlInput.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputBindings.h"
#include "platform/render/SdlWindow.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiInput.h"

namespace zb {

namespace {

// Sources of a held action, one number each: a key, a pad button, a trigger, a stick direction.
constexpr std::int64_t kPadButton = std::int64_t{1} << 40;
constexpr std::int64_t kPadAxis = std::int64_t{2} << 40;
constexpr std::int64_t kPadStick = std::int64_t{3} << 40;
// The index takes the low 8 bits, the pad's id the 32 above, and the kind starts at bit 40: button
// 3 of pad 2 is 2^40 + 515. SDL key codes fit in 32 bits, so a key used as its own source never
// collides with these.
std::int64_t padSource(std::int64_t kind, SDL_JoystickID pad, int index) {
    return kind | (static_cast<std::int64_t>(pad) << 8) | (index & 0xff);
}
// Directions rather than axes: one horizontal axis feeds two separate sources, so left and right
// are held and released independently.
constexpr int kStickLeft = 0, kStickRight = 1, kStickUp = 2;

// The pad's menu layer: the keys every menu screen answers.
Key menuKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::Enter;
        case SDL_CONTROLLER_BUTTON_B: return Key::Backspace;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

// Full positive travel gives exactly 1; the raw minimum of -32768 lands a hair below -1.
float axisValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f; }

// The pointers are borrowed from the object's components and last only as long as those do.
// Disabled components are left out, so an object whose handlers are all off counts as having none.
std::vector<PointerHandler*> handlersOn(GameObject& obj) {
    std::vector<PointerHandler*> out;
    for (const auto& c : obj.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) out.push_back(h);
    }
    return out;
}

// The nearest object with a pointer handler from the topmost graphic at `p` up.
GameObject* pressTarget(Vec2 p) {
    // Only the topmost graphic is asked: touching a label finds the button it sits in, but a
    // graphic with no handler above it hides whatever lies beneath.
    Graphic* top = Canvas::raycast(p);
    for (Transform* t = top ? &top->gameObject().transform() : nullptr; t; t = t->parent()) {
        if (!handlersOn(t->gameObject()).empty()) return &t->gameObject();
    }
    return nullptr;
}

// Both positions get the same point, so a handler that compares them sees no movement.
PointerEventData eventAt(Vec2 p) {
    PointerEventData e;
    e.position = p;
    e.pressPosition = p;
    return e;
}

}  // namespace

SdlInput::SdlInput(SdlWindow* window) : window_(window) {
    if (!(SDL_WasInit(SDL_INIT_GAMECONTROLLER) & SDL_INIT_GAMECONTROLLER)) {
        // No controller support is no reason to stop: keyboard, mouse and touch still work.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // SDL can start with text input already on; it stays off until beginFrame() finds a focused
    // field.
    SDL_StopTextInput();
    // Only a flag is set here, because the change may come from inside a loop over resolved_ or
    // held_, such as a key being captured or a button clicked by press(). Rebuilding on the spot
    // would replace those lists under the loop.
    subscription_ = InputBindings::get().changed.subscribe([this] { dirty_ = true; });
}

SdlInput::~SdlInput() {
    // The subscribed lambda holds `this`, so it must go before the object does.
    InputBindings::get().changed.unsubscribe(subscription_);
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
}

// These are the names the bindings store for keys; keyFromName() turns them back and gives
// SDLK_UNKNOWN for one SDL does not know.
std::string SdlInput::keyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

SDL_Keycode SdlInput::keyFromName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }

// The three ranges are mapped by offset, so Key must list its letters, digits and F-keys without
// gaps and in SDL's order: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. Key::None means that
// the engine has no key of its own for this code.
Key SdlInput::engineKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        default: return Key::None;
    }
}

void SdlInput::rebuild() {
    // Cleared before the work, so a change raised while it runs marks the lists stale again.
    dirty_ = false;
    // Whatever was held under the old mapping is let go first, so no action stays stuck.
    releaseAll();
    const auto& bindings = InputBindings::get().bindings();
    const auto& defaults = InputBindings::get().defaults();
    // Both lists get one entry per binding, at the binding's own index; press() and release()
    // depend on that match.
    resolved_.assign(bindings.size(), {});
    held_.assign(bindings.size(), {});
    driven_.clear();
    auto resolveKeys = [](const std::vector<std::string>& names) {
        std::vector<SDL_Keycode> keys;
        for (const auto& n : names) {
            const SDL_Keycode k = keyFromName(n);
            if (k != SDLK_UNKNOWN) keys.push_back(k);
        }
        return keys;
    };
    // Button names are tried before axis names. Of the axes only the two triggers are accepted, as
    // the left stick has fixed actions and the right one is ignored; other names return false and
    // let the caller fall back.
    auto resolvePad = [](const std::string& name, Resolved& r) {
        r.padButton = SDL_GameControllerGetButtonFromString(name.c_str());
        if (r.padButton != SDL_CONTROLLER_BUTTON_INVALID) return true;
        const int axis = SDL_GameControllerGetAxisFromString(name.c_str());
        if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            r.padAxis = axis;
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        // The default at the same index counts only if it is for the same action, so a list in
        // another order never lends an action someone else's keys.
        const InputBinding* d = i < defaults.size() && defaults[i].action == b.action ? &defaults[i] : nullptr;
        Resolved& r = resolved_[i];
        r.keys = resolveKeys(b.keys);
        // A stored name this build does not know leaves the action on its default, never unbound.
        if (r.keys.empty() && !b.keys.empty() && d) r.keys = resolveKeys(d->keys);
        // An empty pad name is respected as "no button"; only a name that fails to resolve brings
        // in the default.
        if (!b.pad.empty() && !resolvePad(b.pad, r) && d) resolvePad(d->pad, r);
        // keyDown() and padButton() look here so as not to press an engine key that belongs to an
        // action.
        if (b.drives != Key::None) driven_.insert(b.drives);
    }
}

// An unknown action gives the size of the list, an index that press() and release() ignore.
std::size_t SdlInput::actionIndex(const std::string& action) const {
    const auto& bindings = InputBindings::get().bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].action == action) return i;
    }
    return bindings.size();
}

void SdlInput::pressButton(const std::string& names) {
    if (!Engine::exists()) return;
    // "BtnResume|BtnPause": the first of them that can be pressed now.
    std::size_t from = 0;
    while (from <= names.size()) {
        // The last name has no bar after it, so the end of the string stands in. For
        // "BtnResume|BtnPause" (18 characters) the bar is at 9, the second name starts at 10 and
        // ends at 18, and `from` becomes 19, which ends the loop.
        const std::size_t bar = std::min(names.find('|', from), names.size());
        const std::string name = names.substr(from, bar - from);
        from = bar + 1;
        for (const auto& obj : Engine::current().scenes().allObjects()) {
            // Several objects may share a name, so an inactive or unusable one is passed over and
            // the search goes on.
            if (obj->name != name || !obj->activeInHierarchy()) continue;
            if (auto* b = obj->getComponent<Button>(); b && b->isUsable()) {
                b->click();
                // Leaving at once means one click per press, and no further walk over a list of
                // objects that the click may have changed.
                return;
            }
        }
    }
}

void SdlInput::press(std::size_t action, Source source) {
    const auto& bindings = InputBindings::get().bindings();
    // Both sizes are checked, since the bindings may have changed after held_ was sized.
    if (action >= held_.size() || action >= bindings.size()) return;
    const bool first = held_[action].empty();
    // Only the step from no source to one has an effect. With a key held, a pad button on the same
    // action is added silently; letting the key go then leaves the action held until the button is
    // released too.
    if (!held_[action].insert(source).second || !first) return;
    const InputBinding& b = bindings[action];
    if (b.drives != Key::None && Engine::exists()) Engine::current().input().press(b.drives);
    if (!b.button.empty()) pressButton(b.button);
}

void SdlInput::release(std::size_t action, Source source) {
    const auto& bindings = InputBindings::get().bindings();
    if (action >= held_.size() || action >= bindings.size()) return;
    // A source that was not holding the action changes nothing, so a release without its press is
    // ignored, and so is one that leaves another source holding.
    if (held_[action].erase(source) == 0 || !held_[action].empty()) return;
    const InputBinding& b = bindings[action];
    if (b.drives != Key::None && Engine::exists()) Engine::current().input().release(b.drives);
}

void SdlInput::releaseSource(Source source) {
    // One source may hold several actions, so all are swept; the bindings need not be searched for
    // the ones it pressed.
    for (std::size_t i = 0; i < held_.size(); ++i) release(i, source);
}

void SdlInput::releaseAll() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        // A copy, because release() erases from the very set being walked.
        const auto sources = held_[i];
        for (Source s : sources) release(i, s);
    }
    if (Engine::exists()) {
        for (auto& [code, key] : passedThrough_) Engine::current().input().release(key);
    }
    passedThrough_.clear();
    if (Engine::exists()) {
        for (auto& [source, key] : padMenuKeys_) Engine::current().input().release(key);
    }
    padMenuKeys_.clear();
    axisPushed_.clear();
    // An open press on the UI pointer is ended as well, whether the mouse or the first finger
    // began it.
    if (UiInput* ui = UiInput::find(); ui && ui->isPointerDown()) ui->pointerUp();
    for (auto& [id, obj] : extraFingers_) {
        if (GameObject* o = obj.get()) {
            // Handlers get the release but no click, so a press cut short here does not set off
            // its button.
            for (PointerHandler* h : handlersOn(*o)) h->onPointerUp(PointerEventData{});
        }
    }
    extraFingers_.clear();
    // A finger still on the glass is forgotten: its moves and its lift are ignored, and the next
    // finger to land becomes the primary one.
    hasPrimaryFinger_ = false;
}

void SdlInput::keyDown(const SDL_KeyboardEvent& k) {
    const SDL_Keycode code = k.keysym.sym;
    if (Engine::exists()) Engine::current().input().useDevice(InputDevice::Keyboard);
    // Tested ahead of capture, so Alt+Enter and F11 always switch the window and can never be
    // bound to an action.
    if ((code == SDLK_RETURN && (k.keysym.mod & KMOD_ALT)) || code == SDLK_F11) {
        // Repeats are swallowed, or holding the key would flip the window back and forth.
        if (!k.repeat && window_) window_->toggleFullscreen();
        return;
    }
    InputBindings& bindings = InputBindings::get();
    // While a binding waits for its key, the press goes to the binding alone and the game sees
    // nothing of it. Escape calls the capture off and so cannot be assigned.
    if (!bindings.capturing().empty()) {
        if (k.repeat) return;
        if (code == SDLK_ESCAPE) {
            bindings.cancelCapture();
        } else if (Engine::exists()) {
            bindings.assignKey(keyName(code), Engine::current().prefs());
        }
        return;
    }
    if (k.repeat) return;  // held keys are held; the game needs no repeats
    for (std::size_t i = 0; i < resolved_.size(); ++i) {
        const auto& keys = resolved_[i].keys;
        // One key may serve several actions, so the loop does not stop at the first match.
        if (std::find(keys.begin(), keys.end(), code) != keys.end()) {
            press(i, code);
        }
    }
    const Key own = engineKey(code);
    // A key that some action drives is not passed through under its own name. If an action drives
    // Key::Left and the player moves it to A, the left arrow itself no longer presses Left.
    if (own != Key::None && !driven_.count(own) && Engine::exists()) {
        Engine::current().input().press(own);
        // Remembered by key code, so keyUp() lets go exactly what was pressed here, even if
        // driven_ has changed since.
        passedThrough_[code] = own;
    }
}

void SdlInput::keyUp(const SDL_KeyboardEvent& k) {
    const SDL_Keycode code = k.keysym.sym;
    // No check for capture is needed: a key that was captured holds no action, and this finds
    // nothing to release.
    releaseSource(code);
    if (auto it = passedThrough_.find(code); it != passedThrough_.end()) {
        if (Engine::exists()) Engine::current().input().release(it->second);
        passedThrough_.erase(it);
    }
}

void SdlInput::padButton(SDL_JoystickID pad, int button, bool down) {
    const Source source = padSource(kPadButton, pad, button);
    if (down && Engine::exists()) Engine::current().input().useDevice(InputDevice::Pad);
    // Releases come before the capture test, so a button already down when a capture begins is
    // still let go.
    if (!down) {
        releaseSource(source);
        if (auto it = padMenuKeys_.find(source); it != padMenuKeys_.end()) {
            if (Engine::exists()) Engine::current().input().release(it->second);
            padMenuKeys_.erase(it);
        }
        return;
    }
    InputBindings& bindings = InputBindings::get();
    if (!bindings.capturing().empty()) {
        if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
            name && Engine::exists()) {
            bindings.assignPad(name, Engine::current().prefs());
        }
        return;
    }
    for (std::size_t i = 0; i < resolved_.size(); ++i) {
        if (resolved_[i].padButton == button) press(i, source);
    }
    // The d-pad walks and jumps as the stick does, whatever the buttons are bound to.
    if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) press(actionIndex(stickLeftAction), source);
    // If the binding loop already pressed this same action, the repeated source adds nothing, as
    // each action keeps a set.
    if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) press(actionIndex(stickRightAction), source);
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP) press(actionIndex(stickUpAction), source);
    // A key an action already drives (the d-pad's arrows) is held by that action.
    if (const Key menu = menuKey(button); menu != Key::None && !driven_.count(menu) && Engine::exists() &&
                                          !padMenuKeys_.count(source)) {
        Engine::current().input().press(menu);
        // Kept per source, so the release finds its key again and a second down event does not
        // press it twice.
        padMenuKeys_[source] = menu;
    }
}

// Called by padAxis() only when a direction crosses a threshold, not on each motion event.
void SdlInput::stick(SDL_JoystickID pad, int direction, bool pushed) {
    const Source source = padSource(kPadStick, pad, direction);
    const std::string& action =
        direction == kStickLeft ? stickLeftAction : direction == kStickRight ? stickRightAction : stickUpAction;
    if (pushed) {
        press(actionIndex(action), source);
    } else {
        release(actionIndex(action), source);
    }
}

void SdlInput::padAxis(SDL_JoystickID pad, int axis, float value) {
    auto edge = [this](Source key, float v) {
        // Hysteresis: a stick resting near the threshold does not flicker.
        bool& pushed = axisPushed_[key];
        // The state before this event is returned with the new one, so callers act only when the
        // two differ. Between kStickRelease and kStickPress the old state stands.
        const bool was = pushed;
        if (!pushed && v >= kStickPress) {
            pushed = true;
            if (Engine::exists()) Engine::current().input().useDevice(InputDevice::Pad);
        }
        if (pushed && v < kStickRelease) pushed = false;
        return std::pair<bool, bool>{was, pushed};
    };
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Each direction sees the value with its own sign: at -0.9, left gets 0.9 and right gets
        // -0.9. A flick from left to right in a single event thus releases one and presses the
        // other.
        for (int dir : {kStickLeft, kStickRight}) {
            const auto [was, now] = edge(padSource(kPadStick, pad, dir), dir == kStickLeft ? -value : value);
            if (was != now) stick(pad, dir, now);
        }
        return;
    }
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's vertical axis is negative upwards, hence the sign. Pulling the stick down has no
        // action.
        const auto [was, now] = edge(padSource(kPadStick, pad, kStickUp), -value);
        if (was != now) stick(pad, kStickUp, now);
        return;
    }
    if (axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
    const Source source = padSource(kPadAxis, pad, axis);
    const auto [was, now] = edge(source, value);
    if (was == now) return;
    // As with buttons, the release is handled before capture, so a trigger held from earlier does
    // not stay stuck.
    if (!now) {
        releaseSource(source);
        return;
    }
    InputBindings& bindings = InputBindings::get();
    // A trigger is captured only once it passes kStickPress, so a light touch does not bind it.
    if (!bindings.capturing().empty()) {
        if (const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
            name && Engine::exists()) {
            bindings.assignPad(name, Engine::current().prefs());
        }
        return;
    }
    for (std::size_t i = 0; i < resolved_.size(); ++i) {
        if (resolved_[i].padAxis == axis) press(i, source);
    }
}

void SdlInput::fingerDown(const SDL_TouchFingerEvent& f) {
    // SDL gives touch positions as fractions from 0 to 1. Without a window they are spread over
    // 1280 by 720, so (0.5, 0.5) becomes (640, 360).
    const Vec2 p = window_ ? window_->touchToCanvas(f.x, f.y) : Vec2{f.x * 1280.0f, f.y * 720.0f};
    UiInput* ui = UiInput::find();
    if (!hasPrimaryFinger_) {
        hasPrimaryFinger_ = true;
        primaryFinger_ = f.fingerId;
        if (ui) {
            // The move comes first, so that the press lands under the finger and not where the
            // pointer was last.
            ui->pointerMove(p.x, p.y);
            ui->pointerDown();
        }
        return;
    }
    // A second finger presses what it lands on (the attack button while the first one walks).
    GameObject* target = pressTarget(p);
    if (!target) return;
    // Kept as a reference that fingerUp() checks again, as the object may be gone by the time the
    // finger lifts.
    extraFingers_[f.fingerId] = target->ref();
    const PointerEventData e = eventAt(p);
    for (PointerHandler* h : handlersOn(*target)) {
        h->onPointerEnter(e);
        h->onPointerDown(e);
    }
}

void SdlInput::fingerMove(const SDL_TouchFingerEvent& f) {
    // Further fingers stay tied to the object they landed on, so their moves are not followed.
    if (!hasPrimaryFinger_ || f.fingerId != primaryFinger_) return;
    const Vec2 p = window_ ? window_->touchToCanvas(f.x, f.y) : Vec2{f.x * 1280.0f, f.y * 720.0f};
    if (UiInput* ui = UiInput::find()) ui->pointerMove(p.x, p.y);
}

void SdlInput::fingerUp(const SDL_TouchFingerEvent& f) {
    const Vec2 p = window_ ? window_->touchToCanvas(f.x, f.y) : Vec2{f.x * 1280.0f, f.y * 720.0f};
    if (hasPrimaryFinger_ && f.fingerId == primaryFinger_) {
        hasPrimaryFinger_ = false;
        if (UiInput* ui = UiInput::find()) {
            ui->pointerMove(p.x, p.y);
            ui->pointerUp();
            // A lifted finger, unlike a mouse, hovers over nothing, so the pointer leaves too.
            ui->pointerLeave();
        }
        return;
    }
    auto it = extraFingers_.find(f.fingerId);
    if (it == extraFingers_.end()) return;
    GameObject* target = it->second.get();
    // Dropped before the handlers run, so if one of them leads to releaseAll() this finger is not
    // released a second time.
    extraFingers_.erase(it);
    if (!target) return;
    const PointerEventData e = eventAt(p);
    // Worked out before any handler runs, since a release may change what lies under the finger. A
    // finger that slid off its target gets the release and the exit but no click.
    const bool over = pressTarget(p) == target;
    for (PointerHandler* h : handlersOn(*target)) {
        h->onPointerUp(e);
        if (over) h->onPointerClick(e);
        h->onPointerExit(e);
    }
}

// True means that the event is of a kind dealt with here, even when nothing came of it; false
// leaves the event to the caller.
bool SdlInput::handle(const SDL_Event& e) {
    if (dirty_) rebuild();
    switch (e.type) {
        case SDL_KEYDOWN: keyDown(e.key); return true;
        case SDL_KEYUP: keyUp(e.key); return true;
        case SDL_TEXTINPUT:
            if (Engine::exists()) Engine::current().input().typeText(e.text.text);
            return true;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. The finger events cover them
            // already, so letting these through would count each touch twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (UiInput* ui = UiInput::find()) ui->pointerMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            if (UiInput* ui = UiInput::find()) {
                // The pointer is moved to the click's own position first, in case no motion event
                // brought it there.
                ui->pointerMove(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    ui->pointerDown();
                } else {
                    ui->pointerUp();
                }
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            if (UiInput* ui = UiInput::find()) {
                // A flipped wheel reports its amounts with the opposite sign: -1 flipped becomes 1
                // again.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                ui->wheel(e.wheel.preciseY * flip, e.wheel.preciseX * flip);
            }
            return true;
        case SDL_FINGERDOWN: fingerDown(e.tfinger); return true;
        case SDL_FINGERMOTION: fingerMove(e.tfinger); return true;
        case SDL_FINGERUP: fingerUp(e.tfinger); return true;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                // The added event carries a device index, while the removal and all button and
                // axis events carry the instance id, so the controllers are filed under the
                // latter.
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                if (controllers_.count(id)) {
                    // Opening an open controller again only adds a reference in SDL; this close
                    // takes it back and the first handle stays good.
                    SDL_GameControllerClose(c);  // announced twice (present at start and added)
                } else {
                    controllers_[id] = c;
                    controllerChanged.raise(true);
                }
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(e.cdevice.which);
            if (it == controllers_.end()) return true;
            // Whatever the pad held is let go: an unplugged pad must not leave the hero walking.
            for (std::size_t i = 0; i < held_.size(); ++i) {
                const auto sources = held_[i];
                for (Source s : sources) {
                    // Key sources must be excluded first: the code of A is 97, which shifted by 8
                    // gives 0 and would pass for pad 0.
                    if (s >= kPadButton && ((s >> 8) & 0xffffffff) == static_cast<std::int64_t>(e.cdevice.which)) {
                        release(i, s);
                    }
                }
            }
            for (auto m = padMenuKeys_.begin(); m != padMenuKeys_.end();) {
                // No test for the kind is needed, since padButton() files only pad sources here.
                if (((m->first >> 8) & 0xffffffff) != static_cast<std::int64_t>(e.cdevice.which)) {
                    ++m;
                    continue;
                }
                if (Engine::exists()) Engine::current().input().release(m->second);
                m = padMenuKeys_.erase(m);
            }
            for (auto a = axisPushed_.begin(); a != axisPushed_.end();) {
                // The pushed states go too, so no direction or trigger of the departed pad is
                // remembered as held.
                a = ((a->first >> 8) & 0xffffffff) == static_cast<std::int64_t>(e.cdevice.which) ? axisPushed_.erase(a)
                                                                                                 : std::next(a);
            }
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            // Raised for each pad that goes, even if others stay connected, and only after it has
            // left the list.
            controllerChanged.raise(false);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis.which, e.caxis.axis, axisValue(e.caxis.value));
            return true;
        default: return false;
    }
}

void SdlInput::beginFrame() {
    // Also checked here, so new bindings take effect even in a frame without events.
    if (dirty_) rebuild();
    UiInput* ui = UiInput::find();
    const bool editing = ui && ui->focusedField();
    // Text input follows the focus: SDL sends typed text only while it is on, and on touch devices
    // it may bring up the screen keyboard. Asking SDL for its state first avoids starting or
    // stopping it on every frame.
    if (editing && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!editing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace zb
