#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// The level's result screen: earnings credited, stars and records, the continue offers and the ways
// out. The pickups add the scrolls they find to `itemEat`.
class GameResult : public zb::Component {
public:
    static inline zb::Ref<GameResult> ins;

    std::vector<std::string> itemEat;

    static void restoreInitialValues() { ins.reset(); }
};
