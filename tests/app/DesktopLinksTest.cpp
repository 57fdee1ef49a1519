#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesktopLinks.h"
#include "data/DataHolder.h"
#include "data/HubFixture.h"
#include "data/PlayerData.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "ui/MessageLayer.h"
#include "ui/NotificationPopup.h"
#include "ui/RateUs.h"

using namespace zb;

namespace {

// The desktop's link opener over a menu with its message layer; the browser is a stand-in that
// records what it was handed and answers as told.
class DesktopLinksTest : public zbtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        auto& canvas = UiBuilder::canvas();
        layer = MessageLayer::build(canvas);
        engine->step();
        // The callback reads browserOpens when a link is opened, not when it is installed, so a
        // test can change the browser's answer between links.
        DesktopLinks::install([this](const std::string& url) {
            browsed.push_back(url);
            return browserOpens;
        });
    }
    bool noticeShown() const { return layer.notification->gameObject().activeInHierarchy(); }
    std::string notice() const { return layer.notification->txtContent->text(); }
    // The frames after the click let the popup go away before the next link. Two neighbouring
    // cases expect the same text, so a notice left standing would pass for a new one.
    void closeNotice() {
        ASSERT_TRUE(layer.notification->btnOk->click());
        engine->runFrames(30);
    }

    MessageLayer layer;
    std::vector<std::string> browsed;
    bool browserOpens = true;
};

TEST_F(DesktopLinksTest, RatingOnTheDesktopSaysWhereToRateInsteadOfOpeningAStoreLink) {
    RateUs::ins->onShow();
    engine->runFrames(1);
    GameObject* rate = layer.rateUs->gameObject().findChild("Prompt")->findChild("Panel")->findChild("BtnRate");
    ASSERT_TRUE(rate->getComponent<Button>()->click());
    engine->runFrames(1);
    EXPECT_TRUE(browsed.empty()) << "a store link is not for the desktop's browser";
    ASSERT_TRUE(noticeShown());
    EXPECT_EQ(notice(), DesktopLinks::kStoreNotice);
    // The rating still counts and the prompt goes as before.
    EXPECT_TRUE(hub->playerData->clickedRate);
    EXPECT_EQ(RateUs::ins->anim->state(), "rateClose");
}

TEST_F(DesktopLinksTest, WebLinksGoToTheBrowserAndAnyLinkNotOpenedIsSaid) {
    struct Case {
        const char* url;
        bool browserOpens;
        bool browsed;
        const char* notice;  // nullptr: none
    };
    // Just http and https addresses reach the browser. The second row is handed over but turned
    // down, so it ends in the same notice as the mail link, which is not handed over at all; the
    // market link gets the store's own text.
    const Case cases[] = {
        {"https://example.org/brawl", true, true, nullptr},
        {"http://example.org/brawl", false, true, DesktopLinks::kNotOpenedNotice},
        {"mailto:team@example.org", true, false, DesktopLinks::kNotOpenedNotice},
        {"market://details?id=com.zorvik.brawl", true, false, DesktopLinks::kStoreNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the count below is 0 or 1 for this link alone.
        browsed.clear();
        browserOpens = c.browserOpens;
        // The call reports true in every row, even when the browser refuses: showing the notice
        // counts as having dealt with the link.
        EXPECT_TRUE(Device::openUrl(c.url));
        engine->runFrames(1);
        EXPECT_EQ(browsed.size(), c.browsed ? 1u : 0u);
        EXPECT_EQ(noticeShown(), c.notice != nullptr);
        if (c.notice) {
            EXPECT_EQ(notice(), c.notice);
            closeNotice();
        }
    }
}

}  // namespace
