/*
 * Chooses what the quit prompt shows each time it is enabled, and leaves by activating a loading
 * screen.
 */
#include "ui/QuitApp.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Log.h"
#include "ui/LoadingHelper.h"

namespace {

void showAll(const std::vector<zb::Ref<zb::GameObject>>& objects, bool shown) {
    for (const auto& o : objects) {
        if (auto* obj = o.get()) obj->setActive(shown);
    }
}

}  // namespace

void QuitApp::onEnable() {
    DataHolder* hub = DataHolder::Instance();
    // Without a hub or a profile this is false, so the rating request is shown.
    const bool rated = hub && hub->playerData && hub->playerData->clickedRate;
    showAll(rateObjects, !rated);
    showAll(quitObjects, rated);
    if (auto* t = txtContent.get()) t->setText(rated ? kGoodbye : kAskRate);
}

void QuitApp::quitApp() {
    LoadingHelper* screen = zb::findInstance(loading);
    if (!screen) {
        zb::Log::error("quit: no loading screen in the scene");
        return;
    }
    // Set before activation, so the name is already in place for anything the screen does on being
    // enabled.
    screen->sceneName = kTargetScene;
    screen->gameObject().setActive(true);
}
