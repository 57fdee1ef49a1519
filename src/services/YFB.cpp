#include "services/YFB.h"

#include "platform/core/Time.h"
#include "services/SingleInstance.h"

void YFB::awake() { claimSingleInstance(*this, ins); }

void YFB::login() { permissions = {"public_profile", "email", "user_friends"}; }

void YFB::onHideUnity(bool isGameShown) {
    if (!isGameShown) {
        if (!hidden_) scaleWhenHidden_ = zb::Time::timeScale();
        hidden_ = true;
        zb::Time::setTimeScale(0.0f);
        return;
    }
    if (!hidden_) return;
    hidden_ = false;
    zb::Time::setTimeScale(scaleWhenHidden_);
}

void YFB::restoreInitialValues() {
    accessToken.clear();
    ins.reset();
}
