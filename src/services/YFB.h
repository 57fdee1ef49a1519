#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Social-login facade. There is no social network on the desktop: the log-in is the backup code
// panel, which login() asks for through onLoginRequested; the panel hands the code it made or was
// given to completeLogin, which stores it under "USERFBID" and runs loginCallBack (the cloud backup
// waits there).
class YFB : public zb::Component {
public:
    static inline std::string accessToken;
    static inline zb::Ref<YFB> ins;

    // Raised by login(): the sign-in panel of the loaded menu shows itself.
    static inline zb::Event<> onLoginRequested;
    // Raised once a code was stored by completeLogin, before the waiting backup runs.
    static inline zb::Event<> onLoggedIn;

    std::function<void()> loginCallBack;
    std::vector<std::string> permissions;  // what the last login asked for

    void awake() override;

    void FBInit() {}
    void InitCallback() {}
    void getMe() {}
    void login();
    // A well-formed backup code (canonical form) becomes the player's identifier; the waiting backup
    // runs once. False, with nothing stored or run, for a code that is not well formed.
    bool completeLogin(const std::string& code);

    // The window was hidden or shown again. Hiding stops the game clock; showing brings back the
    // speed that was in force when it was hidden, so an open pause or a slow-motion ending stays.
    void onHideUnity(bool isGameShown);

    static void restoreInitialValues();

private:
    bool hidden_ = false;
    float scaleWhenHidden_ = 1.0f;
};
