/*
 * Turns the animator's events into switching the target on and off, from start until destruction.
 */
#include "ui/PanelAnimation.h"

void PanelAnimation::start() {
    auto* a = animator.get();
    if (!a) return;
    listened_ = animator;
    // Captures a Ref instead of this, so the handler can check that the component still exists.
    listener_ = a->onEvent.subscribe([self = ref<PanelAnimation>()](const std::string& event) {
        auto* p = self.get();
        auto* t = p ? p->target.get() : nullptr;
        if (!t) return;
        if (event == "show") t->setActive(true);
        if (event == "hide") t->setActive(false);
    });
}

void PanelAnimation::onDestroy() {
    if (auto* a = listened_.get()) a->onEvent.unsubscribe(listener_);
}
