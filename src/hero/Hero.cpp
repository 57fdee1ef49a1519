/*
 * Turns saved player and skill data into the hero's fighting values, then plays out what blows,
 * healing and death do to them. Waking picks the visuals, effects and clips of the selected hero;
 * starting reads the stats, stacks the boosts and takes copies of the results. The damage values
 * live in GameSave, shared with the rest of the game, while HP and defence stay on the hero. Blows
 * lower HP and regeneration raises it, each passing the new figure to the HUD, until a blow brings
 * it to zero and death shuts the fight down.
 */
#include "hero/Hero.h"

#include <algorithm>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"
#include "hero/BonusIconControl.h"
#include "hero/HeroAnimationsControl.h"
#include "hero/ScoreEffect.h"
#include "hero/UIHeroInfo.h"
#include "level/CameraFollow.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "ui/SoundVolume.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}

// A value and a tenth of it more: the boosts of a hero grown far past its tuning stop at the limit.
int withTenth(int v) {
    // The tenth loses its fraction: 105 gains 10 and becomes 115, while a value below 10 gains
    // nothing.
    return CustomInt::add(v, CustomInt::truncate(static_cast<float>(v) * 0.1f));
}

// The skill codes of each hero, in the order of the five damage values.
struct HeroSkillCodes {
    const char* attack;
    const char* skill1;
    const char* skill2;
    const char* skill3;
    const char* skill4;
};
// Row 1 belongs to numHero 1; any other number uses row 0, the same split as in pickPresentation.
constexpr HeroSkillCodes kCodes[2] = {
    {"NORMAL-ATK", "FAST-PUNCH", "FAST-SHOOT", "KORUNA", "KENHKHI"},
    {"NORMAL-2", "SLASH-SKILL", "X-SKILL", "COMBO-SKILL", "ULTIMATE-SKILL"},
};
}  // namespace

void Hero::restoreInitialValues() {
    heroCanAttack = true;
    animationDone = true;
    btnMoveClick = false;
    is_loopCombo = false;
    jumping = false;
    jumpLoop = false;
}

void Hero::awake() {
    pickPresentation();
}

// The skill effects are taken by position, so the order of the set's array must match the four
// assignments below.
void Hero::pickPresentation() {
    const bool princess = GameSave::numHero == 1;
    const HeroPresentation& set = princess ? autoSelect.PrincessDark : autoSelect.Brakkon;
    animations = set.bridge;
    show(brakkonVisual, !princess);
    show(princessVisual, princess);
    if (princess) show(imgAvatarPrincess, true);
    fakeMutilAtt = set.skills[0];
    fakeSkill3 = set.skills[1];
    fakeKoruna = set.skills[2];
    fakeCircle = set.skills[3];
    AudioGame& a = _audioGame;
    a.attack = set.attack;
    a.fastPunch = set.skill1;
    a.fastAtt = set.skill2;
    a.koruna = set.skill3;
    a.kenhkhi = set.skill4;
    // The princess keeps the spin and finisher sounds authored on the hero.
    if (!princess) {
        a.rotationSort = set.rotationSort;
        a.combo = set.combo;
    }
    a.hit1 = set.hit1;
    a.hit2 = set.hit2;
    a.hit3 = set.hit3;
    a.die = set.die;
    a.awk = set.awk;
}

void Hero::start() {
    if (!_audio) {
        if (auto* s = getComponent<zb::AudioSource>()) _audio = s->ref<zb::AudioSource>();
    }
    readHeroData();
    restoreInitialValues();
    arrow = 0;
    canMove = true;
    // No punch yet: the first press of the level opens the chain.
    timeOutAttack = GameConfig::timeOutAttack;
}

// The order counts: base values, video boost, survival boosts, first-play override, then the
// figures derived from the result. Boosts compound, so with both active an attack of 100 becomes
// 110 and then 121. Missing player or skill data counts as 0.
void Hero::readHeroData() {
    DataHolder* hub = DataHolder::Instance();
    const PlayerData* player = hub ? hub->playerData.get() : nullptr;
    const SkillData* skills = hub ? hub->skillData.get() : nullptr;
    const auto damageOf = [skills](const char* code) { return skills ? skills->getDamageAskill(code) : 0; };
    const auto effectOf = [skills](const char* code) { return skills ? skills->getEffectASkill(code) : 0; };

    HP = HpBefore = player ? player->hp : 0;
    EXP = player ? player->exp : 0;
    level = player ? player->level : 0;
    const int atk = player ? player->atk : 0;
    const HeroSkillCodes& c = kCodes[GameSave::numHero == 1 ? 1 : 0];
    GameSave::damageAtt = CustomInt::add(atk, damageOf(c.attack));
    damage = GameSave::damageAtt;
    GameSave::damageSkill1 = CustomInt::add(atk, damageOf(c.skill1));
    GameSave::damageSkill2 = CustomInt::add(atk, damageOf(c.skill2));
    GameSave::damageSkill3 = CustomInt::add(atk, damageOf(c.skill3));
    GameSave::damageSkill4 = CustomInt::add(atk, damageOf(c.skill4));

    returnDamage = skills && skills->isLearedSkill("RETURN-DAMAGE");
    // The effect is stored as a whole percentage: 25 becomes 0.25. The fraction is set only when
    // the skill is learned, so returnDamage must be checked before using it.
    if (returnDamage) percentReturnDamage = static_cast<float>(effectOf("RETURN-DAMAGE")) / 100.0f;
    if (skills && skills->isLearedSkill("RESTORE-HP")) {
        numHpRestore = effectOf("RESTORE-HP");
        startRoutine(regenerate());
        if (auto* icons = BonusIconControl::Instance()) BonusIconControl::show(icons->hp);
    }
    defend = defenseBefore = player ? player->def : 0;
    // Whole-number arithmetic: an effect of 25 gives 250 / 100 = 2 and a speed of 12, and an
    // effect below 10 adds nothing.
    speed = static_cast<float>(10 + effectOf("ADD-SPEED") * 10 / 100);

    // No icons are switched on here, because BonusIconControl::start does that from the same flag.
    if (DataHolder::watchedVideoAddStat) {
        HP = HpBefore = withTenth(HP);
        GameSave::damageAtt = withTenth(GameSave::damageAtt);
        damage = GameSave::damageAtt;
        GameSave::damageSkill1 = withTenth(GameSave::damageSkill1);
        GameSave::damageSkill2 = withTenth(GameSave::damageSkill2);
        GameSave::damageSkill3 = withTenth(GameSave::damageSkill3);
        GameSave::damageSkill4 = withTenth(GameSave::damageSkill4);
        defend = defenseBefore = withTenth(defend);
    }
    if (takesPowerUps) {
        BonusIconControl* icons = BonusIconControl::Instance();
        // This boost raises the normal attack alone; the four skill values keep what they have.
        if (GameConfig::survivalPowerUpAttack) {
            GameSave::damageAtt = withTenth(GameSave::damageAtt);
            damage = GameSave::damageAtt;
            if (icons) BonusIconControl::show(icons->att);
        }
        if (GameConfig::survivalPowerUpDefense) {
            defend = defenseBefore = withTenth(defend);
            if (icons) BonusIconControl::show(icons->def);
        }
        if (GameConfig::survivalPowerUpHp) {
            HP = HpBefore = withTenth(HP);
            if (icons) BonusIconControl::show(icons->hp);
        }
        if (GameConfig::survivalPowerUpExp && icons) BonusIconControl::show(icons->exp);
    }
    // Comes after the boosts so that it replaces them. With this defence an ordinary blow is cut
    // to the minimum of 1 in hit(). defenseBefore keeps the real value.
    if (mayPlayFirst && GameSave::getPrefsInt("theFirstGamePlay") == 0) {
        HP = HpBefore = 999999;
        defend = 99999;
    }
    // Taken from the final HP, so it must follow every change above. With 1000 HP the limit is
    // 150, and the warning starts at 149.
    HpDyingOut = static_cast<int>(static_cast<float>(HP) * 0.15f);
    dameAttackNormal = GameSave::damageAtt;
    dame_skill1_before = GameSave::damageSkill1;
    dame_skill2_before = GameSave::damageSkill2;
    dame_skill3_before = GameSave::damageSkill3;
    dame_skill4_before = GameSave::damageSkill4;
    if (auto* hud = UIHeroInfo::Instance()) {
        hud->HP = HP;
        hud->updateUIEXP();
    }
}

void Hero::heroStart() {
    if (auto* a = animations.get()) a->playAnimation(a->start, false);
    playAudio(_audioGame.start);
}

// A roll below heroGetOneHit makes the blow critical. The half extra is added before defence is
// taken off: a blow of 100 against defence 30 costs 70, or 120 when critical. Even a fully
// absorbed blow costs 1 HP, and the subtraction is done in long long so that it cannot overflow.
void Hero::hit(int d) {
    if (Person::blocked()) return;
    const int r = zb::Random::range(0, 100);
    rdOneHit = r;
    if (r < GameSave::heroGetOneHit) {
        const int critical = CustomInt::truncate(static_cast<float>(d) * 1.5f);
        damageHit = std::max(1, CustomInt::saturate(static_cast<long long>(critical) - defend));
        if (auto* fx = oneHitEffect.get()) fx->showEffectOneHit(damageHit);
    } else {
        damageHit = std::max(1, CustomInt::saturate(static_cast<long long>(d) - defend));
        if (auto* fx = hitEffect.get()) fx->showEffect(damageHit);
    }
    HP -= damageHit;
    show(bgHitEffect, true);
    // Death leaves early, so a fatal blow plays neither the flash nor a hurt cry.
    if (HP <= 0) {
        die();
        return;
    }
    if (auto* hud = UIHeroInfo::Instance()) {
        hud->updateUIHP(HP);
        hud->comborestart();
    }
    if (auto* flash = hitAnimator.get()) flash->play("heroHit");
    if (auto* hurt = _audioSourceHitObj.get(); hurt && !hurt->isPlaying()) {
        // Which cry plays is for the ear only: it must not move the fight's draws.
        const int r2 = zb::Random::presentationRange(0, 3);
        // Overwrites the critical roll, so after a blow this field may hold the number of the cry
        // instead.
        rdOneHit = r2;
        playAudio(*hurt, r2 == 0 ? _audioGame.hit1 : r2 == 1 ? _audioGame.hit2 : _audioGame.hit3);
    }
    // Raised again by every surviving blow below the limit, so listeners must cope with repeats.
    if (HP < HpDyingOut) {
        dyingOut.raise();
    }
}

float Hero::cameraX() {
    const CameraFollow* cam = CameraFollow::ins.get();
    return cam ? cam->transform().position().x : 0.0f;
}

// Shoves the hero half a unit away from posX over 0.2 seconds, unless that side is already
// kPushLimit or more from the camera. A hero at 3 struck from 2 slides to 3.5; a blow from exactly
// the hero's own x pushes left.
void Hero::superHit(float posX) {
    if (Person::blocked() || isDie || jumping) return;
    // Following stops even when the push is then refused at the limit.
    if (auto* cam = CameraFollow::ins.get()) cam->isMove = false;
    const zb::Vec3 p = transform().position();
    const float camX = cameraX();
    if (posX < p.x) {
        if (p.x - camX < kPushLimit) zb::Tween::moveTo(transform(), {p.x + 0.5f, p.y, 0.0f}, 0.2f);
    } else if (camX - p.x < kPushLimit) {
        zb::Tween::moveTo(transform(), {p.x - 0.5f, p.y, 0.0f}, 0.2f);
    }
}

zb::Routine Hero::regenerate() {
    for (;;) {
        co_await zb::Wait(5.0f);
        // A skipped turn goes back to the wait instead of ending the loop, so healing resumes once
        // the hero is unblocked or hurt again.
        if (isDie || Person::blocked() || !tutorialDone || HP >= HpBefore) continue;
        // Capped at the full value: 95 of 100 with a restore of 10 ends at 100, though the effect
        // still shows 10.
        HP = std::min(HP + numHpRestore, HpBefore);
        if (numHpRestore > 0) {
            if (auto* fx = listRestoreHP.get()) fx->showEffectGreen(numHpRestore);
            if (auto* hud = UIHeroInfo::Instance()) hud->updateUIHP(HP);
        }
    }
}

// isDie goes up first, so whatever reacts to the event already sees a dead hero. The HUD gets a
// plain 0 because HP may have dropped below it.
void Hero::die() {
    isDie = true;
    if (auto* hud = UIHeroInfo::Instance()) hud->updateUIHP(0);
    show(dieEffectPar, true);
    if (auto* a = animations.get()) a->playAnimation(a->dead, false);
    died.raise();
    if (auto* hurt = _audioSourceHitObj.get()) playAudio(*hurt, _audioGame.die);
    // The hurt source is left out here since it carries the death cry; stopHurtSoundLater silences
    // it after three seconds.
    if (auto* s = _audio.get()) s->stop();
    if (auto* s = _audioSoundImpact.get()) s->stop();
    stopFootsteps();
    startRoutine(stopHurtSoundLater());
    if (is_AWK_up) {
        show(awkEffect, false);
        show(awkEffect2, false);
    }
    // Switched off so that a swing under way cannot land after death.
    for (const auto& box : allBoxAttack) show(box, false);
}

zb::Routine Hero::stopHurtSoundLater() {
    co_await zb::Wait(3.0f);
    if (auto* hurt = _audioSourceHitObj.get()) hurt->stop();
}

void Hero::updateUIHero() {
    if (auto* hud = UIHeroInfo::Instance()) {
        hud->updateUIHP(HP);
        hud->updateUIEXP();
    }
}

// Goes to the shared player data; the hero's own EXP stays as read at the start.
void Hero::addExp(int v) {
    DataHolder* hub = DataHolder::Instance();
    if (hub && hub->playerData) hub->playerData->addExp(v);
}

void Hero::win() {
    if (!is_AWK_up) return;
    show(awkEffect, false);
    show(awkEffect2, false);
}

void Hero::setVolumeSound(float v) {
    for (auto* s : {_audio.get(), _audioSoundImpact.get(), _audioSourceHitObj.get(), _audioGame.run.get()}) {
        if (s) s->setVolume(v);
    }
}

void Hero::playAudioImpact() {
    if (GameConfig::soundVolume <= 0.0f) return;
    auto* s = _audioSoundImpact.get();
    // Impacts that overlap share one sound instead of restarting it.
    if (!s || s->isPlaying()) return;
    s->setVolume(GameConfig::soundVolume);
    s->play();
}

void Hero::playAudio(const std::shared_ptr<const zb::AudioClip>& clip) {
    if (auto* s = _audio.get()) playAudio(*s, clip);
}

void Hero::playAudio(zb::AudioSource& source, const std::shared_ptr<const zb::AudioClip>& clip) {
    SoundVolume::play(&source, clip, SoundVolume::Loop::Once);
}

void Hero::playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay) {
    startRoutine(delayedAudio(clip, delay, 0.0f));
}

void Hero::playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay, float length) {
    startRoutine(delayedAudio(clip, delay, length));
}

// The clip is taken by value because the routine outlives its caller's arguments during the wait.
// A length of zero or less plays it once; a positive length loops it for that many seconds.
zb::Routine Hero::delayedAudio(std::shared_ptr<const zb::AudioClip> clip, float delay, float length) {
    co_await zb::Wait(delay);
    // Checked after the delay, so muting the game meanwhile still counts.
    if (GameConfig::soundVolume <= 0.0f || !clip) co_return;
    zb::AudioSource* s = _audio.get();
    if (!s) co_return;
    if (length <= 0.0f) {
        playAudio(*s, clip);
        co_return;
    }
    // The looped form keeps the source's own volume.
    s->clip = clip;
    s->loop = true;
    s->play();
    co_await zb::Wait(length);
    // Looked up again because the source may have gone during the wait. The stop also cuts off
    // anything else started on this shared source since.
    if (auto* src = _audio.get()) {
        src->stop();
        src->loop = false;
    }
}
