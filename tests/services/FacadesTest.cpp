/*
 * Checks the login, analytics and messaging components through what other code sees of them: their
 * static instance, the log, the stored preferences and the time scale. Each test loads scene "A",
 * which creates one of each, and then works through the instance those components set. Loading the
 * scene again is how duplicates arise.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "services/YFB.h"
#include "services/YFireBaseAnalytic.h"
#include "services/YFirebaseCM.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {
class FacadesTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->scenes().registerScene("A", [](Scene&) {
            GameObject::create("services")->addComponent<YFireBaseAnalytic>();
            GameObject::create("login")->addComponent<YFB>();
            GameObject::create("messaging")->addComponent<YFirebaseCM>();
        });
    }
};
}  // namespace

TEST_F(FacadesTest, FirstCopiesStayAcrossLoadsAndLaterCopiesGo) {
    engine->scenes().loadScene("A");
    auto* analytics = YFireBaseAnalytic::THIS.get();
    auto* login = YFB::ins.get();
    auto* messaging = YFirebaseCM::ins.get();
    ASSERT_TRUE(analytics && login && messaging);
    EXPECT_EQ(analytics->deviceID, engine->clock().deviceId);
    EXPECT_FALSE(analytics->deviceID.empty());

    engine->scenes().loadScene("A");  // brings a second copy of each
    // The extra copies are counted only after a frame, which gives them time to go.
    engine->step();
    EXPECT_EQ(YFireBaseAnalytic::THIS.get(), analytics);
    EXPECT_EQ(YFB::ins.get(), login);
    EXPECT_EQ(YFirebaseCM::ins.get(), messaging);
    EXPECT_EQ(engine->scenes().findObjectsOfType<YFireBaseAnalytic>().size(), 1u);
    EXPECT_EQ(engine->scenes().findObjectsOfType<YFB>().size(), 1u);
}

TEST_F(FacadesTest, AnalyticsStartLogsTheInitAndLevelUps) {
    engine->scenes().loadScene("A");
    engine->step();
    for (const char* line : {"======================= init firebase", "Enable data collection", "Set user property",
                             "Logging a login event"}) {
        EXPECT_TRUE(engine->log().contains(line)) << line;
    }
    // Empties the log of the start-up lines, so that the level-up must account for the single line
    // left.
    engine->log().clearLines();
    YFireBaseAnalytic::THIS->AnalyticLevelup(7);
    ASSERT_EQ(engine->log().lines().size(), 1u);
    EXPECT_EQ(engine->log().lines().back().text, "7");
}

TEST_F(FacadesTest, LoginAsksForItsPermissions) {
    engine->scenes().loadScene("A");
    YFB::ins->login();
    EXPECT_EQ(YFB::ins->permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(FacadesTest, ALoginStoresAWellFormedCodeAndContinuesTheWaitingBackupOnce) {
    engine->scenes().loadScene("A");
    int asked = 0, continued = 0;
    YFB::onLoginRequested.subscribe([&] { ++asked; });
    // Stands for the backup that waits on the login. login() only raises the request;
    // completeLogin() is what runs this.
    YFB::ins->loginCallBack = [&] { ++continued; };
    YFB::ins->login();
    EXPECT_EQ(asked, 1);
    // A refused code returns false, stores nothing and leaves the callback waiting for a later,
    // valid one.
    EXPECT_FALSE(YFB::ins->completeLogin("abcd-efgh"));  // not canonical, not a code
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(prefs().getString("USERFBID"), "");
    ASSERT_TRUE(YFB::ins->completeLogin("ABCDEFGHIJKLMNOPQRSTUVWXYA"));
    EXPECT_EQ(prefs().getString("USERFBID"), "ABCDEFGHIJKLMNOPQRSTUVWXYA");
    // The same code is accepted again, but the callback was used up the first time, so the count
    // stays at 1.
    EXPECT_TRUE(YFB::ins->completeLogin("ABCDEFGHIJKLMNOPQRSTUVWXYA"));
    EXPECT_EQ(continued, 1);
}

TEST_F(FacadesTest, ShowingTheGameAgainRestoresTheSpeedItWasHiddenAt) {
    engine->scenes().loadScene("A");
    struct Case {
        float before;
    };
    // With 0.3, the first hide keeps 0.3 and sets 0. The second finds 0 and must not keep that, or
    // showing the game would leave it stopped.
    for (Case c : {Case{1.0f}, Case{0.0f}, Case{0.3f}}) {  // playing, paused, slow-motion ending
        engine->time().setScale(c.before);
        YFB::ins->onHideUnity(false);
        EXPECT_EQ(engine->time().scale(), 0.0f);
        YFB::ins->onHideUnity(false);  // a second hide must not forget the speed
        YFB::ins->onHideUnity(true);
        EXPECT_EQ(engine->time().scale(), c.before);
    }
    // The last case restored 0.3, so a leftover saved speed would show here as 0.3 instead of 0.5.
    engine->time().setScale(0.5f);
    YFB::ins->onHideUnity(true);  // shown without having been hidden: nothing changes
    EXPECT_EQ(engine->time().scale(), 0.5f);
}
