#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Collider2D;
class Image;
}  // namespace zb
class Set_number_show;
class ResourceItem;

// A stack of crafting material dropped by an enemy that carried it; the hero's touch adds it to the
// level's material counts.
class MaterialItems : public zb::Component {
public:
    static constexpr float kLifetime = 5.0f;

    int code = 0;
    zb::Ref<zb::Image> spr;
    bool canEat = false;
    zb::Ref<zb::GameObject> effect;
    zb::Ref<zb::GameObject> effectEat;
    zb::Ref<zb::GameObject> superEffect;
    zb::Ref<Set_number_show> setNumber;
    int num = 0;
    zb::Ref<zb::AudioSource> _audio;
    zb::Ref<zb::Collider2D> box;
    const ResourceItem* res = nullptr;

    void OnShow(int codeMaterial, int number, float posX);
    void awake() override;
    void onTriggerEnter2D(zb::Collider2D& other) override;

private:
    zb::Routine expire();
    zb::RoutineHandle expiry_;
};
