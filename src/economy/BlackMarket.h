#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace zb {
class Image;
class Text;
}  // namespace zb
class BlackMarketData;

// The black market screen: ten offers for ruby, each sold once, a free new set every hour (counted
// from the moment under "BLACKMARTKET", so it runs while the game is closed) and a new set at once
// for 50 ruby. The record is read from the store each time the screen opens.
class BlackMarket : public zb::Component {
public:
    struct OfferView {
        zb::Ref<zb::Image> icon;
        zb::Ref<zb::Image> productIcon;  // what a scroll crafts
        zb::Ref<zb::Text> nameTxt;
        zb::Ref<zb::Text> amountTxt;
        zb::Ref<zb::Text> priceTxt;
        zb::Ref<zb::GameObject> soldOut;
        zb::Ref<zb::GameObject> buyBtn;
    };
    std::vector<OfferView> offers;
    zb::Ref<zb::Text> countdownTxt;
    // The record it draws; the hub's unless set.
    std::shared_ptr<BlackMarketData> data;

    void onEnable() override;
    void onDisable() override;

    // The buy button of offer id; true when bought.
    bool buy(int id);
    // The paid refresh; true when paid.
    bool refresh();
    void draw();

private:
    BlackMarketData* record();
    void restartCountdown();
    zb::Routine countdown(int remaining);
    zb::RoutineHandle counting_;
};
