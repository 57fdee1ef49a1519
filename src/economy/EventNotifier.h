#pragma once
#include "economy/GiftNotifier.h"

// The home screen's gifts button: a growth, VIP or calendar gift waits (video gifts wait every day, so they
// show on their own tab only).
class EventNotifier : public GiftNotifier {
protected:
    int count() const override;
};
