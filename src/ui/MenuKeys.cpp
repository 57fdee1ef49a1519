#include "ui/MenuKeys.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"

void MenuKeys::bind(zb::Key key, std::vector<zb::Ref<zb::Button>> buttons) {
    bindings.push_back({key, std::move(buttons)});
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

bool MenuKeys::usable(int stop) const {
    if (stop < 0 || stop >= static_cast<int>(cursor.size())) return false;
    const zb::Button* b = cursor[static_cast<std::size_t>(stop)].get();
    return b && b->isUsable();
}

void MenuKeys::settle() {
    if (!usable(focused_)) {
        focused_ = -1;
        for (int i = static_cast<int>(cursor.size()) - 1; i >= 0; --i) {
            if (usable(i)) {
                focused_ = i;
                break;
            }
        }
    }
    showMark();
}

void MenuKeys::step(int direction) {
    for (int i = focused_ + direction; i >= 0 && i < static_cast<int>(cursor.size()); i += direction) {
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
}

bool MenuKeys::anyKeyDown() const {
    for (const Binding& binding : bindings) {
        if (zb::Input::getKeyDown(binding.key)) return true;
    }
    return !cursor.empty() && (zb::Input::getKeyDown(zb::Key::Left) || zb::Input::getKeyDown(zb::Key::Right) ||
                               zb::Input::getKeyDown(zb::Key::Enter));
}

void MenuKeys::update() {
    const std::int64_t frame = zb::Time::frameCount();
    if (frame == actedFrame_ || covered()) return;
    // Pages turn and levels open under the cursor without a key: it follows.
    settle();
    if (!anyKeyDown()) return;
    // Letters typed into a field (a name) are text, not commands.
    if (const zb::UiInput* ui = zb::UiInput::find(); ui && ui->focusedField()) return;

    for (const Binding& binding : bindings) {
        if (!zb::Input::getKeyDown(binding.key)) continue;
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
    if (cursor.empty()) return;
    if (zb::Input::getKeyDown(zb::Key::Left)) {
        step(-1);
        actedFrame_ = frame;
    } else if (zb::Input::getKeyDown(zb::Key::Right)) {
        step(1);
        actedFrame_ = frame;
    } else if (zb::Input::getKeyDown(zb::Key::Enter) && usable(focused_)) {
        actedFrame_ = frame;
        cursor[static_cast<std::size_t>(focused_)]->click();
    }
}
