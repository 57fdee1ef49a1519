/*
 * Keeps the reusable enemies in one list behind a static reference. getEnemy only looks an enemy
 * up and leaves it listed, so a caller that puts it to use also has to call removeObj, or the next
 * request for that kind gets the same enemy.
 */
#include "enemies/EnemiesPooling.h"

#include "enemies/Enemies.h"
#include "enemies/EnemiesAnimation.h"
#include "platform/core/GameObject.h"

EnemiesPooling* EnemiesPooling::instance() {
    return instance_.get();
}

void EnemiesPooling::awake() {
    if (instance_ && instance_.get() != this) {
        zb::GameObject::destroy(&gameObject());
        return;
    }
    instance_ = ref<EnemiesPooling>();
    zb::GameObject::dontDestroyOnLoad(gameObject());
}

void EnemiesPooling::onDestroy() {
    // A later copy destroying itself must not clear the reference to the pool in charge.
    if (instance_.get() == this) instance_.reset();
}

zb::Ref<Enemies> EnemiesPooling::getEnemy(const std::string& code) const {
    for (const auto& p : listEnemy) {
        if (p.code == code) return p.enemy;
    }
    return {};
}

bool EnemiesPooling::removeObj(const Enemies* enemy) {
    for (auto it = listEnemy.begin(); it != listEnemy.end(); ++it) {
        if (it->enemy.get() == enemy) {
            // Erasing invalidates the iterator, so the loop has to end here.
            listEnemy.erase(it);
            return true;
        }
    }
    return false;
}

void EnemiesPooling::disableAll() {
    for (auto& p : listEnemy) {
        Enemies* e = p.enemy.get();
        if (!e) continue;
        e->HP = 0;
        e->isDie = true;
        if (auto* a = e->_animations.get()) a->playAnimation(a->idle, true);
        e->gameObject().setActive(false);
    }
}

void EnemiesPooling::resetItemDrop() {
    for (auto& p : listEnemy) {
        if (Enemies* e = p.enemy.get()) {
            e->hadItem = false;
            e->materialCodeDrop = 0;
            e->materialNumDrop = 0;
        }
    }
}

void EnemiesPooling::add(Enemies& enemy) {
    // Duplicates are not checked: an enemy added twice has two entries, and removeObj drops one
    // per call.
    listEnemy.push_back({enemy.ref<Enemies>(), enemy.code});
}
