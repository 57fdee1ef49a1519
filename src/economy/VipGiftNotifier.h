#pragma once
#include "economy/GiftNotifier.h"

// The VIP tab's mark: the current VIP level's gift waits.
class VipGiftNotifier : public GiftNotifier {
protected:
    int count() const override;
};
