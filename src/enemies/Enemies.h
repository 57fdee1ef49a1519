#pragma once
#include <memory>
#include <string>

#include "enemies/EnemyDefine.h"
#include "enemies/Person.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioClip;
class AudioSource;
class Collider2D;
class MeshRenderer;
class StateAnimator;
}  // namespace zb
struct EnemyTemplate;
class EnemiesAnimation;
class Hero;

// The actor every enemy is built on: it walks to the hero, keeps its fighting distance, attacks on a
// timer, takes the hero's hits, fights back and pays out its kill. Bosses and special kinds override
// the virtual steps; the authored values below come from the kind's template.
class Enemies : public Person {
public:
    // What the enemy is doing, as the distance logic last saw it.
    static constexpr int kStateFighting = 0;
    static constexpr int kStateWalking = 1;
    static constexpr int kStateSpecial = 3;  // a special move started out of the band
    static constexpr int kStateWasHit = 5;

    std::string code;
    bool isBoss = false;
    zb::Ref<Hero> hero;
    // Handed by whoever puts the enemy into a level: the doors bound the room it has to walk round
    // the hero, and before the first-play fight is over a kill pays nothing.
    zb::Ref<zb::GameObject> doorLeft;
    zb::Ref<zb::GameObject> doorRight;
    bool tutorialDone = true;
    // How the level's mode pays the kill: whether it counts for the kill missions and records, and
    // whether survival's experience power-up applies.
    bool countsKills = true;
    bool survivalExp = false;
    // Raised once per death, before the enemy pays out its experience: the level runs its kill
    // check, the enemy's drops and the coin burst on it.
    zb::Event<Enemies&> killed;
    // Raised after every hit taken: the level's boss panel follows it.
    zb::Event<const Enemies&> hurt;
    // The share of HP left, as a fraction: whole-number division would empty a bar at the first hit.
    float hpShare() const;
    float distanceMax = 2.5f;
    float distanceMin = 0.5f;
    float distanceMaxProcess = 0.0f;
    float distanceMinProcess = 0.0f;
    zb::Ref<EnemiesAnimation> _animations;
    float timeDistance = 0.0f;
    bool canGetHit = true;
    zb::Ref<zb::GameObject> attEffect;
    float timeDelayEffect = 0.0f;
    float timeDestroyEffect = 0.0f;
    bool addRigibodyWhenDie = false;
    float posYBefore = 0.0f;
    zb::Ref<zb::GameObject> hitEffectParticle;
    zb::Ref<zb::AudioSource> _audio;
    std::shared_ptr<const zb::AudioClip> audioAttack;
    std::shared_ptr<const zb::AudioClip> audioDie;
    const EnemyDefine* _enemyDefine = nullptr;
    std::string avatar;  // picture id of the portrait in the boss panel
    bool hadItem = false;
    int materialCodeDrop = 0;
    int materialNumDrop = 0;
    int damageBefore = 0;
    int HP_before = 0;
    int indexBB = 0;
    int stateAnim = kStateWalking;
    float timeDelayAttack = 1.5f;
    float timeCountAnim = 0.0f;
    float distanceNew = 0.0f;
    bool isCheckState = true;
    bool changeDirection = false;
    // Plays "enemyHit" (the hit flash) when set.
    zb::Ref<zb::StateAnimator> hitAnimator;
    // The visual's renderer, whose sorting order some kinds change.
    zb::Ref<zb::MeshRenderer> meshRenderer;

    void hit(int _damage) override;
    void die() override;
    virtual void control();
    virtual void attack();
    virtual void skill();
    virtual void idle();
    virtual void setVolumeSound(float _volume);

    void resetObjStart();
    void resetObj();
    void triggerHero();
    void triggerHero(int _damage);
    void superSkillHero(float posX);
    float getDistance() const;
    // Walks toward the hero, or (onMove_2) away from it, for one frame.
    void onMove();
    void onMove_2();
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip);
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip, float delay);
    void stopAudio();

    void update() override;
    void onTriggerEnter2D(zb::Collider2D& other) override;

    // The visual the animations and facing apply to.
    zb::Transform& visual() const;
    void faceHero();
    void faceLeft();
    void faceRight();
    bool heroIsLeft() const;
    float heroX() const;

    // Called by the factory once the object and its parts exist: a kind picks up its extra parts
    // (found by name anywhere under the enemy) and authored values here.
    virtual void wire(const EnemyTemplate& t);
    zb::GameObject* findPart(const std::string& name) const;
    void setDrawOrder(int order);

protected:
    // The per-frame distance logic after the common guards; bosses replace it.
    virtual void think();
    // The base out-of-band behaviour: loop the walk and approach, back off or walk through.
    void walking();
    // The base in-band behaviour: attack on arrival and then every timeDelayAttack.
    void fightInBand();
    // The frame of a boss with special moves: a move under way runs out as for any enemy; in the
    // band it opens with openingMove() and attacks whenever its wait (running at double pace, the
    // frame's own count and this one) is over, and out of the band it walks. specialMove() may start
    // a special instead of the wait running on (in the band) or of the walk (out of it).
    void bossThink();
    virtual void openingMove() { attack(); }
    // True when a special move started now; the base has none.
    virtual bool specialMove(bool inTheBand) {
        (void)inTheBand;
        return false;
    }
    bool inBand() const;
    // Damage the hero's box deals for a tag, or -1 for a tag that deals none.
    static int damageForTag(const std::string& tag);
    void knockBack(float distance);
    void showHitSpark();
    void payOut();

private:
    zb::Routine effectRoutine();
    zb::Routine delayedAudio(std::shared_ptr<const zb::AudioClip> clip, float delay);
    zb::Routine hideLater(float seconds);
    zb::Routine sparkRoutine();
    bool sparkShowing_ = false;
};
