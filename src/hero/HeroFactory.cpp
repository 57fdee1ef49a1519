/*
 * Assembles the hero object in code: sound sources, one visual for each of the two heroes, auras
 * and damage numbers. create() loads each template and passes it to buildVisual(), which returns a
 * presentation set stored in the hero's autoSelect. The root object stays inactive until all of
 * this is attached, and both visuals start hidden.
 */
#include "hero/HeroFactory.h"

#include "enemies/EnemyFactory.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationsControl.h"
#include "hero/HeroTemplate.h"
#include "hero/ScoreEffect.h"
#include "hero/SingleSkillTarvek.h"
#include "hero/SkillEffect.h"
#include "level/AutoDeactive.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"

namespace {
// A template may leave a sound out; its empty name gives a null clip without asking the audio
// backend.
std::shared_ptr<const zb::AudioClip> clipNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return zb::AudioBackend::current().clip(name);
}

// Each source sits on its own child, so the looping footsteps, the impact and the hurt voice do
// not share one source.
zb::AudioSource& addSource(zb::GameObject& obj, const std::string& name) {
    auto child = zb::GameObject::create(name, &obj);
    auto& s = child->addComponent<zb::AudioSource>();
    s.ignoreTimeScale = false;
    return s;
}

zb::GameObject& addMarker(zb::GameObject& parent, const std::string& name, const std::string& art,
                          float hideAfter = 0.0f) {
    auto obj = zb::GameObject::create(name, &parent);
    obj->addComponent<zb::MeshRenderer>().art = art;
    // A time of 0 adds no timer, which leaves hiding the marker to the code that shows it.
    if (hideAfter > 0.0f) obj->addComponent<AutoDeactive>().after = hideAfter;
    obj->setActive(false);
    // The local handle ends here, so the returned reference relies on the parent keeping its
    // child.
    return *obj;
}

// One hero's visual under the hero, hidden until the hero picks it.
HeroPresentation buildVisual(Hero& hero, const HeroTemplate& t) {
    zb::GameObject& owner = hero.gameObject();
    HeroPresentation set;
    auto visual = zb::GameObject::create(t.name, &owner);
    auto& renderer = visual->addComponent<zb::MeshRenderer>();
    // An empty art name falls back to the hero's name, for example "hero/Brakkon".
    renderer.art = t.art.empty() ? "hero/" + t.name : t.art;
    renderer.sortingOrder = 10;
    auto& skeleton = visual->addComponent<zb::SkeletonAnimation>();
    if (!t.timeline.empty()) skeleton.setData(t.timeline);
    auto& bridge = visual->addComponent<HeroAnimationsControl>();
    bridge.hero = hero.ref<Hero>();
    set.bridge = bridge.ref<HeroAnimationsControl>();

    // The boxes hang below the visual, which is what faceLeft() and faceRight() turn, so boxes
    // authored facing right follow the hero's facing.
    auto root = zb::GameObject::create("Root", visual.get());
    auto body = zb::GameObject::create("Body", root.get());
    body->tag = "hero";
    body->addComponent<zb::Collider2D>().setBox({t.body.w, t.body.h}, {t.body.x, t.body.y});
    auto& punch = EnemyFactory::addBox(*root, "boxFake", t.punchBox, "heroAtt", false);
    auto& land = EnemyFactory::addBox(*root, "boxLand", t.landBox, "heroAtt", false);
    // The animation events switch the punch and spin boxes off again, but the landing box has only
    // an event that shows it, so it needs this timer.
    land.addComponent<AutoDeactive>().after = 0.15f;
    auto& spin = EnemyFactory::addBox(*root, "boxRotation", t.rotationBox, "heroAtt", false);
    bridge.boxFake = punch.ref();
    bridge.boxLand = land.ref();
    bridge.boxRotation = spin.ref();
    // The list gathers the boxes of both heroes, not just the selected one: three per visual, plus
    // one for each skill built below.
    hero.allBoxAttack.push_back(punch.ref());
    hero.allBoxAttack.push_back(land.ref());
    hero.allBoxAttack.push_back(spin.ref());

    // Stops at the shorter of the two lists. Extra skills in the template are ignored, and missing
    // ones leave their slots unset. A skill's position in the template decides its slot, so
    // reordering them changes which skill lands where.
    for (std::size_t i = 0; i < t.skills.size() && i < set.skills.size(); ++i) {
        const HeroSkillDef& def = t.skills[i];
        auto fx = zb::GameObject::create(def.name, visual.get());
        auto& fxArt = fx->addComponent<zb::MeshRenderer>();
        fxArt.art = "fx/" + t.name + "/" + def.name;
        fxArt.sortingOrder = 12;  // a skill's blast reads in front of the hero who throws it
        auto& fxSkeleton = fx->addComponent<zb::SkeletonAnimation>();
        // Every skill effect of a hero gets the same effects data; the skill's name, passed on as
        // the clip below, tells them apart.
        if (!t.effects.empty()) fxSkeleton.setData(t.effects);
        auto& box = EnemyFactory::addBox(*fx, "Box", def.box, def.tag, false);
        if (def.projectile) {
            // A shot leaves the hero, so its box gets art of its own beside that of the effect.
            box.addComponent<zb::MeshRenderer>().art = "fx/" + t.name + "/shot";
            box.addComponent<SingleSkillTarvek>().hero = hero.ref<Hero>();
        }
        auto& effect = fx->addComponent<SkillEffect>();
        effect.clip = def.name;
        effect.box = box.ref();
        effect.projectile = def.projectile;
        fx->setActive(false);
        set.skills[i] = fx->ref();
        hero.allBoxAttack.push_back(box.ref());
    }
    set.skill1 = clipNamed(t.skill1);
    set.skill2 = clipNamed(t.skill2);
    set.skill3 = clipNamed(t.skill3);
    set.skill4 = clipNamed(t.skill4);
    set.attack = clipNamed(t.attack);
    set.jump = clipNamed(t.jump);
    set.rotationSort = clipNamed(t.rotationSort);
    set.combo = clipNamed(t.combo);
    set.hit1 = clipNamed(t.hit1);
    set.hit2 = clipNamed(t.hit2);
    set.hit3 = clipNamed(t.hit3);
    set.die = clipNamed(t.die);
    set.awk = clipNamed(t.awk);
    visual->setActive(false);
    return set;
}
}  // namespace

Hero& HeroFactory::create(float x) {
    auto obj = zb::GameObject::create("Hero");
    // Kept inactive during assembly so that the hero does not wake before the sets, sources and
    // markers it relies on are in place.
    obj->setActive(false);
    obj->transform().localPosition = {x, 0.0f, 0.0f};
    auto& hero = obj->addComponent<Hero>();
    hero._name = "Hero";
    auto& main = obj->addComponent<zb::AudioSource>();
    main.ignoreTimeScale = false;
    hero._audio = main.ref<zb::AudioSource>();
    hero._audioSourceHitObj = addSource(*obj, "HurtVoice").ref<zb::AudioSource>();
    auto& impact = addSource(*obj, "Impact");
    impact.clip = clipNamed("PunchImpact");
    hero._audioSoundImpact = impact.ref<zb::AudioSource>();
    auto& run = addSource(*obj, "Footsteps");
    run.clip = clipNamed("Footsteps");
    run.loop = true;
    hero._audioGame.run = run.ref<zb::AudioSource>();

    auto& flash = obj->addComponent<zb::StateAnimator>();
    flash.addClip({"heroHit", 0.2f, false, {}});
    hero.hitAnimator = flash.ref<zb::StateAnimator>();

    // The order matters: index 0 and 1 pair each name with its set below, and match the values of
    // GameSave::numHero for the two heroes.
    const char* names[2] = {"Brakkon", "PrincessDark"};
    HeroPresentation* sets[2] = {&hero.autoSelect.Brakkon, &hero.autoSelect.PrincessDark};
    for (int i = 0; i < 2; ++i) {
        auto t = HeroTemplate::load(names[i]);
        // If loading fails, a default template still yields a hero with a 1 by 2 body box and
        // default art, but no skills or sounds. Its name is empty, so the next line fills it in
        // before buildVisual() uses it in art paths.
        if (!t) t = HeroTemplate{};
        if (t->name.empty()) t->name = names[i];
        *sets[i] = buildVisual(hero, *t);
        if (i == 0) {
            hero.brakkonVisual = sets[i]->bridge->gameObject().ref();
            // The start clip is not among those buildVisual() puts in the set, so it is stored
            // directly here. These first values come from Brakkon's template.
            hero._audioGame.start = clipNamed(t->start);
            hero._audioGame.rotationSort = clipNamed(t->rotationSort);
            hero._audioGame.combo = clipNamed(t->combo);
            hero._audioGame.jump = clipNamed(t->jump);
        } else {
            hero.princessVisual = sets[i]->bridge->gameObject().ref();
        }
    }
    // The auras get no hide time because Hero::transformation() shows and hides them. The hit
    // overlay below does get one and disappears after 0.3 seconds.
    hero.awkEffect = addMarker(*obj, "AwkAura", "fx/awkAura").ref();
    hero.awkEffect2 = addMarker(*obj, "AwkAura2", "fx/awkAura2").ref();
    hero.princessAWKEffect = addMarker(*obj, "PrincessAwkAura", "fx/princessAwkAura").ref();
    hero.dieEffectPar = addMarker(*obj, "DieEffect", "fx/heroDie").ref();
    auto& overlay = addMarker(*obj, "HitOverlay", "fx/screenHit", 0.3f);
    overlay.getComponent<zb::MeshRenderer>()->sortingOrder = 100;  // the red edge covers the whole world view
    hero.bgHitEffect = overlay.ref();
    hero.hitEffect = EnemyFactory::addNumbers(*obj, "Numbers", 2.5f).ref<ScoreEffect>();
    hero.oneHitEffect = EnemyFactory::addNumbers(*obj, "CriticalNumbers", 2.8f).ref<ScoreEffect>();
    hero.listRestoreHP = EnemyFactory::addNumbers(*obj, "RestoreNumbers", 3.1f).ref<ScoreEffect>();
    // Comes last, once every reference above has been filled.
    obj->setActive(true);
    return hero;
}

