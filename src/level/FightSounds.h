#pragma once

// The fight's sounds. Like the menu's, each is a short recipe of tones registered by name with the
// audio back end; templates and scenes name them.
namespace FightSounds {
// Registers every fight clip (idempotent).
void registerAll();
}  // namespace FightSounds
