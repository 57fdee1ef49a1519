#pragma once
#include <string>

#include "items/ItemInfoPop.h"

namespace zb {
class Slider;
}
class NItem;

// The pop-up of a stack (a material or a consumable): its definition, a quantity from 1 to the
// stack's size, and the price of that quantity. Selling hands a sale of that quantity to the
// confirmation. The stack is kept by key, so the pop-up follows it when it changes.
class StackInfoPop : public ItemInfoPop {
public:
    zb::Ref<zb::Slider> quantitySlider;
    zb::Ref<zb::Text> quantityTxt;
    zb::Ref<zb::Text> priceTxt;

    const std::string& stackKey() const { return key_; }
    int quantity() const { return quantity_; }
    // The selector's own change, and the buttons beside it.
    void setQuantity(int quantity);
    void addQuantity(int delta) { setQuantity(quantity_ + delta); }

    // Closes and asks to confirm the sale of the chosen quantity.
    void sellOnclick();

    void awake() override;

protected:
    // Starts on a stack: quantity 1, the texts "1/" + size.
    void open(const std::string& key);
    void redraw() override;

    // The stack under the key and its definition, or false when either is gone.
    struct Stack {
        std::string code;
        int number = 0;
        const NItem* define = nullptr;
    };
    virtual bool findStack(const std::string& key, Stack& out) const = 0;
    virtual void askToSell(const std::string& key, const std::string& code, int quantity) = 0;

private:
    void drawQuantity(int number, int sellValue);
    std::string key_;
    int quantity_ = 1;
    bool drawing_ = false;
};
