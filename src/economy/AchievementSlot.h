#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
class AchievementWrapper;

// One row of the achievements list: the current step's goal, the lifelong progress toward it, the
// step's gift and the claim button, bound to one achievement by its code.
class AchievementSlot : public zb::Component {
public:
    static constexpr const char* kClaimButtonPrefix = "BtnClaimAchievement_";

    std::string code;
    zb::Ref<AchievementWrapper> wrapper;

    zb::Ref<zb::Text> descriptionTxt;
    zb::Ref<zb::Text> progressTxt;
    zb::Ref<zb::Image> progressFill;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Image> giftIcon;
    zb::Ref<zb::Text> giftAmountTxt;
    zb::Ref<zb::Button> claimBtn;

    // Binds the row to an achievement and draws it; row and button take the code into their names.
    void init(const std::string& achievementCode, zb::Ref<AchievementWrapper> owner);
    // Redraws from the record; a claimable row moves to the top of the list when setSibling is set.
    void setUI(bool setSibling = true);
    // The claim button: the message names the gift of the step just claimed.
    void reward();
};
