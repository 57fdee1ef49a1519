#pragma once
#include <ctime>

#include "data/DataHolder.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace zbtest {

// A started game: the data hub on a fresh (or the previous) data directory, with the clock pinned.
class HubTest : public EngineTest {
protected:
    // 2026-12-23 10:00:00 UTC (ctest pins TZ=UTC).
    static constexpr std::time_t kToday = 1798020000;

    void SetUp() override {
        EngineTest::SetUp();
        startGame();
    }
    // A new start of the game on the same save, `days` later than the first.
    void startGame(int days = 0) {
        if (hub) restart();
        engine->clock().pin(kToday + static_cast<std::time_t>(days) * 86400);
        auto obj = zb::GameObject::create("DataHolder");
        hub = &obj->addComponent<DataHolder>();
        engine->step();  // the hub's start step
    }
    DataHolder* hub = nullptr;
};

}  // namespace zbtest
