#pragma once
// The screens keep their old name for the palette, which lives in ui so the fight's own popups can
// use it without reaching up into the screen builders.
#include "ui/Palette.h"
