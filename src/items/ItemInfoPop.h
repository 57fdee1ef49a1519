#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
class NItem;
class OptionItem;
struct ItemInven;

// What every item pop-up shows of a definition: picture, name, rarity (its label and colour on both
// label and name, so colour is never the only cue), sale value and description. Every widget is
// optional. The pop-up is its object: showing activates it, closing hides it.
class ItemInfoPop : public zb::Component {
public:
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> rarityTxt;
    zb::Ref<zb::Text> sellValueTxt;
    zb::Ref<zb::Text> desTxt;

    static zb::Color rarityColor(int color);

    void showItem(const NItem& define);
    // One option line per text at `level`; texts beyond the options are hidden.
    static void showOptions(const std::vector<zb::Ref<zb::Text>>& texts, const std::vector<OptionItem>& options,
                            int level);

    void show();
    virtual void close();

    // Views redraw on the inventory refresh while they are up.
    void onEnable() override;
    void onDisable() override;

protected:
    // Draws the entry again after an inventory change; closes when it is gone.
    virtual void redraw() {}

private:
    zb::Event<const ItemInven*>::Id refreshSub_ = 0;
};
