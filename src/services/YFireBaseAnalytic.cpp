/*
 * Claims the single analytics slot, notes the device id and writes login and level events to the
 * log. The login event needs no caller: start runs InitializeFirebase, which ends in
 * AnalyticLogin.
 */
#include "services/YFireBaseAnalytic.h"

#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "services/SingleInstance.h"

void YFireBaseAnalytic::awake() {
    // A copy that lost the slot is being destroyed, so it skips the device id.
    if (!claimSingleInstance(*this, THIS)) return;
    deviceID = zb::DeviceClock::get().deviceId;
}

void YFireBaseAnalytic::start() {
    zb::Log::info("======================= init firebase");
    InitializeFirebase();
}

void YFireBaseAnalytic::InitializeFirebase() {
    zb::Log::info("Enable data collection");
    zb::Log::info("Set user property");
    AnalyticLogin();
}

void YFireBaseAnalytic::AnalyticLogin() { zb::Log::info("Logging a login event"); }

void YFireBaseAnalytic::AnalyticLevelup(int level) { zb::Log::info(std::to_string(level)); }

void YFireBaseAnalytic::AnalyticLevelPassed(int level) { zb::Log::info(std::to_string(level)); }
