#include "app/art/SpriteArt.h"

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "platform/render/SpriteCache.h"

void registerSpriteArt() {
    spriteart::registerFrameArt();
    spriteart::registerIconArt();
    spriteart::registerSkillIconArt();
    spriteart::registerItemArt();
    spriteart::registerPortraitArt();
    spriteart::registerWidgetAnimations();
    // Portraits and skill icons follow the chosen hero; materials take their rarity from the item
    // definitions once those are loaded. A kept picture must not outlive either.
    zb::SpriteCache::setGameState([] {
        const DataHolder* hub = DataHolder::Instance();
        const bool items = hub && hub->mainItemsDefine;
        return static_cast<std::uint64_t>(GameSave::numHero) * 2u + (items ? 1u : 0u);
    });
}
