// The hero's move set: walking, jumping, the punch chain, the dash, the skills and the
// transformation.
#include <cmath>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "hero/BonusIconControl.h"
#include "hero/Hero.h"
#include "hero/HeroAnimationsControl.h"
#include "level/CameraFollow.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

namespace {
// A reference with nothing behind it is skipped, so callers can pass an effect the hero may not
// have.
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}

constexpr float kDashLength = 10.0f;
constexpr float kDashSeconds = 0.3f;
constexpr float kLungeLength = 1.0f;
constexpr float kAwkLeadIn = 0.7f;
constexpr float kAwkSeconds = 15.0f;

// Without a camera the zone is practically endless, so the hero can still move and the clamps have
// no visible effect.
float zoneLeft() {
    const CameraFollow* cam = CameraFollow::ins.get();
    return cam ? cam->zoneLeft : -1.0e9f;
}
float zoneRight() {
    const CameraFollow* cam = CameraFollow::ins.get();
    return cam ? cam->zoneRight : 1.0e9f;
}
}  // namespace

float Hero::reachLeft() {
    return zoneLeft() - distanceWithCam;
}

float Hero::reachRight() {
    return zoneRight() + distanceWithCam;
}

// Falls back to the hero's own transform while no visual is set, so the facing methods still have
// something to turn.
zb::Transform& Hero::visual() const {
    if (auto* a = animations.get()) return a->transform();
    return transform();
}

bool Hero::facingRight() const {
    return !isTurned(visual());
}

void Hero::faceRight() {
    setFacing(visual(), {0.0f, 0.0f, 0.0f});
}

void Hero::faceLeft() {
    setFacing(visual(), vectorMoveRotion);
}

// Walking, jumping, idling and starting a punch depend on this test. Jumps, punches and skills
// clear heroCanAttack, and the "done" or "start" animation event sets it again, so an animation
// has to raise one of them to hand control back.
bool Hero::checkAction() const {
    return !GameSave::gamePasue && heroCanAttack && !isDie;
}

void Hero::update() {
    // A jump leaves animationDone set, so the hero can still travel sideways in the air. Punches,
    // the dash and the skills clear it, which keeps this step from fighting their own movement.
    if (isMove && !GameSave::endGame && canMove && animationDone) {
        zb::Vec3 p = transform().position();
        p.x += speed * static_cast<float>(arrow) * zb::Time::deltaTime();
        // With zoneRight at 10 and the margin of 6, a step to 16.4 is cut back to 16. The left
        // side mirrors this.
        if (p.x > zoneRight() + distanceWithCam) {
            p.x = zoneRight() + distanceWithCam;
        } else if (p.x < zoneLeft() - distanceWithCam) {
            p.x = zoneLeft() - distanceWithCam;
        }
        p.z = 0.0f;
        transform().setPosition(p);
    }
    // Counted outside the walking branch, so the gap between punches is measured while the hero
    // stands still too.
    timeOutAttack += zb::Time::deltaTime();
}

void Hero::moveLeft() {
    move(-1);
}

void Hero::moveRight() {
    move(1);
}

// The direction and the button state are stored even when the hero cannot act now. The "done"
// event reads them and calls moveLeft() or moveRight() again, so a button held through a punch
// resumes the walk. In a jump or a looped combo only the facing changes, leaving the current
// animation alone.
void Hero::move(int direction) {
    if (auto* cam = CameraFollow::ins.get()) cam->isMove = true;
    arrow = direction;
    btnMoveClick = true;
    isMove = true;
    const auto turn = [this, direction] {
        if (direction < 0) {
            faceLeft();
        } else {
            faceRight();
        }
    };
    if (checkAction()) {
        turn();
        if (auto* a = animations.get()) a->playAnimation(a->move, true);
        if (GameConfig::soundVolume > 0.0f) {
            if (auto* run = _audioGame.run.get()) {
                run->setVolume(GameConfig::soundVolume);
                run->loop = true;
                // Repeated calls while walking must not restart the looping footsteps from their
                // beginning.
                if (!run->isPlaying()) run->play();
            }
        }
    } else if (jumping || is_loopCombo) {
        turn();
    }
}

void Hero::stopFootsteps() {
    if (auto* run = _audioGame.run.get()) run->stop();
}

// The walking state is cleared before the test, so releasing the button during a punch is
// remembered and "done" goes to idle instead of resuming the walk.
void Hero::idle() {
    btnMoveClick = false;
    isMove = false;
    arrow = 0;
    if (!checkAction()) return;
    if (auto* a = animations.get()) a->playAnimation(a->idle, true);
    stopFootsteps();
}

// An arrow of 0 keeps the present facing. The "box_disable" event calls this to apply a turn once
// the punch box is off.
void Hero::setRotationHero() {
    if (arrow == 1) faceRight();
    if (arrow == -1) faceLeft();
}

// Clearing heroCanAttack while setting jumping is what sends the next attack() into its air spin
// branch.
void Hero::jump() {
    if (!checkAction()) return;
    heroCanAttack = false;
    if (auto* a = animations.get()) a->playAnimation(a->jump, false);
    jumping = true;
    stopFootsteps();
    playAudio(_audioGame.jump);
}

void Hero::attack() {
    if (!checkAction()) {
        if (!jumping || isDie || GameSave::gamePasue) return;
        // The air spin: one per jump, and it ends the jump.
        heroCanAttack = false;
        // With jumping cleared, another press fails the test above until an animation event
        // unlocks the hero.
        jumping = false;
        canMove = true;
        if (auto* a = animations.get()) a->playAnimation(a->sortRotation, false);
        playAudio(_audioGame.rotationSort);
        // The auras are hidden for the spin; "done" shows awkEffect again while the transformation
        // lasts.
        show(awkEffect, false);
        show(awkEffect2, false);
        return;
    }
    heroCanAttack = false;
    // The chain continues if the next punch comes within the time limit, counted from the start of
    // the last one, and wraps after step 4. A timely press at step 2 gives 3; at step 4, 4 + 1
    // exceeds 4 and gives 0.
    if (timeOutAttack >= GameConfig::timeOutAttack || countCombo + 1 > 4) {
        countCombo = 0;
    } else {
        ++countCombo;
    }
    HeroAnimationsControl* a = animations.get();
    // Maps the five steps to four animations: punch1, punch2, punch1, punch3, punchCombo. Step 3,
    // for example, reads index 2 and plays punch3.
    static const int kChain[5] = {0, 1, 0, 2, 3};
    if (a) {
        const std::string* names[4] = {&a->punch1, &a->punch2, &a->punch3, &a->punchCombo};
        playPunch(*names[kChain[countCombo]], countCombo == 4);
    }
    timeOutAttack = 0.0f;
    animationDone = false;
    stopFootsteps();
    const zb::Vec3 p = transform().position();
    const float camX = cameraX();
    // The lunge is refused only when it leads away from the camera past the limit. With the camera
    // at 0 and the hero at 7.5 facing right, he goes to 8.5; at 8 he stays. Facing left from
    // there, 0 - 8 is below the limit, so he may lunge back.
    if (facingRight() && p.x - camX < kPushLimit) {
        zb::Tween::moveTo(transform(), {p.x + kLungeLength, p.y, 0.0f}, 0.2f, zb::Tween::kDefaultEase, 0.3f);
    } else if (!facingRight() && camX - p.x < kPushLimit) {
        zb::Tween::moveTo(transform(), {p.x - kLungeLength, p.y, 0.0f}, 0.2f, zb::Tween::kDefaultEase, 0.3f);
    }
}

void Hero::playPunch(const std::string& anim, bool finisher) {
    if (auto* a = animations.get()) a->playAnimation(anim, false);
    if (finisher) {
        playAudio(_audioGame.combo, 0.3f);
    } else {
        playAudio(_audioGame.attack);
    }
}

// The dash and the skills below do not ask checkAction() themselves, so the caller decides whether
// one may start.
void Hero::skill_rotation() {
    if (auto* a = animations.get()) a->playAnimation(a->dash, true);
    const zb::Vec3 p = transform().position();
    const bool right = facingRight();
    posDash = {p.x + (right ? kDashLength : -kDashLength), p.y, p.z};
    timeDashProcess = kDashSeconds;
    const float limit = right ? zoneRight() + distanceWithCam : zoneLeft() - distanceWithCam;
    // A dash cut short at the edge keeps its speed because the time shrinks with the distance.
    // From x 12 with the limit at 16, the target 22 becomes 16 and the time 4 / 10 * 0.3 = 0.12
    // seconds.
    if ((right && posDash.x > limit) || (!right && posDash.x < limit)) {
        posDash.x = limit;
        timeDashProcess = std::fabs(posDash.x - p.x) / kDashLength * kDashSeconds;
    }
    zb::Tween::moveTo(transform(), posDash, timeDashProcess, zb::Ease::Linear);
    animationDone = false;
    heroCanAttack = false;
    skill_playing = true;
    stopFootsteps();
}

// The method numbers differ from the animation names: this one plays skill1 and shows
// fakeMutilAtt.
void Hero::skill_2() {
    if (auto* a = animations.get()) a->playAnimation(a->skill1, true);
    show(fakeMutilAtt, true);
    playAudio(_audioGame.fastAtt, GameSave::numHero == 1 ? 0.3f : 0.1f);
    animationDone = false;
    heroCanAttack = false;
    skill_playing = true;
    stopFootsteps();
}

// The number selects an animation, its effect object and its sounds together: 2 plays skill3, 5
// plays skill2 and 6 plays skill4.
void Hero::skill_3(int num) {
    HeroAnimationsControl* a = animations.get();
    const bool princess = GameSave::numHero == 1;
    switch (num) {
        case 2:
            if (a) a->playAnimation(a->skill3, true);
            show(fakeSkill3, true);
            playAudio(_audioGame.fastPunch, 0.2f, 1.3f);
            break;
        case 5:
            if (a) a->playAnimation(a->skill2, true);
            show(fakeKoruna, true);
            playAudio(_audioGame.koruna);
            break;
        case 6:
            if (a) a->playAnimation(a->skill4, true);
            show(fakeCircle, true);
            // The princess has three sounds spaced over the animation, at 0, 1.2 and 2.8 seconds;
            // the other hero has one at the start.
            if (princess) {
                playAudio(_audioGame.awk);
                playAudio(_audioGame.fastPunch, 1.2f);
                playAudio(_audioGame.kenhkhi, 2.8f);
            } else {
                playAudio(_audioGame.kenhkhi);
            }
            break;
        default:
            break;
    }
    animationDone = false;
    heroCanAttack = false;
    skill_playing = true;
    stopFootsteps();
}

// The values rise at once, while the auras wait for the lead-in in transformation(). The saved
// "before" fields must already hold the normal values, because nothing here stores them and the
// routine restores from them.
void Hero::AWK() {
    if (auto* a = animations.get()) a->playAnimation(a->awk, false);
    animationDone = false;
    heroCanAttack = false;
    // Adds 30 percent, so a value of 100 becomes 130. The values live in GameSave rather than in
    // the hero, which is why they have to be put back afterwards.
    const auto raise = [](int& v) {
        v = CustomInt::add(v, CustomInt::truncate(static_cast<float>(v) * 0.3f));
    };
    raise(GameSave::damageAtt);
    raise(GameSave::damageSkill1);
    raise(GameSave::damageSkill2);
    raise(GameSave::damageSkill3);
    raise(GameSave::damageSkill4);
    // Must follow the raise, so that the hero's own damage takes the increased value.
    damage = GameSave::damageAtt;
    defend = CustomInt::add(defend, defend / 2);
    is_AWK_up = true;
    skill_playing = true;
    showAttackDefenceIcons(true);
    playAudio(_audioGame.awk, 0.1f);
    stopFootsteps();
    startRoutine(transformation());
}

void Hero::showAttackDefenceIcons(bool visible) {
    BonusIconControl* icons = BonusIconControl::Instance();
    if (!icons) return;
    BonusIconControl::show(icons->att, visible);
    BonusIconControl::show(icons->def, visible);
}

zb::Routine Hero::transformation() {
    co_await zb::Wait(kAwkLeadIn);
    show(awkEffect, true);
    show(awkEffect2, true);
    show(princessAWKEffect, true);
    co_await zb::Wait(kAwkSeconds);
    show(awkEffect, false);
    show(awkEffect2, false);
    show(princessAWKEffect, false);
    // Restores the saved numbers instead of dividing by 1.3, which could miss the original through
    // rounding.
    GameSave::damageAtt = dameAttackNormal;
    damage = dameAttackNormal;
    GameSave::damageSkill1 = dame_skill1_before;
    GameSave::damageSkill2 = dame_skill2_before;
    GameSave::damageSkill3 = dame_skill3_before;
    GameSave::damageSkill4 = dame_skill4_before;
    defend = defenseBefore;
    is_AWK_up = false;
    BonusIconControl* icons = BonusIconControl::Instance();
    if (!icons) co_return;
    // An icon stays lit if another bonus still backs it: a bought power-up in a survival run, or
    // the video bonus elsewhere.
    if (takesPowerUps) {
        if (!GameConfig::survivalPowerUpAttack) BonusIconControl::show(icons->att, false);
        if (!GameConfig::survivalPowerUpDefense) BonusIconControl::show(icons->def, false);
    } else if (!DataHolder::watchedVideoAddStat) {
        showAttackDefenceIcons(false);
    }
}
