#pragma once
#include <string>
#include <vector>

#include "items/Inventory.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace zb {
class Button;
class Text;
}  // namespace zb

// The slot purchase panel of the inventory: more open slots in one grid for ruby. The numbers on
// offer are authored (content "Defs/ExtendSlots"); the price is fixed by the number, 300 ruby for 50
// slots and 80 for any other. A grid never opens past its authored size, so an offer that would not
// fit whole is not sold: its button stays off, and buying it directly is refused without charge.
class Extend : public zb::Component {
public:
    static constexpr int kBigOffer = 50;
    static constexpr int kBigOfferPrice = 300;
    static constexpr int kOfferPrice = 80;
    static constexpr const char* kOffersResource = "Defs/ExtendSlots";

    struct Offer {
        int number = 0;
        zb::Ref<zb::Button> button;
    };

    TypeExtend type = TypeExtend::MAIN;
    std::vector<Offer> offers;
    // The accessories screen's message when the wallet is short.
    zb::Ref<zb::GameObject> notEnoughRuby;
    zb::Ref<zb::Text> titleTxt;
    // How many slots of the grid are open and how many more could open.
    zb::Ref<zb::Text> roomTxt;
    zb::Ref<zb::Text> rubyTxt;

    static int priceOf(int number) { return number == kBigOffer ? kBigOfferPrice : kOfferPrice; }
    // The tab's name of a section, for the panel's title.
    static const char* sectionName(TypeExtend type);
    // The authored numbers in their order; positive whole numbers only (anything else is logged and
    // left out). A missing or unreadable file offers 10 and 50.
    static std::vector<int> offeredNumbers();
    static std::vector<int> offeredNumbersFrom(const std::string& jsonText);

    static int openSlots(const Inventory& inv, TypeExtend type);
    // Locked slots left in the section's grid.
    static int roomLeft(const Inventory& inv, TypeExtend type);

    void onEnable() override;

    // Chooses the section and redraws the panel for it.
    void init(TypeExtend section);
    // Pays the number's price, opens that many slots, redraws the inventory and hides the panel. Short
    // of ruby, the not-enough-ruby message shows and nothing changes.
    void buySlot(int number);
    void setUI();
};
