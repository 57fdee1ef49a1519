#pragma once

namespace zb {

// The player asked to close the game: the window run leaves its loop as on the window's close
// button, a headless run ends. Kept apart from the engine so a request outlives a scene change.
class AppExit {
public:
    static void request() { requested_ = true; }
    static bool requested() { return requested_; }
    static void restoreInitialValues() { requested_ = false; }

private:
    static inline bool requested_ = false;
};

}  // namespace zb
