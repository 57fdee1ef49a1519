#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
class MissionWrapper;

// One row of the daily missions list: what to do, how far along today, what it pays and the claim
// button, bound to one entry of the mission record by its code.
class MissionSlot : public zb::Component {
public:
    static constexpr const char* kClaimButtonPrefix = "BtnClaimMission_";

    std::string code;
    zb::Ref<MissionWrapper> wrapper;

    zb::Ref<zb::Text> descriptionTxt;
    zb::Ref<zb::Text> progressTxt;
    zb::Ref<zb::Image> progressFill;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Image> giftIcon;
    zb::Ref<zb::Text> giftAmountTxt;
    zb::Ref<zb::Button> claimBtn;
    zb::Ref<zb::GameObject> claimedMark;

    // Binds the row to a mission and draws it, moving it to the top when it can be claimed. The row
    // and its button take the code into their names, so each can be found on its own.
    void init(const std::string& missionCode, zb::Ref<MissionWrapper> owner);
    // Redraws from the record; a claimable row moves to the top of the list when setSibling is set.
    void setUI(bool setSibling);
    // The claim button: pays the gift only when the record took the claim.
    void reward();
};
