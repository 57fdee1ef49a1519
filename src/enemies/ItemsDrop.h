#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Image;
}  // namespace zb

// The level's recipe scroll drop: shown where its carrier fell, taken by the hero's touch into the
// level's list of found scrolls, gone after a few seconds otherwise.
class ItemsDrop : public zb::Component {
public:
    static constexpr float kLifetime = 5.0f;

    zb::Ref<zb::Image> imgColor;
    zb::Ref<zb::Image> imgItem;
    std::string nameItem;
    bool canEat = false;
    zb::Ref<zb::GameObject> impact;
    zb::Ref<zb::GameObject> eff;
    zb::Ref<zb::AudioSource> _audio;
    // Raised with the scroll's item code when the hero takes it: the level adds it to its result.
    zb::Event<const std::string&> taken;

    void onShow(const std::string& code, float posX);
    void onTriggerEnter2D(zb::Collider2D& other) override;

private:
    zb::Routine expire();
    zb::Routine restoreLater();
    zb::RoutineHandle expiry_;
};
