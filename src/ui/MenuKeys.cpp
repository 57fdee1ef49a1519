#include "ui/MenuKeys.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"

namespace {

using zb::Key;

bool canSlide(const zb::Slider* s) {
    return s && s->interactable && s->isActiveAndEnabled();
}

// Buttons that can be pressed and sliders that can be moved below `obj`, hidden branches left out,
// and the branches with keys of their own (a message inside a screen); true when one of those is shown.
bool buttonsBelow(zb::GameObject& obj, std::vector<zb::Button*>& out, std::vector<zb::Slider*>& sliders) {
    bool nestedShown = false;
    for (zb::Transform* child : obj.transform().children()) {
        zb::GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        if (o.getComponent<MenuKeys>()) {
            nestedShown = true;
            continue;
        }
        if (auto* b = o.getComponent<zb::Button>(); b && b->isUsable()) out.push_back(b);
        if (auto* s = o.getComponent<zb::Slider>(); canSlide(s)) sliders.push_back(s);
        nestedShown = buttonsBelow(o, out, sliders) || nestedShown;
    }
    return nestedShown;
}

zb::Vec2 centreOf(const zb::Component& b) {
    const auto* rt = b.gameObject().getComponent<zb::RectTransform>();
    return rt ? rt->worldRect().center() : zb::Vec2{};
}

// Bright enough to read on the gold buttons and on the dark panels alike.
constexpr zb::Color kFrameColour = zb::Color::rgba(1.0f, 1.0f, 1.0f, 0.95f);
constexpr float kFrameWidth = 4.0f;
constexpr float kFrameOutset = 6.0f;

zb::GameObject& makeFrame(zb::Component& on) {
    using zb::UiPlace;
    auto& frame = zb::UiBuilder::node(on, "FocusFrame", UiPlace::fill(-kFrameOutset));
    auto edge = [&frame](const char* name, zb::Vec2 anchorMin, zb::Vec2 anchorMax, zb::Vec2 pivot, zb::Vec2 size) {
        UiPlace p;
        p.anchorMin = anchorMin;
        p.anchorMax = anchorMax;
        p.pivot = pivot;
        p.size = size;
        zb::UiBuilder::panel(frame, name, p, kFrameColour).raycastTarget = false;
    };
    edge("Top", {0, 0}, {1, 0}, {0, 0}, {0, kFrameWidth});
    edge("Bottom", {0, 1}, {1, 1}, {0, 1}, {0, kFrameWidth});
    edge("Left", {0, 0}, {0, 1}, {0, 0}, {kFrameWidth, 0});
    edge("Right", {1, 0}, {1, 1}, {1, 0}, {kFrameWidth, 0});
    return frame.gameObject();
}

}  // namespace

void MenuKeys::bind(zb::Key key, std::vector<zb::Ref<zb::Button>> buttons) {
    bindings.push_back({key, std::move(buttons)});
}

void MenuKeys::bindBack(std::vector<zb::Ref<zb::Button>> buttons, bool escapeToo) {
    if (escapeToo) bind(Key::Escape, buttons);
    bind(Key::Backspace, std::move(buttons));
}

MenuKeys& MenuKeys::forPopup(zb::GameObject& root, std::vector<zb::Ref<zb::Button>> home,
                             std::vector<zb::Ref<zb::Button>> back, bool escapeToo) {
    auto& keys = root.addComponent<MenuKeys>();
    keys.walkButtons = true;
    keys.home = std::move(home);
    if (!back.empty()) keys.bindBack(std::move(back), escapeToo);
    return keys;
}

void MenuKeys::onEnable() {
    // The screen may have changed while it was away (a level won opens the next one).
    focused_ = -1;
    settle();
}

bool MenuKeys::covered() const {
    for (const auto& cover : covers) {
        if (const auto* o = cover.get(); o && o->activeInHierarchy()) return true;
    }
    return false;
}

zb::Slider* MenuKeys::sliderAt(int stop) const {
    const int i = stop - static_cast<int>(cursor.size());
    if (i < 0 || i >= static_cast<int>(sliders.size())) return nullptr;
    zb::Slider* s = sliders[static_cast<std::size_t>(i)].get();
    return canSlide(s) ? s : nullptr;
}

zb::Component* MenuKeys::stopAt(int stop) const {
    if (stop < 0) return nullptr;
    if (stop < static_cast<int>(cursor.size())) {
        zb::Button* b = cursor[static_cast<std::size_t>(stop)].get();
        return b && b->isUsable() ? b : nullptr;
    }
    return sliderAt(stop);
}

bool MenuKeys::usable(int stop) const {
    return stopAt(stop) != nullptr;
}

zb::Button* MenuKeys::focusedButton() const {
    return focused_ >= 0 && focused_ < static_cast<int>(cursor.size()) && usable(focused_)
               ? cursor[static_cast<std::size_t>(focused_)].get()
               : nullptr;
}

zb::Slider* MenuKeys::focusedSlider() const {
    return sliderAt(focused_);
}

void MenuKeys::collectButtons() {
    const zb::Component* was = stopAt(focused_);
    std::vector<zb::Button*> found;
    std::vector<zb::Slider*> foundSliders;
    nestedShown_ = buttonsBelow(gameObject(), found, foundSliders);
    // Reading order: rows of 32 pixels top to bottom, left to right within a row.
    auto row = [](const zb::Button* b) { return static_cast<int>(std::floor(centreOf(*b).y / 32.0f)); };
    std::stable_sort(found.begin(), found.end(), [&](const zb::Button* a, const zb::Button* b) {
        const int ra = row(a), rb = row(b);
        return ra != rb ? ra < rb : centreOf(*a).x < centreOf(*b).x;
    });
    cursor.clear();
    focused_ = -1;
    for (zb::Button* b : found) {
        if (b == was) focused_ = static_cast<int>(cursor.size());
        cursor.push_back(b->ref<zb::Button>());
    }
    sliders.clear();
    for (zb::Slider* s : foundSliders) {
        if (s == was) focused_ = static_cast<int>(cursor.size() + sliders.size());
        sliders.push_back(s->ref<zb::Slider>());
    }
}

void MenuKeys::settle() {
    if (walkButtons) collectButtons();
    if (!usable(focused_)) {
        focused_ = -1;
        for (std::size_t h = 0; focused_ < 0 && h < home.size(); ++h) {
            for (int i = 0; i < static_cast<int>(cursor.size()); ++i) {
                const zb::Button* b = cursor[static_cast<std::size_t>(i)].get();
                if (b && b == home[h].get() && usable(i)) focused_ = i;
            }
        }
        const int n = static_cast<int>(cursor.size());
        // A walked screen starts on its first button that does not go back (a screen's X is read
        // first, top right, and Enter should not close what just opened).
        for (int k = 0; walkButtons && focused_ < 0 && k < n; ++k) {
            if (usable(k) && !goesBack(cursor[static_cast<std::size_t>(k)].get())) focused_ = k;
        }
        for (int k = 0; focused_ < 0 && k < n; ++k) {
            const int i = walkButtons ? k : n - 1 - k;
            if (usable(i)) focused_ = i;
        }
    }
    showMark();
}

bool MenuKeys::goesBack(const zb::Button* b) const {
    for (const Binding& binding : bindings) {
        if (binding.key != Key::Backspace) continue;
        for (const auto& ref : binding.buttons) {
            if (ref.get() == b) return true;
        }
    }
    return false;
}

int MenuKeys::nearest(float dx, float dy) const {
    const zb::Component* from = stopAt(focused_);
    if (!from) return -1;
    const zb::Vec2 c = centreOf(*from);
    int best = -1;
    float bestScore = 0.0f;
    for (int i = 0; i < stopCount(); ++i) {
        const zb::Component* to = stopAt(i);
        if (i == focused_ || !to) continue;
        const zb::Vec2 p = centreOf(*to);
        const float along = (p.x - c.x) * dx + (p.y - c.y) * dy;
        if (along <= 4.0f) continue;
        const float across = std::fabs((p.x - c.x) * dy - (p.y - c.y) * dx);
        // Straight ahead wins over a closer button off to the side.
        const float score = along + 2.0f * across;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void MenuKeys::step(int direction) {
    for (int i = focused_ + direction; i >= 0 && i < stopCount(); i += direction) {
        if (usable(i)) {
            focused_ = i;
            break;
        }
    }
    showMark();
}

void MenuKeys::showMark() {
    for (std::size_t i = 0; i < cursorMarks.size(); ++i) {
        if (auto* mark = cursorMarks[i].get()) mark->setActive(static_cast<int>(i) == focused_);
    }
    if (!cursorMarks.empty()) return;
    zb::Component* on = stopAt(focused_);
    zb::GameObject* frame = frame_.get();
    if (!on) {
        if (frame) frame->setActive(false);
        return;
    }
    if (!frame) {
        frame = &makeFrame(*on);
        frame_ = frame->ref();
    } else if (frame->transform().parent() != &on->gameObject().transform()) {
        // Moved onto the new stop, and last among its children, so it draws over its label or handle.
        frame->transform().setParent(&on->gameObject().transform());
    }
    frame->setActive(true);
}

namespace {
// The keys that move the cursor or press what it is on.
bool cursorKeyDown() {
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Enter}) {
        if (zb::Input::getKeyDown(k)) return true;
    }
    return false;
}
}  // namespace

bool MenuKeys::anyKeyDown() const {
    for (const Binding& binding : bindings) {
        if (zb::Input::getKeyDown(binding.key)) return true;
    }
    return stopCount() > 0 && cursorKeyDown();
}

void MenuKeys::update() {
    const std::int64_t frame = zb::Time::frameCount();
    if (frame == actedFrame_ || covered()) return;
    // Pages turn and levels open under the cursor without a key: it follows, a few times a second,
    // since walking the screen's buttons every frame costs more than the rest of a menu frame; a key
    // pressed, or the button under the cursor gone, has the walk made at once.
    if (cursorKeyDown() || anyKeyDown() || !usable(focused_) || frame >= nextWalk_ || frame < nextWalk_ - kWalkEvery) {
        settle();
        nextWalk_ = frame + kWalkEvery;
    }
    // A message inside the screen with keys of its own answers them instead.
    if (nestedShown_) return;
    if (!anyKeyDown()) return;
    // Letters typed into a field (a name) are text, not commands; Enter ends the edit and confirms.
    const zb::UiInput* ui = zb::UiInput::find();
    const bool typing = ui && ui->focusedField();
    auto down = [typing](Key k) { return (!typing || k == Key::Enter) && zb::Input::getKeyDown(k); };

    for (const Binding& binding : bindings) {
        if (!down(binding.key)) continue;
        for (const auto& ref : binding.buttons) {
            zb::Button* b = ref.get();
            if (b && b->isUsable()) {
                actedFrame_ = frame;
                b->click();
                settle();
                return;
            }
        }
    }
    if (stopCount() == 0) return;
    if (down(Key::Enter) && focusedButton()) {
        actedFrame_ = frame;
        cursor[static_cast<std::size_t>(focused_)]->click();
        return;
    }
    struct Arrow {
        Key key;
        float dx, dy;
        int along;
    };
    for (const Arrow& a : {Arrow{Key::Left, -1, 0, -1}, Arrow{Key::Right, 1, 0, 1}, Arrow{Key::Up, 0, -1, -1},
                           Arrow{Key::Down, 0, 1, 1}}) {
        if (!down(a.key)) continue;
        actedFrame_ = frame;
        if (zb::Slider* s = focusedSlider(); s && a.dy == 0.0f) {
            // Through setValue, as a drag does, so what listens to the slider (the volume kept) hears it.
            // A count (a stack to sell) moves at least one whole step, or a short range would round back.
            float by = kSliderStep * std::fabs(s->maxValue() - s->minValue());
            if (s->wholeNumbers) by = std::max(1.0f, std::round(by));
            s->setValue(s->value() + a.dx * by);
            return;
        }
        if (!walkButtons && !byPosition) {
            step(a.along);
        } else if (const int to = nearest(a.dx, a.dy); to >= 0) {
            // Nothing that way: the cursor stays.
            focused_ = to;
            showMark();
        }
        return;
    }
}
