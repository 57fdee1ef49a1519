/*
 * Answers where a graphic is, what clips it and whether it can be seen or hit. Nothing is cached:
 * each query walks the parent chain again, so moving or reparenting an object needs no
 * notification. Canvas filters by isVisible when it collects graphics and then applies hitTest to
 * those.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"

namespace zb {

void Graphic::awake() {
    // Every graphic needs a rect; scene code may add it first to set it up, or let it come here.
    if (!getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

Rect Graphic::worldRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->worldRect() : Rect{};
}

// No value means no active mask, while a rect of zero size means the masks leave nothing to show.
// Masks spanning x 0..100 and 50..200 leave 50..100.
std::optional<Rect> Graphic::clipRect() const {
    std::optional<Rect> clip;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const auto* mask = t->gameObject().getComponent<RectMask>();
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const Rect r = mask->worldRect();
        clip = clip ? clip->intersect(r) : r;
    }
    return clip;
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool Graphic::isVisible() const {
    if (!isActiveAndEnabled() || !canvas()) return false;
    const auto clip = clipRect();
    return !clip || (clip->w > 0.0f && clip->h > 0.0f);
}

bool Graphic::hitTest(Vec2 p) const {
    // The canvas is not checked here, so a direct caller can get a hit on a graphic that isVisible
    // rejects.
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    if (!worldRect().contains(p)) return false;
    const auto clip = clipRect();
    return !clip || clip->contains(p);
}

}  // namespace zb
