/*
 * Eases the camera toward its target in each late update, keeps its x between the zone limits and
 * shifts a background layer by half the camera's step. Shake requests arrive through an event and
 * play an animator state after a delay.
 */
#include "level/CameraFollow.h"

#include "enemies/CameraShake.h"
#include "platform/anim/StateAnimator.h"

void CameraFollow::awake() {
    ins = ref<CameraFollow>();
    isMove = true;
    const auto self = ref<CameraFollow>();
    shakeListener_ = CameraShake::requested.subscribe([self](float delay, const std::string& state) {
        if (CameraFollow* cam = self.get()) cam->startRoutine(cam->shake(delay, state));
    });
}

void CameraFollow::onDestroy() {
    if (ins.get() == this) ins.reset();
    CameraShake::requested.unsubscribe(shakeListener_);
}

// The state is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle during the wait.
zb::Routine CameraFollow::shake(float delay, std::string state) {
    co_await zb::Wait(delay);
    if (auto* a = gameObject().getComponent<zb::StateAnimator>()) a->play(state);
}

void CameraFollow::lateUpdate() {
    if (!isMove) return;
    zb::GameObject* t = target.get();
    if (!t) return;
    zb::Transform& cam = transform();
    posBefore = cam.position();
    desiredPosition = t->transform().position() + offset;
    smoothedPosition = posBefore + (desiredPosition - posBefore) * smoothSpeed;
    // A camera left outside by a moved limit is not eased in x but put straight on that limit
    // below.
    if (posBefore.x >= zoneLeft && posBefore.x <= zoneRight) cam.setPosition(smoothedPosition);
    const float x = cam.position().x;
    if (x > zoneRight) {
        cam.setPosition({zoneRight, smoothedPosition.y, -10.0f});
    } else if (x < zoneLeft) {
        cam.setPosition({zoneLeft, smoothedPosition.y, -10.0f});
    }
    camMovementAmount = {posBefore.x - cam.position().x, 0.0f, 0.0f};
    // The amount is old minus new, hence the minus sign: a camera step of +2 gives -2 and moves
    // the layer by +1.
    if (auto* bg = layerBG2.get()) bg->transform().translate({-0.5f * camMovementAmount.x, 0.0f, 0.0f});
}
