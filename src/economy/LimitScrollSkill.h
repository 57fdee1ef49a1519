#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

// Keeps the skill tree's content inside its strip: it slides sideways only, between kMinX and
// kMaxX (its centre's offset from the view's centre), however it was dragged or wheeled there.
class LimitScrollSkill : public zb::Component, public zb::PointerHandler {
public:
    static constexpr float kMinX = -190.0f;
    static constexpr float kMaxX = 173.0f;

    zb::Ref<zb::RectTransform> content;
    float minX = kMinX;
    float maxX = kMaxX;
    float scrollSensitivity = 40.0f;

    void update() override { clamp(); }
    void clamp();

    bool handlesDrag() const override { return true; }
    void onDrag(const zb::PointerEventData& e) override;
    bool handlesScroll() const override { return true; }
    void onScroll(const zb::PointerEventData& e) override;
};
