#pragma once

// The window's clipboard through SDL, installed into the device layer by the desktop game, so a
// backup code copied in the game can be pasted anywhere on the desktop and back.
void installDesktopClipboard();
