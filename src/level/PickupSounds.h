#pragma once

// The pickups' own chimes, so a ruby or a dropped item does not sound like one more coin.
namespace PickupSounds {
// Registers "CoinPickup", "RubyPickup" and "ItemPickup" with the audio back end (idempotent).
void registerAll();
}  // namespace PickupSounds
