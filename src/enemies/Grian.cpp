#include "enemies/Grian.h"

#include "platform/core/MeshRenderer.h"

namespace {
// In front of the hero and the other enemies while it swings, so the blow reads; behind them the
// rest of the time, so it never hides the hero.
constexpr int kAttackingOrder = 20;
constexpr int kRestingOrder = -100;
}  // namespace

void Grian::attack() {
    Enemies::attack();
    drawAt(kAttackingOrder);
}

void Grian::hit(int _damage) {
    Enemies::hit(_damage);
    drawAt(kRestingOrder);
}

void Grian::idle() {
    Enemies::idle();
    drawAt(kRestingOrder);
}

void Grian::wire(const EnemyTemplate& /*t*/) {
    _mesh = meshRenderer;
}

void Grian::drawAt(int order) {
    if (auto* m = _mesh.get()) m->sortingOrder = order;
}
