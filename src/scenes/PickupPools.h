#pragma once

class GameManager;

// The level's pickup pools: rubies, recipe-scroll drops and material drops, each object made once,
// hidden, and handed to the level controller, which shows the first free one when a kill drops it.
// Pool sizes cover a level's worst case: a few rubies can be out at once (they last 5 s), a level has
// one scroll carrier, and a wave may plan a material on several enemies that fall together.
namespace PickupPools {

void addRubies(GameManager& gm, int count);
void addScrollDrops(GameManager& gm, int count);
void addMaterialDrops(GameManager& gm, int count);

}  // namespace PickupPools
