#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class IAPStackGift;
class VipGiftSlot;

// The VIP gifts: one slot per VIP level, the current level's shown when the screen opens; next and
// prev step through the levels and wrap around at both ends.
class VipGiftManager : public zb::Component {
public:
    std::vector<zb::Ref<VipGiftSlot>> slots;
    zb::Ref<IAPStackGift> progress;
    int curVip = -1;

    void onEnable() override;

    void setActiveGift(int id);
    void next();
    void prev();
    // The key's claim: the shown level, else the first level that can be claimed.
    void claimShownOrFirst();

    int active() const { return active_; }

private:
    int active_ = 0;
};
