/*
 * Draws one calendar day in two passes. init fills in the reward and hides the claimed mark, then
 * setUI applies the state's colours and marks; running init last would leave a claimed day without
 * its mark. Each view reference may be unset and is then skipped.
 */
#include "economy/DailyGiftSlotItem.h"

#include "data/CustomInt.h"
#include "economy/GiftClaims.h"
#include "items/Item.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
void shown(const zb::Ref<zb::GameObject>& o, bool on) {
    if (zb::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void DailyGiftSlotItem::init(const Common::Item* item) {
    if (zb::Image* i = icon.get()) {
        i->sprite = item ? GiftClaims::picture(*item) : "";
        i->gameObject().setActive(item != nullptr);
    }
    if (zb::Text* t = amountTxt.get()) t->setText(item ? "x" + CustomInt::toString(item->number) : "");
    shown(rewarded, false);
}

void DailyGiftSlotItem::setUI(int state, bool claimable) {
    const bool claimed = state == 1;
    const zb::Color faded = zb::Color::rgba(1.0f, 1.0f, 1.0f, claimed ? kClaimedAlpha : 1.0f);
    if (zb::Image* b = background.get()) {
        zb::Color c = claimable ? openColor : plainColor;
        // Only the alpha changes, so a claimed day keeps the background's own tint; an unclaimed
        // one keeps the alpha of the chosen colour.
        if (claimed) c.a = kClaimedAlpha;
        b->color = c;
    }
    if (zb::Text* t = dayTxt.get()) t->color = faded;
    if (zb::Image* i = icon.get()) i->color = faded;
    shown(rewarded, claimed);
    shown(glow, claimable);
}

void DailyGiftSlotItem::setSelected(bool selected) {
    shown(selectedMark, selected);
}
