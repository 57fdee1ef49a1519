#include "app/art/SpriteArt.h"

void registerSpriteArt() {
    spriteart::registerFrameArt();
    spriteart::registerIconArt();
    spriteart::registerSkillIconArt();
    spriteart::registerItemArt();
    spriteart::registerPortraitArt();
    spriteart::registerWidgetAnimations();
}
