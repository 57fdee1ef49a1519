#include "ui/LoadingHelper.h"

#include "data/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LoadingHelper::start() {
    sceneAO = zb::Engine::current().scenes().loadSceneAsync(sceneName);
    sceneAO->allowSceneActivation = false;
}

void LoadingHelper::showLoad(zb::SceneLoad& load, zb::Image* bar, zb::Text* status) {
    // At 0.9 the scene is ready: the bar shows full and the scene may come in.
    const bool ready = load.progress >= 0.9f;
    const float fill = ready ? 1.0f : load.progress;
    if (bar) bar->setFillAmount(fill);
    if (status) status->setText("Loading " + std::to_string(static_cast<int>(fill * 100.0f)) + "%");
    if (ready) load.allowSceneActivation = true;
}

void LoadingHelper::update() {
    if (sceneAO) showLoad(*sceneAO, loadingBar.get(), loadingStatus.get());
}

void LoadingHelper::updateLoadingStatus(const std::string& text) {
    if (auto* status = loadingStatus.get()) status->setText("----" + text);
}

zb::Routine LoadingHelper::timeOutCor() {
    co_await zb::Wait(15.0f);
    DataHolder* holder = dataHolder.get();
    if (holder && holder->initedFireBase) co_return;
    zb::Log::info("timeOutCor");
    if (holder) holder->timeOutFireBase();
    // A load under way is let in; one that never started, or failed, is made at once.
    if (sceneAO) sceneAO->allowSceneActivation = true;
    if (!sceneAO || (sceneAO->isDone && zb::Engine::current().scenes().activeScene().name() != sceneName)) {
        zb::Engine::current().scenes().loadScene(sceneName);
    }
    stopAllRoutines();
}
