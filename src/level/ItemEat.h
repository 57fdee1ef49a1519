#pragma once
#include <string>

#include "platform/core/Component.h"

namespace zb {
class Image;
}

// A scroll found in the level, as a line of the result's reward list: what it crafts, on its rarity.
class ItemEat : public zb::Component {
public:
    zb::Ref<zb::Image> imgColor;
    zb::Ref<zb::Image> imgItem;

    // Pictures of the scroll definition of that code: its product's icon and its own icon.
    void onShow(const std::string& codeItem);
};
