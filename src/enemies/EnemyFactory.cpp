/*
 * Builds a complete enemy from a template as a tree of objects. The root carries the body
 * collider, the sound source and the actor; under it hang the visual with its attack boxes, the
 * spark, the HP bar and two rings of numbers. References are tied both ways, so the actor can play
 * animations and the animation events and boxes can reach the actor. create sets no HP, hero or
 * doors itself; wire() comes last, when the whole tree stands.
 */
#include "enemies/EnemyFactory.h"

#include "enemies/BoxTriggerEvent.h"
#include "enemies/Bruzan.h"
#include "enemies/ChaosBoss.h"
#include "enemies/Enemies.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyHpBar.h"
#include "enemies/Grian.h"
#include "enemies/Mirelurk.h"
#include "enemies/ShieldMan.h"
#include "enemies/ShieldManBoss.h"
#include "enemies/SpearKnight.h"
#include "enemies/Thudrin.h"
#include "enemies/Vorzag.h"
#include "enemies/VraskOverride.h"
#include "hero/ScoreEffect.h"
#include "hero/Set_number_show.h"
#include "level/AutoDeactive.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"

namespace {
// Gives every behaviour class the same signature, so the table can hold them side by side and
// create needs no knowledge of the concrete type.
template <class T>
EnemyFactory::Make maker() {
    return [](zb::GameObject& obj) -> Enemies& { return obj.addComponent<T>(); };
}

std::shared_ptr<const zb::AudioClip> clipNamed(const std::string& name) {
    // A template without this sound yields a null clip, and the backend is not asked for an empty
    // name.
    if (name.empty()) return nullptr;
    return zb::AudioBackend::current().clip(name);
}

// Counted per ring: an enemy gets two rings, so it owns eight number objects.
constexpr int kNumbersPerActor = 4;
constexpr float kNumberSeconds = 0.8f;
}  // namespace

const std::map<std::string, EnemyFactory::Make>& EnemyFactory::behaviours() {
    // Built on the first call and shared afterwards. The keys are matched exactly against the
    // template's behaviour, so renaming one breaks the templates that use it.
    static const std::map<std::string, Make> all = {
        {"Enemies", maker<Enemies>()},
        {"Vorzag", maker<Vorzag>()},
        {"Thudrin", maker<Thudrin>()},
        {"ChaosBoss", maker<ChaosBoss>()},
        {"ShieldManBoss", maker<ShieldManBoss>()},
        {"SpearKnight", maker<SpearKnight>()},
        {"Mirelurk", maker<Mirelurk>()},
        {"Grian", maker<Grian>()},
        {"Bruzan", maker<Bruzan>()},
        {"VraskOverride", maker<VraskOverride>()},
        {"ShieldMan", maker<ShieldMan>()},
    };
    return all;
}

ScoreEffect& EnemyFactory::addNumbers(zb::GameObject& actor, const std::string& name, float height) {
    auto holder = zb::GameObject::create(name, &actor);
    holder->transform().localPosition = {0.0f, height, 0.0f};
    auto& ring = holder->addComponent<ScoreEffect>();
    for (int i = 0; i < kNumbersPerActor; ++i) {
        auto n = zb::GameObject::create(name + std::to_string(i), holder.get());
        auto& display = n->addComponent<Set_number_show>();
        // Drawn from its value and colour, over every actor and pickup.
        auto& art = n->addComponent<zb::MeshRenderer>();
        art.art = "number";
        art.sortingOrder = 50;
        n->addComponent<AutoDeactive>().after = kNumberSeconds;
        // The numbers are made once and wait hidden, so showing one needs no new object during a
        // fight.
        n->setActive(false);
        ring.txts.push_back(display.ref<Set_number_show>());
    }
    return ring;
}

zb::GameObject& EnemyFactory::addBox(zb::GameObject& parent, const std::string& name, const HitBoxDef& box,
                                     const std::string& tag, bool active) {
    auto obj = zb::GameObject::create(name, &parent);
    obj->tag = tag;
    // Size goes first, then the offset. The offset is the middle of the box, which is why create
    // finds the body's top at y plus half of h.
    obj->addComponent<zb::Collider2D>().setBox({box.w, box.h}, {box.x, box.y});
    obj->setActive(active);
    return *obj;
}

Enemies* EnemyFactory::create(const std::string& code) {
    auto t = EnemyTemplate::load(code);
    if (!t) return nullptr;
    return create(*t);
}

Enemies* EnemyFactory::create(const EnemyTemplate& t) {
    const auto& all = behaviours();
    auto make = all.find(t.behaviour);
    // Checked before any object is made, so an unknown behaviour leaves nothing half built in the
    // scene.
    if (make == all.end()) {
        zb::Log::error("enemy " + t.code + " names an unknown behaviour " + t.behaviour);
        return nullptr;
    }
    auto root = zb::GameObject::create(t.code);
    // The body and the attack boxes carry different tags, "enemy" and "enemyAtt", so a collision
    // can tell touching the enemy from being struck by it.
    root->tag = "enemy";
    auto& body = root->addComponent<zb::Collider2D>();
    body.setBox({t.body.w, t.body.h}, {t.body.x, t.body.y});
    auto& audio = root->addComponent<zb::AudioSource>();
    audio.ignoreTimeScale = false;
    Enemies& e = make->second(*root);
    e.code = t.code;
    e._name = t.code;
    e.isBoss = t.isBoss;
    // A kind with code "grunt" and no avatar gets "avatar/grunt"; the art below falls back to
    // "enemy/grunt" in the same way.
    e.avatar = t.avatar.empty() ? "avatar/" + t.code : t.avatar;
    e.distanceMax = t.distanceMax;
    e.distanceMin = t.distanceMin;
    e.timeDelayAttack = t.timeDelayAttack;
    e.speed = t.speed;
    e.timeDistance = t.timeDistance;
    e.timeDelayEffect = t.timeDelayEffect;
    e.timeDestroyEffect = t.timeDestroyEffect;
    e.addRigibodyWhenDie = t.addRigibodyWhenDie;
    e.posYBefore = t.posYBefore;
    e._audio = audio.ref<zb::AudioSource>();
    e.audioAttack = clipNamed(t.audioAttack);
    e.audioDie = clipNamed(t.audioDie);

    auto visual = zb::GameObject::create("Visual", root.get());
    // The scale sits on the visual, so the attack boxes and parts beneath it inherit it, while the
    // body collider, spark, bar and numbers on the root keep the template's own units.
    visual->transform().localScale = {t.scale, t.scale, 1.0f};
    auto& renderer = visual->addComponent<zb::MeshRenderer>();
    renderer.art = t.art.empty() ? "enemy/" + t.code : t.art;
    renderer.sortingOrder = t.sortingOrder;
    e.meshRenderer = renderer.ref<zb::MeshRenderer>();
    auto& skeleton = visual->addComponent<zb::SkeletonAnimation>();
    if (!t.timeline.empty()) skeleton.setData(t.timeline);
    auto& flash = visual->addComponent<zb::StateAnimator>();
    flash.addClip({"enemyHit", 0.2f, false, {}});
    e.hitAnimator = flash.ref<zb::StateAnimator>();
    auto& bridge = visual->addComponent<EnemiesAnimation>();
    bridge.idle = t.idle;
    bridge.move = t.move;
    bridge.attack = t.attack;
    bridge.die = t.die;
    bridge.skill = t.skill;
    bridge.skill2 = t.skill2;
    bridge.skill3 = t.skill3;
    bridge.hit = t.hit;
    // The bridge needs the actor to pass on its animation events, and the actor needs the bridge
    // to play animations, so both references are set here.
    bridge.parrent = e.ref<Enemies>();
    e._animations = bridge.ref<EnemiesAnimation>();

    auto bodyRoot = zb::GameObject::create("Root", visual.get());
    // No width means the kind has no such box. The bridge's reference then stays empty and the box
    // events pass without effect.
    if (t.attackBox.w > 0.0f) {
        // Starts hidden; the "box_enable" animation event shows it and "box_disable" hides it
        // again, so it is only out during the part of the animation that strikes.
        auto& box = addBox(*bodyRoot, "boxFake", t.attackBox, "enemyAtt", false);
        box.addComponent<BoxTriggerEvent>().parrent = e.ref<Enemies>();
        bridge.boxFake = box.ref();
    }
    if (t.skillBox.w > 0.0f) {
        auto& box = addBox(*bodyRoot, "boxFakeSkill", t.skillBox, "enemyAtt", false);
        auto& trigger = box.addComponent<BoxTriggerEvent>();
        trigger.parrent = e.ref<Enemies>();
        // Set only on skill boxes, so the trigger can tell a skill from a plain attack.
        trigger.is_Skill = true;
        bridge.boxFakeSkill = box.ref();
    }
    for (const auto& part : t.parts) {
        auto& obj = addBox(*bodyRoot, part.name, part.box, "enemyAtt", false);
        // A part without a width still becomes a named object that can be found and can carry art,
        // but its collider is switched off.
        if (part.box.w <= 0.0f) obj.getComponent<zb::Collider2D>()->setEnabled(false);
        if (!part.art.empty()) obj.addComponent<zb::MeshRenderer>().art = part.art;
        // Any other script value adds no trigger here, which leaves the part to the kind's own
        // wire().
        if (part.script == "attack" || part.script == "skill") {
            auto& trigger = obj.addComponent<BoxTriggerEvent>();
            trigger.parrent = e.ref<Enemies>();
            trigger.is_Skill = part.script == "skill";
        }
    }

    auto spark = zb::GameObject::create("HitSpark", root.get());
    // A quarter of the body's height above its middle: with y 1 and h 2 the spark sits at 1.5.
    spark->transform().localPosition = {0.0f, t.body.y + t.body.h * 0.25f, 0.0f};
    spark->addComponent<zb::MeshRenderer>().art = "fx/hitSpark";
    spark->setActive(false);
    e.hitEffectParticle = spark->ref();
    if (t.attEffect) {
        auto fx = zb::GameObject::create("AttEffect", root.get());
        fx->addComponent<zb::MeshRenderer>().art = "fx/attack/" + t.code;
        fx->setActive(false);
        e.attEffect = fx->ref();
    }
    auto bar = zb::GameObject::create("HpBar", root.get());
    // Just above the body's top edge. With y 1 and h 2 the bar is at 2.05, the numbers at 2.4 and
    // the critical numbers at 2.7, so the three do not start on the same spot.
    bar->transform().localPosition = {0.0f, t.body.y + t.body.h * 0.5f + 0.05f, 0.0f};
    auto& barArt = bar->addComponent<zb::MeshRenderer>();
    barArt.art = "fx/enemyHp";
    barArt.sortingOrder = 45;  // over every actor, under the numbers
    // Only the drawing is off. The object stays active so that the bar's lateUpdate keeps running
    // and can switch the drawing on after the first damage.
    barArt.setEnabled(false);
    bar->addComponent<EnemyHpBar>().owner = e.ref<Enemies>();
    const float top = t.body.y + t.body.h * 0.5f + 0.4f;
    e.hitEffect = addNumbers(*root, "Numbers", top).ref<ScoreEffect>();
    e.oneHitEffect = addNumbers(*root, "CriticalNumbers", top + 0.3f).ref<ScoreEffect>();
    // Has to stay last: overrides look up parts by name and may replace values set above.
    e.wire(t);
    return &e;
}
