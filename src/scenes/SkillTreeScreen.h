#pragma once

namespace zb {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace zb

// The skill tree screen (both heroes' trees; the other hero's stays hidden), its entry on the menu
// bar with the skill badge, and the skill library opened from the tree.
void buildSkillTreeScreen(zb::Canvas& canvas, zb::RectTransform& menuBar);
// The skill library with its wheel, hidden until opened; returns its panel's object.
zb::GameObject& buildSkillLibraryScreen(zb::Canvas& canvas);
