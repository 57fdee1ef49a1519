/*
 * Checks how actions are rebound to other keys and pad buttons and how the changes are stored. A
 * test names an action with beginCapture, then hands over the input with assignKey or assignPad,
 * which also receives the preferences to write to. The bindings live in one shared object, so
 * SetUp gives it the same sample defaults before each test.
 */
#include <gtest/gtest.h>

#include "platform/core/InputBindings.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

using zb::InputBinding;
using zb::InputBindings;
using zb::Key;

namespace {

// The mix matters for swapping: "left" has a spare key, "attack" has a single one, and the pad
// buttons all differ.
std::vector<InputBinding> sample() {
    return {
        {"left", "Left", Key::Left, "", {"Left", "A"}, "dpleft"},
        {"attack", "Attack", Key::V, "", {"V"}, "x"},
        {"pause", "Pause", Key::None, "BtnPause", {"Escape", "P"}, "start"},
    };
}

class InputBindingsTest : public zbtest::EngineTest {
protected:
    InputBindings& b() { return InputBindings::get(); }
    void SetUp() override {
        EngineTest::SetUp();
        b().setDefaults(sample());
    }
    // Dereferences the result of find() unchecked, so use it with actions from sample().
    std::vector<std::string> keys(const std::string& action) { return b().find(action)->keys; }
    std::string pad(const std::string& action) { return b().find(action)->pad; }
};

}  // namespace

TEST_F(InputBindingsTest, ACapturedKeyIsStoredAndSurvivesARestart) {
    b().beginCapture("attack");
    EXPECT_EQ(b().capturing(), "attack");
    ASSERT_TRUE(b().assignKey("J", prefs()));
    EXPECT_EQ(b().capturing(), "");
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"J"}));

    restart();
    // Defaults go in first, then load() lays the stored entries over them; that is how "left"
    // keeps its own keys here.
    b().setDefaults(sample());
    b().load(prefs());
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"J"}));
    EXPECT_EQ(keys("left"), (std::vector<std::string>{"Left", "A"})) << "untouched actions keep their defaults";
}

TEST_F(InputBindingsTest, AKeyTakenFromAnotherActionIsSwappedSoNothingIsLeftUnbound) {
    // Attack's only key goes to pause: attack gets pause's old first key.
    b().beginCapture("pause");
    ASSERT_TRUE(b().assignKey("V", prefs()));
    // The new key takes the first place and the second stays: {Escape, P} becomes {V, P}.
    EXPECT_EQ(keys("pause"), (std::vector<std::string>{"V", "P"}));
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"Escape"}));
    // Left keeps one of its two keys when the other is taken.
    b().beginCapture("attack");
    ASSERT_TRUE(b().assignKey("A", prefs()));
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(keys("left"), (std::vector<std::string>{"Left"}));
    // The same key again on its own action changes nothing else.
    b().beginCapture("pause");
    ASSERT_TRUE(b().assignKey("P", prefs()));
    // P was pause's second key. Moving it to the front must not list it twice, and V, the old
    // first key, is dropped.
    EXPECT_EQ(keys("pause"), (std::vector<std::string>{"P"}));

    b().beginCapture("left");
    ASSERT_TRUE(b().assignPad("x", prefs()));
    EXPECT_EQ(pad("left"), "x");
    // An action has one pad button, so taking "x" hands the old "dpleft" to attack.
    EXPECT_EQ(pad("attack"), "dpleft");
}

TEST_F(InputBindingsTest, NothingIsAssignedWithoutACaptureOrForAnUnknownAction) {
    EXPECT_FALSE(b().assignKey("J", prefs()));
    b().beginCapture("fly");
    EXPECT_EQ(b().capturing(), "");
    EXPECT_FALSE(b().assignPad("a", prefs()));
    b().beginCapture("attack");
    b().cancelCapture();
    EXPECT_FALSE(b().assignKey("J", prefs()));
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"V"}));
    // None of the refused attempts may leave an entry in the store.
    EXPECT_TRUE(prefs().keys().empty());
}

TEST_F(InputBindingsTest, DamagedStoredEntriesFallBackToTheDefaultsAndAreKept) {
    // Besides text that is no JSON, these are an empty list, too many keys, a number, an empty
    // name and an object.
    const char* bad[] = {"not json", "[]", "[\"A\",\"B\",\"C\"]", "[3]", "[\"\"]", "{\"a\":1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        prefs().setString(InputBindings::keysPrefKey("attack"), text);
        b().load(prefs());
        EXPECT_EQ(keys("attack"), (std::vector<std::string>{"V"}));
        // load() must leave the damaged text as it found it.
        EXPECT_EQ(prefs().getString(InputBindings::keysPrefKey("attack")), text);
    }
}

TEST_F(InputBindingsTest, ResetRemovesTheStoredChanges) {
    b().beginCapture("attack");
    b().assignKey("J", prefs());
    b().beginCapture("left");
    b().assignPad("a", prefs());
    // An unrelated preference, to show that the reset removes just the binding entries.
    prefs().setString("SOUND_VOLUME_NOTE", "kept");
    b().resetToDefaults(prefs());
    EXPECT_EQ(keys("attack"), (std::vector<std::string>{"V"}));
    EXPECT_EQ(pad("left"), "dpleft");
    EXPECT_EQ(prefs().keys(), (std::vector<std::string>{"SOUND_VOLUME_NOTE"}));
}
