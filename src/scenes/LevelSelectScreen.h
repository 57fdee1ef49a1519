#pragma once

namespace zb {
class Canvas;
class RectTransform;
}  // namespace zb

// The way into a level, and the profile, with their entries on the menu bar: the story map (two
// chapter pages of 15 level buttons on a path, stars, locks, the next-level marker, the difficulty
// switch and its message), the boss-battle map, the pre-play panel (the level's offer, its
// leaderboard, play, skip and the video bonus, with its own loading canvas for "GamePlay"), the
// menu's own result screen and level-up popup for a skipped level, and the profile panel.
void buildLevelSelectScreens(zb::Canvas& canvas, zb::RectTransform& menuBar);
