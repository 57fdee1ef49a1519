#include "data/BackupData.h"

#include "data/BackupCode.h"
#include "data/BackupText.h"
#include "data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/YFB.h"

namespace {

void setShown(zb::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}

void setShown(zb::Button* b, bool shown) {
    if (b) b->gameObject().setActive(shown);
}

}  // namespace

void BackupData::awake() {
    const auto self = ref<BackupData>();
    loggedInListener_ = YFB::onLoggedIn.subscribe([self] {
        if (BackupData* b = self.get()) b->refreshCode();
    });
}

void BackupData::onDestroy() { YFB::onLoggedIn.unsubscribe(loggedInListener_); }

void BackupData::onEnable() { refreshCode(); }

void BackupData::onDisable() {
    // Closing the panel drops its requests and timer with its routines; reopened, it must not show a
    // "Progressing ..." that nothing will ever end.
    if (isRequestDone) return;
    isRequestDone = true;
    setShown(statusHolder.get(), false);
}

void BackupData::refreshCode() {
    if (auto* t = codeTxt.get()) {
        const std::string code = BackupCode::stored();
        t->setText(code.empty() ? "" : "Your backup code: " + BackupCode::grouped(code));
    }
}

std::string BackupData::codeOrSignIn(void (BackupData::*retry)()) {
    std::string code = BackupCode::stored();
    if (!code.empty()) return code;
    setShown(statusHolder.get(), false);
    setShown(loginFBHolder.get(), true);
    if (YFB* fb = YFB::ins.get()) {
        const auto self = ref<BackupData>();
        fb->loginCallBack = [self, retry] {
            if (BackupData* b = self.get()) (b->*retry)();
        };
    }
    return {};
}

void BackupData::showProgress() {
    if (auto* t = status.get()) t->setText(kProgressing);
    setShown(okBtn.get(), false);
    setShown(tryAgain.get(), false);
    setShown(cancel.get(), false);
    setShown(statusHolder.get(), true);
}

void BackupData::showSuccess(const char* text) {
    if (auto* t = status.get()) t->setText(text);
    setShown(okBtn.get(), true);
    setShown(tryAgain.get(), false);
    setShown(cancel.get(), false);
    refreshCode();
}

void BackupData::showFailure(void (BackupData::*retry)()) {
    if (auto* t = status.get()) t->setText(kFailed);
    setShown(okBtn.get(), false);
    setShown(tryAgain.get(), true);
    setShown(cancel.get(), true);
    if (zb::Button* b = tryAgain.get()) {
        b->onClick.clear();
        const auto self = ref<BackupData>();
        b->onClick.subscribe([self, retry] {
            if (BackupData* d = self.get()) (d->*retry)();
        });
    }
}

void BackupData::rearmTimeOut(void (BackupData::*reissue)()) {
    // One request flag serves every request, so a timer left from an earlier, answered request would
    // see this one outstanding and re-issue it early: only the newest request's timer runs.
    if (isRoutineRunning(timeOut_)) stopRoutine(timeOut_);
    const auto self = ref<BackupData>();
    timeOut_ = startRoutine(timeOut([self, reissue] {
        BackupData* b = self.get();
        if (!b) return;
        b->timeOut_ = {};  // this timer is done: the re-issue must not stop it from inside
        (b->*reissue)();
    }));
}

void BackupData::save() {
    const std::string code = codeOrSignIn(&BackupData::save);
    if (code.empty()) return;
    if (!firstHero || !secondHero) {
        zb::Log::error("backup: the panel was given no hero profiles");
        showFailure(&BackupData::save);
        return;
    }
    setShown(loginFBHolder.get(), false);
    std::string text = BackupText::build(*firstHero, *secondHero);
    // The service keeps no more than a restore would accept; a bigger text would be refused there
    // and never come back, so it is not sent.
    if (text.size() > BackupText::kMaxSize) {
        zb::Log::error("backup: the profiles make " + std::to_string(text.size()) + " bytes, more than a backup holds");
        showProgress();
        showFailure(&BackupData::save);
        return;
    }
    isRequestDone = false;
    const auto self = ref<BackupData>();
    rearmTimeOut(&BackupData::save);
    showProgress();
    // The body carries the code: callAPI never logs it, and neither does anything here.
    Fields fields{{"game_id", gameID}, {"device_id", code}, {"dataSave", std::move(text)}};
    startRoutine(callAPI(
        apiUrl(kSavePath), std::move(fields),
        [self](const std::string& r) {
            if (BackupData* b = self.get()) b->onSaveSuccess(r);
        },
        [self](const std::string& r) {
            if (BackupData* b = self.get()) b->onSaveFail(r);
        }));
}

void BackupData::onSaveSuccess(const std::string& result) {
    zb::Log::info("onSaveSuccess: " + result.substr(0, 200));
    if (result.find("success") != std::string::npos) {
        showSuccess(kSaveSuccess);
    } else {
        showFailure(&BackupData::save);
    }
}

void BackupData::onSaveFail(const std::string& /*result*/) { showFailure(&BackupData::save); }

void BackupData::load() {
    const std::string code = codeOrSignIn(&BackupData::load);
    if (code.empty()) return;
    setShown(loginFBHolder.get(), false);
    isRequestDone = false;
    const auto self = ref<BackupData>();
    rearmTimeOut(&BackupData::load);
    showProgress();
    Fields fields{{"game_id", gameID}, {"device_id", code}};
    startRoutine(callAPI(
        apiUrl(kLoadPath), std::move(fields),
        [self](const std::string& r) {
            if (BackupData* b = self.get()) b->onLoadSuccess(r);
        },
        [self](const std::string& r) {
            if (BackupData* b = self.get()) b->onLoadFail(r);
        }));
}

void BackupData::onLoadSuccess(const std::string& result) {
    zb::Log::info("onLoadSuccess: " + std::to_string(result.size()) + " bytes");
    std::string why = "the panel was given no hero profiles";
    // Both profiles or neither: the heroes share one wallet, and half a restore would split it.
    if (!firstHero || !secondHero || !BackupText::restore(result, *firstHero, *secondHero, why)) {
        zb::Log::error("backup restore refused, nothing changed: " + why + "; reply: " + result.substr(0, 200));
        showFailure(&BackupData::load);
        return;
    }
    showSuccess(kLoadSuccess);
    if (reLoadScene) reLoadScene("MainMenu");
}

void BackupData::onLoadFail(const std::string& /*result*/) { showFailure(&BackupData::load); }
