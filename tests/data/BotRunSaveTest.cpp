#include <gtest/gtest.h>

#include <string>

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

// The save was written before the "PURCHASER" mission came back into the game: loading it adds that
// mission with no progress at the end of the list, and changes nothing else.
std::string withMissionsAddedSince(const std::string& text) {
    const std::string tail = "]}";
    if (text.find("\"missions\":[") == std::string::npos || text.find("PURCHASER") != std::string::npos ||
        text.size() < tail.size() || text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return text;
    return text.substr(0, text.size() - tail.size()) + ",{\"code\":\"PURCHASER\",\"done\":0,\"status\":-1}" + tail;
}

}  // namespace

// A save from an earlier build of the game loads and is written back byte for byte.
TEST_F(BotRunSaveTest, AnEarlierSaveLoadsAndSavesUnchanged) {
    for (const auto& [key, text] : zbtest::botRunSave()) prefs().setString(key, text);
    engine->clock().pin(kSameDay);
    auto obj = zb::GameObject::create("DataHolder");
    DataHolder& hub = obj->addComponent<DataHolder>();
    engine->step();

    for (const auto& [key, text] : zbtest::botRunSave())
        EXPECT_EQ(prefs().getString(key), withMissionsAddedSince(text)) << key;
    for (DataModel* r : hub.allRecords()) r->save();
    for (const auto& [key, text] : zbtest::botRunSave())
        EXPECT_EQ(prefs().getString(key), withMissionsAddedSince(text)) << key;
}
