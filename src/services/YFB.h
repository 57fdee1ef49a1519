#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

// Social-login facade. No login service is connected; a real one would store the player's id under
// "USERFBID" and then run loginCallBack (the cloud backup waits there).
class YFB : public zb::Component {
public:
    static inline std::string accessToken;
    static inline zb::Ref<YFB> ins;

    std::function<void()> loginCallBack;
    std::vector<std::string> permissions;  // what the last login asked for

    void awake() override;

    void FBInit() {}
    void InitCallback() {}
    void getMe() {}
    void login();

    // The window was hidden or shown again. Hiding stops the game clock; showing brings back the
    // speed that was in force when it was hidden, so an open pause or a slow-motion ending stays.
    void onHideUnity(bool isGameShown);

    static void restoreInitialValues();

private:
    bool hidden_ = false;
    float scaleWhenHidden_ = 1.0f;
};
