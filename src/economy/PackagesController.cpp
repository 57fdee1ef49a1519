/*
 * Steps through a carousel by moving its holder sideways a little each frame until it sits on the
 * chosen stop.
 */
#include "economy/PackagesController.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "ui/SoundManager.h"

void PackagesController::next() { go(index + 1); }

void PackagesController::back() { go(index - 1); }

void PackagesController::go(int to) {
    SoundManager::play("ButtonClick");
    index = std::clamp(to, 0, kCount - 1);
    // A slide still running is stopped first, so two never move the holder at once; the new one
    // starts from where it stands.
    stopRoutine(sliding_);
    sliding_ = startRoutine(slide());
}

bool PackagesController::arrived() const {
    const zb::RectTransform* h = holder.get();
    // A missing holder counts as arrived, so slide ends without touching it.
    return !h || h->anchoredPosition().x == stops[static_cast<std::size_t>(index)];
}

zb::Routine PackagesController::slide() {
    while (!arrived()) {
        zb::RectTransform* h = holder.get();
        const zb::Vec2 at = h->anchoredPosition();
        const float target = stops[static_cast<std::size_t>(index)];
        // From 1336 to 882, nine steps of 50 reach 886 and max then lands on 882 exactly. arrived
        // tests for equality, so overshooting would keep the loop running.
        const float x = at.x < target ? std::min(target, at.x + kStep) : std::max(target, at.x - kStep);
        h->setAnchoredPosition({x, at.y});
        co_await zb::NextFrame{};
    }
    setArrows();
}

void PackagesController::setArrows() {
    if (auto* n = nextBtn.get()) n->setActive(index < kCount - 1);
    if (auto* b = backBtn.get()) b->setActive(index > 0);
}
