#pragma once
#include <functional>
#include <string>

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The cloud backup panel (save and restore both heroes, opened from the settings) and the sign-in
// panel it asks for when the player has no backup code yet. `reload` loads a scene afresh, as the
// restore needs. Returns the backup panel, built hidden.
zb::GameObject& buildBackupScreen(zb::Canvas& canvas, std::function<void(const std::string&)> reload);
// Once every panel's keys exist: the settings stand aside under the backup panels, and the backup
// panel under the sign-in.
void coverBackupScreen(zb::GameObject& canvasRoot);
