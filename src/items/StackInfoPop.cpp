/*
 * Runs the quantity choice of a stack pop-up and leads from it to a sale. Opening stores the key
 * and starts at 1; later steps fetch the stack again through findStack and keep the quantity
 * between 1 and its size. Slider moves come in through setQuantity, and values are written back
 * without notifying, so the two do not call each other in a loop.
 */
#include "items/StackInfoPop.h"

#include <algorithm>
#include <cstdint>

#include "items/NItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

void StackInfoPop::awake() {
    if (auto* s = quantitySlider.get()) {
        s->wholeNumbers = true;
        s->onValueChanged.subscribe([this](float v) {
            if (!drawing_) setQuantity(static_cast<int>(v));
        });
    }
}

void StackInfoPop::open(const std::string& key) {
    key_ = key;
    quantity_ = 1;
    redraw();
}

void StackInfoPop::redraw() {
    Stack stack;
    // The size test also protects the clamp below, whose upper bound must not be less than 1.
    if (!findStack(key_, stack) || stack.number < 1) {
        if (gameObject().activeSelf()) close();
        return;
    }
    showItem(*stack.define);
    // A stack that shrank since the choice keeps the choice inside it.
    quantity_ = std::clamp(quantity_, 1, stack.number);
    if (auto* s = quantitySlider.get()) {
        // The range moves the handle of the previous stack; that is not the player's choice.
        drawing_ = true;
        s->setRange(1.0f, static_cast<float>(stack.number));
        drawing_ = false;
        s->setValueWithoutNotify(static_cast<float>(quantity_));
        s->interactable = stack.number > 1;
    }
    drawQuantity(stack.number, stack.define->getSell());
}

void StackInfoPop::setQuantity(int quantity) {
    Stack stack;
    if (!findStack(key_, stack) || stack.number < 1) return;
    // With 5 in the stack, 8 becomes 5 and -2 becomes 1, so addQuantity may overshoot either end.
    const int q = std::clamp(quantity, 1, stack.number);
    if (q == quantity_) return;
    quantity_ = q;
    if (auto* s = quantitySlider.get()) s->setValueWithoutNotify(static_cast<float>(q));
    drawQuantity(stack.number, stack.define->getSell());
}

void StackInfoPop::drawQuantity(int number, int sellValue) {
    if (auto* t = quantityTxt.get()) t->setText(std::to_string(quantity_) + "/" + std::to_string(number));
    // Widened before multiplying, so a large stack at a high value does not overflow an int.
    const std::int64_t price = static_cast<std::int64_t>(quantity_) * sellValue;
    if (auto* t = priceTxt.get()) t->setText("Sell for :" + std::to_string(price));
}

void StackInfoPop::sellOnclick() {
    Stack stack;
    if (!findStack(key_, stack) || stack.number < 1) return;
    // Key and quantity are taken before closing, so the request does not depend on the pop-up's
    // state afterwards.
    const std::string key = key_;
    const int q = std::clamp(quantity_, 1, stack.number);
    SoundManager::play("ButtonClick");
    close();
    askToSell(key, stack.code, q);
}
