#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/ScrollItemInven.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class ScrollItem;
class OutOfSlotItem;

// The crafting screen: the chosen scroll, what it makes and needs, the two prices, and the craft
// itself with its lightning and the crafter's animation. The crafter's "Craft" animation ends the
// effect through its "openGetItem" and "refresh" events.
class CrafItem : public zb::Component {
public:
    static constexpr int kEffectRows = 3;
    static constexpr float kLightningSeconds = 0.5f;

    // Raised when a craft's effect has ended: the scroll and material lists redraw.
    static inline zb::Event<> onRefresh;
    // The screen of the loaded scenes; never creates one.
    static CrafItem* Instance();
    // Whether a menu tour is running; crafting waits until it is over. Set by the tour.
    static inline std::function<bool()> isTutorialing;

    // One material line: picture, name and "owned/needed", red while short.
    struct SlotRequire {
        zb::Ref<zb::Image> icon;
        zb::Ref<zb::Text> name;
        zb::Ref<zb::Text> number;
        bool isHide = true;

        void show(const std::string& resCode, int numberReq);
        void hide();
        // "<color=red>119</color>/120" or "<color=#28FF00FF>120</color>/120".
        static std::string numberText(int owned, int needed);
    };

    std::optional<ScrollItemInven> currentScroll;
    const ScrollItem* currentScrollDefine = nullptr;
    bool blockCraft = false;

    std::vector<SlotRequire> slotRequires;
    zb::Ref<zb::Text> productName;
    std::vector<zb::Ref<zb::Text>> optionTexts;
    zb::Ref<zb::Image> scrollImage;
    std::vector<std::string> scrollLevels;  // scroll picture by rarity; entry 0 when none is chosen
    zb::Ref<zb::Image> productPreview;
    zb::Ref<zb::Image> rewardPicture;  // in the getItem panel
    zb::Ref<zb::Text> rewardName;
    zb::Ref<zb::GameObject> goldGroup;
    zb::Ref<zb::GameObject> rubyGroup;
    zb::Ref<zb::Text> goldText;
    zb::Ref<zb::Text> rubyText;
    // One lightning per effect row, and the point they fly to, all under one parent.
    std::vector<zb::Ref<zb::RectTransform>> lightnings;
    zb::Ref<zb::RectTransform> lightningTarget;
    zb::Ref<zb::StateAnimator> crafter;
    zb::Ref<zb::GameObject> notEnoughtMaterial;
    zb::Ref<zb::GameObject> getItem;
    // The message layer's full-inventory message; found in the scene when not set.
    zb::Ref<OutOfSlotItem> outOfSlot;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Chooses a scroll (null: none), drawing its product, options, materials and prices.
    void onClickToAScroll(const ScrollItemInven* item);
    // 0 pays gold, anything else ruby.
    void craft(int type);
    void openGetItem();
    void refresh();

    static void restoreInitialValues();

private:
    zb::Routine craftEffect();
    void endEffect();
    OutOfSlotItem* outOfSlotMessage();
    // Lightnings fly from where they sit and are put back there afterwards.
    std::vector<zb::Vec2> lightningHomes_;
    zb::Ref<zb::StateAnimator> listenedCrafter_;
    zb::Event<const std::string&>::Id crafterListener_ = 0;
    zb::RoutineHandle effect_;
    static inline zb::Ref<CrafItem> instance_;
};
