#include "hero/ButtonTimeCountDown.h"

#include <cmath>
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
    labelShown_ = false;
}

void ButtonTimeCountDown::update() {
    if (timeCount < time) {
        timeCount += zb::Time::deltaTime();
        const float remaining = time - timeCount;
        ratio = remaining / time;
        if (remaining != timeShow) {
            timeShow = remaining;
            // "%.1f" rounds the exact value to tenths, ties to even, and the float times ten is exact
            // in a double: the same tenths (and sign) print the same label.
            const double tenths = std::nearbyint(static_cast<double>(remaining) * 10.0);
            auto* t = txt.get();
            if (t && (!labelShown_ || tenths != shownTenths_ ||
                      std::signbit(tenths) != std::signbit(shownTenths_))) {
                // Always a decimal point, whatever the process locale says.
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(remaining));
                t->setText(buf);
                shownTenths_ = tenths;
                labelShown_ = true;
            }
        }
    }
    if (ratio > 1.0f) ratio = 1.0f;
    // A cooldown that lands exactly on its end would otherwise leave "0.0" on a ready button.
    if (ratio <= 0.0f) {
        ratio = 0.0f;
        if (labelShown_) {
            if (auto* t = txt.get(); t && !t->text().empty()) t->setText("");
            labelShown_ = false;
        }
    }
    if (auto* i = img.get()) i->setFillAmount(ratio);
}
