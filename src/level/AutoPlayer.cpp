/*
 * Plays the hero by sending GameManager commands. After answering panels, update fights the
 * nearest living enemy; with none left it collects pickups, then walks to the start box, then
 * stands still. The helpers share moving_ and attacking_, which remember the direction and the
 * hold last sent, so that steer sends a command only on a change and onDisable can release what is
 * still held.
 */
#include "level/AutoPlayer.h"

#include <cmath>

#include "data/GameSave.h"
#include "enemies/Enemies.h"
#include "enemies/ItemsDrop.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/Hero.h"
#include "level/GameManager.h"
#include "platform/ui/Button.h"
#include "ui/NotificationPopup.h"
#include "ui/TutorialGamePlay.h"
#include "hero/HeroAnimationsControl.h"
#include "platform/physics/Collider2D.h"

namespace {
constexpr int kAnswerFrames = 30;  // a beat before answering a panel, as a reader would
constexpr float kNearby = 4.0f;    // enemies this close count as a crowd for the skills

// How far in front of the hero's centre its punch box reaches.
float punchReach(const Hero& hero) {
    const HeroAnimationsControl* bridge = hero.animations.get();
    const zb::GameObject* box = bridge ? bridge->boxFake.get() : nullptr;
    const zb::Collider2D* c = box ? box->getComponent<zb::Collider2D>() : nullptr;
    if (!c) return 1.5f;
    // The far edge is the box's centre offset plus half its width: an offset of 1 and a width of 2
    // reach 2 units. The absolute value gives the same reach on either side.
    return std::fabs(c->offset.x) + c->size.x * 0.5f;
}

// Half the width of an enemy's body, as its collider stands.
float halfWidth(const Enemies& e) {
    const zb::Collider2D* c = e.getComponent<zb::Collider2D>();
    if (!c) return 0.5f;
    // The collider's size is local, so the world scale is applied; a body mirrored by a negative x
    // scale still gets a positive width.
    return c->size.x * 0.5f * std::fabs(e.transform().lossyScale().x);
}

// A button is ready when it is active and its countdown ratio is exactly 0; an empty slot never
// is. The index is not checked here, so pass one of the kBtn constants.
bool ready(const GameManager& m, int button) {
    const ButtonTimeCountDown* b = m.btnTimeCountDowns[static_cast<std::size_t>(button)].get();
    return b && b->isActive && b->ratio == 0.0f;
}
}  // namespace

void AutoPlayer::onDisable() {
    if (GameManager* m = gm.get()) {
        if (attacking_) m->attackUp();
        if (moving_ != 0) m->idle();
    }
    attacking_ = false;
    moving_ = 0;
}

void AutoPlayer::steer(int direction) {
    GameManager* m = gm.get();
    // Asking again for the current direction sends nothing, so callers can steer every frame.
    if (!m || direction == moving_) return;
    if (direction < 0) m->moveLeft();
    if (direction > 0) m->moveRight();
    if (direction == 0) m->idle();
    moving_ = direction;
}

void AutoPlayer::face(int direction) {
    GameManager* m = gm.get();
    Hero* h = m ? m->hero.get() : nullptr;
    if (!h || turnCooldown_ > 0) return;
    const bool right = h->facingRight();
    if ((direction > 0) == right) return;
    // A tap on the pad turns the hero; letting go at once keeps it where it stands.
    if (direction < 0) m->moveLeft();
    if (direction > 0) m->moveRight();
    m->idle();
    moving_ = 0;
    // update lowers this once per frame, so the next turning tap comes ten updates later at the
    // earliest.
    turnCooldown_ = 10;
}

void AutoPlayer::holdAttack(bool on) {
    GameManager* m = gm.get();
    if (!m) return;
    if (on) {
        // The chain runs by itself while held; press again only when it stopped.
        if (!Hero::is_loopCombo || Hero::heroCanAttack) m->attackDown();
        attacking_ = true;
    } else if (attacking_) {
        m->attackUp();
        attacking_ = false;
    }
}

void AutoPlayer::answerPanels() {
    // The counter runs whether or not a panel is open, so answers go out on every thirtieth call
    // and a new panel waits between one and thirty calls.
    if (++answerWait_ < kAnswerFrames) return;
    answerWait_ = 0;
    // A visible popup goes first; the tutorial panel is looked at only when no popup is showing.
    if (NotificationPopup* popup = NotificationPopup::instance.get();
        popup && popup->gameObject().activeInHierarchy()) {
        if (auto* ok = popup->btnOk.get()) ok->click();
        return;
    }
    GameManager* m = gm.get();
    if (zb::GameObject* panel = m ? m->tutorialGroup.get() : nullptr; panel && panel->activeInHierarchy()) {
        if (auto* t = panel->getComponent<TutorialGamePlay>()) t->touchToContinue();
    }
}

// Distance is horizontal only. The result is null, with nearby at 0, when no living and active
// enemy is left; otherwise nearby counts those closer than kNearby, the nearest one included.
Enemies* AutoPlayer::nearest(const Hero& hero, const GameManager& m, int& nearby) const {
    Enemies* best = nullptr;
    float bestD = 1e9f;
    nearby = 0;
    const float hx = hero.transform().position().x;
    for (const auto& r : m.enemiesPlaying) {
        Enemies* e = r.get();
        if (!e || e->isDie || !e->gameObject().activeInHierarchy()) continue;
        const float d = std::fabs(e->transform().position().x - hx);
        if (d < kNearby) ++nearby;
        if (d < bestD) {
            bestD = d;
            best = e;
        }
    }
    return best;
}

// The pet can be called along with another skill, but the transformation ends the call, and of the
// four numbered skills at most one goes out. Skills 4 and 3 wait for a crowd, so a lone ordinary
// enemy gets 2 or 1. skillRange limits only the numbered skills.
void AutoPlayer::useSkillsOn(GameManager& m, int nearby, bool boss, float distance) {
    if (!useSkills || !m.hero || !m.hero->checkAction()) return;
    const bool crowd = nearby >= 2 || boss;
    if (crowd && ready(m, GameManager::kBtnPet)) m.callPetSupport();
    if (crowd && ready(m, GameManager::kBtnAwk) && !m.hero->is_AWK_up) {
        m.awk();
        return;
    }
    if (distance > skillRange) {
        return;
    }
    if (crowd && ready(m, GameManager::kBtnSkill4)) {
        m.skillZephorb(GameManager::kBtnSkill4);
    } else if (crowd && ready(m, GameManager::kBtnSkill3)) {
        m.skillZephorb(GameManager::kBtnSkill3);
    } else if (ready(m, GameManager::kBtnSkill2)) {
        m.skillZephorb(GameManager::kBtnSkill2);
    } else if (ready(m, GameManager::kBtnSkill1)) {
        m.skillUpgrade();
    }
}

void AutoPlayer::fight(Hero& hero, GameManager& m, Enemies& target, int nearby) {
    const float dx = target.transform().position().x - hero.transform().position().x;
    const int side = dx < 0.0f ? -1 : 1;
    const float distance = std::fabs(dx);
    // A punch lands while the box overlaps the body; keep a little inside that.
    const float hits = punchReach(hero) + halfWidth(target) - 0.15f;
    // With the fallback sizes, a reach of 1.5 and a half width of 0.5 give hits = 1.85: an enemy 2
    // units away is walked to, one at 1.8 is punched.
    if (distance > hits) {
        holdAttack(false);
        // A long way off: the dash closes it, facing the right way.
        if (distance > 6.0f && ready(m, GameManager::kBtnDash) && hero.checkAction() &&
            hero.facingRight() == (side > 0)) {
            m.skillSingle();
        }
        steer(side);
        return;
    }
    // The stop must not be left to face, which returns without sending idle when the hero already
    // faces the enemy or the cooldown runs.
    steer(0);
    face(side);
    useSkillsOn(m, nearby, target.isBoss, distance);
    holdAttack(true);
}

bool AutoPlayer::collect(Hero& hero) {
    GameManager* m = gm.get();
    if (!m) return false;
    const zb::Vec3 p = hero.transform().position();
    float bestD = 1e9f;
    float targetX = 0.0f;
    float targetY = 0.0f;
    const auto consider = [&](const zb::Transform& t) {
        // The three lists share one best distance, so the nearest pickup of any kind wins, and a
        // tie keeps the one found first.
        const float d = std::fabs(t.position().x - p.x);
        if (d < bestD) {
            bestD = d;
            targetX = t.position().x;
            targetY = t.position().y;
        }
    };
    for (const auto& r : m->_rubies) {
        if (RubyEat* ruby = r.get(); ruby && ruby->canEat) consider(ruby->transform());
    }
    for (const auto& r : m->_itemsDrop) {
        if (ItemsDrop* drop = r.get(); drop && drop->canEat) consider(drop->transform());
    }
    for (const auto& r : m->_materials) {
        if (MaterialItems* mat = r.get(); mat && mat->canEat) consider(mat->transform());
    }
    // This also covers finding nothing, as bestD is then still 1e9. False lets update go on to the
    // start box.
    if (bestD > 12.0f) return false;
    if (bestD < 0.4f) {
        steer(0);
        // A ruby in the air is reached by jumping under it.
        if (targetY > 1.5f && hero.checkAction()) {
            m->jump();
            m->jumpUp();
        }
        // Still true while waiting under a pickup, so that update does not walk the hero off to
        // the start box.
        return true;
    }
    steer(targetX < p.x ? -1 : 1);
    return true;
}

void AutoPlayer::update() {
    GameManager* m = gm.get();
    Hero* hero = m ? m->hero.get() : nullptr;
    if (!m || !hero) return;
    if (turnCooldown_ > 0) --turnCooldown_;
    // Panels come before the pause check, so they are answered while the game is paused too.
    answerPanels();
    if (GameSave::gamePasue || GameSave::endGame || hero->isDie) {
        holdAttack(false);
        moving_ = 0;
        return;
    }
    int nearby = 0;
    if (Enemies* target = nearest(*hero, *m, nearby)) {
        fight(*hero, *m, *target, nearby);
        return;
    }
    holdAttack(false);
    if (collect(*hero)) return;
    if (zb::GameObject* box = m->boxGameStart.get(); box && box->activeInHierarchy()) {
        const float dx = box->transform().position().x - hero->transform().position().x;
        steer(dx < 0.0f ? -1 : 1);
        return;
    }
    steer(0);
}
