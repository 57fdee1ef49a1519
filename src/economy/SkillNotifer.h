#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Text.h"
#include "ui/Notifier.h"

// The red mark on the menu's skill button: how many skills the wallet can take a level further now,
// in gold or in ruby.
class SkillNotifer : public Notifier {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<SkillNotifer> Instance;

    // Shows the counter inside the red mark.
    zb::Ref<zb::Text> counterTxt;

    void awake() override;
    // Brings the requirement flags up to the hero's level first, so the first count is right.
    void start() override;
    void onDestroy() override;
    void setUI() override;

private:
    zb::Event<const std::string&, int>::Id upgradedSub_ = 0;
    zb::Event<>::Id goldSub_ = 0;
    zb::Event<>::Id rubySub_ = 0;
    zb::Event<>::Id statSub_ = 0;
    // The hero level the requirement flags were last brought up to.
    int conditionLevel_ = -1;

    void bringConditionsUp();
};
