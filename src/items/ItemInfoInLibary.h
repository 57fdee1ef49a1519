#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class NItem;

// The library's view of one item definition: picture, name and rarity (both in the rarity's colour)
// and description. Every widget is optional.
class ItemInfoInLibary : public zb::Component {
public:
    zb::Ref<zb::Image> img;
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> rarityTxt;
    zb::Ref<zb::Text> desTxt;

    void showItem(const NItem& item);
};
