#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The panel before a story or boss-battle level: it checks the material bag, pays the energy, counts
// the play and opens the level.
class PrePlay : public zb::Component {
public:
    static constexpr int kEnergyCost = 10;
    static constexpr int kFreeSlotsNeeded = 3;

    zb::Ref<zb::GameObject> outSlotItems;
    zb::Ref<zb::GameObject> notEnoughtStamina;
    // Loads "GamePlay" when shown.
    zb::Ref<zb::GameObject> canvasLoading;
    std::string checkSlotFrom;

    // The outcome of the last press, for the screens and the auto player: "" when the level is
    // loading, else the refusal ("BAG_FULL", "NOT_ENOUGHT_ENERGY").
    std::string lastRefusal;

    void play();
    // The bag warning was accepted.
    void onIgnore();

private:
    bool payAndLoad();
};
