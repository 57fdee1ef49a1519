#pragma once

namespace zb {
class Canvas;
class GameObject;
}  // namespace zb

// The settings' controls page ("ControlsPanel"): two columns of actions, each a button showing its
// keys with its pad control beside it, a hint line, RESET and OK. Hidden until opened.
zb::GameObject& buildControlsPanel(zb::Canvas& canvas);
