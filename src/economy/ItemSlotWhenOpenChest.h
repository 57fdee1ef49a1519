#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
struct ResourceItemInven;
struct ScrollItemInven;

// One reward of a chest opening: a material stack (icon, "x" + number, name) or a scroll (scroll
// icon, the icon of what it crafts, name), on a background in the reward's rarity colour, with the
// rarity named in text too.
class ItemSlotWhenOpenChest : public zb::Component {
public:
    zb::Ref<zb::Image> background;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Image> productIcon;
    zb::Ref<zb::Text> amountTxt;
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> rarityTxt;

    void init(const ResourceItemInven& item);
    void init(const ScrollItemInven& item);

private:
    void show(const std::string& picture, const std::string& product, const std::string& amount,
              const std::string& name, int color);
};
