#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Shows the scenery of the selected map.
class BackgroundControl : public zb::Component {
public:
    std::vector<zb::Ref<zb::GameObject>> bg1;
    std::vector<zb::Ref<zb::GameObject>> bg2;
    void awake() override;
};
