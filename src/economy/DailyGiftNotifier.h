#pragma once
#include "economy/GiftNotifier.h"

// The daily tab's mark: a calendar day can be claimed.
class DailyGiftNotifier : public GiftNotifier {
protected:
    int count() const override;
};
