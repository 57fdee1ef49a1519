/*
 * Builds two hidden popups on the canvas, the cloud backup box and the sign-in box, and wires
 * their buttons. Each popup root carries a component, BackupData or BackupSignIn, that does the
 * actual work; the code here creates the widgets, stores refs to them in that component and lets
 * the buttons call its methods. buildBackupScreen makes both popups in one call. coverBackupScreen
 * has to run afterwards, because it finds the finished panels by name and links their MenuKeys.
 */
#include "scenes/BackupScreen.h"

#include <utility>

#include "data/BackupData.h"
#include "data/DataHolder.h"
#include "platform/core/Log.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "services/YFB.h"
#include "ui/BackupSignIn.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// Both boxes are centred on the 1280 x 720 canvas, so the larger sign-in box reaches 30 units past
// the backup box on every side: (860 - 800) / 2 across and (600 - 540) / 2 down.
constexpr float kBackupW = 800.0f;
constexpr float kBackupH = 540.0f;
constexpr float kSignInW = 860.0f;
constexpr float kSignInH = 600.0f;

void click() {
    SoundManager::play("ButtonClick");
}

// The component sits on the dim root rather than on the box, so the root is what gets hidden and
// shown. The button callbacks capture plain pointers to that root or its component, both of which
// are above the buttons in the same hierarchy.
GameObject& signInPanel(Canvas& canvas) {
    auto& dim = UiBuilder::panel(canvas, "SignInPanel", UiPlace::fill(), SceneStyle::kDim);
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(kSignInW, kSignInH), SceneStyle::kPanelSolid);
    auto& signIn = dim.gameObject().addComponent<BackupSignIn>();
    BackupSignIn* self = &signIn;
    UiBuilder::text(panel, "Title", UiPlace::at(0, 14, kSignInW, 56), "SIGN IN WITH A BACKUP CODE", 34,
                    SceneStyle::kGold);
    UiBuilder::text(panel, "OnlyKey", UiPlace::at(40, 72, kSignInW - 80, 56),
                    "Your backup code is the only key to your backup. Nobody can give it back: keep it safe.", 20,
                    SceneStyle::kHint);

    UiBuilder::text(panel, "NewLabel", UiPlace::at(40, 136, 380, 40), "New here?", 24, Color::white(),
                    TextAlign::MiddleLeft);
    UiBuilder::button(panel, "BtnCreateCode", UiPlace::at(440, 130, 380, 56), "CREATE A BACKUP CODE", [self] {
        click();
        self->createCode();
    });
    auto& codeBox = UiBuilder::panel(panel, "CodeBox", UiPlace::at(40, 202, 600, 64), SceneStyle::kBarBack);
    // The text starts empty; the component gets a ref to it, as it does for the input field and
    // the message line, so it can reach them without a search by name.
    signIn.codeTxt = UiBuilder::text(codeBox, "Code", UiPlace::fill(), "", 24, SceneStyle::kEnergy).ref<Text>();
    UiBuilder::button(panel, "BtnCopyCode", UiPlace::at(660, 206, 160, 56), "COPY", [self] {
        click();
        self->copyCode();
    });

    UiBuilder::text(panel, "HaveLabel", UiPlace::at(40, 290, 780, 36), "I have a code (typed or pasted):", 24,
                    Color::white(), TextAlign::MiddleLeft);
    auto& field = UiBuilder::inputField(panel, "CodeField", UiPlace::at(40, 332, 600, 60),
                                        "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XX", 40);
    signIn.codeField = field.ref<InputField>();
    UiBuilder::button(panel, "BtnPasteCode", UiPlace::at(660, 334, 160, 56), "PASTE", [self] {
        click();
        self->pasteCode();
    });
    GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnUseCode", UiPlace::at(440, 408, 380, 56), "USE THIS CODE", [self, dimObj] {
        click();
        // The popup closes only if useTypedCode returns true. Otherwise it stays open with the
        // field still there, so the player can correct the code and try again.
        if (self->useTypedCode()) dimObj->setActive(false);
    });
    signIn.messageTxt =
        UiBuilder::text(panel, "SignInMessage", UiPlace::at(40, 470, kSignInW - 80, 48), "", 20, SceneStyle::kGold).ref<Text>();
    UiBuilder::button(panel, "BtnDoneSignIn", UiPlace::corner({0.5f, 1.0f}, 200, 60, 0, -16), "DONE", [dimObj] {
        click();
        dimObj->setActive(false);
    });
    // The buttons are looked up by name, so this has to follow their creation, and a button
    // renamed above must be renamed here too.
    MenuKeys::forPopup(dim.gameObject(), {buttonBelow(panel.gameObject(), "BtnCreateCode")},
                       {buttonBelow(panel.gameObject(), "BtnDoneSignIn")}, false);
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// The area under the save and restore buttons: the sign-in prompt, or the state of the last request.
void stateArea(Image& panel, BackupData& backup) {
    // The login prompt and the status share this one rectangle, 720 wide and running from y 300 to
    // 450. They would overlap if both were shown, so both start hidden.
    const UiPlace area = UiPlace::at(40, 300, kBackupW - 80, 150);
    auto& login = UiBuilder::node(panel, "LoginPrompt", area);
    UiBuilder::text(login, "Prompt", UiPlace::at(0, 0, kBackupW - 80, 60),
                    "Sign in with a backup code first: it keys your heroes on the web service.", 22);
    UiBuilder::button(login, "BtnSignIn", UiPlace::corner({0.5f, 1.0f}, 260, 60, 0, -10), "SIGN IN", [] {
        click();
        // The service is looked up at each click, not when the panel is built, so it may appear or
        // go away in between. Without it the click only makes its sound.
        if (YFB* fb = YFB::ins.get()) fb->login();
    });
    backup.loginFBHolder = login.gameObject().ref();
    login.gameObject().setActive(false);

    auto& holder = UiBuilder::node(panel, "Status", area);
    backup.status = UiBuilder::text(holder, "StatusText", UiPlace::at(0, 0, kBackupW - 80, 60), "", 28,
                                    SceneStyle::kGold)
                        .ref<Text>();
    // OK and CANCEL hide just this status node; the backup panel around it stays open.
    GameObject* holderObj = &holder.gameObject();
    backup.okBtn = UiBuilder::button(holder, "BtnBackupOk", UiPlace::corner({0.5f, 1.0f}, 200, 60, 0, -10), "OK",
                                     [holderObj] {
                                         click();
                                         holderObj->setActive(false);
                                     })
                       .ref<Button>();
    // Its action is the operation that failed, set each time it fails.
    backup.tryAgain =
        UiBuilder::button(holder, "BtnTryAgain", UiPlace::corner({0.5f, 1.0f}, 240, 60, -130, -10), "TRY AGAIN")
            .ref<Button>();
    // TRY AGAIN and CANCEL are centred 130 to either side of the middle, which leaves 20 between
    // two 240 wide buttons. OK sits in the middle across both, so it is an alternative to the pair
    // and not a third choice beside them.
    backup.cancel = UiBuilder::button(holder, "BtnBackupCancel", UiPlace::corner({0.5f, 1.0f}, 240, 60, 130, -10),
                                      "CANCEL", [holderObj] {
                                          click();
                                          holderObj->setActive(false);
                                      })
                        .ref<Button>();
    backup.statusHolder = holder.gameObject().ref();
    holder.gameObject().setActive(false);
}

}  // namespace

// The component is added before the buttons because their callbacks capture a pointer to it.
// `reload` is taken by value and moved into it, so the caller need not keep its own copy alive.
GameObject& buildBackupScreen(Canvas& canvas, std::function<void(const std::string&)> reload) {
    auto& dim = UiBuilder::panel(canvas, "BackupPanel", UiPlace::fill(), SceneStyle::kDim);
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(kBackupW, kBackupH), SceneStyle::kPanelSolid);
    auto& backup = dim.gameObject().addComponent<BackupData>();
    BackupData* self = &backup;
    backup.reLoadScene = std::move(reload);
    // Without the hub the two heroes are left unset and an error is logged, but the panel is still
    // built, so the caller gets a usable reference either way.
    if (DataHolder* hub = DataHolder::Instance()) {
        backup.firstHero = hub->brakkon_playerData;
        backup.secondHero = hub->princessDark_playerData;
    } else {
        Log::error("backup panel: no data hub, so nothing to back up");
    }
    UiBuilder::text(panel, "Title", UiPlace::at(0, 14, kBackupW, 56), "CLOUD BACKUP", 36, SceneStyle::kGold);
    UiBuilder::text(panel, "About", UiPlace::at(40, 74, kBackupW - 80, 60),
                    "Keep both heroes on the web service, or bring them back here or on another machine. "
                    "A restore replaces both heroes' profiles on this machine.",
                    20, SceneStyle::kHint);
    backup.codeTxt =
        UiBuilder::text(panel, "CodeLine", UiPlace::at(40, 140, kBackupW - 80, 36), "", 22, SceneStyle::kEnergy)
            .ref<Text>();
    // The three buttons of this row fill the box between its 40 unit margins with gaps of 20: 40
    // to 340, 360 to 600 and 620 to 760.
    UiBuilder::button(panel, "BtnBackupSave", UiPlace::at(40, 196, 300, 64), "SAVE TO CLOUD", [self] {
        click();
        self->save();
    });
    UiBuilder::button(panel, "BtnBackupLoad", UiPlace::at(360, 196, 240, 64), "RESTORE", [self] {
        click();
        self->load();
    });
    // To see or copy the code again, or to use another machine's.
    UiBuilder::button(panel, "BtnBackupCode", UiPlace::at(620, 196, 140, 64), "CODE", [] {
        click();
        if (YFB* fb = YFB::ins.get()) fb->login();
    });
    stateArea(panel, backup);
    GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnCloseBackup", UiPlace::corner({1, 0}, 60, 60, -8, 8), "X", [dimObj] {
        SoundManager::play("Back");
        dimObj->setActive(false);
    });
    MenuKeys::forPopup(dim.gameObject(), {buttonBelow(panel.gameObject(), "BtnBackupSave")},
                       {buttonBelow(panel.gameObject(), "BtnCloseBackup")}, false);
    dim.gameObject().setActive(false);
    // The returned reference is not needed here: coverBackupScreen finds this panel by its name.
    signInPanel(canvas);
    return dim.gameObject();
}

// The two backup panels are required and the settings panel is optional. If a required one is
// missing, it logs and returns before linking anything. Each call appends to the cover lists, so a
// second call would enter the same panels twice.
void coverBackupScreen(GameObject& canvasRoot) {
    GameObject* backup = findBelow(canvasRoot, "BackupPanel");
    GameObject* signIn = findBelow(canvasRoot, "SignInPanel");
    GameObject* settings = findBelow(canvasRoot, "SettingPanel");
    if (!backup || !signIn) {
        Log::error("main menu: the backup panels are missing");
        return;
    }
    if (auto* keys = backup->getComponent<MenuKeys>()) keys->covers.push_back(signIn->ref());
    // A missing settings panel gives a null here, so its links are skipped. It lists the sign-in
    // as well as the backup panel, since either can be on top of it.
    if (auto* keys = settings ? settings->getComponent<MenuKeys>() : nullptr) {
        keys->covers.push_back(backup->ref());
        keys->covers.push_back(signIn->ref());
    }
}
