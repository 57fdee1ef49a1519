/*
 * Copies the sandbox store's dialog state to the scene at each update and passes the buttons'
 * answers back to the store. When the installed service is not the sandbox, the dialog is hidden
 * and the buttons do nothing.
 */
#include "platform/services/SandboxStorePanel.h"

#include "platform/services/SandboxPurchaseService.h"
#include "platform/ui/Text.h"

namespace zb {

void SandboxStorePanel::sync() {
    SandboxPurchaseService* store = PurchaseService::sandbox();
    const bool shown = store && store->dialog().visible;
    GameObject* d = dialog.get();
    if (!d) return;
    if (d->activeSelf() != shown) d->setActive(shown);
    if (!shown) return;
    if (Text* t = titleTxt.get()) t->setText(store->dialog().title);
    if (Text* t = messageTxt.get()) t->setText(store->dialog().message);
}

void SandboxStorePanel::confirm() {
    if (SandboxPurchaseService* store = PurchaseService::sandbox()) store->confirm();
}

void SandboxStorePanel::cancel() {
    if (SandboxPurchaseService* store = PurchaseService::sandbox()) store->cancel();
}

}  // namespace zb
