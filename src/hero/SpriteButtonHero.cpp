#include "hero/SpriteButtonHero.h"

#include "data/GameSave.h"
#include "platform/ui/Image.h"

void SpriteButtonHero::refresh() {
    auto* img = getComponent<zb::Image>();
    if (!img) return;  // not yet attached when the scene adds this before the picture
    if (GameSave::numHero == 0)
        img->sprite = brakkon;
    else if (GameSave::numHero == 1)
        img->sprite = princessDark;
}
