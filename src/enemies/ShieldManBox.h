#pragma once
#include "platform/core/Component.h"

class Enemies;

// The shield's charge box: it shoves the hero aside with a third of its bearer's blow.
class ShieldManBox : public zb::Component {
public:
    zb::Ref<Enemies> parrent;

    void onTriggerEnter2D(zb::Collider2D& other) override;
};
