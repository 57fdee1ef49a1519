#pragma once
#include <string>

#include "data/GameSave.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class ScoreEffect;

// What the hero and every enemy share: fighting values, the two number displays over the actor, and
// the outcome of the last hit taken.
class Person : public zb::Component {
public:
    std::string _name;
    int damage = 0;
    int defend = 0;
    int HP = 0;
    int EXP = 0;
    float speed = 0.0f;
    int level = 0;
    bool isDie = false;
    zb::Vec3 vectorMoveRotion{0.0f, 180.0f, 0.0f};
    zb::Ref<ScoreEffect> hitEffect;
    zb::Ref<ScoreEffect> oneHitEffect;
    int damageHit = 0;
    int rdOneHit = 0;

    // The level is paused or over: nobody fights, moves or takes a hit. The hero, the enemies and
    // the level's controls all read it here.
    static bool blocked() { return GameSave::endGame || GameSave::gamePasue; }

    virtual void hit(int _damage) = 0;
    virtual void die() = 0;

    // Turns a visual to an Euler rotation. The world is drawn flat, so a half turn about y is a
    // mirror: the x scale takes the sign of the facing and the visual's hit boxes follow it.
    static void setFacing(zb::Transform& visual, zb::Vec3 rotation);
    // The visual is turned half about y.
    static bool isTurned(const zb::Transform& visual);
};
