#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/NetworkAble.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
class PlayerData;

// The cloud backup panel: saves both heroes' profiles to the web service under the player's backup
// code and restores them from it. With no code it shows the sign-in prompt and waits for the login
// to continue; while a request is out it re-issues itself every ten seconds.
class BackupData : public NetworkAble {
public:
    static constexpr const char* gameID = "zorvik-brawl2";
    static constexpr const char* kSavePath = "/zorvik-brawl2/saveData.php";
    static constexpr const char* kLoadPath = "/zorvik-brawl2/getData.php";
    static constexpr const char* kProgressing = "Progressing ...";
    static constexpr const char* kSaveSuccess = "Save to cloud success !";
    static constexpr const char* kLoadSuccess = "Load from cloud success !";
    static constexpr const char* kFailed = "Failed, do you want to try again ?";

    zb::Ref<zb::GameObject> loginFBHolder;
    zb::Ref<zb::Text> status;
    zb::Ref<zb::Button> okBtn;
    zb::Ref<zb::Button> tryAgain;
    zb::Ref<zb::Button> cancel;
    zb::Ref<zb::GameObject> statusHolder;
    // The player's code, grouped, shown while one is stored (empty otherwise).
    zb::Ref<zb::Text> codeTxt;
    // Loads a scene afresh; a restore reloads "MainMenu" so every view rereads the profiles.
    std::function<void(const std::string& sceneName)> reLoadScene;
    // Hero 0's and hero 1's profiles, handed in by whoever builds the panel.
    std::shared_ptr<PlayerData> firstHero;
    std::shared_ptr<PlayerData> secondHero;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void save();
    void load();
    void onSaveSuccess(const std::string& result);
    void onSaveFail(const std::string& result);
    void onLoadSuccess(const std::string& result);
    void onLoadFail(const std::string& result);

    // Shows the stored code (or none) on the panel.
    void refreshCode();

private:
    // "" after showing the sign-in prompt and leaving `retry` to the login.
    std::string codeOrSignIn(void (BackupData::*retry)());
    void showProgress();
    void showSuccess(const char* text);
    void showFailure(void (BackupData::*retry)());
    void rearmTimeOut(void (BackupData::*reissue)());

    zb::RoutineHandle timeOut_{};
    std::uint64_t loggedInListener_ = 0;
};
