/*
 * Sets a buy button's state and label together, and asks the purchase coordinator whether a price
 * can be sold.
 */
#include "economy/ShopBuyButton.h"

#include "economy/IAPBuy.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ShopBuyButton {

void show(const zb::Ref<zb::Button>& button, bool available, const std::string& label) {
    zb::Button* b = button.get();
    if (!b) return;
    b->interactable = available;
    if (zb::GameObject* t = b->gameObject().findChild("Text")) {
        if (auto* text = t->getComponent<zb::Text>()) text->setText(available ? label : kUnavailable);
    }
}

bool sold(int realPrice) {
    IAPBuy* buy = IAPBuy::Instance.get();
    // Without a coordinator nothing counts as sold, so the entry shows as unavailable.
    return buy && buy->canBuy(realPrice);
}

}  // namespace ShopBuyButton
