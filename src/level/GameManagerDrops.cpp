// The drops a story kill asks for: the random ruby, the level's scroll and planned materials, each
// from the first free pickup of its pool. A full pool drops nothing.
#include "data/GameConfig.h"
#include "enemies/ItemsDrop.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "level/GameManager.h"
#include "platform/core/Random.h"

namespace {
template <class T>
T* firstFree(const std::vector<zb::Ref<T>>& pool) {
    for (const auto& r : pool) {
        if (T* p = r.get(); p && !p->canEat) return p;
    }
    return nullptr;
}
}  // namespace

void GameManager::dropRuby(float posX) {
    rd = zb::Random::range(0, 100);
    if (rd >= GameConfig::percentRubyDropBase) return;
    if (RubyEat* ruby = firstFree(_rubies)) ruby->OnReady(posX);
}

void GameManager::instanceItem(float posX) {
    if (!tutorialDone || _itemCode.empty()) return;
    ItemsDrop* drop = firstFree(_itemsDrop);
    if (!drop) return;
    const int i = zb::Random::range(0, static_cast<int>(_itemCode.size()));
    drop->onShow(_itemCode[static_cast<std::size_t>(i)], posX);
}

void GameManager::instanceMaterial(int codeMaterial, int num, float posX) {
    if (!tutorialDone) return;
    if (MaterialItems* m = firstFree(_materials)) m->OnShow(codeMaterial, num, posX);
}
