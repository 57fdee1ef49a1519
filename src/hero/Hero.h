#pragma once
#include <memory>
#include <vector>

#include "enemies/Person.h"
#include "hero/AutoSelectt.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioClip;
class AudioSource;
class StateAnimator;
}  // namespace zb
class HeroAnimationsControl;
class ScoreEffect;

// The player's fighter in a level: its values for the level, what hurts it, how it moves, punches,
// dashes, uses its skills and transforms. Both heroes share it; they differ in presentation.
class Hero : public Person {
public:
    // The margin by which the hero may leave the camera's zone.
    static constexpr float distanceWithCam = 6.0f;
    static constexpr float kPushLimit = 8.0f;  // no push-back or lunge this far from the camera
    // How far left and right the hero can walk in the current stretch of the arena.
    static float reachLeft();
    static float reachRight();

    // One set for the running level.
    static inline bool heroCanAttack = true;
    static inline bool animationDone = true;
    static inline bool btnMoveClick = false;
    static inline bool is_loopCombo = false;
    static inline bool jumping = false;
    static inline bool jumpLoop = false;

    struct AudioGame {
        zb::Ref<zb::AudioSource> run;  // looping footsteps
        std::shared_ptr<const zb::AudioClip> fastPunch, fastAtt, start, koruna, kenhkhi, attack, jump, rotationSort,
            combo, hit1, hit2, hit3, die, awk;
    };

    zb::Ref<HeroAnimationsControl> animations;
    // Raised on every hit that leaves the hero under the dying-out HP, and once at death: the
    // level changes its music and loses on them.
    zb::Event<> dyingOut;
    zb::Event<> died;
    // Handed by the level: during the first-play fight the hero regenerates nothing.
    bool tutorialDone = true;
    // Handed by the level as it takes the hero, for the hero's start: a survival run's bought
    // power-ups count, and a story level may open with the first-play fight, where the hero cannot fall.
    bool takesPowerUps = false;
    bool mayPlayFirst = false;
    bool isMove = false;
    zb::Ref<zb::GameObject> fakeMutilAtt, fakeSkill3, fakeKoruna, fakeCircle;
    int arrow = 0;
    zb::Ref<zb::StateAnimator> hitAnimator;
    zb::Ref<zb::GameObject> awkEffect, awkEffect2, princessAWKEffect;
    zb::Ref<zb::AudioSource> _audio;
    zb::Ref<zb::AudioSource> _audioSourceHitObj;
    AudioGame _audioGame;
    bool is_AWK_up = false;
    bool skill_playing = false;
    int dameAttackNormal = 0;
    int dame_skill1_before = 0, dame_skill2_before = 0, dame_skill3_before = 0, dame_skill4_before = 0;
    int HpBefore = 0;
    int countCombo = 0;
    zb::Ref<zb::GameObject> dieEffectPar;
    zb::Ref<zb::GameObject> bgHitEffect;
    zb::Ref<zb::AudioSource> _audioSoundImpact;
    int defenseBefore = 0;
    bool canMove = true;
    int HpDyingOut = 0;
    float timeOutAttack = 0.0f;
    std::vector<zb::Ref<zb::GameObject>> allBoxAttack;
    bool returnDamage = false;
    float percentReturnDamage = 0.0f;
    int numHpRestore = 0;
    zb::Ref<ScoreEffect> listRestoreHP;
    zb::Vec3 posDash{};
    float timeDashProcess = 0.3f;
    AutoSelectt autoSelect;
    zb::Ref<zb::GameObject> imgAvatarPrincess;
    // The two visuals, shown by the hero choice.
    zb::Ref<zb::GameObject> brakkonVisual, princessVisual;

    // Stats, damage and death.
    void heroStart();
    void readHeroData();
    void hit(int d) override;
    void superHit(float posX);
    void die() override;
    void updateUIHero();
    void addExp(int v);
    void win();
    void setVolumeSound(float v);
    void playAudioImpact();
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip);
    void playAudio(zb::AudioSource& source, const std::shared_ptr<const zb::AudioClip>& clip);
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay);
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay, float length);

    // Actions.
    bool checkAction() const;
    void moveLeft();
    void moveRight();
    void idle();
    void setRotationHero();
    void jump();
    void attack();
    void skill_rotation();
    void skill_2();
    void skill_3(int num);
    void AWK();
    void stopFootsteps();
    bool facingRight() const;
    void faceRight();
    void faceLeft();
    // The visual that plays and turns (the selected hero's).
    zb::Transform& visual() const;

    // Picks the selected hero's presentation.
    void awake() override;
    void start() override;
    void update() override;

    static void restoreInitialValues();

private:
    void pickPresentation();
    void move(int direction);
    void playPunch(const std::string& anim, bool finisher);
    void showAttackDefenceIcons(bool visible);
    static float cameraX();
    zb::Routine regenerate();
    zb::Routine stopHurtSoundLater();
    zb::Routine delayedAudio(std::shared_ptr<const zb::AudioClip> clip, float delay, float length);
    zb::Routine transformation();
};
