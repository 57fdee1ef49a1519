#pragma once
#include "platform/core/GameObject.h"

class SoundManager;

// The game's menu sounds. No sound files ship: each clip is a short recipe of tones, registered
// with the audio back end by name.
namespace SoundBank {

// Registers every menu clip (idempotent).
void registerMenuSounds();
// A menu sound player on `obj`, with its music and effect sources and every clip wired.
SoundManager& addMenuPlayer(zb::GameObject& obj);

}  // namespace SoundBank
