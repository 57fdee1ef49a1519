#include "platform/ui/InputField.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace zb {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Byte length of the first `chars` characters of a UTF-8 text.
std::size_t prefixBytes(const std::string& s, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size() && n < chars; ++n) {
        ++i;
        while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
    }
    return i;
}

std::size_t charCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += isContinuation(c) ? 0 : 1;
    return n;
}

void popLastChar(std::string& s) {
    while (!s.empty() && isContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

bool InputField::set(std::string value, bool notify) {
    if (limit_ > 0) value.resize(prefixBytes(value, static_cast<std::size_t>(limit_)));
    const bool changed = value != text_;
    text_ = std::move(value);
    refresh();
    if (changed && notify) onValueChanged.raise(text_);
    return changed;
}

void InputField::setText(std::string value) {
    set(std::move(value), true);
}
void InputField::setTextWithoutNotify(std::string value) {
    set(std::move(value), false);
}

void InputField::setCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    set(text_, true);
}

void InputField::refresh() {
    // The caret is the renderer's: it blinks after the text while the field is focused.
    if (auto* t = textComponent.get()) t->setText(text_);
    if (auto* p = placeholder.get()) p->gameObject().setActive(text_.empty() && !focused_);
    if (auto* s = selection.get()) s->gameObject().setActive(focused_ && selected_);
}

void InputField::activate() {
    if (focused_ || !interactable || !isActiveAndEnabled()) return;
    focused_ = true;
    selected_ = !text_.empty();
    if (auto* ui = UiInput::find()) ui->setFocus(this);
    refresh();
}

void InputField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    selected_ = false;
    refresh();
    if (auto* ui = UiInput::find(); ui && ui->focusedField() == this) ui->setFocus(nullptr);
    onEndEdit.raise(text_);
}

void InputField::onPointerClick(const PointerEventData& /*e*/) {
    activate();
}

void InputField::update() {
    if (!focused_) return;
    const Input& input = Engine::current().input();
    std::string next = text_;
    bool typed = false;
    for (unsigned char c : input.typedText()) {
        if (c < 0x20 || c == 0x7f) continue;  // control characters are keys, not text
        typed = true;
        next += static_cast<char>(c);
    }
    if (selected_ && !typed && (input.keyDown(Key::Left) || input.keyDown(Key::Right))) {
        // An arrow lets go of the selection and leaves the caret after the text, to edit it.
        selected_ = false;
        refresh();
    }
    if (selected_ && (typed || input.keyDown(Key::Backspace))) {
        // What is typed over a selection replaces it; Backspace on a selection clears it.
        if (typed) next.erase(0, text_.size());
        if (!typed) next.clear();
        selected_ = false;
        set(std::move(next), true);
        refresh();
        if (input.keyDown(Key::Enter) || input.keyDown(Key::Escape)) deactivate();
        return;
    }
    // Typing past the limit is dropped; what fits is kept.
    if (limit_ > 0 && charCount(next) > static_cast<std::size_t>(limit_)) {
        next.resize(prefixBytes(next, static_cast<std::size_t>(limit_)));
    }
    if (input.keyDown(Key::Backspace)) popLastChar(next);
    set(std::move(next), true);
    if (input.keyDown(Key::Enter) || input.keyDown(Key::Escape)) deactivate();
}

void InputField::onDisable() {
    deactivate();
}

}  // namespace zb
