/*
 * Runs the sign-in panel: a code is generated, or typed and normalised, then shown grouped and
 * handed to YFB's completeLogin. Without a YFB instance the code is stored directly, and no log-in
 * event or waiting callback follows. The panel listens for log-in requests from awake to
 * onDestroy, so one can open it while it is inactive.
 */
#include "ui/BackupSignIn.h"

#include "data/BackupCode.h"
#include "platform/device/Device.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/YFB.h"

namespace {
// A paste longer than this is no code; the field keeps only so much.
constexpr std::size_t kMaxPaste = 64;
}  // namespace

void BackupSignIn::awake() {
    const auto self = ref<BackupSignIn>();
    listener_ = YFB::onLoginRequested.subscribe([self] {
        if (BackupSignIn* s = self.get()) s->gameObject().setActive(true);
    });
}

void BackupSignIn::onDestroy() { YFB::onLoginRequested.unsubscribe(listener_); }

void BackupSignIn::onEnable() {
    if (auto* f = codeField.get()) f->setTextWithoutNotify("");
    const std::string code = BackupCode::stored();
    if (auto* t = codeTxt.get()) t->setText(BackupCode::grouped(code));
    say("");
}

void BackupSignIn::say(const char* text) {
    if (auto* t = messageTxt.get()) t->setText(text);
}

void BackupSignIn::createCode() {
    const std::string code = BackupCode::generate();
    if (auto* t = codeTxt.get()) t->setText(BackupCode::grouped(code));
    // Written before completeLogin, which runs listeners and the waiting callback, so that
    // anything they put on the panel is not overwritten.
    say(kOnlyKey);
    if (YFB* fb = YFB::ins.get()) {
        fb->completeLogin(code);
    } else {
        BackupCode::store(code);
    }
}

bool BackupSignIn::useTypedCode() {
    // Pressed with nothing typed (the keys' way in): the field takes the keyboard.
    if (auto* f = codeField.get(); f && f->text().empty()) {
        // A frame later: the Enter that pressed this button would end the edit at once.
        startRoutine(focusFieldNextFrame());
        say(kTypeIt);
        return false;
    }
    const auto code = BackupCode::normalise(codeField.get() ? codeField->text() : std::string());
    if (!code) {
        say(kNotACode);
        return false;
    }
    // Shows the normalised code, not the raw typing, in the same grouping as a generated one.
    if (auto* t = codeTxt.get()) t->setText(BackupCode::grouped(*code));
    say(kSignedIn);
    if (YFB* fb = YFB::ins.get()) {
        fb->completeLogin(*code);
    } else {
        BackupCode::store(*code);
    }
    return true;
}

zb::Routine BackupSignIn::focusFieldNextFrame() {
    co_await zb::NextFrame{};
    // Looked up again after the wait, since the field may have gone in the meantime.
    if (auto* f = codeField.get()) f->activate();
}

void BackupSignIn::copyCode() {
    const std::string code = BackupCode::stored();
    if (code.empty()) return;
    say(zb::Device::copyText(BackupCode::grouped(code)) ? kCopied : kNotCopied);
}

void BackupSignIn::pasteCode() {
    std::string text = zb::Device::pasteText();
    // Cut before it reaches the field: a clipboard of 100 bytes leaves its first 64. The code
    // itself is checked only in useTypedCode.
    if (text.size() > kMaxPaste) text.resize(kMaxPaste);
    if (auto* f = codeField.get()) f->setText(text);
}
