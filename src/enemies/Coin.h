#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace zb {
class AudioSource;
class Collider2D;
class Rigidbody2D;
class StateAnimator;
}  // namespace zb
class Set_number_show;

// One coin of the level's coin ring: it springs out of a dead enemy, falls, and is collected when the
// hero touches it.
class Coin : public zb::Component {
public:
    zb::Ref<Set_number_show> txtCoin;
    zb::Ref<zb::Rigidbody2D> rigid;
    zb::Ref<zb::GameObject> _sprite;
    zb::Ref<zb::StateAnimator> _animator;
    zb::Ref<zb::Collider2D> box;
    zb::Ref<zb::AudioSource> _audio;
    int getCoin = 0;
    // True while the coin can be collected.
    bool cantGetCoin = false;
    zb::Ref<zb::GameObject> eff;

    void OnShow(zb::Vec3 pos);
    void onTriggerEnter2D(zb::Collider2D& other) override;
};
