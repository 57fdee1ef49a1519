#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

enum class TypeOut { SHOP = 0, DAILY_RES = 1, DAILY_MAIN = 2, CRAFT = 3, PLAY = 4, CHEST_X1 = 5, CHEST_X10 = 6 };

// The full-inventory message: one text per situation, and an OK that runs what the caller asked for.
class OutOfSlotItem : public zb::Component {
public:
    // By TypeOut value. Each text ends with a space.
    static inline const std::array<std::string, 7> contentTemplate{
        "You must free at least 1 material slot in your inventory to buy this items. ",
        "You must free at least 1 material slot in your inventory to get this items. ",
        "You must free at least 1 item slot in your inventory to get this items. ",
        "You must free at least 1 item slot in your inventory to craft this items. ",
        "You must free at least 3 material slot in your inventory to pickup item what droped in game. ",
        "You must free at least 1 material slot in your inventory to buy this items. ",
        "You must free at least 10 material slot in your inventory to buy this items. ",
    };

    zb::Ref<zb::GameObject> holder;
    zb::Ref<zb::Text> content;
    zb::Ref<zb::Button> okBtn;
    TypeOut typeOut = TypeOut::SHOP;

    static const std::string& textOf(TypeOut type);

    // Shows the text of the kind. OK runs okCallback (when given) on top of what OK always does
    // (the scene's own listeners, closing the panel); the callback of an earlier init is dropped, so
    // one press never repeats an older action.
    void init(TypeOut type, std::function<void()> okCallback = {});

    void onDestroy() override;

private:
    void dropCallback();
    zb::Ref<zb::Button> callbackButton_;
    zb::Event<>::Id callbackId_ = 0;
};
