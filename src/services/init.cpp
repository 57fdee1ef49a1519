/*
 * Starts the ad service on awake unless it is already initialized.
 */
#include "services/init.h"

#include "platform/services/AdService.h"

void init::awake() {
    zb::AdService& ads = zb::AdService::current();
    if (!ads.isInitialized()) ads.initialize();
}
