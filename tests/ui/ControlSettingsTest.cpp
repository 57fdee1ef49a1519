/*
 * Checks two settings that live both in static state and in the stored preferences: the screen
 * shake flag and the key mapping. The cases build the real components on a canvas, press their
 * buttons and compare three things: the label shown, the static value and what the store holds.
 * The fixture's restart() stands for a second start of the game, since it keeps the data directory
 * and resets the globals.
 */
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputBindings.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ControlsPanel.h"
#include "support/TestEngine.h"
#include "ui/ControlSettings.h"
#include "ui/Setting.h"

using namespace zb;

namespace {

class ControlSettingsTest : public zbtest::EngineTest {
protected:
    // Searches all loaded objects, not just those below root; root is what comes back on a miss.
    // That way a missing name fails the case with its name while the caller still gets a valid
    // reference. Hidden objects and ones without a parent do not count as found.
    GameObject& find(GameObject& root, const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name && o->transform().parent() && o->activeInHierarchy()) return *o;
        }
        ADD_FAILURE() << name;
        return root;
    }
    std::string label(GameObject& button) { return button.findChild("Text")->getComponent<Text>()->text(); }
};

}  // namespace

TEST_F(ControlSettingsTest, ScreenShakeIsStoredAndAppliedAtTheNextStart) {
    Setting::applyStoredShake(prefs());
    EXPECT_TRUE(Camera::shakeEnabled) << "a save without the setting shakes";
    auto& canvas = UiBuilder::canvas();
    auto& setting = canvas.gameObject().addComponent<Setting>();
    auto& toggle = UiBuilder::button(canvas, "BtnShake", UiPlace::at(0, 0, 100, 50), "", [&setting] {
        setting.toggleShake();
    });
    // The button was made with an empty caption. Its text object has to be handed over before the
    // first step, after which the label is expected to read ON.
    setting.shakeLabel = toggle.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    engine->step();
    EXPECT_EQ(label(toggle.gameObject()), "ON");
    ASSERT_TRUE(toggle.click());
    EXPECT_FALSE(Camera::shakeEnabled);
    EXPECT_EQ(label(toggle.gameObject()), "OFF");

    // The reset covers Camera as well, so the false expected below has to come from the stored
    // value and not from the flag left by the click.
    restart();
    Setting::applyStoredShake(prefs());
    EXPECT_FALSE(Camera::shakeEnabled);
    // Writing the record directly shows that 1 means on, and that applying works in both
    // directions.
    prefs().setInt(Setting::kShakeKey, 1);
    Setting::applyStoredShake(prefs());
    EXPECT_TRUE(Camera::shakeEnabled);
}

TEST_F(ControlSettingsTest, ThePageShowsTheMappingWaitsForAKeyAndForgetsTheWaitWhenClosed) {
    auto& canvas = UiBuilder::canvas();
    GameObject& page = buildControlsPanel(canvas);
    // The page has to be shown before the lookups, because find() passes over objects that are not
    // active.
    page.setActive(true);
    engine->step();
    GameObject& attack = find(page, "BtnBindattack");
    EXPECT_EQ(label(attack), "V / J");
    EXPECT_EQ(find(page, "Padattack").getComponent<Text>()->text(), "X");
    EXPECT_EQ(find(page, "Padskill1").getComponent<Text>()->text(), "LB");

    ASSERT_TRUE(attack.getComponent<Button>()->click());
    EXPECT_EQ(InputBindings::get().capturing(), "attack");
    EXPECT_EQ(label(attack), "waiting...");
    // What the window layer does with the next key.
    InputBindings::get().assignKey("F", prefs());
    // The new key takes the first place, V, and the second key, J, stays: "V / J" becomes "F / J".
    EXPECT_EQ(label(attack), "F / J");

    // Starts a second wait that no key ends, so that closing the page is what has to cancel it.
    ASSERT_TRUE(attack.getComponent<Button>()->click());
    page.setActive(false);
    EXPECT_EQ(InputBindings::get().capturing(), "") << "a closed page must not take the next key";

    // The page was hidden and not destroyed, so attack still refers to the same button.
    page.setActive(true);
    ASSERT_TRUE(find(page, "BtnResetControls").getComponent<Button>()->click());
    EXPECT_EQ(label(attack), "V / J");
    // A reset removes the stored record instead of writing the default keys into it.
    EXPECT_FALSE(prefs().hasKey(InputBindings::keysPrefKey("attack")));
}
