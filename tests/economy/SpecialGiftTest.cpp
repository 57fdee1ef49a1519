// The special gift on a won level's result, through the real level scene won by the auto player.
#include <gtest/gtest.h>

#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "economy/SpecialGift.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuPanel.h"
#include "ui/NotificationPopup.h"
#include "ui/TextContent.h"

using namespace zbtest;

namespace {

constexpr zb::Color kGrey = zb::Color::rgba(0.5f, 0.5f, 0.5f);

// Each test starts on the result screen of a level that was really won and already paid, with gold
// and ruby holding the wallet at that moment. Later checks measure the gift against these two
// values.
class SpecialGiftTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        registerGameScenes(engine->scenes());
        // The star rules were read before: nothing covers the result.
        GameSave::setPrefsInt(GameResult::kTutorialKey, 1);
        winTheFirstLevel();
    }

    void winTheFirstLevel() {
        // A fixed seed makes the engine's random numbers repeat, so the auto player meets the same
        // level on each run.
        engine->random().setSeed(7);
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        const int goldBefore = player().gold;
        engine->scenes().loadSceneAsync("GamePlay");
        GameManager* gm = nullptr;
        // The scene loads over several frames, so step until its GameManager appears, for at most
        // 20 frames.
        for (int i = 0; i < 20 && !gm; ++i) {
            engine->step();
            gm = engine->scenes().findObjectOfType<GameManager>();
        }
        // A failed ASSERT returns only from this helper. As it is the last call in SetUp, nothing
        // more runs there, and gtest then skips the test body.
        ASSERT_TRUE(gm);
        auto* bot = gm->getComponent<AutoPlayer>();
        ASSERT_TRUE(bot);
        bot->setEnabled(true);
        // Allows up to 12000 frames. The result object may not exist yet, so ins is tested before
        // can_click is read.
        ASSERT_TRUE(stepUntil([] { return GameResult::ins && GameResult::ins->can_click; }, 60 * 200));
        ASSERT_TRUE(result().groupWin->activeSelf()) << "the auto player lost";
        // The player takes over for the result (the auto player would answer the messages).
        bot->setEnabled(false);
        gold = player().gold;
        ruby = player().ruby;
        // The result has paid the level's gold (and its star bonus) already: the gift pays it once more.
        EXPECT_GE(gold - goldBefore, GameSave::getCoin + result().goldBonus);
    }

    // Tests the condition before each step, so it takes no step if the condition already holds,
    // and at most limit steps otherwise.
    template <class P>
    bool stepUntil(P done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) engine->step();
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step();
    }
    // Press and release each get a frame of their own, so pressing the same key twice in a row
    // counts as two presses.
    void key(zb::Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }

    GameResult& result() { return *GameResult::ins; }
    PlayerData& player() { return *hub->playerData; }
    zb::GameObject& giftGroup() { return *result().giftGroup; }
    SpecialGift& gift() { return *giftGroup().getComponent<SpecialGift>(); }
    bool giftShown() { return giftGroup().activeInHierarchy(); }
    std::string giftText(const std::string& name) {
        return findBelow(giftGroup(), name)->getComponent<zb::Text>()->text();
    }
    bool pressGift(const std::string& name) {
        return findBelow(giftGroup(), name)->getComponent<zb::Button>()->click();
    }
    bool pressResult(const std::string& name) { return buttonBelow(result().gameObject(), name)->click(); }
    // A cast to a reference throws std::bad_cast if another ad service is active, so a wrong setup
    // stops the test at once.
    static zb::LocalAdService& ads() { return dynamic_cast<zb::LocalAdService&>(zb::AdService::current()); }
    bool notificationShown() const {
        return NotificationPopup::instance && NotificationPopup::instance->gameObject().activeInHierarchy();
    }

    // The wallet once the result had paid the level.
    int gold = 0;
    int ruby = 0;
};

}  // namespace

// Follows the gift from the offer through the video to the payment, then tries to take it again in
// two ways and finally reloads the wallet from the store.
TEST_F(SpecialGiftTest, AVideoWatchedToItsEndPaysTheLevelsGoldAndRubyOnceMoreAndOnlyOnce) {
    const int levelGold = GameSave::getCoin;
    const int levelRuby = GameSave::getRuby;
    ASSERT_GT(levelGold, 0);
    ASSERT_GT(levelRuby, 0);
    EXPECT_EQ(result().txtGold->text(), "+" + std::to_string(levelGold)) << "the result paid the level already";
    EXPECT_EQ(result().img_btnGift->color, zb::Color::white());

    ASSERT_TRUE(pressResult("BtnGift"));
    ASSERT_TRUE(giftShown());
    EXPECT_EQ(giftText("TxtGold"), std::to_string(levelGold));
    EXPECT_EQ(giftText("TxtRuby"), std::to_string(levelRuby));
    EXPECT_EQ(giftText("TxtCounter"), "2/2");

    // Enter watches; a second press while the video is up asks for no second one.
    key(zb::Key::Enter);
    ASSERT_TRUE(ads().screen().visible);
    EXPECT_EQ(ads().screen().kind, zb::AdKind::RewardedVideo);
    pressGift("BtnWatchVideo");
    // Dropping the earlier lines limits the two log checks below to what is written from here on.
    engine->log().clearLines();
    // The video gets up to 600 frames to finish by itself; nothing closes it early.
    ASSERT_TRUE(stepUntil([] { return !ads().screen().visible; }, 60 * 10)) << "the video plays out";
    frames(30);  // the popup's close

    EXPECT_EQ(player().gold, gold + levelGold);
    EXPECT_EQ(player().ruby, ruby + levelRuby);
    EXPECT_TRUE(engine->log().contains("Closed rewarded from: House -> Completed True"));
    EXPECT_FALSE(engine->log().contains("Completed False")) << "the second press asked for a video";
    EXPECT_TRUE(notificationShown());
    EXPECT_EQ(NotificationPopup::instance->txtContent->text(), TextContent::getRewardSuccess);
    EXPECT_FALSE(giftShown());
    EXPECT_FALSE(result().canGetGift);
    EXPECT_EQ(result().img_btnGift->color, kGrey);

    // Taken: the button no longer opens it, and the popup itself asks for no more videos.
    pressResult("BtnGift");
    EXPECT_FALSE(giftShown());
    // Calls the handler directly, past the hidden popup and its button, so the popup's own check
    // has to refuse.
    gift().btnWatchVideo();
    frames(2);
    EXPECT_FALSE(ads().screen().visible);
    EXPECT_EQ(player().gold, gold + levelGold);

    // What was paid is in the stored wallet.
    const int paidGold = player().gold;
    // Both amounts are copied before startGame(), so that the wallet read afterwards is compared
    // with what was really paid.
    const int paidRuby = player().ruby;
    startGame();
    EXPECT_EQ(hub->playerData->gold, paidGold);
    EXPECT_EQ(hub->playerData->ruby, paidRuby);
}

// Leaves the popup in two ways, first without a video and then by cutting one short. Neither may
// change the wallet or use up the gift.
TEST_F(SpecialGiftTest, ClosingThePopupOrTheVideoBeforeItsEndPaysNothingAndKeepsTheGiftOffered) {
    ASSERT_TRUE(pressResult("BtnGift"));
    // Reload reads the amounts again twice; after that the counter and the amounts stay.
    GameSave::getCoin += 5;
    key(zb::Key::R);
    EXPECT_EQ(giftText("TxtCounter"), "1/2");
    EXPECT_EQ(gift().goldAmount, GameSave::getCoin);
    key(zb::Key::R);
    // With a starting amount of 100, the first reload read 105 and the second used up the counter.
    // The coins now go to 110, but the two presses that follow change nothing, so goldAmount stays
    // at 105, which is getCoin - 5.
    GameSave::getCoin += 5;
    key(zb::Key::R);
    key(zb::Key::R);
    EXPECT_EQ(giftText("TxtCounter"), "0/2");
    EXPECT_EQ(gift().goldAmount, GameSave::getCoin - 5);

    key(zb::Key::Backspace);
    frames(30);
    EXPECT_FALSE(giftShown());
    EXPECT_FALSE(ads().screen().visible);

    ASSERT_TRUE(pressResult("BtnGift"));
    EXPECT_EQ(giftText("TxtCounter"), "2/2") << "each opening has its two reloads";
    ASSERT_TRUE(pressGift("BtnWatchVideo"));
    ASSERT_TRUE(ads().screen().visible);
    // Lets the video run for a while before closing it, so it ends as started but not completed.
    frames(60);
    ads().close();
    ASSERT_TRUE(stepUntil([] { return !ads().screen().visible; }, 10));
    // The same wait as after a completed video, so a popup that was going to close would be gone
    // by now.
    frames(30);

    EXPECT_EQ(player().gold, gold);
    EXPECT_EQ(player().ruby, ruby);
    EXPECT_TRUE(engine->log().contains("Closed rewarded from: House -> Completed False"));
    EXPECT_FALSE(notificationShown());
    EXPECT_TRUE(giftShown()) << "the offer stays open for another try";
    EXPECT_TRUE(result().canGetGift);
    EXPECT_EQ(result().img_btnGift->color, zb::Color::white());
}
