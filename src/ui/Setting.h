#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zb {
class PrefStore;
}

// The settings panel: the music and sound volumes, stored as preferences and announced on change,
// and the screen-shake switch beside them.
class Setting : public zb::Component {
public:
    // Stored as 1 (on) or 0 (off); a save without it shakes, as the game always did.
    static constexpr const char* kShakeKey = "SCREEN_SHAKE";

    static inline zb::Event<> onChangeVolume;

    zb::Ref<zb::Slider> musicSlider;
    zb::Ref<zb::Slider> soundSlider;
    zb::Ref<zb::Text> shakeLabel;  // the switch's own label: "ON" or "OFF"

    void start() override;
    void save();
    // Flips screen shake, stores it and applies it at once.
    void toggleShake();

    // The stored choice, onto the camera's switch (at start-up, before any level shakes).
    static void applyStoredShake(zb::PrefStore& prefs);

private:
    void refreshShake();
};
