#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// The level camera: it eases after the hero inside a left and a right limit that the waves move,
// and scrolls a background layer at half its own pace. It plays the shakes the fighters ask for on
// the shake states of its own object.
class CameraFollow : public zb::Component {
public:
    static inline zb::Ref<CameraFollow> ins;

    zb::Ref<zb::GameObject> target;
    float smoothSpeed = 0.08f;
    zb::Vec3 offset{0.0f, 2.0f, -10.0f};
    float zoneLeft = 2.0f;
    float zoneRight = 20.0f;
    zb::Ref<zb::GameObject> layerBG2;
    bool isMove = true;

    zb::Vec3 desiredPosition{};
    zb::Vec3 smoothedPosition{};
    zb::Vec3 posBefore{};
    zb::Vec3 camMovementAmount{};

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;
    static void restoreInitialValues() { ins.reset(); }

private:
    zb::Routine shake(float delay, std::string state);
    zb::Event<float, const std::string&>::Id shakeListener_ = 0;
};
