#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
namespace Common {
class SlotItem;
}  // namespace Common

// One growth gift: the hero level that opens it, its reward and the claim button, enabled exactly
// while it can be claimed; a claimed one carries the `rewarded` mark.
class GiftGrown : public zb::Component {
public:
    int id = 0;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<Common::SlotItem> itemView;
    zb::Ref<zb::Button> claimBtn;
    zb::Ref<zb::GameObject> rewarded;

    void onEnable() override;
    void setUI();
    void onClick();
};
