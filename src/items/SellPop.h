#pragma once
#include <string>
#include <variant>

#include "items/AttritionItemInven.h"
#include "items/MainItemInven.h"
#include "items/ResourceItemInven.h"
#include "items/ScrollItemInven.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace zb {
class Text;
}

// The sale confirmation: what is about to be sold and for how much, and the sale itself.
class SellPop : public zb::Component {
public:
    // A whole item, or part of a stack named by its key (ItemFactory::makeASellRes / makeASellAtt).
    using Entry = std::variant<std::monostate, MainItemInven, ScrollItemInven, ResourceItemInven, AttritionItemInven>;

    zb::Ref<zb::Text> contentTxt;

    void init(const Entry& item);
    const Entry& item() const { return item_; }

    void show();
    void close();
    // Sells the entry, redraws every inventory view and closes. A refusal sells and pays nothing.
    void sell();

    // "Worn Breastplate for 50 gold", "7 Rough Cloth for 14 gold".
    static std::string describe(const Entry& item);

private:
    Entry item_;
};
