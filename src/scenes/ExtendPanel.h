#pragma once

namespace zb {
class GameObject;
}  // namespace zb
class Extend;

// The inventory's slot purchase panel and its not-enough-ruby message, hidden, on the given popup
// layer: one button per authored offer with its slot count and ruby price; digits buy, Backspace
// closes.
Extend& buildExtendPanel(zb::GameObject& layer);
