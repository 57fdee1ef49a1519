#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Text.h"
#include "ui/Notifier.h"

// The red mark on the menu's mission button: today's missions and the achievements whose reward
// waits to be claimed.
class MissionNotifer : public Notifier {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<MissionNotifer> Instance;

    // The count on the mark; optional.
    zb::Ref<zb::Text> counterTxt;

    void awake() override;
    void onDestroy() override;
    void setUI() override;

    // Claimable missions and achievements of the data hub's records.
    static int countClaimable();

private:
    zb::Event<>::Id missionSub_ = 0;
    zb::Event<>::Id achievementSub_ = 0;
};
