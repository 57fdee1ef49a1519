/*
 * Drives the message layer's popups as a scene and a player would: a show call or an activation, a
 * click found by object path, then a counted number of frames. The fixture builds the layer over a
 * menu panel with a silent audio backend, so texts, animator states, sizes and play counts can be
 * read after a step. Animated popups stay up until 0.3 s of frames have run, while the
 * full-inventory message and the quit prompt's close button hide at once. Popups also depend on
 * state outside the layer: the player profile, the two sound volumes and the time scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiBuilder.h"
#include "ui/GiftPopup.h"
#include "ui/LoadingHelper.h"
#include "ui/MessageLayer.h"
#include "ui/NotificationPopup.h"
#include "ui/OutOfSlotItem.h"
#include "ui/PopupController.h"
#include "ui/QuitApp.h"
#include "ui/RateUs.h"
#include "ui/TextContent.h"

using namespace zb;

namespace {

// The close delay of 0.3 s in steps of 1/60 s: still up after 17 frames, down after 18.
constexpr int kBeforeClose = 17;
constexpr int kCloseFrames = 18;

// A menu scene as its builder makes it: a started hub, a screen of its own, then the message layer.
class MessageLayerTest : public zbtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The backend and its clips are in place before the layer is built and any popup can ask
        // for a sound.
        audio = &AudioBackend::installSilent();
        for (const char* n : {"ButtonClick", "PopUpOpen"}) {
            audio->registerClip(AudioClip::fromSamples(n, std::vector<float>(441)));
        }
        auto& canvas = UiBuilder::canvas();
        // Built before the layer, so it lies beneath it and takes the pointer wherever no popup
        // does.
        UiBuilder::panel(canvas, "MenuScreen", UiPlace::fill(), Color::rgba(0.2f, 0.3f, 0.2f));
        layer = MessageLayer::build(canvas);
        engine->step();
    }

    // Walks down from the layer's root one name at a time: "GiftPopup/Panel" looks up "GiftPopup",
    // then "Panel" inside it. A missing name ends the walk with null and throws with the full
    // path, so a mistyped path fails the test instead of dereferencing null. Hidden objects are
    // found too, which lets tests read a popup that is down.
    GameObject& part(const std::string& path) {
        GameObject* obj = layer.root.get();
        std::stringstream in(path);
        std::string name;
        while (obj && std::getline(in, name, '/')) obj = obj->findChild(name);
        if (!obj) throw std::runtime_error("no object " + path);
        return *obj;
    }
    template <class T>
    T& widget(const std::string& path) {
        T* t = part(path).getComponent<T>();
        if (!t) throw std::runtime_error("no widget at " + path);
        return *t;
    }
    // Looks at the ancestors as well: a panel that is itself active still counts as hidden under
    // an inactive parent.
    bool shown(const std::string& path) { return part(path).activeInHierarchy(); }
    const std::string& text(const std::string& path) { return widget<Text>(path).text(); }
    Vec2 size(const std::string& path) { return widget<RectTransform>(path).sizeDelta; }
    // The result tells whether the button took the click; tests assert it where a refused click
    // would make the later checks meaningless.
    bool click(const std::string& path) { return widget<Button>(path).click(); }
    void frames(int n) { engine->runFrames(n); }

    NotificationPopup& notification() { return *layer.notification; }
    const std::string& notificationState() { return notification().anim->state(); }
    PlayerData& profile() { return *hub->playerData; }
    int played(const std::string& clip) const { return audio->playCount(clip); }

    // The main menu's rate check after a level start.
    void checkRate() {
        if (profile().canShowRate()) RateUs::ins->onShow();
    }

    SilentAudioBackend* audio = nullptr;
    MessageLayer layer;
};

using PopupsBaseTest = MessageLayerTest;
using NotificationPopupTest = MessageLayerTest;
using GiftPopupTest = MessageLayerTest;
using OutOfSlotItemTest = MessageLayerTest;
using RateUsTest = MessageLayerTest;
using QuitAppTest = MessageLayerTest;

}  // namespace

// ---- the layer ----

TEST_F(MessageLayerTest, EverythingHiddenUntilShownAndReachableWhileHidden) {
    // The gift message and the rate prompt are checked at the child that gets hidden, the other
    // three at their own top object. The later tests watch the same paths after a close.
    for (const char* p : {"NotificationPopup", "GiftPopup/Panel", "OutOfSlotItem", "RateUs/Prompt", "QuitApp"}) {
        EXPECT_FALSE(shown(p)) << p;
    }
    // The screens reach the hidden popups through their single instances.
    EXPECT_EQ(NotificationPopup::instance.get(), layer.notification.get());
    EXPECT_EQ(GiftPopup::ins.get(), layer.gift.get());
    EXPECT_EQ(RateUs::ins.get(), layer.rateUs.get());
    // Two null pointers would pass the comparisons above, and this one is dereferenced below, so
    // the check has to be fatal.
    ASSERT_NE(NotificationPopup::instance.get(), nullptr);
    // Nothing of the layer is drawn or catches the pointer: the menu screen below takes it.
    EXPECT_EQ(Canvas::raycast({640, 360})->gameObject().name, "MenuScreen");

    NotificationPopup::instance->onShow("Video not ready. Please wait!");
    // The centre hits the popup's panel and the corner hits the dim behind it, so the menu gets no
    // clicks while a popup is up.
    EXPECT_EQ(Canvas::raycast({640, 360})->gameObject().name, "Panel");
    EXPECT_EQ(Canvas::raycast({20, 20})->gameObject().name, "Dim");
}

// ---- the popup base ----

TEST_F(PopupsBaseTest, CloseHidesTheParentAfterThreeTenthsOfRealTimeEvenWhilePaused) {
    // The second pass runs at time scale 0, where a delay counted in scaled time would not advance
    // and the popup would stay up.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::setTimeScale(scale);
        notification().onShow("Paused?");
        frames(1);
        EXPECT_EQ(notificationState(), "popupOpen");
        ASSERT_TRUE(click("NotificationPopup/Panel/BtnOk"));
        EXPECT_EQ(notificationState(), "popupClose");
        frames(kBeforeClose);
        EXPECT_TRUE(shown("NotificationPopup"));
        // One more frame, 18 - 17, crosses the limit: 17/60 s is about 0.283 s, 18/60 s is 0.3 s.
        // Checking both sides catches a close that comes too early as well as one that comes too
        // late.
        frames(kCloseFrames - kBeforeClose);
        EXPECT_FALSE(shown("NotificationPopup"));
    }
}

TEST_F(PopupsBaseTest, ClickSoundOnlyWithTheLevelSoundVolumeOn) {
    struct Case {
        float volume;
        int clicks;
    } cases[] = {{0.0f, 0}, {0.4f, 1}, {1.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        // The notification takes its click volume from this static, whereas the gift message's
        // volume is set through the SOUND_VOLUME preference.
        GameConfig::soundVolume = c.volume;
        // Counting restarts per case; otherwise the third case would find 2 clicks, its own and
        // that of the second.
        audio->clearPlayed();
        notification().onShow("Hello");
        click("NotificationPopup/Panel/BtnOk");
        // Fatal, because the volume check reads the last played sound, which exists only if the
        // click was really heard.
        ASSERT_EQ(played("ButtonClick"), c.clicks);
        if (c.clicks) {
            EXPECT_FLOAT_EQ(audio->lastPlayed()->volume, c.volume);
        }
        // Lets the close run out, so that the next case opens a popup that is down.
        frames(kCloseFrames);
    }
}

TEST_F(PopupsBaseTest, PanelControllerAnnouncesAndHidesItsParent) {
    auto& canvas = UiBuilder::canvas("Other");
    // disablePanel() acts on the panel's parent, so the panel needs a holder of its own to be
    // hidden with.
    auto& holder = UiBuilder::node(canvas, "Holder", UiPlace::fill());
    auto& panel = UiBuilder::node(holder, "Panel", UiPlace::centered(400, 300));
    auto& anim = panel.gameObject().addComponent<StateAnimator>();
    auto& controller = panel.gameObject().addComponent<PopupController>();
    std::vector<std::string> heard;
    // Subscribed after the component was added. The expected list starts with "disabled", so the
    // first frame must not report an "enabled".
    controller.enableEvent.subscribe([&] { heard.push_back("enabled"); });
    controller.disableEvent.subscribe([&] { heard.push_back("disabled"); });
    frames(1);
    controller.disable();
    EXPECT_EQ(anim.state(), "Hide");
    panel.gameObject().setActive(false);
    panel.gameObject().setActive(true);
    controller.disablePanel();
    EXPECT_FALSE(holder.gameObject().activeSelf());
    // disable() and the setActive(false) after it give one "disabled" between them, the
    // reactivation gives "enabled", and hiding the holder gives the last "disabled".
    EXPECT_EQ(heard, (std::vector<std::string>{"disabled", "enabled", "disabled"}));
}

// ---- the notification popup ----

TEST_F(NotificationPopupTest, EachFormFillsAndShowsAsItSays) {
    // Registered before the show call, which sizes the picture. A height of 300 is above the cap
    // of 120, so the capped and uncapped forms give different results.
    Sprites::registerSize("spr_ruby", {90, 300});
    notification().onShow(TextContent::rubyNotEnough, "50", "spr_ruby");
    EXPECT_TRUE(shown("NotificationPopup"));
    EXPECT_EQ(text("NotificationPopup/Panel/TxtContent"), "You need");
    EXPECT_EQ(text("NotificationPopup/Panel/TxtValue"), "50");
    EXPECT_TRUE(shown("NotificationPopup/Panel/Img"));
    EXPECT_EQ(widget<Image>("NotificationPopup/Panel/Img").sprite, "spr_ruby");
    EXPECT_EQ(size("NotificationPopup/Panel/Img"), (Vec2{90, 300}));  // native, uncapped in this form

    // Shown over the popup that is still up: the "50" and the picture of the previous call must be
    // cleared, not left beside the new text.
    notification().onShow(TextContent::videoNotReady);
    EXPECT_EQ(text("NotificationPopup/Panel/TxtContent"), "Video not ready. Please wait!");
    EXPECT_EQ(text("NotificationPopup/Panel/TxtValue"), "");
    EXPECT_FALSE(shown("NotificationPopup/Panel/Img"));

    // The popup has to be down first, or the next form could not be seen to leave it down.
    click("NotificationPopup/Panel/BtnOk");
    frames(kCloseFrames);
    ASSERT_FALSE(shown("NotificationPopup"));
    // The message-and-picture form fills in but leaves the popup down; the picture is capped.
    notification().onShow("Prepared", "spr_ruby");
    EXPECT_FALSE(shown("NotificationPopup"));
    EXPECT_EQ(text("NotificationPopup/Panel/TxtContent"), "Prepared");
    EXPECT_EQ(size("NotificationPopup/Panel/Img"), (Vec2{90, 120}));
}

// The action records the animator state at the moment it runs. "popupOpen" means that closing had
// not begun; "popupClose" means it had, although the popup stays visible for another 18 frames.
TEST_F(NotificationPopupTest, OkRunsTheActionBeforeOrAfterClosingByForm) {
    struct Case {
        const char* what;
        std::function<void(NotificationPopup&, std::function<void()>)> show;
        const char* stateDuringAction;
    } cases[] = {
        {"value form: action, then close",
         [](NotificationPopup& p, std::function<void()> a) { p.onShow("You need", "30", "spr_ruby", a); },
         "popupOpen"},
        {"message form: close, then action", [](NotificationPopup& p, std::function<void()> a) { p.onShow("Are you ready?", a); },
         "popupClose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen;
        c.show(notification(), [&] { seen.push_back(notificationState()); });
        frames(1);
        click("NotificationPopup/Panel/BtnOk");
        // Compared before any further frame runs, so the action must have run exactly once and
        // inside the click itself.
        EXPECT_EQ(seen, std::vector<std::string>{c.stateDuringAction});
        frames(kCloseFrames);
        EXPECT_FALSE(shown("NotificationPopup"));
    }
}

TEST_F(NotificationPopupTest, SecondNotificationReplacesTheFirstOkAction) {
    std::vector<std::string> ran;
    notification().onShow("First", [&] { ran.push_back("first"); });
    // The two calls use different forms, one that closes before its action and one that closes
    // after it. Both share a single pending action, so "first" must be dropped whichever form
    // stored it.
    notification().onShow("You need", "10", "spr_ruby", [&] { ran.push_back("second"); });
    click("NotificationPopup/Panel/BtnOk");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    frames(kCloseFrames);
    // Closing form without an action: OK no longer runs the last one.
    notification().onShow("Third");
    click("NotificationPopup/Panel/BtnOk");
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// The message form starts closing and then runs its action, which here shows the next message on
// the same popup. The hide already under way for the first message has to be dropped, or it would
// take the second one down 0.3 s later.
TEST_F(NotificationPopupTest, NotificationShownFromTheCloseOfAnotherStaysUp) {
    // The tutorial chains its messages: the next one is shown from the close of the previous one.
    std::vector<std::string> ran;
    notification().onShow("You do very well! We will start the real fight now.", [&] {
        notification().onShow("Are you ready?", [&] { ran.push_back("ready"); });
    });
    frames(1);
    click("NotificationPopup/Panel/BtnOk");
    EXPECT_EQ(text("NotificationPopup/Panel/TxtContent"), "Are you ready?");
    EXPECT_EQ(notificationState(), "popupOpen");
    // 54 frames are 0.9 s, three times the close delay, so a hide left over from the first message
    // would have struck by now.
    frames(kCloseFrames * 3);
    EXPECT_TRUE(shown("NotificationPopup"));
    click("NotificationPopup/Panel/BtnOk");
    EXPECT_EQ(ran, std::vector<std::string>{"ready"});
    frames(kCloseFrames);
    EXPECT_FALSE(shown("NotificationPopup"));
}

// ---- the gift message ----

TEST_F(GiftPopupTest, MessagesAndPictures) {
    Sprites::registerSize("icon-gold", {140, 90});
    // Content gets the "You receive: " prefix unless it is empty, and a call without arguments is
    // the not-enough-gold message. Where no picture is named, "icon-gift" stands in.
    struct Case {
        const char* what;
        std::function<void(GiftPopup&)> show;
        const char* text;
        const char* picture;
    } cases[] = {
        {"received", [](GiftPopup& g) { g.onShow("50 Ruby", "icon-ruby"); }, "You receive: 50 Ruby", "icon-ruby"},
        {"received, default picture", [](GiftPopup& g) { g.onShow("x1 Key"); }, "You receive: x1 Key", "icon-gift"},
        {"empty content has no prefix", [](GiftPopup& g) { g.onShow("", "icon-ruby"); }, "", "icon-ruby"},
        {"gold", [](GiftPopup& g) { g.onShow(); }, "Not Enough Gold!!!", "icon-gold"},
        {"ruby", [](GiftPopup& g) { g.onShowNotRuby(); }, "Not Enough Ruby!!!", "icon-gift"},
        {"energy", [](GiftPopup& g) { g.onShowNotEnergy(); }, "Not Enough Energy!!!", "icon-energy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the animator out of the open state, so that "openNotification" below must come
        // from this case's call and not from the one before.
        layer.gift->anim->play("popupClose");
        c.show(*layer.gift);
        EXPECT_EQ(text("GiftPopup/Panel/TxtContent"), c.text);
        EXPECT_EQ(widget<Image>("GiftPopup/Panel/Img").sprite, c.picture);
        EXPECT_EQ(layer.gift->anim->state(), "openNotification");
    }
    // The last case shows "icon-energy", which has no size registered here, so the default applies
    // and not the 140x90 of the gold picture.
    EXPECT_EQ(size("GiftPopup/Panel/Img"), Sprites::kDefaultSize);
}

TEST_F(GiftPopupTest, PictureHeightCappedAt120KeepingNativeWidth) {
    // Only the height is limited and the width stays, so a tall picture is squashed: 80x300
    // becomes 80x120. The rows 121 and 120 sit on either side of the limit, and 40x60 shows that
    // small pictures are not enlarged.
    struct Case {
        Vec2 native;
        Vec2 shown;
    } cases[] = {
        {{80, 300}, {80, 120}}, {{200, 121}, {200, 120}}, {{200, 120}, {200, 120}}, {{40, 60}, {40, 60}}};
    for (const auto& c : cases) {
        // The same name gets a new size in each case, so the size has to be looked up again on
        // every show.
        Sprites::registerSize("picture", c.native);
        layer.gift->onShow("gift", "picture");
        EXPECT_EQ(size("GiftPopup/Panel/Img"), c.shown) << c.native.x << "x" << c.native.y;
        // This form fills the notification without raising it, yet its picture is sized by the
        // same rule.
        notification().onShow("gift", "picture");
        EXPECT_EQ(size("NotificationPopup/Panel/Img"), c.shown) << c.native.x << "x" << c.native.y;
    }
}

TEST_F(GiftPopupTest, ComesAndGoesWithItsSoundsAtTheStoredVolume) {
    struct Case {
        float volume;
        int sounds;
    } cases[] = {{0.0f, 0}, {0.7f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        prefs().setFloat("SOUND_VOLUME", c.volume);
        audio->clearPlayed();
        // With time stopped, the opening, the two-second wait and the close must all run on real
        // time.
        Time::setTimeScale(0.0f);
        layer.gift->onShow("100 Gold");
        frames(1);
        EXPECT_TRUE(shown("GiftPopup/Panel"));
        ASSERT_EQ(played("PopUpOpen"), c.sounds);
        if (c.sounds) {
            EXPECT_FLOAT_EQ(audio->lastPlayed()->volume, c.volume);
        }
        // Together with the frame above this makes 120 frames, 120/60 = 2 s.
        frames(119);  // the message reads for two seconds, paused or not
        EXPECT_FALSE(shown("GiftPopup/Panel"));

        // A tap closes it early, with the click.
        layer.gift->onShowNotEnergy();
        // Half a second in, the message is still well short of its own end. The tap then hides it
        // after 30 + 18 = 48 frames, 0.8 s, which the two-second limit could not have done.
        frames(30);
        ASSERT_TRUE(click("GiftPopup/Panel"));
        EXPECT_EQ(played("ButtonClick"), c.sounds);
        EXPECT_EQ(layer.gift->anim->state(), "popupClose");
        frames(kCloseFrames);
        EXPECT_FALSE(shown("GiftPopup/Panel"));
    }
}

// ---- the full-inventory message ----

TEST_F(OutOfSlotItemTest, TextOfEveryKindExactlyWithItsTrailingSpace) {
    struct Case {
        TypeOut type;
        const char* text;
    } cases[] = {
        {TypeOut::SHOP, "You must free at least 1 material slot in your inventory to buy this items. "},
        {TypeOut::DAILY_RES, "You must free at least 1 material slot in your inventory to get this items. "},
        {TypeOut::DAILY_MAIN, "You must free at least 1 item slot in your inventory to get this items. "},
        {TypeOut::CRAFT, "You must free at least 1 item slot in your inventory to craft this items. "},
        {TypeOut::PLAY,
         "You must free at least 3 material slot in your inventory to pickup item what droped in game. "},
        {TypeOut::CHEST_X1, "You must free at least 1 material slot in your inventory to buy this items. "},
        {TypeOut::CHEST_X10, "You must free at least 10 material slot in your inventory to buy this items. "},
    };
    // The slot count and kind follow the type: 3 material slots for PLAY, 10 for CHEST_X10, 1 for
    // the rest, with "item" in place of "material" for DAILY_MAIN and CRAFT.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        layer.outOfSlot->init(c.type);
        EXPECT_TRUE(shown("OutOfSlotItem"));
        EXPECT_EQ(layer.outOfSlot->typeOut, c.type);
        EXPECT_EQ(text("OutOfSlotItem/Panel/Content"), c.text);
        click("OutOfSlotItem/Panel/OkBtn");
        // No frames are run first: this popup hides within the click, without the close delay of
        // the animated ones.
        EXPECT_FALSE(shown("OutOfSlotItem"));
    }
}

TEST_F(OutOfSlotItemTest, OkRunsOnlyTheLatestCallback) {
    std::vector<std::string> ran;
    layer.outOfSlot->init(TypeOut::SHOP, [&] { ran.push_back("shop"); });
    // Called while the popup is still up; the new callback replaces the waiting one and is not
    // added to it.
    layer.outOfSlot->init(TypeOut::CRAFT, [&] { ran.push_back("craft"); });
    click("OutOfSlotItem/Panel/OkBtn");
    EXPECT_EQ(ran, std::vector<std::string>{"craft"});
    // Without a callback the old one must be forgotten, so OK merely closes and "craft" stays the
    // single entry.
    layer.outOfSlot->init(TypeOut::PLAY);
    click("OutOfSlotItem/Panel/OkBtn");
    EXPECT_EQ(ran, std::vector<std::string>{"craft"});
    EXPECT_FALSE(shown("OutOfSlotItem"));
}

// ---- the rate prompt ----

TEST_F(RateUsTest, OfferedAfterTheSecondAndEveryFifthLevelStartUntilRated) {
    std::vector<int> offeredAt;
    for (int start = 1; start <= 20; ++start) {
        ++profile().playCount;
        // An offer is recognised by the animator's history growing during the check. Visibility
        // would not do, since the prompts from starts 2 and 5 are left open, and sampling right
        // before the call keeps the close animations out of the count.
        const std::size_t before = RateUs::ins->anim->history().size();
        checkRate();
        if (RateUs::ins->anim->history().size() > before) offeredAt.push_back(start);
        if (start == 10) {
            frames(1);
            ASSERT_TRUE(shown("RateUs/Prompt"));
            ASSERT_TRUE(click("RateUs/Prompt/Panel/BtnLater"));  // later: asked again next time
            frames(kCloseFrames);
            ASSERT_FALSE(shown("RateUs/Prompt"));
        }
        // Rating here is what keeps start 20 out of the list; "later" at start 10 did not stop the
        // offer at 15.
        if (start == 15) {
            frames(1);
            ASSERT_TRUE(click("RateUs/Prompt/Panel/BtnRate"));
        }
    }
    EXPECT_EQ(offeredAt, (std::vector<int>{2, 5, 10, 15}));
    // Asked for anywhere, it comes even once rated.
    RateUs::ins->onShowEveryWhere();
    EXPECT_EQ(RateUs::ins->anim->state(), "rateOpen");
}

TEST_F(RateUsTest, RatingIsSavedAndOpensTheStorePageOfThisApplication) {
    // Set before the click, since the store address takes its id from the engine's clock.
    engine->clock().applicationId = "org.example.brawl";
    RateUs::ins->onShow();
    frames(1);
    click("RateUs/Prompt/Panel/BtnRate");
    EXPECT_EQ(Device::lastOpenedUrl(), "market://details?id=org.example.brawl");
    EXPECT_EQ(Device::openedUrlCount(), 1);
    EXPECT_EQ(RateUs::ins->anim->state(), "rateClose");
    frames(kCloseFrames);
    EXPECT_FALSE(shown("RateUs/Prompt"));
    // Saved: a new start of the game knows.
    startGame();
    // Read from the holder that exists after the restart. The test saves nothing itself, so the
    // click on the rate button must have stored the flag.
    EXPECT_TRUE(DataHolder::Instance()->playerData->clickedRate);
}

TEST_F(RateUsTest, StoreLinksGoToTheOpenerAndMalformedOnesNowhere) {
    std::vector<std::string> opened;
    Device::setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    // An empty address, a space, a line break and the control character 0x7f are each refused: the
    // call returns false, the opener is not called and the count stays at 0.
    for (const char* bad : {"", "market://details?id=a b", "market://details?id=a\nrm", "x\x7f"}) {
        EXPECT_FALSE(Device::openUrl(bad)) << bad;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Device::openedUrlCount(), 0);
    EXPECT_TRUE(Device::openUrl(RateUs::storeUrl()));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.zorvik.brawl"});
}

// ---- the quit prompt ----

TEST_F(QuitAppTest, AsksForARatingUntilRated) {
    struct Case {
        bool rated;
        const char* text;
    } cases[] = {{false, "Have fun?If you like our game, please rate us"}, {true, "See you again !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rated);
        profile().clickedRate = c.rated;
        // Activation is the whole show call: the prompt picks its text and button group at that
        // moment, so the flag has to be set beforehand.
        part("QuitApp").setActive(true);
        EXPECT_EQ(text("QuitApp/Panel/TxtContent"), c.text);
        EXPECT_EQ(shown("QuitApp/Panel/RateGroup"), !c.rated);
        EXPECT_EQ(shown("QuitApp/Panel/QuitGroup"), c.rated);
        click("QuitApp/Panel/BtnClose");
        // The close is immediate, and the next case needs it, as activating an object that is
        // already active would not refresh the text.
        EXPECT_FALSE(shown("QuitApp"));
    }
}

TEST_F(QuitAppTest, QuittingReturnsToTheHeroChoiceThroughTheLoadingScreen) {
    engine->scenes().registerScene("SelectCharacter", [](Scene&) { GameObject::create("HeroChoice"); });
    auto& loadingObj = *GameObject::create("CanvasLoading");
    auto& loading = loadingObj.addComponent<LoadingHelper>();
    // Starts on a different scene name, so that the change to "SelectCharacter" is visibly the
    // work of the quit prompt.
    loading.sceneName = "GamePlay";
    loadingObj.setActive(false);

    part("QuitApp").setActive(true);
    click("QuitApp/Panel/RateGroup/BtnLater");
    // Both effects are checked before a frame runs: the click itself redirects the loading screen
    // and wakes it, and the scene change follows in later frames.
    EXPECT_EQ(loading.sceneName, "SelectCharacter");
    EXPECT_TRUE(loadingObj.activeSelf());
    // "HeroChoice" is created by the builder registered above, so finding it shows that the scene
    // was really built and not just named.
    ASSERT_TRUE(engine->runUntil([&] { return engine->scenes().find("HeroChoice") != nullptr; }, 30));
    EXPECT_EQ(engine->scenes().activeScene().name(), "SelectCharacter");
}
