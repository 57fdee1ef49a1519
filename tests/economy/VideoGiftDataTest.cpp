/*
 * Checks the row of seven video gifts, where claiming one opens the next. The tests claim them in
 * order, reload the result after a restart, feed in stored lists of the wrong length to see them
 * repaired, and compare the shipped gifts with their texts. In a status list 1 is claimed, 0 is
 * open and -1 is still locked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/ContentRoundTrip.h"
#include "economy/VideoGiftData.h"
#include "economy/VideoGiftDefine.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

using VideoGiftDataTest = zbtest::EngineTest;

TEST_F(VideoGiftDataTest, GiftsOpenOneAfterAnother) {
    VideoGiftData data;
    data.loadFromPref();  // first run
    EXPECT_TRUE(data.canReward(0));
    EXPECT_FALSE(data.canReward(1)) << "the second cannot be claimed before the first";
    EXPECT_FALSE(data.canReward(-1));
    EXPECT_FALSE(data.canReward(VideoGiftData::kGiftCount));

    int changes = 0;
    VideoGiftData::onChanged.subscribe([&] { ++changes; });
    // Each claim moves the opening on by one: the list starts as 0, -1, -1 and so on, and claiming
    // gift 0 makes it 1, 0, -1.
    for (int id = 0; id < VideoGiftData::kGiftCount; ++id) {
        ASSERT_TRUE(data.canReward(id)) << id;
        data.reward(id);
        EXPECT_FALSE(data.canReward(id)) << id;
    }
    EXPECT_EQ(changes, VideoGiftData::kGiftCount);
    EXPECT_FALSE(data.haveAReward()) << "all seven claimed: the badge stays off until tomorrow";
    EXPECT_EQ(data.status, std::vector<int>(VideoGiftData::kGiftCount, VideoGiftData::kClaimed));

    // Valid ids end at kGiftCount - 1, so this call must neither change a state nor notify.
    data.reward(VideoGiftData::kGiftCount);  // out of range
    EXPECT_EQ(changes, VideoGiftData::kGiftCount);

    restart();
    // A new object, so the states can only come from the store and not from data above.
    VideoGiftData stored;
    stored.loadFromPref();
    EXPECT_FALSE(stored.haveAReward());
    stored.initFirstTime();  // the new day
    EXPECT_EQ(stored.status, (std::vector<int>{0, -1, -1, -1, -1, -1, -1}));
}

// Missing entries are filled with -1 and surplus ones cut off. If that leaves no open gift, the
// first unclaimed one opens: 1, 1, 1 becomes 1, 1, 1, 0 and then three locked ones.
TEST_F(VideoGiftDataTest, AStoredStatusOfAnotherLengthIsRepairedOnLoad) {
    struct Case {
        const char* stored;
        std::vector<int> repaired;
    };
    const Case cases[] = {
        {"[]", {0, -1, -1, -1, -1, -1, -1}},
        {"[1, 1, 0]", {1, 1, 0, -1, -1, -1, -1}},
        {"[1, 1, 1]", {1, 1, 1, 0, -1, -1, -1}},  // the next one to watch opens
        {"[1, 1, 1, 1, 1, 1, 1, 1, 0]", {1, 1, 1, 1, 1, 1, 1}},
        {"[1, 0, -1, -1, -1, -1, -1]", {1, 0, -1, -1, -1, -1, -1}},  // sound: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        VideoGiftData fresh;
        prefs().setString(fresh.storageKey(), std::string(R"({"str":"Main","status":)") + c.stored + "}");
        VideoGiftData data;
        data.loadFromPref();
        EXPECT_EQ(data.status, c.repaired);
        // A second load shows whether the repair reached the store or only the first object.
        VideoGiftData stored;
        stored.loadFromPref();
        EXPECT_EQ(stored.status, c.repaired) << "the repair is saved";
    }
    EXPECT_TRUE(engine->log().contains("VideoGiftData: status held 0 states instead of 7"));
}

TEST_F(VideoGiftDataTest, ShippedContentHasSevenGiftsWithTheirTexts) {
    VideoGiftData shipped;
    econtest::expectRoundTrip(shipped, "Records/" + shipped.storageKey());
    EXPECT_EQ(shipped.status, VideoGiftData::freshStatus());

    VideoGiftDefine defs;
    ASSERT_TRUE(defs.load());
    // Both sizes are asserted before the loop, because it indexes gifts and texts with the same i.
    ASSERT_EQ(defs.gifts.size(), static_cast<std::size_t>(VideoGiftData::kGiftCount));
    ASSERT_EQ(defs.texts.size(), defs.gifts.size());
    for (std::size_t i = 0; i < defs.gifts.size(); ++i) {
        econtest::expectGrantable(defs.gifts[i], "video gift " + std::to_string(i));
        EXPECT_FALSE(defs.texts[i].empty()) << i;
        EXPECT_NE(defs.texts[i].find(std::to_string(defs.gifts[i].number)), std::string::npos)
            << "the text names the amount: " << defs.texts[i];
    }
}

}  // namespace
