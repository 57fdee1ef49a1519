/*
 * Runs a fighter's life against the hero: resetObjStart readies it, update lets think walk, strike
 * or back off, hit takes damage, and die pays out and hands the body to the pool. While
 * isCheckState is true think chooses freely; a move or a hit clears it until something such as
 * control sets it again. stateAnim remembers the last choice, so a walk animation or an opening
 * strike starts once and not every frame. Kinds of enemy override single steps and lean on the
 * same flags and timers.
 */
#include "enemies/Enemies.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "data/ProgressTracker.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemiesPooling.h"
#include "hero/Hero.h"
#include "hero/ScoreEffect.h"
#include "hero/UIHeroInfo.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MeshRenderer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tween.h"
#include "ui/SoundVolume.h"

namespace {
constexpr float kHeroKnockBack = 1.0f;
constexpr float kSkillKnockBack = 1.5f;
constexpr float kKnockBackSeconds = 0.2f;
}  // namespace

// Facing turns the animated part and leaves the body alone; the body is turned only when there is
// no such part.
zb::Transform& Enemies::visual() const {
    if (auto* a = _animations.get()) return a->transform();
    return transform();
}

// Without a hero this is the enemy's own x, so the distance is 0 and heroIsLeft is false.
float Enemies::heroX() const {
    const Hero* h = hero.get();
    return h ? h->transform().position().x : transform().position().x;
}

bool Enemies::heroIsLeft() const {
    return heroX() < transform().position().x;
}

void Enemies::faceLeft() {
    setFacing(visual(), {0.0f, 0.0f, 0.0f});
}

void Enemies::faceRight() {
    setFacing(visual(), vectorMoveRotion);
}

void Enemies::faceHero() {
    if (heroIsLeft()) {
        faceLeft();
    } else {
        faceRight();
    }
}

float Enemies::getDistance() const {
    return std::fabs(heroX() - transform().position().x);
}

void Enemies::resetObjStart() {
    if (_enemyDefine) {
        const EnemyStats s = _enemyDefine->scaled(level, DataHolder::difficult);
        HP = s.HP;
        damage = s.damage;
        defend = s.defend;
        EXP = s.EXP;
    }
    // Taken after the scaling, since hpShare measures against HP_before; taken earlier, a scaled
    // enemy would not start at a full share.
    damageBefore = damage;
    HP_before = HP;
    if (auto* a = _animations.get()) a->playAnimation(a->move, true);
    canGetHit = true;
    isDie = false;
    isCheckState = true;
    changeDirection = false;
    if (auto* p = hitEffectParticle.get()) p->setActive(false);
    sparkShowing_ = false;
    // Narrows the band by up to 0.5 at each end, so equal enemies stop at different distances.
    // With limits 1 and 3 it starts between 1 and 1.5 and ends between 2.5 and 3. The limits must
    // lie more than 1 apart to be sure of a band.
    distanceMaxProcess = distanceMax - zb::Random::range(0.0f, 0.5f);
    distanceMinProcess = distanceMin + zb::Random::range(0.0f, 0.5f);
    if (auto* fx = attEffect.get()) fx->setActive(false);
}

void Enemies::resetObj() {
    canGetHit = true;
    // An enemy caught mid-move by the defeat would otherwise never hear the end of that move.
    isCheckState = true;
    changeDirection = false;
    zb::Tween::stopAll(gameObject());
    if (auto* a = _animations.get()) a->playAnimation(a->idle, true);
}

// Ends a move. attack, skill and hit take the decision away from think, and without this call the
// enemy would stand idle after them until a reset.
void Enemies::control() {
    isCheckState = true;
    canGetHit = true;
}

void Enemies::skill() {
    canGetHit = false;
    isCheckState = false;
}

// Leaves isCheckState alone, so it changes the picture but does not let think choose again.
void Enemies::idle() {
    if (isDie) return;
    if (auto* a = _animations.get()) a->playAnimation(a->idle, true);
    canGetHit = true;
}

void Enemies::setVolumeSound(float _volume) {
    if (auto* s = _audio.get()) s->setVolume(_volume);
}

void Enemies::attack() {
    canGetHit = false;
    isCheckState = false;
    faceHero();
    if (auto* a = _animations.get()) a->playAnimation(a->attack, false);
    playAudio(audioAttack);
    if (attEffect) startRoutine(effectRoutine());
}

zb::Routine Enemies::effectRoutine() {
    co_await zb::Wait(timeDelayEffect);
    if (auto* fx = attEffect.get()) fx->setActive(true);
    co_await zb::Wait(timeDestroyEffect);
    if (auto* fx = attEffect.get()) fx->setActive(false);
}

void Enemies::update() {
    // Counted before the check below, so the attack delay also runs down while the enemy walks,
    // moves or is blocked.
    timeCountAnim += zb::Time::deltaTime();
    if (isDie || blocked()) return;
    distanceNew = getDistance();
    think();
}

bool Enemies::inBand() const {
    return distanceNew > distanceMinProcess && distanceNew < distanceMaxProcess;
}

void Enemies::think() {
    if (isCheckState) {
        if (inBand()) {
            fightInBand();
        } else {
            walking();
        }
        return;
    }
    // Only a crossing to the hero's other side goes on while isCheckState is false. With the left
    // door at 0, the hero at 1 and a minimum distance of 1.5, an enemy at 0.5 has no room behind
    // it and walks right until it reaches 1.1.
    if (!changeDirection) return;
    // A missing door counts as infinitely far away, so its side never lacks room.
    const float leftX = doorLeft ? doorLeft->transform().position().x : -std::numeric_limits<float>::infinity();
    const float rightX = doorRight ? doorRight->transform().position().x : std::numeric_limits<float>::infinity();
    const float hx = heroX();
    const float step = speed * zb::Time::deltaTime();
    const float x = transform().position().x;
    // The walk goes on until the enemy is 0.1 past the hero on the side with room; checking the
    // other side in the same frame would end it after every step and leave it stuck at the hero.
    if (hx - distanceMinProcess < leftX + 1.0f && x < hx + 0.1f) {
        faceRight();
        transform().translate({step, 0.0f, 0.0f});
        return;
    }
    if (hx + distanceMinProcess > rightX - 1.0f && x > hx - 0.1f) {
        faceLeft();
        transform().translate({-step, 0.0f, 0.0f});
        return;
    }
    changeDirection = false;
    isCheckState = true;
}

void Enemies::bossThink() {
    if (!isCheckState) {
        Enemies::think();
        return;
    }
    if (inBand()) {
        // Entering the band restarts the delay and opens with a move of the kind's own. A stagger
        // also changes stateAnim, so a boss hit in its band opens again.
        if (stateAnim != kStateFighting) {
            timeCountAnim = 0.0f;
            openingMove();
        }
        stateAnim = kStateFighting;
        // The time is added here, so this belongs with an update that does not add it too;
        // otherwise the delay would pass twice as fast.
        timeCountAnim += zb::Time::deltaTime();
        if (timeCountAnim >= timeDelayAttack) {
            attack();
            timeCountAnim = 0.0f;
        } else if (specialMove(true)) {
            timeCountAnim = 0.0f;
        }
        return;
    }
    if (specialMove(false)) {
        stateAnim = kStateSpecial;
        return;
    }
    walking();
}

void Enemies::fightInBand() {
    // A stagger leaves stateAnim at kStateWasHit, so an enemy hit inside its band strikes at once
    // when it may think again, without waiting out the delay.
    if (stateAnim != kStateFighting) {
        timeCountAnim = 0.0f;
        attack();
    }
    stateAnim = kStateFighting;
    if (timeCountAnim >= timeDelayAttack) {
        attack();
        timeCountAnim = 0.0f;
    }
}

void Enemies::walking() {
    if (stateAnim != kStateWalking) {
        if (auto* a = _animations.get()) a->playAnimation(a->move, true);
    }
    stateAnim = kStateWalking;
    // At or beyond the minimum distance it closes in; nearer than that it backs off, or crosses
    // over if a door is in the way.
    if (distanceNew >= distanceMinProcess) {
        onMove();
        return;
    }
    const float hx = heroX();
    const bool left = transform().position().x < hx;
    // Backing off needs the spot at minimum distance from the hero to lie at least 1 inside the
    // door.
    const bool noRoomLeft = left && doorLeft && hx - distanceMinProcess < doorLeft->transform().position().x + 1.0f;
    const bool noRoomRight =
        !left && doorRight && hx + distanceMinProcess > doorRight->transform().position().x - 1.0f;
    if (noRoomLeft || noRoomRight) {
        isCheckState = false;
        changeDirection = true;
        return;
    }
    onMove_2();
}

void Enemies::onMove() {
    const float step = speed * zb::Time::deltaTime();
    if (heroIsLeft()) {
        faceLeft();
        transform().translate({-step, 0.0f, 0.0f});
    } else {
        faceRight();
        transform().translate({step, 0.0f, 0.0f});
    }
}

// Steps away from the hero and faces the way it walks, so its back is turned to the hero.
void Enemies::onMove_2() {
    const float step = speed * zb::Time::deltaTime();
    if (heroIsLeft()) {
        faceRight();
        transform().translate({step, 0.0f, 0.0f});
    } else {
        faceLeft();
        transform().translate({-step, 0.0f, 0.0f});
    }
}

void Enemies::triggerHero() {
    triggerHero(damage);
}

void Enemies::triggerHero(int _damage) {
    Hero* h = hero.get();
    if (!h) return;
    h->hit(_damage);
    if (h->returnDamage) {
        // Adding defend cancels what hit subtracts: half of 50 returned against a defend of 8 goes
        // in as 33 and costs 25. A critical roll still applies and makes it 41.
        hit(defend + static_cast<int>(h->percentReturnDamage * static_cast<float>(_damage)));
    }
}

void Enemies::superSkillHero(float posX) {
    if (Hero* h = hero.get()) h->superHit(posX);
}

void Enemies::hit(int _damage) {
    if (blocked() || isDie) return;
    isCheckState = false;
    const int r = zb::Random::range(0, 100);
    rdOneHit = r;
    // The roll runs from 0 to 99, so heroOneHit works as a percentage. The factor applies before
    // defend: 50 against 20 costs 55 on a critical hit and 30 otherwise. Either way at least 1 is
    // lost.
    if (r < GameSave::heroOneHit) {
        const float crit = static_cast<float>(_damage) * 1.5f - static_cast<float>(defend);
        damageHit = std::max(1, static_cast<int>(crit));
        if (auto* fx = oneHitEffect.get()) fx->showEffectOneHit(damageHit);
    } else {
        damageHit = std::max(1, _damage - defend);
        if (auto* fx = hitEffect.get()) fx->showEffect(damageHit);
    }
    HP -= damageHit;
    showHitSpark();
    if (auto* hud = UIHeroInfo::Instance()) hud->comboCount();
    // Death takes HP below zero; at exactly zero the enemy still stands.
    if (HP < 0) {
        die();
    } else {
        // canGetHit does not prevent damage, it only decides whether the enemy staggers. During an
        // attack it is false, so the swing plays on to its end.
        if (canGetHit) {
            if (auto* a = _animations.get()) a->playAnimation(a->hit, false);
            stateAnim = kStateWasHit;
        }
        if (auto* flash = hitAnimator.get()) flash->play("enemyHit");
    }
    // Raised for a killing blow too, after die has already raised killed; listeners can tell the
    // case by isDie.
    hurt.raise(*this);
}

// Negative after a kill, which is the range where BossInfo::updateUI hides its panel.
float Enemies::hpShare() const {
    return HP_before > 0 ? static_cast<float>(HP) / static_cast<float>(HP_before) : 0.0f;
}

void Enemies::showHitSpark() {
    // One spark at a time: a second routine would overlap the first, whose end would switch the
    // newer spark off early.
    if (sparkShowing_ || !hitEffectParticle) return;
    startRoutine(sparkRoutine());
}

zb::Routine Enemies::sparkRoutine() {
    sparkShowing_ = true;
    if (auto* p = hitEffectParticle.get()) p->setActive(true);
    co_await zb::Wait(1.0f);
    if (auto* p = hitEffectParticle.get()) p->setActive(false);
    sparkShowing_ = false;
}

int Enemies::damageForTag(const std::string& tag) {
    if (tag == "heroAtt") return GameSave::damageAtt;
    if (tag == "skill1") return GameSave::damageSkill1;
    if (tag == "skill2") return GameSave::damageSkill2;
    if (tag == "skill3") return GameSave::damageSkill3;
    if (tag == "skill4") return GameSave::damageSkill4;
    if (tag == "Pet") return GameSave::damagePet;
    // Marks a tag that does no harm. It has to be negative, since a damage of 0 still counts as a
    // hit and costs 1.
    return -1;
}

void Enemies::onTriggerEnter2D(zb::Collider2D& other) {
    if (isDie || blocked()) return;
    const std::string& tag = other.tag();
    const int d = damageForTag(tag);
    if (d < 0) return;
    hit(d);
    // A pet's hit costs health but neither pushes the enemy nor plays the hero's impact sound.
    if (tag == "Pet") return;
    // A body that just fell stays where it fell.
    if (!isDie) knockBack(tag == "heroAtt" ? kHeroKnockBack : kSkillKnockBack);
    if (tag == "heroAtt") {
        if (Hero* h = hero.get()) h->playAudioImpact();
    }
}

void Enemies::knockBack(float distance) {
    const zb::Vec3 p = transform().position();
    // Pushes away from the hero: with the hero at 6, an enemy at 4 hit by a plain attack slides to
    // 3.
    const float dir = heroIsLeft() ? 1.0f : -1.0f;
    zb::Tween::moveTo(transform(), {p.x + dir * distance, p.y, 0.0f}, kKnockBackSeconds);
}

void Enemies::die() {
    isCheckState = false;
    isDie = true;
    stateAnim = kStateWasHit;
    // Stops a knock-back still under way, which would pull against the fall. It has to come before
    // the fall starts, or it would stop that as well.
    zb::Tween::stopAll(gameObject());
    if (auto* a = _animations.get()) {
        a->playAnimation(a->die, false);
        if (auto* b = a->boxFake.get()) b->setActive(false);
        if (auto* b = a->boxFakeSkill.get()) b->setActive(false);
    }
    playAudio(audioDie);
    if (addRigibodyWhenDie) {
        const zb::Vec3 p = transform().position();
        zb::Tween::moveTo(transform(), {p.x, -1.0f, 0.0f}, 1.0f);
    }
    startRoutine(hideLater(3.0f));
    payOut();
    // Only after the kill check: a survival turn it clears builds the next roster from the pool at
    // once, and must not take this body while it is still falling.
    if (auto* pool = EnemiesPooling::instance()) pool->add(*this);
}

zb::Routine Enemies::hideLater(float seconds) {
    co_await zb::Wait(seconds);
    gameObject().setActive(false);
}

void Enemies::payOut() {
    // Raised for every death, also during the tutorial or where kills do not count, so listeners
    // need no other signal.
    killed.raise(*this);
    if (tutorialDone) {
        const int e = EXP;
        // The product is formed in the wider type, so a large EXP cannot overflow before the
        // division. EXP 40 with a bonus of 25 gives 10 more, 50 in all.
        const int bonus = CustomInt::saturate(static_cast<long long>(e) * GameConfig::addExpDropBase / 100);
        const int gained = CustomInt::add(e, bonus);
        GameSave::getExp = CustomInt::add(GameSave::getExp, gained);
        if (survivalExp && GameConfig::survivalPowerUpExp) {
            // A tenth of the whole total so far, not of this kill: at 200 it adds 20. The hero's
            // own addExp below gets only the kill's share.
            const int extra = CustomInt::truncate(static_cast<float>(GameSave::getExp) * 0.1f);
            GameSave::getExp = CustomInt::add(GameSave::getExp, extra);
        }
        if (Hero* h = hero.get()) h->addExp(gained);
        if (auto* hud = UIHeroInfo::Instance()) hud->updateUIEXP();
    }
    DataHolder* hub = DataHolder::Instance();
    if (!countsKills || !hub) return;
    const ProgressTracker& progress = DataHolder::progress();
    if (isBoss) {
        progress.addDone(ProgressTracker::Missions, "KILL-BOSS", 1);
    } else {
        progress.addDone(ProgressTracker::Missions, "KILL-MONS", 1);
        progress.addDone(ProgressTracker::Achievements, "KILL-MONSTER", 1);
        if (hub->playerData) hub->playerData->addTotalKillMons(1);
    }
}

void Enemies::playAudio(const std::shared_ptr<const zb::AudioClip>& clip) {
    SoundVolume::play(_audio.get(), clip);
}

void Enemies::playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay) {
    startRoutine(delayedAudio(clip, delay));
}

// The clip is taken by value because the routine outlives the call that started it; a reference
// could be dangling after the wait.
zb::Routine Enemies::delayedAudio(std::shared_ptr<const zb::AudioClip> clip, float delay) {
    co_await zb::Wait(delay);
    playAudio(clip);
}

void Enemies::stopAudio() {
    if (auto* s = _audio.get()) s->stop();
}

// Empty for kinds that need nothing more from the template; Bruzan and ChaosBoss fetch their extra
// clips here.
void Enemies::wire(const EnemyTemplate& /*t*/) {}

namespace {
// Searches depth first, a child's whole branch before its next sibling, and returns the first
// match or null. The starting object itself is not compared, and a destroyed match is passed over.
zb::GameObject* findBelow(const zb::Transform& t, const std::string& name) {
    for (zb::Transform* c : t.children()) {
        if (c->gameObject().name == name && !c->gameObject().isDestroyed()) return &c->gameObject();
        if (zb::GameObject* g = findBelow(*c, name)) return g;
    }
    return nullptr;
}
}  // namespace

zb::GameObject* Enemies::findPart(const std::string& name) const {
    return findBelow(transform(), name);
}

void Enemies::setDrawOrder(int order) {
    if (auto* m = meshRenderer.get()) m->sortingOrder = order;
}
