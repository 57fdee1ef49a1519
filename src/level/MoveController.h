#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerHandler.h"

namespace zb {
class RectTransform;
}
class GameManager;

// One half of the on-screen movement pad (or its frame). Pressing a half walks the hero that way,
// sliding onto the other half turns it, letting go stops it; the knob follows the finger.
class MoveController : public zb::Component, public zb::PointerHandler {
public:
    // How far the knob may leave the pad's centre, in canvas units.
    static constexpr float kKnobTravel = 40.0f;

    float marginBottom = 0.0f;
    float marginLeft = 0.0f;
    bool isObjPardding = false;
    zb::Ref<GameManager> _gameManager;
    bool isButtonLeft = false;
    zb::Ref<zb::RectTransform> circleSprite;
    static inline zb::Vec2 posBefore{};
    static inline bool isBtnLeftClick = false;
    static inline float btnCircleDistance = 0.5f;

    void start() override;
    void onPointerDown(const zb::PointerEventData& e) override;
    void onPointerEnter(const zb::PointerEventData& e) override;
    void onPointerOver(const zb::PointerEventData& e) override;
    void onPointerUp(const zb::PointerEventData& e) override;
    void onUp();

    static void restoreInitialValues();

private:
    void press();
    // A finger is on the pad: a mouse hovering over it moves nothing.
    static inline bool held_ = false;
};
