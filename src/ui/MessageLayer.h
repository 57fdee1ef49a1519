#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/GiftPopup.h"
#include "ui/NotificationPopup.h"
#include "ui/OutOfSlotItem.h"
#include "ui/QuitApp.h"
#include "ui/RateUs.h"

// The message layer of a scene: the notification popup, the gift message, the full-inventory
// message, the rate prompt and the quit prompt, each hidden until shown, drawn above the rest of
// the screen. A scene builder adds it with one call:
//   MessageLayer::build(canvas);
// Screens reach the parts through NotificationPopup::instance, GiftPopup::ins and RateUs::ins; the
// returned handles serve the builder (the menu shows the quit prompt by activating its object).
struct MessageLayer {
    static constexpr int kSortingOrder = 100;

    zb::Ref<zb::GameObject> root;
    zb::Ref<NotificationPopup> notification;
    zb::Ref<GiftPopup> gift;
    zb::Ref<OutOfSlotItem> outOfSlot;
    zb::Ref<RateUs> rateUs;
    zb::Ref<QuitApp> quitApp;

    static MessageLayer build(zb::Canvas& canvas);
};
