/*
 * Checks the house ads frame by frame, then the game code that shows them. The first half drives
 * LocalAdService directly; the second goes through AdsController and FANController and looks at
 * rubies, rewards and log lines. An ad's time passes as the test steps the engine, 60 frames to a
 * second, so a 3-second interstitial ends in frame 180 and a 5-second video in frame 300. Both
 * halves use the current AdService, so its fill has to be set before the ad is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "services/AdsController.h"
#include "services/FANController.h"
#include "services/init.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

// Serves both as "do not close early" and as "it did not happen". framesUntil() compares it with
// frame - 1, which starts at 0, so -1 matches no frame.
constexpr int kNever = -1;

// Looks the service up again on each call, so it follows whatever installLocal() made current. A
// service of another type ends the test with an exception rather than a null dereference.
LocalAdService& localAds() {
    auto* local = dynamic_cast<LocalAdService*>(&AdService::current());
    if (!local) throw std::logic_error("the tests run on the house ads");
    return *local;
}

// Steps frame by frame (closing the ad after `closeAfter` frames, if set) until `done` holds; the
// number of the frame it first held in, or kNever within `budget` frames.
int framesUntil(Engine& engine, const std::function<bool()>& done, int closeAfter = kNever,
                int budget = 600) {
    for (int frame = 1; frame <= budget; ++frame) {
        // The close comes before the step, so closeAfter counts the frames already run: with 30,
        // frames 1 to 30 pass, the ad is closed at the top of the next pass and the result is 31.
        if (frame - 1 == closeAfter) localAds().close();
        engine.step();
        if (done()) return frame;
    }
    return kNever;
}

class HouseAdsTest : public zbtest::EngineTest {};

// Every callback of an ad, in the order it came.
struct Heard {
    std::vector<std::string> events;
    // The lambdas keep this object's address, so a Heard must stay where it is for as long as the
    // ad may still call back.
    void attach(AdUnit& ad) {
        auto& on = ad.callbacks;
        on.loaded = [this] { events.push_back("loaded"); };
        on.failedToLoad = [this](const std::string& e) { events.push_back("failed: " + e); };
        on.impression = [this] { events.push_back("impression"); };
        on.clicked = [this] { events.push_back("clicked"); };
        on.closed = [this] { events.push_back("closed"); };
        on.activityDestroyed = [this] { events.push_back("activity destroyed"); };
        on.serverValidated = [this] { events.push_back("validated"); };
        on.serverValidationFailed = [this] { events.push_back("not validated"); };
    }
};

}  // namespace

TEST_F(HouseAdsTest, TestsStartOnHouseAdsWithFill) {
    auto* local = dynamic_cast<LocalAdService*>(&AdService::current());
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->fill);
    EXPECT_FALSE(local->isInitialized());
    EXPECT_FALSE(local->screen().visible);
}

TEST_F(HouseAdsTest, InterstitialRunsItsLengthInRealTimeOrUntilClosed) {
    struct Case {
        const char* name;
        float timeScale;
        int closeAfter;
        int closedIn;
    };
    // The three time scales expect the same 180 frames: the ad runs on real time, so a paused game
    // (scale 0) cannot keep it on screen forever.
    for (Case c : {Case{"played out", 1.0f, kNever, 180}, Case{"game paused", 0.0f, kNever, 180},
                   Case{"slow motion", 0.3f, kNever, 180}, Case{"closed early", 1.0f, 30, 31}}) {
        SCOPED_TRACE(c.name);
        LocalAdService& ads = AdService::installLocal();
        engine->time().setScale(c.timeScale);
        int closes = 0;
        std::string advertiser;
        ads.showInterstitial([&](const std::string& who) {
            ++closes;
            advertiser = who;
        });
        ASSERT_TRUE(ads.screen().visible);
        EXPECT_EQ(ads.screen().kind, AdKind::Interstitial);
        EXPECT_EQ(ads.screen().secondsLeft(), 3);
        EXPECT_EQ(framesUntil(
                      *engine, [&] { return closes > 0; }, c.closeAfter),
                  c.closedIn);
        EXPECT_EQ(advertiser, "House");
        EXPECT_FALSE(ads.screen().visible);
        // Longer than a whole interstitial, so a second callback, for instance at the natural end
        // of an ad that was closed early, would be counted.
        engine->runFrames(200);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(HouseAdsTest, HouseAdCountsDownOnTheEngineFrames) {
    LocalAdService& ads = localAds();
    ads.showRewardedVideo([](bool, const std::string&) {});
    EXPECT_EQ(ads.screen().secondsLeft(), 5);
    engine->runFrames(60);
    EXPECT_NEAR(ads.screen().elapsed, 1.0, 1e-9);
    EXPECT_EQ(ads.screen().secondsLeft(), 4);
    // 299 frames are now behind, about 4.98 of the 5 seconds. secondsLeft() rounds up, so it shows
    // 1 until the 300th frame takes the ad away.
    engine->runFrames(239);
    EXPECT_TRUE(ads.screen().visible);
    EXPECT_EQ(ads.screen().secondsLeft(), 1);
    engine->step();
    EXPECT_FALSE(ads.screen().visible);
}

namespace {
// Asks for an interstitial in its first update or its first routine step, as game code would.
class AsksDuringAFrame : public Component {
public:
    // Read by start(), so it has to be set after addComponent() but before the first frame runs.
    bool fromRoutine = false;
    // Stays at kNever when no callback comes, which then fails the comparison with 180.
    int closedInFrame = kNever;
    void start() override {
        if (fromRoutine) startRoutine(askNextFrame());
    }
    void update() override {
        if (!fromRoutine && !asked_) ask();
    }

private:
    // start() runs this up to the co_await; the request itself is made when the routine resumes,
    // so it falls in the routine part of a later frame and not in update().
    Routine askNextFrame() {
        co_await NextFrame();
        ask();
    }
    void ask() {
        asked_ = true;
        askedInFrame_ = Time::frameCount();
        AdService::current().showInterstitial([this](const std::string&) {
            // The difference leaves out the asking frame: asked in frame 10, an interstitial
            // closes in frame 190 and gives 180. Had the asking frame counted towards the ad, it
            // would be 179.
            closedInFrame = static_cast<int>(Time::frameCount() - askedInFrame_);
        });
    }
    // update() runs every frame, so this limits it to one request. It also keeps the first pass's
    // object, which is still alive in the second pass, from asking again.
    bool asked_ = false;
    std::int64_t askedInFrame_ = 0;
};
}  // namespace

TEST_F(HouseAdsTest, AnAdAskedForDuringAFrameCountsFromTheNextOne) {
    for (bool fromRoutine : {false, true}) {
        SCOPED_TRACE(fromRoutine ? "from a routine" : "from an update");
        AdService::installLocal();
        auto& asker = GameObject::create("asker")->addComponent<AsksDuringAFrame>();
        asker.fromRoutine = fromRoutine;
        // Leaves 20 frames beyond the 180 for the start of the component and the routine's wait.
        engine->runFrames(200);
        EXPECT_EQ(asker.closedInFrame, 180);
    }
}

TEST_F(HouseAdsTest, InterstitialWithoutFillNeverCallsBack) {
    LocalAdService& ads = localAds();
    ads.fill = false;
    bool closed = false;
    ads.showInterstitial([&](const std::string&) { closed = true; });
    EXPECT_FALSE(ads.screen().visible);
    // Waits the full default budget of 600 frames. An interstitial without fill is silent, unlike
    // a rewarded video, which reports false in the next frame.
    EXPECT_EQ(framesUntil(*engine, [&] { return closed; }), kNever);
}

TEST_F(HouseAdsTest, RewardedVideoCompletesOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        bool fill;
        int closeAfter;
        int calledIn;
        bool completed;
    };
    // A full video needs 300 frames. Closing after 298 is reported in frame 299, one short of the
    // end, and must still count as not completed. Without fill the answer comes in frame 1, so a
    // caller waiting for a result is not left hanging.
    for (Case c : {Case{"watched", true, kNever, 300, true}, Case{"closed early", true, 120, 121, false},
                   Case{"closed a frame before its end", true, 298, 299, false},
                   Case{"no fill", false, kNever, 1, false}}) {
        SCOPED_TRACE(c.name);
        LocalAdService& ads = AdService::installLocal();
        ads.fill = c.fill;
        int calls = 0;
        // Starts as the opposite of what is expected, so the check below passes only if the
        // callback really wrote the value.
        bool completed = !c.completed;
        ads.showRewardedVideo([&](bool done, const std::string&) {
            ++calls;
            completed = done;
        });
        EXPECT_EQ(calls, 0) << "never inside the call that asked";
        EXPECT_EQ(ads.screen().visible, c.fill);
        EXPECT_EQ(framesUntil(
                      *engine, [&] { return calls > 0; }, c.closeAfter),
                  c.calledIn);
        EXPECT_EQ(completed, c.completed);
        // Outlasts a whole video, so a natural end arriving after an early close would show up as
        // a second call.
        engine->runFrames(400);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(HouseAdsTest, AnAdAskedForWhileAnotherIsOnScreenHasNoFill) {
    LocalAdService& ads = localAds();
    std::vector<std::string> heard;
    ads.showRewardedVideo(
        [&](bool done, const std::string&) { heard.push_back(done ? "first done" : "first cut"); });
    ads.showRewardedVideo(
        [&](bool done, const std::string&) { heard.push_back(done ? "second done" : "second cut"); });
    // Gets no answer at all, as the screen is taken, so "interstitial" must not turn up in the
    // list below.
    ads.showInterstitial([&](const std::string&) { heard.push_back("interstitial"); });
    engine->step();
    EXPECT_EQ(heard, std::vector<std::string>{"second cut"});
    // With the step above this makes 301 frames, enough for the first video's 300. The refused
    // requests have neither cut it short nor restarted it.
    engine->runFrames(300);
    EXPECT_EQ(heard, (std::vector<std::string>{"second cut", "first done"}));

    // The screen is free as soon as the first ad's callback runs: it may ask for the next one.
    ads.showRewardedVideo([&](bool, const std::string&) {
        ads.showInterstitial([&](const std::string&) { heard.push_back("next interstitial"); });
    });
    // The video ends in the last of these frames, and its callback opens the interstitial within
    // that same frame. The interstitial counts from the next one, so the 180 frames below are
    // exactly its length.
    engine->runFrames(300);
    EXPECT_TRUE(ads.screen().visible);
    engine->runFrames(180);
    EXPECT_EQ(heard.back(), "next interstitial");
}

TEST_F(HouseAdsTest, SingleAdsReportTheirWholeLife) {
    struct Case {
        const char* name;
        AdKind kind;
        bool fill;
        int closeAfter;
        std::vector<std::string> events;
    };
    // An early close changes the outcome only for the video: an interstitial still ends with
    // "closed", while a video left early gets "activity destroyed" in place of both "validated"
    // and "closed". A reward can therefore hang on the validation or the close.
    const std::vector<Case> cases = {
        {"interstitial played out",
         AdKind::Interstitial,
         true,
         kNever,
         {"loaded", "impression", "clicked", "closed"}},
        {"interstitial closed early",
         AdKind::Interstitial,
         true,
         20,
         {"loaded", "impression", "clicked", "closed"}},
        {"video watched",
         AdKind::RewardedVideo,
         true,
         kNever,
         {"loaded", "impression", "clicked", "validated", "closed"}},
        {"video left early",
         AdKind::RewardedVideo,
         true,
         20,
         {"loaded", "impression", "clicked", "activity destroyed"}},
        {"no fill", AdKind::RewardedVideo, false, kNever, {"failed: No fill"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAdService& ads = AdService::installLocal();
        ads.fill = c.fill;
        auto ad = ads.createAd(c.kind, "placement");
        Heard heard;
        heard.attach(*ad);
        ad->load();
        // load() does not answer inside the call; "loaded" or the failure arrives with the next
        // frame.
        EXPECT_TRUE(heard.events.empty());
        engine->step();
        EXPECT_EQ(ad->isLoaded(), c.fill);
        EXPECT_EQ(ad->show(), c.fill);
        EXPECT_FALSE(ad->isLoaded()) << "a shown ad is used up";
        EXPECT_FALSE(ad->show());
        // A frame runs between show() and the click, and the expected lists have the impression
        // ahead of the click. Without fill there is no ad to click, so that case hears the failure
        // alone.
        engine->step();
        ads.click();
        framesUntil(
            *engine, [&] { return !ads.screen().visible; }, c.closeAfter);
        // Two more frames, so that an event arriving late or twice would still land in the list.
        engine->runFrames(2);
        EXPECT_EQ(heard.events, c.events);
    }
}

TEST_F(HouseAdsTest, ReleasedAdsAndAdsOfDestroyedObjectsHearNothingMore) {
    LocalAdService& ads = localAds();
    auto released = ads.createAd(AdKind::Interstitial, "a");
    Heard heardReleased;
    heardReleased.attach(*released);
    released->load();
    // Released with its load still unanswered: the next frame would have brought "loaded", so the
    // empty list shows that the pending answer was dropped.
    released.reset();

    auto owner = GameObject::create("owner");
    auto owned = ads.createAd(AdKind::RewardedVideo, "b");
    // Ties the ad to the owner's life. The test keeps `owned` itself until the end, so it is the
    // owner's destruction and not a release that silences the ad.
    owned->registerGameObject(*owner);
    Heard heardOwned;
    heardOwned.attach(*owned);
    owned->load();
    engine->step();
    ASSERT_EQ(heardOwned.events, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(owned->show());
    // The video is on screen at this point. The 400 frames that follow cover its full 300, yet
    // neither an end nor a validation may be heard, and the screen must be free again.
    GameObject::destroy(owner.get());
    engine->runFrames(400);

    EXPECT_TRUE(heardReleased.events.empty());
    EXPECT_EQ(heardOwned.events, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(ads.screen().visible);
}

// ---------------------------------------------------------------- the game's side

namespace {

// A rewarded-video caller as the game writes them.
class VideoCaller : public Component {
public:
    int rewards = 0;
    // Hands over the component rather than a callback; the result comes back through
    // CompleteMethod().
    void watchVideo() { AdsController::showRewardedVideo(*this); }
    // Logs before it looks at `completed`, so a video cut short or without fill leaves its line
    // too, only without a reward.
    void CompleteMethod(bool completed, const std::string& advertiser) {
        AdsController::logRewardedClosed(completed, advertiser);
        if (completed) ++rewards;
    }
};

class AdsTest : public zbtest::HubTest {
protected:
    // "First" holds the objects that start the ads, and "Other" is empty, so going from one to the
    // other and back brings a second init and a second AdsController.
    void SetUp() override {
        HubTest::SetUp();
        engine->scenes().registerScene("First", [](Scene&) {
            GameObject::create("init")->addComponent<init>();
            GameObject::create("AdsController")->addComponent<AdsController>();
        });
        engine->scenes().registerScene("Other", [](Scene&) {});
    }
    int ruby() const { return hub->playerData->ruby; }
    // Copies the texts in order, so that a test can compare the whole log and an extra, missing or
    // misplaced line fails it.
    std::vector<std::string> logLines() const {
        std::vector<std::string> out;
        for (const auto& l : engine->log().lines()) out.push_back(l.text);
        return out;
    }
};

}  // namespace

TEST_F(AdsTest, TheFirstSceneStartsTheServiceOnceAndKeepsOneController) {
    engine->scenes().loadScene("First");
    // Kept to compare addresses: after the reload, Instance must still be this very object and not
    // the newly created copy.
    AdsController* first = AdsController::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(localAds().initializations(), 1);

    engine->scenes().loadScene("Other");
    engine->scenes().loadScene("First");
    // Gives the second copy a frame to go before the controllers are counted.
    engine->step();
    EXPECT_EQ(localAds().initializations(), 1);
    EXPECT_EQ(AdsController::Instance.get(), first);
    EXPECT_EQ(engine->scenes().findObjectsOfType<AdsController>().size(), 1u);
}

TEST_F(AdsTest, InterstitialPaysThreeRubiesWhenItCloses) {
    struct Case {
        const char* name;
        bool fill;
        int closeAfter;
        int rubies;
    };
    // The rubies are paid for the close and not for watching to the end, so closing after 10
    // frames earns the same 3. Without fill no close comes, and nothing is paid.
    for (Case c : {Case{"watched", true, kNever, 3}, Case{"closed early", true, 10, 3},
                   Case{"no fill", false, kNever, 0}}) {
        SCOPED_TRACE(c.name);
        AdService::installLocal().fill = c.fill;
        engine->scenes().loadScene("First");
        // A case that paid leaves this flag set, so it is cleared before the next one.
        hub->willShow3Ruby = false;
        // Rubies may carry over between cases, so the gain is measured and not the total.
        const int before = ruby();
        AdsController::Instance->showAds();
        // The condition never holds, so this simply runs all 240 frames, past the ad's 180, while
        // still closing the ad where the case asks for it.
        framesUntil(
            *engine, [] { return false; }, c.closeAfter, 240);
        EXPECT_EQ(ruby() - before, c.rubies);
        EXPECT_EQ(hub->willShow3Ruby, c.rubies > 0);
    }
}

TEST_F(AdsTest, RewardedCallersGrantOnlyOnCompletionAndLogTheClose) {
    struct Case {
        const char* name;
        bool fill;
        int closeAfter;
        int rewards;
        const char* line;
    };
    for (Case c : {Case{"watched", true, kNever, 1, "Closed rewarded from: House -> Completed True"},
                   Case{"closed early", true, 100, 0, "Closed rewarded from: House -> Completed False"},
                   Case{"no fill", false, kNever, 0, "Closed rewarded from: House -> Completed False"}}) {
        SCOPED_TRACE(c.name);
        AdService::installLocal().fill = c.fill;
        // Each case gets a caller of its own, whose rewards start at 0.
        auto& caller = GameObject::create("caller")->addComponent<VideoCaller>();
        engine->log().clearLines();
        caller.watchVideo();
        framesUntil(
            *engine, [] { return false; }, c.closeAfter, 320);
        EXPECT_EQ(caller.rewards, c.rewards);
        // Exactly one line means the result was delivered once, in the refused case as well.
        EXPECT_EQ(logLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(AdsTest, ACallerGoneBeforeTheVideoEndsHearsNothing) {
    auto obj = GameObject::create("caller");
    obj->addComponent<VideoCaller>().watchVideo();
    // Goes before any frame has run, with its request still open. The component can no longer be
    // asked for its rewards, so the log tells whether CompleteMethod() ran.
    GameObject::destroy(obj.get());
    engine->log().clearLines();
    engine->runFrames(320);
    EXPECT_FALSE(engine->log().contains("Closed rewarded from"));
}

TEST_F(AdsTest, FanRewardedVideoRunsItsCallbackOnANormalCloseAndLoadsTheNext) {
    auto& fan = GameObject::create("FAN")->addComponent<FANController>();
    int rewardA = 0, rewardB = 0;
    engine->log().clearLines();
    fan.ShowRewardedVideo([&] { ++rewardB; });  // nothing loaded yet
    EXPECT_TRUE(logLines().empty());

    fan.LoadRewardedVideo();
    engine->step();
    EXPECT_TRUE(fan.isLoadedRewardVideo);
    fan.ShowRewardedVideo([&] { ++rewardA; });
    EXPECT_FALSE(fan.isLoadedRewardVideo);
    fan.ShowRewardedVideo([&] { ++rewardB; });  // playing: ignored, the first callback stays
    // 300 frames play the video; its close asks for the next one, and that load is answered in
    // frame 301.
    engine->runFrames(301);

    EXPECT_EQ(rewardA, 1);
    EXPECT_EQ(rewardB, 0);
    EXPECT_TRUE(fan.isLoadedRewardVideo);
    // "callBackFAN" stands before the impression and appears once for three calls of
    // ShowRewardedVideo(), so it marks the show that was accepted and not the reward being given.
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "RewardedVideo ad loaded.", "callBackFAN",
                              "RewardedVideo ad logged impression.", "Rewarded video ad validated by server",
                              "Rewarded video ad did close.", "RewardedVideo ad loaded."}));
}

TEST_F(AdsTest, FanRewardedVideoLeftEarlyGivesNothingAndStaysUnloaded) {
    auto& fan = GameObject::create("FAN")->addComponent<FANController>();
    int rewards = 0;
    fan.LoadRewardedVideo();
    engine->step();
    fan.ShowRewardedVideo([&] { ++rewards; });
    engine->runFrames(30);
    engine->log().clearLines();
    localAds().close();
    // A load is answered within a frame, so 60 frames without one show that an early exit does not
    // reload. LoadRewardedVideo() has to be called again before the next show.
    engine->runFrames(60);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(fan.isLoadedRewardVideo);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Rewarded video activity destroyed without being closed first.",
                                        "Game should resume. User should not get a reward."}));
}

TEST_F(AdsTest, FanInterstitialReloadsAfterItsClose) {
    auto& fan = GameObject::create("FAN")->addComponent<FANController>();
    engine->log().clearLines();
    fan.ShowInterstitial();  // nothing loaded: nothing shown
    EXPECT_FALSE(localAds().screen().visible);
    fan.LoadInterstitial();
    engine->step();
    ASSERT_TRUE(fan.isLoadedInterstitial);
    fan.ShowInterstitial();
    EXPECT_FALSE(fan.isLoadedInterstitial);
    EXPECT_TRUE(localAds().screen().visible);
    engine->step();
    localAds().click();
    localAds().close();
    // Two frames cover the report of the close and the answer to the load that follows it.
    engine->runFrames(2);
    EXPECT_TRUE(fan.isLoadedInterstitial);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Interstitial ad loaded.", "Interstitial ad logged impression.",
                                        "Interstitial ad clicked.", "Interstitial ad did close.",
                                        "Interstitial ad loaded."}));
}

TEST_F(AdsTest, FanReportsFailedLoadsAndItsEnd) {
    localAds().fill = false;
    auto obj = GameObject::create("FAN");
    auto& fan = obj->addComponent<FANController>();
    fan.LoadInterstitial();
    fan.LoadRewardedVideo();
    // Cleared after both load calls, so the two failure lines can only come from the frame below,
    // in the order the loads were asked for.
    engine->log().clearLines();
    engine->step();
    EXPECT_FALSE(fan.isLoadedInterstitial);
    EXPECT_FALSE(fan.isLoadedRewardVideo);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Interstitial ad failed to load with error: No fill",
                                                    "RewardedVideo ad failed to load with error: No fill"}));
    engine->log().clearLines();
    GameObject::destroy(obj.get());
    // The two farewell lines are looked for once a frame has passed after destroy(), the
    // interstitial's first.
    engine->step();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"InterstitialAdTest was destroyed!",
                                                    "RewardedVideoAdTest was destroyed!"}));
}
