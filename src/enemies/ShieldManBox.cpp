#include "enemies/ShieldManBox.h"

#include "enemies/Enemies.h"
#include "platform/physics/Collider2D.h"

void ShieldManBox::onTriggerEnter2D(zb::Collider2D& other) {
    if (!other.compareTag("hero")) return;
    Enemies* e = parrent.get();
    if (!e) return;
    // The charge is about the push, not the blow.
    e->triggerHero(e->damage / 3);
    e->superSkillHero(transform().position().x);
}
