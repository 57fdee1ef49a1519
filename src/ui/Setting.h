#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Slider.h"

// The settings panel: the music and sound volumes, stored as preferences and announced on change.
class Setting : public zb::Component {
public:
    static inline zb::Event<> onChangeVolume;

    zb::Ref<zb::Slider> musicSlider;
    zb::Ref<zb::Slider> soundSlider;

    void start() override;
    void save();
};
