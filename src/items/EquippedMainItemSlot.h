#pragma once
#include <string>

#include "items/ItemEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
struct ItemInven;

// What the current hero wears in one kind's slot, on the hero screen: the item's picture, rarity
// and "+level", or the slot's empty picture. A slot whose item was sold reads as empty. Redraws
// when enabled and on every inventory refresh while enabled.
class EquippedMainItemSlot : public zb::Component {
public:
    MainItemType kind = MainItemType::ARMOR;
    zb::Ref<zb::Image> background;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::Text> rarityTxt;
    std::string emptySprite;

    void redraw();
    bool isEmpty() const { return key_.empty(); }
    const std::string& itemKey() const { return key_; }
    // Opens the equipment pop-up on the worn item; nothing when the slot is empty.
    void onClick();

    void onEnable() override;
    void onDisable() override;

private:
    std::string key_;
    zb::Event<const ItemInven*>::Id refreshSub_ = 0;
};
