#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DataHolder;

// A loading screen: loads sceneName in the background and shows its progress on a bar and a text.
class LoadingHelper : public zb::Component {
public:
    zb::Ref<zb::Image> loadingBar;
    zb::Ref<zb::Text> loadingStatus;
    zb::Ref<DataHolder> dataHolder;
    std::string sceneName;
    std::shared_ptr<zb::SceneLoad> sceneAO;

    void start() override;
    void update() override;

    // "----" followed by the text.
    void updateLoadingStatus(const std::string& text);

    // The fallback for remote definitions that never arrive: after 15 s it reloads the stored ones and
    // lets the scene come. Kept for when remote definitions are fetched; nothing starts it today.
    zb::Routine timeOutCor();

    // One frame of a held-back load on a bar and a status text: "Loading N%", full at 0.9, when the
    // scene is let in. Every progress screen shows its load this way.
    static void showLoad(zb::SceneLoad& load, zb::Image* bar, zb::Text* status);
};
