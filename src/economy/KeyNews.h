#pragma once
#include "platform/core/Event.h"

// News that the chest keys or the free openings may have changed: chest openings, the free-opening
// countdowns and purchases raise it, the treasure and accessories badges hear it.
struct KeyNews {
    static inline zb::Event<> changed;
    static void restoreInitialValues() { changed.clear(); }
};
