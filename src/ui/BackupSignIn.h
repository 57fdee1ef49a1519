#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace zb {
class InputField;
class Text;
}  // namespace zb

// The sign-in panel of the cloud backup: the desktop's log-in. It makes a new backup code or takes
// one the player types or pastes (from another machine), and hands it to the social-login facade,
// which stores it and lets the waiting backup go on. It opens itself when the facade asks for a
// log-in. The code is shown on the panel and copied to the clipboard on request, never logged.
class BackupSignIn : public zb::Component {
public:
    static constexpr const char* kOnlyKey =
        "This code is the only key to your backup: keep it safe, nobody can give it back.";
    static constexpr const char* kNotACode =
        "That is not a backup code. A code has 26 letters and digits, like ABCD-EFGH-IJKL-...";
    static constexpr const char* kTypeIt = "Type or paste your code, then press Enter.";
    static constexpr const char* kCopied = "Copied to the clipboard.";
    static constexpr const char* kNotCopied = "The clipboard refused it: write the code down.";
    static constexpr const char* kSignedIn = "Signed in with your code.";

    zb::Ref<zb::Text> codeTxt;      // the new or stored code, grouped
    zb::Ref<zb::Text> messageTxt;   // what happened last
    zb::Ref<zb::InputField> codeField;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    // A fresh code: shown, stored, and the waiting backup continues.
    void createCode();
    // The typed or pasted code, normalised; refused on the panel before anything is stored or sent.
    // With the field empty it gives the field the keyboard instead.
    bool useTypedCode();
    void copyCode();
    // The clipboard into the code field.
    void pasteCode();

private:
    void say(const char* text);
    zb::Routine focusFieldNextFrame();
    zb::Event<>::Id listener_ = 0;
};
