/*
 * Turns the named events of a hero's skeleton into changes of the hero's state and hit boxes. Hero
 * methods lock the controls and start an animation through playAnimation(); the skeleton later
 * raises events, and onEvent() releases those locks or resumes held input. The subscription lasts
 * from awake() to onDestroy().
 */
#include "hero/HeroAnimationsControl.h"

#include "enemies/CameraShake.h"
#include "hero/Hero.h"
#include "level/CameraFollow.h"
#include "platform/anim/SkeletonAnimation.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}
}  // namespace

void HeroAnimationsControl::awake() {
    auto* s = getComponent<zb::SkeletonAnimation>();
    if (!s) return;
    skeleton_ = s->ref<zb::SkeletonAnimation>();
    // The handler captures this, so the id is kept for onDestroy() to remove it before the
    // component is gone.
    subscription_ = s->onEvent.subscribe([this](const std::string& name) { onEvent(name); });
}

void HeroAnimationsControl::onDestroy() {
    if (auto* s = skeleton_.get()) s->onEvent.unsubscribe(subscription_);
}

void HeroAnimationsControl::playAnimation(const std::string& isName, bool isLoop) {
    if (auto* s = skeleton_.get()) s->play(isName, isLoop);
}

void HeroAnimationsControl::onEvent(const std::string& name) {
    Hero* h = hero.get();
    if (!h) return;
    if (name == "done") {
        // Both flags must be set before the calls below, since moving, jumping and attacking test
        // them through checkAction().
        Hero::animationDone = true;
        Hero::heroCanAttack = true;
        if (Hero::btnMoveClick) {
            if (h->arrow == -1) h->moveLeft();
            if (h->arrow == 1) h->moveRight();
        } else {
            playAnimation(idle, true);
        }
        if (h->is_AWK_up) show(h->awkEffect, true);
        // Jump comes before attack: with both loops on, the jump locks the hero and the attack
        // that follows becomes the air spin.
        if (Hero::jumpLoop) h->jump();
        if (Hero::is_loopCombo) h->attack();
        h->skill_playing = false;
    } else if (name == "start") {
        Hero::animationDone = true;
        Hero::jumping = false;
        h->canMove = true;
        Hero::heroCanAttack = true;
        h->stopFootsteps();
    } else if (name == "box_enable") {
        show(boxFake, true);
    } else if (name == "box_disable") {
        show(boxFake, false);
        // Turning after the box is hidden keeps an active punch from swinging to the other side.
        h->setRotationHero();
    } else if (name == "rotation_start") {
        show(boxRotation, true);
    } else if (name == "rotation_end") {
        show(boxRotation, false);
    } else if (name == "box_land") {
        show(boxLand, true);
        CameraShake::request(0.0f, "cameraVibrate2");
    } else if (name == "can_move") {
        h->canMove = true;
    } else if (name == "cant_move") {
        h->canMove = false;
    } else if (name == "set_position") {
        // Shifts only the visual to the camera's centre; the hero's own position stays, so
        // "reset_position" can bring the visual back by zeroing its local offset.
        if (auto* cam = CameraFollow::ins.get()) {
            zb::Vec3 p = transform().position();
            p.x = cam->transform().position().x;
            transform().setPosition(p);
        }
    } else if (name == "reset_position") {
        transform().localPosition = {};
    }
}
