#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
namespace Common {
class SlotItem;
}  // namespace Common

// The gift of one VIP level: its name, one item view per item of the bundle (the views it does not
// need hidden), where the level stands and the claim button.
class VipGiftSlot : public zb::Component {
public:
    int id = 0;
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> statusTxt;
    std::vector<zb::Ref<Common::SlotItem>> itemViews;
    zb::Ref<zb::Button> rewardBtn;

    void onEnable() override;

    void init();
    void setUI();
    // Pays every sound item of the bundle and marks the level claimed until the next day.
    void reward();
    void setRewardBtn(bool enabled);
};
