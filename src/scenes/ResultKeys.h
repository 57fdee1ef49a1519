#pragma once

class GameResult;
class LevelUpPopup;

// The keys of a result screen (the level's, or the menu's for a skipped level): the arrows walk its
// buttons from NEXT (a win) or HOME, Enter presses the one under the cursor, going back goes home;
// the level-up popup over it takes Enter first and closes on going back too.
void addResultKeys(GameResult& result, LevelUpPopup& levelUp, bool escapeToo);
