#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {

class Text;

// Shows the sandbox store's confirm dialog while it waits for the player: `dialog` is shown with
// the store's title and message, and hidden otherwise. It lives on an object that stays active, so
// it notices a dialog whichever screen started the purchase.
class SandboxStorePanel : public Component {
public:
    Ref<GameObject> dialog;
    Ref<Text> titleTxt;
    Ref<Text> messageTxt;

    void update() override { sync(); }
    void sync();
    // The dialog's buttons.
    static void confirm();
    static void cancel();
};

}  // namespace zb
