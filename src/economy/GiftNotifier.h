#pragma once
#include "platform/core/Event.h"
#include "ui/Notifier.h"

// A gift badge: recounts whenever the gift progress changes, wherever that happens (a claim on a
// screen, a purchase, a level gained in a fight), and shows its mark when its gift waits.
class GiftNotifier : public Notifier {
public:
    void awake() override;
    void onDestroy() override;
    void setUI() override;

protected:
    // 1 when the badge's gift waits, else 0.
    virtual int count() const = 0;

private:
    zb::Event<>::Id giftSub_ = 0;
};
