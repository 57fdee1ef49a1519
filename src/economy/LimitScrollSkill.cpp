#include "economy/LimitScrollSkill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

void LimitScrollSkill::clamp() {
    zb::RectTransform* c = content.get();
    if (!c) return;
    zb::Vec3& p = c->transform().localPosition;
    p.x = std::isnan(p.x) ? 0.0f : std::clamp(p.x, minX, maxX);
    p.y = 0.0f;
}

void LimitScrollSkill::onDrag(const zb::PointerEventData& e) {
    zb::RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    c->transform().localPosition.x += e.delta.x;
    clamp();
}

void LimitScrollSkill::onScroll(const zb::PointerEventData& e) {
    zb::RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // As in the menus' lists: a wheel turned away from the player shows what lies before (left).
    c->transform().localPosition.x += (e.scroll.y - e.scroll.x) * scrollSensitivity;
    clamp();
}
