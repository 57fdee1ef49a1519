#pragma once
#include <string>

#include "items/ResourceItemInven.h"
#include "items/ScrollItemInven.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One cell of the crafting screen's lists: a material stack (picture and count) or a scroll
// (scroll picture with its product's picture, no count).
class CraftListSlot : public zb::Component {
public:
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Image> productIcon;
    zb::Ref<zb::Text> number;
    zb::Ref<zb::Image> selected;  // the chosen scroll's frame
    zb::Ref<zb::Button> button;
    // The key of the entry shown; empty when the slot is hidden.
    std::string key;

    void showRes(const ResourceItemInven& item);
    void showScroll(const ScrollItemInven& item);
    void hide();
    void setSelected(bool isSelected);
};
