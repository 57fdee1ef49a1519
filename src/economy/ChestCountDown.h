#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace zb {
class Text;
}
class Inventory;

// The free openings of the silver, golden and diamond chests: each comes back a fixed time after
// the last one was taken, counted while the player holds no key of its kind. The start moments
// live in the preference store ("COUNTDOWN-KEY1" to "COUNTDOWN-KEY3"), so the time counts while
// the game is closed.
class ChestCountDown : public zb::Component {
public:
    static constexpr int kKinds = 3;
    static constexpr std::array<int, kKinds> kDurations{600, 28800, 86400};

    std::array<zb::Ref<zb::Text>, kKinds> texts;
    std::array<bool, kKinds> counting{false, false, false};
    // The inventory it reads and writes; the hub's unless set.
    std::weak_ptr<Inventory> inventory;
    // A free opening became available while counting: the screen redraws.
    std::function<void()> onFreeReady;

    static std::string countdownKey(int kind) { return "COUNTDOWN-KEY" + std::to_string(kind + 1); }

    void start() override { checkTime(); }
    void onDisable() override { counting = {false, false, false}; }
    // Sets the flags whose time has passed and starts a countdown for the others.
    void checkTime();

private:
    zb::Routine countDown(int kind, int seconds);
    // Seconds since the stored start; a missing or unreadable start (logged) begins now, 0.
    static int elapsed(int kind);
    std::shared_ptr<Inventory> inv() const;
};
