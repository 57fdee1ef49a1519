/*
 * Checks the home screen's layout and keys on the running main menu. The fixture enters the menu
 * and hides the name prompt, so both tests start from the bare home screen. One test compares the
 * buttons' world rectangles with the screen, with each other and with the large story button; the
 * other presses keys and looks for the screen each one opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UpgradeMenuFixture.h"

using namespace zb;

namespace {

// The home screen's buttons, grouped, with the story as one large PLAY.
class HomeLayoutTest : public upgtest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        enterMenu();
        if (GameObject* name = root("EnterYourName")) name->setActive(false);
        engine->step();
    }
    Rect rectOf(const std::string& name) { return root(name)->getComponent<RectTransform>()->worldRect(); }
    void key(Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
};

const char* const kHomeButtons[] = {"BtnInventory", "BtnHero",     "BtnUpgrade",   "BtnLibrary",     "BtnSkills",
                                    "BtnCraft",     "BtnAccessories", "BtnStoryMap", "BtnBossMap",   "BtnSurvival",
                                    "BtnMission",   "BtnGifts",    "BtnStarterPack", "BtnProfile",   "BtnHeroes",
                                    "BtnSetting"};

TEST_F(HomeLayoutTest, EveryButtonIsOnScreenApartFromTheOthersAndPlayIsTheLargest) {
    std::vector<Rect> rects;
    for (const char* name : kHomeButtons) {
        ASSERT_TRUE(shown(root(name))) << name;
        const Rect r = rectOf(name);
        EXPECT_GE(r.x, 0.0f) << name;
        EXPECT_GE(r.y, 0.0f) << name;
        EXPECT_LE(r.right(), 1280.0f) << name;
        EXPECT_LE(r.bottom(), 720.0f) << name;
        // rects[i] belongs to kHomeButtons[i], since each rectangle is added after its own checks.
        // Every pair is therefore compared once.
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect& o = rects[i];
            // Edges that touch count as apart: a button ending at 200 may have a neighbour
            // starting at 200.
            const bool apart = r.right() <= o.x || o.right() <= r.x || r.bottom() <= o.y || o.bottom() <= r.y;
            EXPECT_TRUE(apart) << name << " overlaps " << kHomeButtons[i];
        }
        rects.push_back(r);
    }
    const Rect play = rectOf("BtnStoryMap");
    for (const char* name : kHomeButtons) {
        if (std::string(name) == "BtnStoryMap") continue;
        const Rect r = rectOf(name);
        // The story button needs more than twice the area of any other: beside one of 200 by 100
        // it must exceed 40000.
        EXPECT_GT(play.w * play.h, 2.0f * r.w * r.h) << name;
    }
}

TEST_F(HomeLayoutTest, MovedButtonsKeepTheirKeys) {
    struct Case {
        Key key;
        const char* screen;
    };
    for (const Case& c : {Case{Key::Enter, "SelectLevel"}, Case{Key::B, "SelectLevelBoss"}, Case{Key::P, "Profile"},
                          Case{Key::A, "Accessories"}, Case{Key::S, "SurvivalPopup"}}) {
        SCOPED_TRACE(c.screen);
        key(c.key);
        ASSERT_TRUE(shown(root(c.screen)));
        // Each screen is hidden before the next key, so that the key reaches the home screen.
        root(c.screen)->setActive(false);
        engine->step();
    }
}

}  // namespace
