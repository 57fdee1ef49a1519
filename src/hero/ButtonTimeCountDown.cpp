#include "hero/ButtonTimeCountDown.h"

#include <cstdio>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonTimeCountDown::start() {
    // Ready from the first frame of the level: the counter begins as if the cooldown had run out.
    timeCount = time;
    ratio = 0.0f;
    if (auto* i = img.get()) i->setFillAmount(0.0f);
    if (auto* t = txt.get()) t->setText("");
}

void ButtonTimeCountDown::update() {
    if (timeCount < time) {
        timeCount += zb::Time::deltaTime();
        const float remaining = time - timeCount;
        ratio = remaining / time;
        if (remaining != timeShow) {
            timeShow = remaining;
            // Always a decimal point, whatever the process locale says.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(remaining));
            if (auto* t = txt.get()) t->setText(buf);
        }
    }
    if (ratio > 1.0f) ratio = 1.0f;
    // A cooldown that lands exactly on its end would otherwise leave "0.0" on a ready button.
    if (ratio <= 0.0f) {
        ratio = 0.0f;
        if (auto* t = txt.get(); t && !t->text().empty()) t->setText("");
    }
    if (auto* i = img.get()) i->setFillAmount(ratio);
}
