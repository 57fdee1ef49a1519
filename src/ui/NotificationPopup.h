#pragma once
#include <functional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PopupsBase.h"

// The notification popup: a message, an optional value line with a picture, and an OK button whose
// actions are replaced by every show, so OK only ever does what the latest message asked.
class NotificationPopup : public PopupsBase {
public:
    static constexpr float kMaxPictureHeight = 120.0f;

    // Set when created; empty once it is gone.
    static inline zb::Ref<NotificationPopup> instance;

    zb::Ref<zb::Text> txtContent;
    zb::Ref<zb::Text> txtValue;
    zb::Ref<zb::Image> img;
    zb::Ref<zb::Button> btnOk;

    void awake() override;

    // Message, value and picture at its native size; OK closes.
    void onShow(const std::string& content, const std::string& value, const std::string& picture);
    // The same; OK runs the action, then closes.
    void onShow(const std::string& content, const std::string& value, const std::string& picture,
                std::function<void()> action);
    // Message only, no value and no picture; OK closes.
    void onShow(const std::string& content);
    // Message only; OK closes, then runs the action.
    void onShow(const std::string& content, std::function<void()> action);
    // Sets the message and the picture (height capped, width kept) without showing the popup.
    void onShow(const std::string& content, const std::string& picture);

private:
    void setContent(const std::string& content);
    void setMessageOnly(const std::string& content);
    void setOkAction(std::function<void()> onOk);
};
