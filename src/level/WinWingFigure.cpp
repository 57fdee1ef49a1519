/*
 * Chains a one-shot clip into a looping one through the skeleton's own event instead of a timer.
 */
#include "level/WinWingFigure.h"

#include "platform/anim/SkeletonAnimation.h"

void WinWingFigure::play() {
    zb::SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    // Repeated plays on the same skeleton do not stack listeners.
    if (listened_.get() != s) {
        listened_ = skeleton;
        listener_ = s->onEvent.subscribe([self = ref<WinWingFigure>()](const std::string& event) {
            WinWingFigure* w = self.get();
            zb::SkeletonAnimation* anim = w ? w->skeleton.get() : nullptr;
            // The clip check ignores a "done" raised by other animations.
            if (anim && event == "done" && anim->currentAnimation() == w->wing) anim->play(w->fly, true);
        });
    }
    s->play(wing, false);
}

void WinWingFigure::onDestroy() {
    if (auto* s = listened_.get()) s->onEvent.unsubscribe(listener_);
}
