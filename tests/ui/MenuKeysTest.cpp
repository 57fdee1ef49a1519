/*
 * Drives the menu's keyboard handling by feeding keys to the engine's input and checking which
 * button callbacks ran and where the cursor stands. Screens are full-size panels on one shared
 * canvas, and their buttons add to counters held by the test. The first cases bind keys and cursor
 * stops by hand; the later ones use MenuKeys::forPopup(), which collects a popup's buttons and
 * sliders itself and walks them by position. The recurring rule is that one press acts on one
 * screen, whatever opens or closes during that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "support/TestEngine.h"
#include "ui/MenuKeys.h"

using namespace zb;

namespace {

class MenuKeysTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &UiBuilder::canvas();
    }
    GameObject& screen(const std::string& name) {
        return UiBuilder::panel(*canvas, name, UiPlace::fill(), Color::black()).gameObject();
    }
    // The callback keeps a reference to count, so the variable has to stay in place for as long as
    // the button can be pressed.
    Button& counter(GameObject& parent, const std::string& name, int& count) {
        return UiBuilder::button(parent, name, UiPlace::at(0, 0, 100, 50), name, [&count] { ++count; });
    }
    // Press and release get a frame each. Without the release and its frame, a second call with
    // the same key would not be a new press.
    void key(Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }
    Canvas* canvas = nullptr;
};

TEST_F(MenuKeysTest, OneKeyPressActsOnOneScreenWhateverOrderTheyWereMadeIn) {
    // The screen on top is made first, so it hears the keys first: closing it must not hand the same
    // press to the screen below.
    GameObject& top = screen("Top");
    GameObject& bottom = screen("Bottom");
    int bottomPresses = 0;
    Button& bottomBtn = counter(bottom, "BtnBottom", bottomPresses);
    GameObject* topObj = &top;
    Button& close = UiBuilder::button(top, "BtnClose", UiPlace::at(0, 0, 100, 50), "OK", [topObj] {
        topObj->setActive(false);
    });
    auto& topKeys = top.addComponent<MenuKeys>();
    topKeys.bind(Key::Enter, {close.ref<Button>()});
    auto& bottomKeys = bottom.addComponent<MenuKeys>();
    bottomKeys.bind(Key::Enter, {bottomBtn.ref<Button>()});
    // Tells the lower screen which screen lies over it. Enter closes top in the middle of a frame,
    // so finding top closed at its own turn must not be enough for bottom to take the same Enter.
    bottomKeys.covers = {top.ref()};
    engine->step();
    engine->step();

    key(Key::Enter);
    EXPECT_FALSE(top.activeSelf());
    EXPECT_EQ(bottomPresses, 0);
    // With top closed since an earlier frame, a new press reaches bottom, which shows that its
    // binding worked all along.
    key(Key::Enter);
    EXPECT_EQ(bottomPresses, 1);
}

// Key handling of its own elsewhere in the menu (a shortcut on the home screen).
class OpenOnEnter : public Component {
public:
    Ref<GameObject> target;
    // Listens to the input directly and knows nothing of MenuKeys, so it can open a screen while
    // the key still counts as just pressed. The target has to be set before the first frame, as it
    // is used without a check.
    void update() override {
        if (Input::getKeyDown(Key::Enter)) target->setActive(true);
    }
};

TEST_F(MenuKeysTest, AScreenOpenedByAKeyDoesNotTakeThatKey) {
    GameObject& home = screen("Home");
    GameObject& top = screen("Top");
    int topPresses = 0;
    Button& topBtn = counter(top, "BtnTop", topPresses);
    auto& topKeys = top.addComponent<MenuKeys>();
    topKeys.bind(Key::Enter, {topBtn.ref<Button>()});
    // The keys are bound while top is still active, then it is hidden, so the Enter below finds a
    // ready screen that merely has to be shown.
    top.setActive(false);
    home.addComponent<OpenOnEnter>().target = top.ref();
    engine->step();
    engine->step();

    key(Key::Enter);
    ASSERT_TRUE(top.activeSelf());
    EXPECT_EQ(topPresses, 0);
    // With the shortcut's object off, the second Enter is left to top's own keys.
    home.setActive(false);
    key(Key::Enter);
    EXPECT_EQ(topPresses, 1);
}

TEST_F(MenuKeysTest, KeysAreTextWhileAFieldIsBeingTyped) {
    GameObject& panel = screen("Panel");
    int presses = 0;
    Button& b = counter(panel, "BtnSkip", presses);
    auto& field = UiBuilder::inputField(panel, "Name", UiPlace::at(0, 100, 300, 50));
    panel.addComponent<MenuKeys>().bind(Key::S, {b.ref<Button>()});
    engine->step();
    // The field takes typing from here until deactivate(). The same S pressed after that does act,
    // so it was the typing that held it back and not a missing binding.
    field.activate();
    key(Key::S);
    EXPECT_EQ(presses, 0);
    field.deactivate();
    key(Key::S);
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuKeysTest, TheCursorWalksUsableStopsAndFollowsWhenItsStopCloses) {
    GameObject& map = screen("Map");
    // Sized in advance because each button keeps a reference to its element; a vector growing in
    // the loop would move them.
    std::vector<int> presses(5, 0);
    auto& keys = map.addComponent<MenuKeys>();
    std::vector<Button*> stops;
    for (int i = 0; i < 5; ++i) {
        Button& b = counter(map, "Stop" + std::to_string(i), presses[static_cast<std::size_t>(i)]);
        auto& mark = UiBuilder::image(b, "Mark", UiPlace::fill(), "");
        keys.cursor.push_back(b.ref<Button>());
        // Marks pair with cursor stops by index, so the two lists are filled together. The mark is
        // switched on for the focused stop and off for the one left.
        keys.cursorMarks.push_back(mark.gameObject().ref());
        stops.push_back(&b);
    }
    // A disabled button and a hidden one are both unusable, which leaves stops 0, 1 and 3.
    stops[2]->interactable = false;
    stops[4]->gameObject().setActive(false);
    engine->step();
    engine->step();
    // It starts on the furthest stop that can be pressed.
    EXPECT_EQ(keys.focused(), 3);
    EXPECT_TRUE(stops[3]->gameObject().findChild("Mark")->activeSelf());
    // The one stop to the right of 3 is the hidden 4, so the cursor stays. Left then passes over
    // the disabled 2 and lands on 1.
    key(Key::Right);
    EXPECT_EQ(keys.focused(), 3);
    key(Key::Left);
    EXPECT_EQ(keys.focused(), 1);
    EXPECT_FALSE(stops[3]->gameObject().findChild("Mark")->activeSelf());
    EXPECT_TRUE(stops[1]->gameObject().findChild("Mark")->activeSelf());
    key(Key::Enter);
    EXPECT_EQ(presses, (std::vector<int>{0, 1, 0, 0, 0}));

    // The focused stop itself becomes unusable. A frame without any key is enough to move the
    // cursor, and of 0 and 3 it takes the furthest one again.
    stops[1]->interactable = false;
    engine->step();
    EXPECT_EQ(keys.focused(), 3);
    key(Key::Enter);
    EXPECT_EQ(presses, (std::vector<int>{0, 1, 0, 1, 0}));
}


TEST_F(MenuKeysTest, APopupsButtonsAreWalkedByPositionWithAFrameOnTheFocusedOne) {
    // Two rows: OK and Later side by side, Help under OK; the X at the top right is read first.
    GameObject& popup = screen("Popup");
    std::vector<int> presses(4, 0);
    Button& close = UiBuilder::button(popup, "BtnClose", UiPlace::at(900, 10, 60, 60), "X", [&] { ++presses[0]; });
    Button& ok = UiBuilder::button(popup, "BtnOk", UiPlace::at(300, 300, 200, 60), "OK", [&] { ++presses[1]; });
    Button& later = UiBuilder::button(popup, "BtnLater", UiPlace::at(600, 300, 200, 60), "Later", [&] { ++presses[2]; });
    Button& help = UiBuilder::button(popup, "BtnHelp", UiPlace::at(300, 420, 200, 60), "Help", [&] { ++presses[3]; });
    // The first list is the home, where the cursor starts and returns to, the second what going
    // back presses. The final false leaves Escape out of going back; bindBack() with true lets it
    // in further down.
    auto& keys = MenuKeys::forPopup(popup, {ok.ref<Button>()}, {close.ref<Button>()}, false);
    engine->step();
    // The frame is a single object that is moved under the focused button, so its parent tells
    // where it is. It also has to be visible.
    auto framedOn = [&](Button& b) {
        GameObject* frame = keys.focusFrame();
        return frame && frame->transform().parent() == &b.gameObject().transform() && frame->activeInHierarchy();
    };
    EXPECT_EQ(keys.focusedButton(), &ok) << "it starts on its home, not on the X read first";
    EXPECT_TRUE(framedOn(ok));

    struct Step {
        Key key;
        Button* to;
    };
    // From OK: Right gives Later in the same row, Down gives Help as the one button below, Up
    // gives OK because it lies straight above Help, Left finds nothing and stays, Up gives the X.
    // Down from the X at 900 takes Later at 600 rather than OK at 300, being the nearer one.
    for (const Step& s : {Step{Key::Right, &later}, Step{Key::Down, &help}, Step{Key::Up, &ok}, Step{Key::Left, &ok},
                          Step{Key::Up, &close}, Step{Key::Down, &later}}) {
        key(s.key);
        EXPECT_EQ(keys.focusedButton(), s.to) << static_cast<int>(s.key);
        EXPECT_TRUE(framedOn(*s.to));
    }
    // A button that goes away takes the cursor back home; Enter presses what is framed.
    later.gameObject().setActive(false);
    engine->step();
    EXPECT_EQ(keys.focusedButton(), &ok);
    key(Key::Enter);
    EXPECT_EQ(presses, (std::vector<int>{0, 1, 0, 0}));
    // Going back is Backspace; Escape only where a popup asks for it.
    key(Key::Escape);
    EXPECT_EQ(presses[0], 0);
    key(Key::Backspace);
    EXPECT_EQ(presses[0], 1);
    keys.bindBack({close.ref<Button>()}, true);
    key(Key::Escape);
    EXPECT_EQ(presses[0], 2);
}

TEST_F(MenuKeysTest, WhileANameIsTypedOnlyEnterActsAndItConfirms) {
    GameObject& entry = screen("Entry");
    int oks = 0;
    auto& field = UiBuilder::inputField(entry, "Field", UiPlace::at(0, 100, 300, 60), "Name", 16);
    Button& ok = counter(entry, "BtnOk", oks);
    auto& keys = MenuKeys::forPopup(entry, {ok.ref<Button>()}, {}, false);
    // S is bound to OK on purpose: were it not held back during typing, the count would show it.
    keys.bind(Key::S, {ok.ref<Button>()});
    engine->step();
    field.activate();
    key(Key::S);
    key(Key::Down);
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(field.isFocused());
    key(Key::Enter);
    // Enter is heard once although the field and the popup's keys both care about it: it ends the
    // typing and presses OK in the same press.
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(field.isFocused());
}

TEST_F(MenuKeysTest, AMessageInsideAScreenWithKeysOfItsOwnTakesThemWhileItIsShown) {
    GameObject& screenObj = screen("Screen");
    int screenPresses = 0, messagePresses = 0;
    Button& own = counter(screenObj, "BtnOwn", screenPresses);
    auto& screenKeys = MenuKeys::forPopup(screenObj, {own.ref<Button>()}, {}, false);
    // The message is a child of the screen, so its OK lies below the screen's object too and must
    // not be collected among that screen's own stops.
    GameObject& message = UiBuilder::panel(screenObj, "Message", UiPlace::fill(), Color::black()).gameObject();
    GameObject* messageObj = &message;
    Button& ok = UiBuilder::button(message, "BtnOk", UiPlace::at(0, 200, 100, 50), "OK", [&, messageObj] {
        ++messagePresses;
        messageObj->setActive(false);
    });
    // The OK is both home and way back. No covers list is set here: the screen gives way because
    // the message inside it has keys of its own.
    MenuKeys::forPopup(message, {ok.ref<Button>()}, {ok.ref<Button>()}, false);
    engine->step();
    EXPECT_EQ(screenKeys.focusedButton(), &own) << "the message's OK is not one of the screen's stops";

    // This Enter closes the message from within the button's callback, and the screen below must
    // not act on the same press. The second Enter is the first one it may take.
    key(Key::Enter);
    EXPECT_EQ(messagePresses, 1);
    EXPECT_EQ(screenPresses, 0);
    key(Key::Enter);
    EXPECT_EQ(screenPresses, 1);
}

}  // namespace

TEST_F(MenuKeysTest, AFocusedCountSliderMovesAWholeStepAndStopsAtItsEnds) {
    // A count of 1 to 3 (a stack to sell): a tenth of its range would round back to where it was.
    GameObject& popup = screen("Popup");
    Slider& count = UiBuilder::slider(popup, "Count", UiPlace::at(300, 200, 300, 30));
    count.wholeNumbers = true;
    count.setRange(1, 3);
    // Sets the start value before anyone subscribes and without an event, so told holds nothing
    // but changes made by keys.
    count.setValueWithoutNotify(1);
    std::vector<float> told;
    count.onValueChanged.subscribe([&told](float v) { told.push_back(v); });
    int sold = 0;
    Button& sell = UiBuilder::button(popup, "BtnSell", UiPlace::at(300, 300, 200, 60), "SELL", [&sold] { ++sold; });
    auto& keys = MenuKeys::forPopup(popup, {sell.ref<Button>()}, {}, false);
    engine->step();
    // The cursor starts on the home, SELL; the slider lies above it. Up and Down move between
    // stops, while Left and Right change the focused slider's value.
    key(Key::Up);
    ASSERT_EQ(keys.focusedSlider(), &count);
    // From 1: Right gives 2, Right gives 3, the third Right is stopped at the end and sends no
    // event, Left gives 2. That makes three events for four presses.
    for (Key k : {Key::Right, Key::Right, Key::Right, Key::Left}) key(k);
    EXPECT_EQ(told, (std::vector<float>{2, 3, 2})) << "the end of the range tells nothing new";
    key(Key::Enter);
    EXPECT_EQ(sold, 0) << "Enter on a slider presses nothing";
    key(Key::Down);
    EXPECT_EQ(keys.focusedButton(), &sell);
}
