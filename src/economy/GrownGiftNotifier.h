#pragma once
#include "economy/GiftNotifier.h"

// The growth tab's mark: a growth gift can be claimed.
class GrownGiftNotifier : public GiftNotifier {
protected:
    int count() const override;
};
