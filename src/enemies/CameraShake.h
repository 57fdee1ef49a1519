#pragma once
#include <string>

#include "platform/core/Event.h"

// A heavy landing or blow asks for the view to shake; whichever camera the level built plays it.
// The fighters raise it without knowing the camera, so they need nothing of the level.
class CameraShake {
public:
    // The delay in game seconds and the camera's shake state ("cameraVibrate2" ...).
    static inline zb::Event<float, const std::string&> requested;

    static void request(float delay, const std::string& state) { requested.raise(delay, state); }
    static void restoreInitialValues() { requested.clear(); }
};
