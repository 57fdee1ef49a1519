/*
 * Hands the registration of the pickup chimes on to SoundBank.
 */
#include "level/PickupSounds.h"

#include "ui/SoundBank.h"

namespace PickupSounds {

void registerAll() {
    SoundBank::registerPickupSounds();
}

}  // namespace PickupSounds
