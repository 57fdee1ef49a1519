#include "hero/ScoreEffect.h"

#include <algorithm>

#include "platform/core/GameObject.h"

void ScoreEffect::show(int num, NumberColor color) {
    if (txts.empty()) return;
    if (auto* display = txts.front().get()) {
        display->setNumber(num, color);
        // Re-enabling restarts the pop-up of a display that is still on screen.
        auto& obj = display->gameObject();
        obj.setActive(false);
        obj.setActive(true);
    }
    std::rotate(txts.begin(), txts.begin() + 1, txts.end());
}
