/*
 * Turns a log-in request into an event and a backup code into the stored identifier, and stops the
 * game clock while the window is hidden. login only raises onLoginRequested; the answer comes back
 * later through completeLogin.
 */
#include "services/YFB.h"

#include "data/BackupCode.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/SingleInstance.h"

void YFB::awake() { claimSingleInstance(*this, ins); }

void YFB::login() {
    permissions = {"public_profile", "email", "user_friends"};
    onLoginRequested.raise();
}

bool YFB::completeLogin(const std::string& code) {
    if (!BackupCode::isWellFormed(code)) {
        zb::Log::error("login refused: not a well-formed backup code");
        return false;
    }
    BackupCode::store(code);
    zb::Log::info("logged in with a backup code");
    onLoggedIn.raise();
    // Taken first: what it continues may start another login.
    auto callback = std::move(loginCallBack);
    loginCallBack = nullptr;
    if (callback) callback();
    return true;
}

void YFB::onHideUnity(bool isGameShown) {
    if (!isGameShown) {
        // Only the first of repeated hides saves the speed, as a second would save the 0 set
        // below: at 0.5, hide, hide, show gives 0.5 back.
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
    onLoginRequested.clear();
    onLoggedIn.clear();
}
