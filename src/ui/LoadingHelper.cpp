#include "ui/LoadingHelper.h"

#include "data/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void LoadingHelper::start() {
    sceneAO = zb::Engine::current().scenes().loadSceneAsync(sceneName);
    sceneAO->allowSceneActivation = false;
}

void LoadingHelper::showProgress(float fill) {
    if (auto* bar = loadingBar.get()) bar->setFillAmount(fill);
    if (auto* status = loadingStatus.get()) {
        status->setText("Loading " + std::to_string(static_cast<int>(fill * 100.0f)) + "%");
    }
}

void LoadingHelper::update() {
    if (!sceneAO) return;
    showProgress(sceneAO->progress);
    // At 0.9 the scene is ready: the bar shows full and the scene may come in.
    if (sceneAO->progress >= 0.9f) {
        showProgress(1.0f);
        sceneAO->allowSceneActivation = true;
    }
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
    // A load under way comes in by itself; one that never started, or failed, is made at once.
    if (!sceneAO || (sceneAO->isDone && zb::Engine::current().scenes().activeScene().name() != sceneName)) {
        zb::Engine::current().scenes().loadScene(sceneName);
    }
    stopAllRoutines();
}
