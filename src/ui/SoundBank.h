#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

class SoundManager;

// The game's sounds. No sound files ship: each clip is a recipe of tones (SoundRecipes), registered
// with the audio back end by name; a back end that plays renders a clip the first time it sounds, so
// registering costs only the recipes. Each group registers once per back end.
namespace SoundBank {

// Interface clicks, pay sounds, the unlock and the menu music.
void registerMenuSounds();
// Punches, impacts, cries, skills, bosses, the pet, the level's cues (wave start, the three
// warnings, the round) and its music; the pickups' chimes with them.
void registerFightSounds();
// Coins, rubies, dropped items.
void registerPickupSounds();
// The result screen's victory, defeat and star jingles.
void registerResultSounds();
// Every music loop: the menu's, one per wave, the boss's and the dying-out one.
void registerMusic();
// All of the above.
void registerAll();

// The clips made to loop (music, footsteps, beams): their ends run on into their starts.
const std::vector<std::string>& loopNames();

// A menu sound player on `obj`, with its music and effect sources and every clip wired.
SoundManager& addMenuPlayer(zb::GameObject& obj);

// Group internals, one file each.
void registerUiClips();
void registerFightClips();
void registerPickupClips();
void registerJingleClips();
void registerMusicClips();

}  // namespace SoundBank
