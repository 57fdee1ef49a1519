#include "level/CameraFollow.h"

void CameraFollow::awake() {
    ins = ref<CameraFollow>();
    isMove = true;
}

void CameraFollow::onDestroy() {
    if (ins.get() == this) ins.reset();
}

void CameraFollow::lateUpdate() {
    if (!isMove) return;
    zb::GameObject* t = target.get();
    if (!t) return;
    zb::Transform& cam = transform();
    posBefore = cam.position();
    desiredPosition = t->transform().position() + offset;
    smoothedPosition = posBefore + (desiredPosition - posBefore) * smoothSpeed;
    if (posBefore.x >= zoneLeft && posBefore.x <= zoneRight) cam.setPosition(smoothedPosition);
    const float x = cam.position().x;
    if (x > zoneRight) {
        cam.setPosition({zoneRight, smoothedPosition.y, -10.0f});
    } else if (x < zoneLeft) {
        cam.setPosition({zoneLeft, smoothedPosition.y, -10.0f});
    }
    camMovementAmount = {posBefore.x - cam.position().x, 0.0f, 0.0f};
    if (auto* bg = layerBG2.get()) bg->transform().translate({-0.5f * camMovementAmount.x, 0.0f, 0.0f});
}
