#include <gtest/gtest.h>

#include "data/BotRunSave.h"
#include "data/DataHolder.h"
#include "data/DataModel.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

class BotRunSaveTest : public zbtest::EngineTest {};

constexpr std::time_t kSameDay = 1798200000;  // 2026-12-25 12:00 UTC: no daily reset

}  // namespace

// A save from an earlier build of the game loads and is written back byte for byte.
TEST_F(BotRunSaveTest, AnEarlierSaveLoadsAndSavesUnchanged) {
    for (const auto& [key, text] : zbtest::botRunSave()) prefs().setString(key, text);
    engine->clock().pin(kSameDay);
    auto obj = zb::GameObject::create("DataHolder");
    DataHolder& hub = obj->addComponent<DataHolder>();
    engine->step();

    for (const auto& [key, text] : zbtest::botRunSave()) EXPECT_EQ(prefs().getString(key), text) << key;
    for (DataModel* r : hub.allRecords()) r->save();
    for (const auto& [key, text] : zbtest::botRunSave()) EXPECT_EQ(prefs().getString(key), text) << key;
}
