#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

struct ItemInven;
struct MainItemInven;
struct ResourceItemInven;
struct ScrollItemInven;
struct AttritionItemInven;
class MainItemInfoPop;
class ResItemInfoPop;
class ScrollItemInfoPop;
class AttritionInfoPop;
class SellPop;

// The menu's inventory hub: opens the item pop-ups and the sale confirmation, and tells every
// inventory view to redraw. The event belongs to the class so views on any screen hear it, also
// while no manager exists.
class InventoryManager : public zb::Component {
public:
    // Raised by refresh(); the item is always none. Views subscribe while they are enabled.
    static inline zb::Event<const ItemInven*> onRefresh;

    zb::Ref<MainItemInfoPop> mainItemInfoPop;
    zb::Ref<ResItemInfoPop> resItemInfoPop;
    zb::Ref<ScrollItemInfoPop> scrollItemInfoPop;
    zb::Ref<AttritionInfoPop> attrItemInfoPop;
    zb::Ref<SellPop> sellPop;

    // The one in the loaded scenes, or none.
    static InventoryManager* Instance();

    // Each opens its pop-up on the entry; nothing happens for a missing entry or one without a code.
    void showMainItemInfoPop(const MainItemInven* item);
    void showResItemInfoPop(const ResourceItemInven* item);
    void showScrollItemInfoPop(const ScrollItemInven* item);
    void showAttritionItemInfoPop(const AttritionItemInven* item);
    // Hands the entry to the sale confirmation and shows it.
    void showSellPop(const MainItemInven& item);
    void showSellPop(const ScrollItemInven& item);
    void showSellPop(const ResourceItemInven& sale);
    void showSellPop(const AttritionItemInven& sale);

    static void refresh() { onRefresh.raise(nullptr); }

    static void restoreInitialValues();

private:
    static inline zb::Ref<InventoryManager> instance_;
};
