/*
 * Fills the notification popup and decides what its OK button does. The overloads that open it set
 * the content, call show() and then replace the OK handler through setOkAction, so an earlier
 * message's action does not carry over. The overload taking a message and a picture changes
 * content only and leaves OK as it was.
 */
#include "ui/NotificationPopup.h"

#include <memory>

#include "level/PlayerCommands.h"
#include "platform/ui/Sprites.h"

void NotificationPopup::awake() { instance = ref<NotificationPopup>(); }

void NotificationPopup::setContent(const std::string& content) {
    if (auto* t = txtContent.get()) t->setText(content);
}

void NotificationPopup::setOkAction(std::function<void()> onOk) {
    auto* ok = btnOk.get();
    if (!ok) return;
    ok->onClick.clear();
    // OK answers a message the game asked; inside a level that is a command like any control's.
    // One answer per message: a second press while it closes (a double click, Enter held by the pad
    // and the keyboard) must not run its action again.
    ok->onClick.subscribe([onOk = std::move(onOk), answered = std::make_shared<bool>(false)] {
        // The flag is new with each setOkAction and shared by copies of the handler, so it locks
        // one message, not the popup.
        if (*answered) return;
        *answered = true;
        const PlayerCommands::Note note("notificationOk");
        if (onOk) onOk();
    });
}

void NotificationPopup::onShow(const std::string& content, const std::string& value, const std::string& picture) {
    onShow(content, value, picture, nullptr);
}

void NotificationPopup::onShow(const std::string& content, const std::string& value, const std::string& picture,
                               std::function<void()> action) {
    setContent(content);
    if (auto* t = txtValue.get()) t->setText(value);
    if (auto* i = img.get()) {
        i->sprite = picture;
        // Sizing anew on each show also undoes a height cap left by an earlier picture.
        zb::Sprites::setNativeSize(*i);
        i->gameObject().setActive(true);
    }
    show();
    setOkAction([self = ref<NotificationPopup>(), action = std::move(action)] {
        if (action) action();
        if (auto* p = self.get()) p->onClose();
    });
}

void NotificationPopup::setMessageOnly(const std::string& content) {
    setContent(content);
    if (auto* t = txtValue.get()) t->setText("");
    if (auto* i = img.get()) i->gameObject().setActive(false);
    show();
}

// The empty function is typed because a bare nullptr would be ambiguous: std::string is a
// candidate for it too.
void NotificationPopup::onShow(const std::string& content) { onShow(content, std::function<void()>{}); }

void NotificationPopup::onShow(const std::string& content, std::function<void()> action) {
    setMessageOnly(content);
    // Closing comes first, so a message the action shows on this popup is not closed by the same
    // press.
    setOkAction([self = ref<NotificationPopup>(), action = std::move(action)] {
        if (auto* p = self.get()) p->onClose();
        if (action) action();
    });
}

void NotificationPopup::onShow(const std::string& content, const std::string& picture) {
    setContent(content);
    auto* i = img.get();
    if (!i) return;
    i->sprite = picture;
    const zb::Vec2 size = zb::Sprites::setNativeSize(*i);
    // A 200 by 300 sprite becomes 200 by 120; one 90 high keeps its size.
    if (auto* rt = i->rectTransform(); rt && size.y > kMaxPictureHeight) rt->sizeDelta = {size.x, kMaxPictureHeight};
}
