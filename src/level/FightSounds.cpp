/*
 * Passes sound registration straight on to SoundBank; no clips are defined here.
 */
#include "level/FightSounds.h"

#include "ui/SoundBank.h"

namespace FightSounds {

void registerAll() {
    SoundBank::registerFightSounds();
}

}  // namespace FightSounds
