#pragma once
#include <array>
#include <string>

#include "level/PlayPrice.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Canvas;
class Text;
}  // namespace zb

// The main menu's way into survival: four power-ups bought with rubies, each good for every survival
// run until the app closes, and the run itself paid with energy.
class SurvivalPopup : public zb::Component {
public:
    static constexpr int kPowerUpPrice = 60;
    static constexpr int kRunPrice = PlayPrice::kSurvival;
    static constexpr int kPowerUps = 4;
    // What each power-up does, by button: attack, defence, health, experience.
    static constexpr std::array<const char*, kPowerUps> kDescriptions{
        "+10% Attack Damage", "+10% Defense Damage", "+10% Health points", "+10% EXP points"};

    zb::Ref<zb::Text> txtDescription;
    std::array<zb::Ref<zb::Button>, kPowerUps> btnBuys;
    // Loads "GamePlay" when shown.
    zb::Ref<zb::GameObject> canvasLoading;

    void powerUpClick(int index);
    void buyPowerUpClick(int index);
    void play();

    // A power-up bought earlier in this app run is not sold twice: its button shows it taken.
    void onEnable() override;

    // Whether the power-up of that button is in force.
    static bool bought(int index);


private:
    static bool& flag(int index);
    void showBought(int index);
};
