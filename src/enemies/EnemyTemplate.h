#pragma once
#include <optional>
#include <string>
#include <vector>

// A box in an actor's own units, authored facing the actor's resting way (enemies face left).
struct HitBoxDef {
    float w = 0.0f;  // 0: no box
    float h = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    template <class V>
    void fields(V& v) {
        v("w", w);
        v("h", h);
        v("x", x);
        v("y", y);
    }
};

// A named extra part of a kind (a second attack box, a charge box, a projectile), made under the
// body and found by name by the kind's behaviour. `script` says what it does on contact:
// "attack" and "skill" hurt the hero (a skill box also pushes), "shieldCharge" is the shield
// charge, "projectile" a thrown shot; "" nothing.
struct EnemyPartDef {
    std::string name;
    HitBoxDef box;
    std::string script;
    std::string art;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("box", box);
        v("script", script);
        v("art", art);
    }
};

// One enemy kind's object template: the authored values of its actor, its animation timeline and
// names, and its boxes. Read from content/Enemies/<code>.json.
struct EnemyTemplate {
    std::string code;
    std::string behaviour = "Enemies";
    std::string timeline;  // resource path of the animation timelines
    std::string art;       // what the renderer draws
    std::string avatar;
    bool isBoss = false;
    float distanceMax = 2.5f;
    float distanceMin = 0.5f;
    float timeDelayAttack = 1.5f;
    float speed = 2.0f;
    float timeDistance = 0.0f;
    bool attEffect = false;
    float timeDelayEffect = 0.0f;
    float timeDestroyEffect = 0.0f;
    bool addRigibodyWhenDie = false;
    float posYBefore = 0.0f;
    int sortingOrder = 0;
    float scale = 1.0f;
    std::string idle = "idle", move = "move", attack = "attack", die = "die", skill = "skill",
                skill2 = "skill2", skill3 = "skill3", hit = "hit";
    HitBoxDef body{1.0f, 2.0f, 0.0f, 1.0f};
    HitBoxDef attackBox;
    HitBoxDef skillBox;
    std::vector<EnemyPartDef> parts;
    std::string audioAttack;
    std::string audioDie;
    std::string audioSkill;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("behaviour", behaviour);
        v("timeline", timeline);
        v("art", art);
        v("avatar", avatar);
        v("isBoss", isBoss);
        v("distanceMax", distanceMax);
        v("distanceMin", distanceMin);
        v("timeDelayAttack", timeDelayAttack);
        v("speed", speed);
        v("timeDistance", timeDistance);
        v("attEffect", attEffect);
        v("timeDelayEffect", timeDelayEffect);
        v("timeDestroyEffect", timeDestroyEffect);
        v("addRigibodyWhenDie", addRigibodyWhenDie);
        v("posYBefore", posYBefore);
        v("sortingOrder", sortingOrder);
        v("scale", scale);
        v("idle", idle);
        v("move", move);
        v("attack", attack);
        v("die", die);
        v("skill", skill);
        v("skill2", skill2);
        v("skill3", skill3);
        v("hit", hit);
        v("body", body);
        v("attackBox", attackBox);
        v("skillBox", skillBox);
        v("parts", parts);
        v("audioAttack", audioAttack);
        v("audioDie", audioDie);
        v("audioSkill", audioSkill);
    }

    static std::string resourcePath(const std::string& code) { return "Enemies/" + code; }
    // The kind's template, or none (logged) when its file is missing or unreadable.
    static std::optional<EnemyTemplate> load(const std::string& code);
};
