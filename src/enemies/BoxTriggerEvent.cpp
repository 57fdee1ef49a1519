/*
 * Passes the hero's touch to the owning enemy: damage first, then the push from this box's
 * position.
 */
#include "enemies/BoxTriggerEvent.h"

#include "enemies/Enemies.h"
#include "platform/physics/Collider2D.h"

void BoxTriggerEvent::onTriggerEnter2D(zb::Collider2D& other) {
    if (!other.compareTag("hero")) return;
    Enemies* e = parrent.get();
    if (!e) return;
    e->triggerHero();
    if (is_Skill) e->superSkillHero(transform().position().x);
}
