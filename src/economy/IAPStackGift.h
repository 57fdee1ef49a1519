#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Color.h"

namespace zb {
class Image;
class Text;
}  // namespace zb

// The VIP progress view: the lifetime purchase total against the VIP thresholds, a picture per
// level (lit once reached), a marker at the next level still locked, and a frame on the selected
// level. Redrawn when shown and whenever the total or the VIP states change while it is shown.
class IAPStackGift : public zb::Component {
public:
    zb::Ref<zb::Text> totalTxt;
    zb::Ref<zb::Image> fillBar;
    std::vector<zb::Ref<zb::Image>> vipIcons;
    std::vector<zb::Ref<zb::GameObject>> selectFrames;
    // Placed at the horizontal position of the next locked level's picture (a sibling of the pictures).
    zb::Ref<zb::Text> nextMarker;
    // The bar's width in the pictures' row: when set, each picture stands where its threshold falls
    // on the bar, so the fill reaches a picture exactly when its level is reached.
    float rowWidth = 0.0f;
    zb::Color reachedColor = zb::Color::white();
    zb::Color darkColor = zb::Color::rgba(0.3f, 0.3f, 0.35f);

    void onEnable() override;
    void onDisable() override;

    void setUI();
    void selectAVip(int id);

    // An amount in the store's currency as the view shows it: "9.99$", "0$".
    static std::string money(float value);

private:
    void placeIcons(const std::vector<float>& points);
    zb::Event<>::Id changedSub_ = 0;
};
