#pragma once

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The missions screen ("Missions", opened by the home screen's MISSIONS button): today's missions
// and the achievements, one tab each, every row with its claim button. Hidden until opened;
// returns its panel's object.
zb::GameObject& buildMissionScreen(zb::Canvas& canvas);
