/*
 * Creates the run-long objects, each group behind a check of one static instance pointer, so a
 * call adds what is missing and skips what is there. That one component stands for its whole
 * object: when AdsController::Instance is set, init and FANController are not added either. On the
 * DataHolder, AdsController and IAPBuy objects the checked component goes on last, so its helpers
 * are already attached when it is added.
 */
#include "scenes/ProcessObjects.h"

#include "data/DataHolder.h"
#include "data/FirebaseDB.h"
#include "economy/IAPBuy.h"
#include "economy/Purchaser.h"
#include "platform/core/GameObject.h"
#include "services/AdsController.h"
#include "services/FANController.h"
#include "services/YFB.h"
#include "services/init.h"
#include "services/YFireBaseAnalytic.h"
#include "services/YFirebaseCM.h"

void ensureProcessObjects() {
    if (!DataHolder::Instance()) {
        auto hub = zb::GameObject::create("DataHolder");
        hub->addComponent<FirebaseDB>();
        hub->addComponent<DataHolder>();
    }
    if (!YFireBaseAnalytic::THIS) {
        auto services = zb::GameObject::create("Firebase");
        services->addComponent<YFireBaseAnalytic>();
        services->addComponent<YFirebaseCM>();
    }
    if (!YFB::ins) zb::GameObject::create("FB")->addComponent<YFB>();
    if (!AdsController::Instance) {
        auto ads = zb::GameObject::create("AdsController");
        ads->addComponent<init>();
        ads->addComponent<FANController>();
        ads->addComponent<AdsController>();
    }
    if (!IAPBuy::Instance) {
        // Started with the first scene, so purchases the store delivers again at start-up are granted.
        auto shop = zb::GameObject::create("IAPBuy");
        shop->addComponent<Purchaser>();
        shop->addComponent<IAPBuy>();
    }
}
