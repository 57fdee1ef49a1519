#pragma once

// The fight's sounds, registered by name with the audio back end; templates and scenes name them.
// The recipes live with the rest of the game's sounds (SoundBank).
namespace FightSounds {
// Registers every fight clip, the pickups' and the music with them (idempotent).
void registerAll();
}  // namespace FightSounds
