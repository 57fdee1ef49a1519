/*
 * Draws the looks of an inventory cell. showEmpty, showLocked and showItem each run setState
 * first, which resets the shared widgets, and then add their own colours and content. Since
 * setState hides the number, a stack must call showItem before showNumber.
 */
#include "items/InventorySlot.h"

#include <string>

#include "items/ItemInfoPop.h"
#include "items/ItemRarity.h"
#include "items/NItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void setShown(zb::Component* c, bool shown) {
    if (c) c->gameObject().setActive(shown);
}
}  // namespace

void InventorySlot::setState(State s) {
    state_ = s;
    setShown(icon.get(), s == State::Filled);
    setShown(rarityTxt.get(), s == State::Filled);
    setShown(numberTxt.get(), false);
    if (auto* lock = lockMark.get()) lock->setActive(s == State::Locked);
    // Only items open a pop-up; empty and locked cells take no press.
    if (auto* b = button.get()) b->interactable = s == State::Filled;
    // Runs on every change of state, so marks left by the previous item do not stay on a reused
    // cell. A derived slot must set its marks after this.
    clearExtras();
}

void InventorySlot::showEmpty() {
    setState(State::Empty);
    if (auto* b = background.get()) b->color = kEmptyColor;
}

void InventorySlot::showLocked() {
    setState(State::Locked);
    if (auto* b = background.get()) b->color = kLockedColor;
}

void InventorySlot::showItem(const NItem& define) {
    setState(State::Filled);
    const zb::Color rarity = ItemInfoPop::rarityColor(define.color);
    // The background gets the rarity colour at 0.45 alpha; the label below uses it unchanged.
    if (auto* b = background.get()) b->color = rarity.withAlpha(0.45f);
    if (auto* i = icon.get()) i->sprite = define.icon;
    if (auto* t = rarityTxt.get()) {
        t->setText(ItemRarity::label(define.color));
        t->color = rarity;
    }
}

void InventorySlot::showNumber(int number) {
    if (auto* t = numberTxt.get()) {
        t->gameObject().setActive(true);
        t->setText(std::to_string(number));
    }
}
