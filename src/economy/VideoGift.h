#pragma once
#include <string>
#include <vector>

#include "economy/Gift.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb

// The seven video gifts of the day: each is paid for a rewarded video watched to its end, in order.
// One video at a time: while it is on screen every gift's button waits, so a second press cannot
// ask for another video and the video pays only the gift it was asked for.
class VideoGift : public zb::Component {
public:
    std::vector<Gift> gifts;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    std::vector<zb::Ref<zb::Button>> buttons;
    std::vector<zb::Ref<zb::GameObject>> rewardedMarks;
    // Over each WATCH button: why it is greyed while an earlier gift is still unclaimed.
    std::vector<zb::Ref<zb::Text>> waitTexts;

    void onEnable() override;

    void setUI();
    // Gift id is open today and its definition can be paid.
    bool canClaim(int id) const;
    // Asks for the video of gift id.
    void reward(int id);
    // The ad service's answer about the video asked for.
    void CompleteMethod(bool completed, const std::string& advertiser);

    // The gift whose video is on screen, or -1.
    int pending() const { return pending_; }

private:
    void pay(int id);
    int pending_ = -1;
};
