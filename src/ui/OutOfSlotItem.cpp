/*
 * Fills and shows the full-inventory panel, keeping at most one caller's callback subscribed to
 * the OK button.
 */
#include "ui/OutOfSlotItem.h"

const std::string& OutOfSlotItem::textOf(TypeOut type) {
    const auto index = static_cast<std::size_t>(type);
    // A value outside the table falls back to entry 0, so 9 gives the SHOP text.
    return contentTemplate.at(index < contentTemplate.size() ? index : 0);
}

void OutOfSlotItem::dropCallback() {
    if (auto* b = callbackButton_.get()) b->onClick.unsubscribe(callbackId_);
    callbackButton_.reset();
    callbackId_ = 0;
}

void OutOfSlotItem::init(TypeOut type, std::function<void()> okCallback) {
    typeOut = type;
    if (auto* c = content.get()) c->setText(textOf(type));
    if (auto* h = holder.get()) h->setActive(true);
    dropCallback();
    auto* ok = okBtn.get();
    if (!okCallback || !ok) return;
    // Remembers the button subscribed to, because okBtn is public and may point elsewhere by the
    // time dropCallback runs.
    callbackButton_ = okBtn;
    callbackId_ = ok->onClick.subscribe(std::move(okCallback));
}

void OutOfSlotItem::onDestroy() { dropCallback(); }
