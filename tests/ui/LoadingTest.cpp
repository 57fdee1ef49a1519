/*
 * Tests the loading screen's progress, tip and timeout on small scenes built here. The fixture
 * registers a Loading scene with a bar, a status line and a tip, and a MainMenu scene with a
 * single object, MenuRoot, whose appearance tells a test that the load is through. Time moves only
 * when a case steps the engine, so progress can be recorded frame by frame. The tip list and the
 * armed timeout are tested on objects made by hand, without the Loading scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/TestEngine.h"
#include "ui/LoadingHelper.h"
#include "ui/TipController.h"

using namespace zb;

namespace {

class LoadingTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& scenes = engine->scenes();
        // Registering only names the scene and its builder. The helper pointer is set when that
        // builder runs, so a case has to load Loading before it uses helper.
        scenes.registerScene("Loading", [this](Scene&) {
            auto& canvas = UiBuilder::canvas();
            auto& bar = UiBuilder::image(canvas, "LoadingBar", UiPlace::at(240, 600, 800, 30), "bar");
            bar.type = ImageType::Filled;
            bar.setFillAmount(0.0f);
            auto& status = UiBuilder::text(canvas, "LoadingStatus", UiPlace::at(240, 560, 800, 30), "");
            auto& tip = UiBuilder::text(canvas, "Tip", UiPlace::at(140, 480, 1000, 60), "");
            tip.gameObject().addComponent<TipController>().contentTxt = tip.ref<Text>();
            helper = &canvas.gameObject().addComponent<LoadingHelper>();
            // The helper works through these references, so the builder fills them in, together
            // with the scene to go to, before the first frame.
            helper->loadingBar = bar.ref<Image>();
            helper->loadingStatus = status.ref<Text>();
            helper->sceneName = "MainMenu";
        });
        scenes.registerScene("MainMenu", [](Scene&) { GameObject::create("MenuRoot"); });
    }
    // Gives null for a missing canvas, child or text component alike. The canvas is part of the
    // Loading scene, so this is meant for use while that scene is up.
    Text* findText(const std::string& name) {
        auto* obj = engine->scenes().find("Canvas");
        auto* child = obj ? obj->findChild(name) : nullptr;
        return child ? child->getComponent<Text>() : nullptr;
    }
    // Not owned: it points into the Loading scene and is good for as long as that scene's objects
    // exist.
    LoadingHelper* helper = nullptr;
};

}  // namespace

TEST_F(LoadingTest, LoadingRunsFromZeroToTheNewScene) {
    engine->scenes().loadScene("Loading");
    Text* status = findText("LoadingStatus");
    auto* bar = engine->scenes().find("Canvas")->findChild("LoadingBar")->getComponent<Image>();
    std::vector<std::string> shown;
    std::vector<float> fills;
    // The limit of 20 frames turns a load that never finishes into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 20 && !engine->scenes().find("MenuRoot"); ++frame) {
        engine->step();
        // The step may have brought the new scene, and with it the end of the Loading scene's
        // objects. Leaving here keeps status and bar from being read after that.
        if (engine->scenes().find("MenuRoot")) break;
        shown.push_back(status->text());
        fills.push_back(bar->fillAmount());
    }
    ASSERT_NE(engine->scenes().find("MenuRoot"), nullptr);
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
    // At least three recorded frames are needed for the growth check to mean something; a load
    // done in one frame would pass it without a comparison.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "Loading 0%");
    EXPECT_EQ(fills.front(), 0.0f);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The percentage is cut off, not rounded: a fill of 0.458 reads "Loading 45%".
        EXPECT_EQ(shown[i], "Loading " + std::to_string(static_cast<int>(fills[i] * 100.0f)) + "%");
    }
}

TEST_F(LoadingTest, LoadingStatusLineAndTip) {
    engine->scenes().loadScene("Loading");
    engine->step();
    helper->updateLoadingStatus("connect server");
    EXPECT_EQ(findText("LoadingStatus")->text(), "----connect server");
    const std::string tip = findText("Tip")->text();
    // rfind() with position 0 tests for a prefix, as it can match nowhere but at the start.
    ASSERT_EQ(tip.rfind("Tip: ", 0), 0u) << tip;
    bool listed = false;
    // Which tip comes up is drawn at random, so the text is accepted when it equals any entry of
    // the list.
    for (auto t : TipController::tips) listed = listed || tip == "Tip: " + std::string(t);
    EXPECT_TRUE(listed) << tip;
}

TEST_F(LoadingTest, LoadingTipsCoverTheWholeList) {
    // Every tip can come up, the last one too.
    auto& canvas = UiBuilder::canvas();
    std::set<std::string> seen;
    // Each round makes a new controller, since a tip is drawn per controller. With 400 even draws
    // from ten tips, say, the chance that a given one stays away is about 5 in 10^19, and the
    // fixture's fixed seed makes the draws the same on each run.
    for (int i = 0; i < 400; ++i) {
        auto& t = UiBuilder::text(canvas, "Tip", UiPlace::at(0, 0, 100, 20), "");
        t.gameObject().addComponent<TipController>().contentTxt = t.ref<Text>();
        engine->step();
        seen.insert(t.text());
        // The text was copied into the set first; removing the object keeps 400 of them from
        // piling up on the canvas.
        GameObject::destroy(&t.gameObject());
    }
    // The set counts equal texts once, so two identical tips in the list would fail this too.
    EXPECT_EQ(seen.size(), TipController::tips.size());
    // The rarity tip reads in words as well as colours.
    std::string plain, colours;
    // The tip is taken by its index, so a change in the list's order has to be followed here. The
    // grey passed in is the colour of text without markup: 0.5 becomes 80 in hex, which is why
    // #808080ff appears after each coloured word, for the " > " signs and the final " item.".
    for (const auto& r : Text::parseMarkup(TipController::tips[6], Color::rgba(0.5f, 0.5f, 0.5f))) {
        plain += r.text;
        colours += r.color.toHex() + " ";
    }
    EXPECT_EQ(plain, "Legendary > Imortal > Mythical > Rare > UnCommon > Common item.");
    EXPECT_EQ(
        colours,
        "#ff0000ff #808080ff #ffff00ff #808080ff #ff00ffff #808080ff #0000ffff #808080ff #008000ff #808080ff "
        "#ffffffff #808080ff ");
}

TEST_F(LoadingTest, LoadingTimeoutIsNotArmed) {
    engine->scenes().loadScene("Loading");
    engine->runFrames(3);
    // The helper starts no routine of its own on this path, so the timeout runs only when someone
    // starts it, as the next case does.
    EXPECT_EQ(engine->routines().count(helper), 0u);
}

TEST_F(LoadingTest, LoadingTimeoutFallbackWhenArmed) {
    // Armed by hand on a screen kept across the load: after 15 s with no remote definitions it logs
    // and gives up its routines, without loading again a scene that already came.
    GameObject& screen = *GameObject::create("KeptLoading");
    // Without this the object would go away with the old scene when MainMenu arrives, and its
    // routine with it, long before the 15 seconds are over.
    GameObject::dontDestroyOnLoad(screen);
    auto& kept = screen.addComponent<LoadingHelper>();
    kept.sceneName = "MainMenu";
    kept.startRoutine(kept.timeOutCor());
    // 15 s at 60 frames a second are 900 frames. This stops at 899, with the routine still
    // waiting, and the single step below is the 900th.
    engine->runFrames(15 * 60 - 1);
    EXPECT_FALSE(engine->log().contains("timeOutCor"));
    EXPECT_EQ(engine->routines().count(&kept), 1u);
    engine->step();
    EXPECT_TRUE(engine->log().contains("timeOutCor"));
    EXPECT_EQ(engine->routines().count(&kept), 0u);
    int loads = 0;
    // The helper's own load writes this line once. A second one would mean that the timeout had
    // loaded the scene again.
    for (const auto& line : engine->log().lines()) loads += line.text == "load scene MainMenu" ? 1 : 0;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine->scenes().activeScene().name(), "MainMenu");
}
