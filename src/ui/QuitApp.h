#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class LoadingHelper;

// The quit prompt: asks for a rating first when the player has not rated, then leaves for the hero
// selection through the loading screen.
class QuitApp : public zb::Component {
public:
    static inline const std::string kAskRate = "Have fun?If you like our game, please rate us";
    static inline const std::string kGoodbye = "See you again !";
    static inline const std::string kTargetScene = "SelectCharacter";

    std::vector<zb::Ref<zb::GameObject>> rateObjects;
    std::vector<zb::Ref<zb::GameObject>> quitObjects;
    zb::Ref<zb::Text> txtContent;
    // The loading screen; the one of the loaded scenes when unset.
    zb::Ref<LoadingHelper> loading;

    void onEnable() override;
    void quitApp();
};
