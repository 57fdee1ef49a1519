#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace zb {
class Text;
}  // namespace zb

// The home screen's energy refill: 10 energy every 300 seconds until the bar holds 100, with the
// time to the next grant in a label by the energy counter. The period's start moment is kept in the
// preference store, so time spent away from the menu counts too: however long the absence, one
// grant is due when the menu comes back and a fresh period starts then.
class CountDownEnergy : public zb::Component {
public:
    static constexpr const char* kKey = "ENERGY-RESTORE";
    static constexpr int kCap = 100;
    static constexpr int kPeriodSeconds = 300;
    static constexpr int kAmount = 10;

    // Shown while energy is below the cap, as "mm:ss" to the next grant.
    zb::Ref<zb::Text> countDownText;

    void start() override;

    // At the cap: hides the label and leaves the stored start alone. Below it: grants 10 when a
    // whole period has passed (at most once per check) and counts down the rest of the period.
    void checkEnergy();

private:
    // Seconds since the stored start. A fresh period starts now (and is stored) when there is none,
    // when the stored text cannot be read, or when it lies ahead of the device clock: a clock put
    // back would otherwise hold the refill off for as long as it was put back.
    int secondsIntoPeriod();
    void showLabel(bool shown);
    zb::Routine countDown(int remaining);

    zb::RoutineHandle countdown_{};
};
