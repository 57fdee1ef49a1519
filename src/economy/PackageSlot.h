#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
namespace Common {
class SlotItem;
}
namespace Shop {
struct Package;
}

// One package of the shop catalogue, found by its name: its rewards, its list and real prices and
// how much is taken off.
class PackageSlot : public zb::Component {
public:
    std::string packageName;
    zb::Ref<zb::Image> titleImg;
    zb::Ref<zb::Text> priceTxt;
    zb::Ref<zb::Text> realPriceTxt;
    zb::Ref<zb::Text> saleTxt;
    // Greyed and reading "UNAVAILABLE" when no store product sells the package's price.
    zb::Ref<zb::Button> buyBtn;
    // Makes the view of the n-th reward (from 0); set by the scene.
    std::function<Common::SlotItem&(int)> makeItemView;

    void start() override;
    // A real-money purchase of the whole package, with the analytics click.
    void buy();

    // "3.99$" for 4: shop prices are whole units sold at a cent under.
    static std::string priceText(int price);
    // "Sale off\n75%"; "" when there is no list price to take anything off.
    static std::string saleText(int price, int realPrice);
    // The title picture of a package name (its place in the carousel order), "" for another name.
    static std::string titleSprite(const std::string& name);

private:
    void show(const Shop::Package& package);
};
