/*
 * Checks the layout and behaviour of the interface widgets: rectangles, layout groups, text
 * markup, buttons, sliders, input fields and scroll views. Most tests build widgets on the
 * fixture's canvas through UiBuilder, drive them with its pointer or with keys from the engine's
 * input, and compare state, rectangles or the values heard by listeners. Pointer calls act at
 * once, while typed text, keys, destruction and automatic layout need the engine to step.
 * Rectangles are given as x, y, width and height, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class WidgetTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the canvas and the pointer input belong to the
        // engine it prepares.
        EngineTest::SetUp();
        canvas = &UiBuilder::canvas();
        ui = UiInput::find();
    }
    Canvas* canvas = nullptr;
    UiInput* ui = nullptr;
};

// Writes each run as its colour in brackets followed by its text, so one string comparison covers
// colours, text and where the runs split.
std::string describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) out += "[" + r.color.toHex() + "]" + r.text;
    return out;
}

}  // namespace

// ---- layout ----

TEST_F(WidgetTest, WidgetLayoutRectsThroughParents) {
    // A canvas of 1280 by 720 centres the panel at (1280 - 600) / 2 = 340 and (720 - 400) / 2 =
    // 160. The corner piece ends 10 short of the panel's right edge: 940 - 10 - 60 = 870.
    auto& panel = UiBuilder::node(*canvas, "Panel", UiPlace::centered(600, 400));
    auto& corner = UiBuilder::node(panel, "Close", UiPlace::corner({1, 0}, 60, 60, -10, 10));
    // The margins are left, top, right and bottom: the height is 400 - 80 - 20 = 300 and the top
    // is 160 + 80 = 240.
    auto& inset = UiBuilder::node(panel, "Body", UiPlace::stretch(20, 80, 20, 20));
    auto& cell = UiBuilder::node(inset, "Cell", UiPlace::at(5, 5, 50, 50));
    struct Case {
        const char* what;
        RectTransform* rt;
        Rect expected;
    } cases[] = {
        {"centred panel", &panel, {340, 160, 600, 400}},
        {"top-right corner, moved in", &corner, {870, 170, 60, 60}},
        {"stretched with margins", &inset, {360, 240, 560, 300}},
        {"fixed inside stretched", &cell, {365, 245, 50, 50}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.rt->worldRect(), c.expected) << c.what;

    // A popup scaled to half about its centre keeps its centre and takes its children along.
    panel.transform().localScale = {0.5f, 0.5f, 1.0f};
    // The panel's centre is (640, 360). The cell's left edge lay 275 to the left of it, so at half
    // scale it lies 137.5 to the left, at 502.5.
    EXPECT_EQ(panel.worldRect(), (Rect{490, 260, 300, 200}));
    EXPECT_EQ(cell.worldRect(), (Rect{502.5f, 302.5f, 25, 25}));
    // A tween on the transform moves the widget.
    panel.transform().localScale = {1, 1, 1};
    // The local position adds to the placed one, so x becomes 340 + 100.
    panel.transform().localPosition.x = 100;
    EXPECT_EQ(panel.worldRect().x, 440);
}

TEST_F(WidgetTest, WidgetLayoutGroupPlacesRowsAndGrids) {
    auto& list = UiBuilder::node(*canvas, "List", UiPlace::at(0, 0, 300, 0));
    auto& column = UiBuilder::layout(list, LayoutGroup::Kind::Column, 10);
    column.padding = {5, 5, 5, 5};
    column.fitContent = true;
    auto& fullWidth = UiBuilder::node(list, "Row0", UiPlace::stretch(0, 0, 0, 0));
    fullWidth.sizeDelta.y = 40;  // stretches across, 40 high
    auto& fixed = UiBuilder::node(list, "Row1", UiPlace::sized(100, 60));
    auto& hidden = UiBuilder::node(list, "Hidden", UiPlace::sized(100, 500));
    // At 500 high, this row would push Row2 far down if the group counted it.
    hidden.gameObject().setActive(false);
    auto& last = UiBuilder::node(list, "Row2", UiPlace::sized(80, 30));
    // Called directly, so the rectangles can be read without stepping the engine.
    column.layout();
    // The width is 300 less 5 of padding on each side. Each further row starts 10 below the one
    // before: 5 + 40 + 10 = 55, then 55 + 60 + 10 = 125.
    EXPECT_EQ(fullWidth.worldRect(), (Rect{5, 5, 290, 40}));
    EXPECT_EQ(fixed.worldRect(), (Rect{5, 55, 100, 60}));
    EXPECT_EQ(last.worldRect(), (Rect{5, 125, 80, 30}));  // the inactive row takes no room
    EXPECT_EQ(list.size(), (Vec2{300, 160}));  // fitted down the column: 40 + 60 + 30, gaps, padding

    auto& gridObj = UiBuilder::node(*canvas, "Grid", UiPlace::at(0, 0, 330, 400));
    auto& grid = UiBuilder::layout(gridObj, LayoutGroup::Kind::Grid, 10);
    grid.cellSize = {100, 50};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&UiBuilder::node(gridObj, "C" + std::to_string(i), UiPlace::sized(1, 1)));
    // Three cells need 3 * 100 + 2 * 10 = 320, and a fourth would need 430. The fourth cell
    // therefore starts the second row at y = 50 + 10, and the cells' own size of 1 by 1 gives way
    // to cellSize.
    grid.layout();  // three 100-wide cells with 10 between fit in 330
    EXPECT_EQ(cells[2]->worldRect(), (Rect{220, 0, 100, 50}));
    EXPECT_EQ(cells[3]->worldRect(), (Rect{0, 60, 100, 50}));
}

// ---- text markup ----

TEST(WidgetText, MarkupBecomesColouredRuns) {
    const Color base = Color::white();
    // The table gives the input, the text left once valid tags are taken out, and the expected
    // runs. A closing tag pairs with the nearest open one and brings back the colour around it, so
    // an outer tag left without a partner is shown as text while the inner one still works.
    struct Case {
        const char* text;
        const char* plain;
        const char* runs;
    } cases[] = {
        {"", "", ""},
        {"plain", "plain", "[#ffffffff]plain"},
        {"<color=#ff0000>text</color>", "text", "[#ff0000ff]text"},
        {"<color=red>a</color>b", "ab", "[#ff0000ff]a[#ffffffff]b"},
        {"x <color=#28FF00FF>+5%</color>", "x +5%", "[#ffffffff]x [#28ff00ff]+5%"},
        {"<color=\"blue\">q</color>", "q", "[#0000ffff]q"},
        {"<color=red>a<color=#00ff00>b</color>c</color>", "abc", "[#ff0000ff]a[#00ff00ff]b[#ff0000ff]c"},
        // Slips show as written.
        {"<color=red>never closed", "<color=red>never closed", "[#ffffffff]<color=red>never closed"},
        {"stray</color> close", "stray</color> close", "[#ffffffff]stray</color> close"},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>",
         "[#ffffffff]<color=notacolour>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>", "[#ffffffff]<color=#12345>x</color>"},
        {"<color=red", "<color=red", "[#ffffffff]<color=red"},
        {"<color=<color=red>x</color>", "<color=x", "[#ffffffff]<color=[#ff0000ff]x"},
        {"1 < 2 > 0", "1 < 2 > 0", "[#ffffffff]1 < 2 > 0"},
        {"<b>bold</b>", "<b>bold</b>", "[#ffffffff]<b>bold</b>"},
        {"<color=red>a<color=blue>b</color>", "<color=red>ab", "[#ffffffff]<color=red>a[#0000ffff]b"},
        {"<color=red></color></color>", "</color>", "[#ffffffff]</color>"},
    };
    for (const auto& c : cases) {
        const auto runs = Text::parseMarkup(c.text, base);
        EXPECT_EQ(describe(runs), c.runs) << c.text;
        // The plain text is joined from the runs themselves, so no character may be lost or
        // doubled where they split.
        std::string plain;
        for (const auto& r : runs) plain += r.text;
        EXPECT_EQ(plain, c.plain) << c.text;
    }
}

TEST_F(WidgetTest, WidgetTextRunsFollowTextColourAndRichFlag) {
    auto& t =
        UiBuilder::text(*canvas, "Label", UiPlace::at(0, 0, 100, 30), "<color=red>Legendary</color> item");
    t.color = Color::rgba(1, 1, 1, 0.5f);
    // The alpha of 0.5 becomes 80 in hex and applies to the tagged red as well, though the tag
    // named no alpha of its own.
    EXPECT_EQ(describe(t.runs()),
              "[#ff000080]Legendary[#ffffff80] item");  // a fade takes the tagged part too
    EXPECT_EQ(t.plainText(), "Legendary item");
    // With the flag off, the tags count as ordinary text and show up again without the text being
    // set anew.
    t.richText = false;
    EXPECT_EQ(t.plainText(), "<color=red>Legendary</color> item");
    t.setText("changed");
    EXPECT_EQ(t.plainText(), "changed");
}

// ---- button ----

TEST_F(WidgetTest, WidgetButtonClickOnlyWhenUsable) {
    struct Case {
        const char* what;
        void (*setup)(Button&);
        bool clicks;
    } cases[] = {
        {"usable", [](Button&) {}, true},
        {"not interactable", [](Button& b) { b.interactable = false; }, false},
        {"component disabled", [](Button& b) { b.setEnabled(false); }, false},
        {"object inactive", [](Button& b) { b.gameObject().setActive(false); }, false},
        {"parent inactive", [](Button& b) { b.transform().parent()->gameObject().setActive(false); }, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own holder, so the one that switches off the parent does not switch
        // off the canvas.
        auto& holder = UiBuilder::node(*canvas, "Holder", UiPlace::fill());
        int clicks = 0;
        auto& b = UiBuilder::button(holder, "Btn", UiPlace::at(0, 0, 100, 50), "OK", [&] { ++clicks; });
        c.setup(b);
        // The button is clicked once by code and once with the pointer at its middle, so a usable
        // one counts two clicks and any other none.
        EXPECT_EQ(b.click(), c.clicks) << c.what;
        ui->click(50, 25);
        EXPECT_EQ(clicks, c.clicks ? 2 : 0) << c.what;
        GameObject::destroy(&holder.gameObject());
        // The step lets the destruction take effect before the next case puts a button on the same
        // spot.
        engine->step();
    }
}

TEST_F(WidgetTest, WidgetButtonStatesFollowThePointer) {
    auto& b = UiBuilder::button(*canvas, "Btn", UiPlace::at(100, 100, 200, 80), "Play");
    EXPECT_EQ(b.state(), ButtonState::Normal);
    ui->pointerMove(150, 120);
    EXPECT_EQ(b.state(), ButtonState::Highlighted);
    ui->pointerDown();
    EXPECT_EQ(b.state(), ButtonState::Pressed);
    // The tint follows the state at once, with no frame in between.
    EXPECT_EQ(b.tint(), b.pressedColor);
    ui->pointerUp();
    EXPECT_EQ(b.state(), ButtonState::Highlighted);
    b.interactable = false;
    EXPECT_EQ(b.state(), ButtonState::Disabled);
    // The button is disabled during this press and enabled while the pointer is still down, which
    // must not turn the old press into a new one.
    ui->pointerDown();
    b.interactable = true;
    EXPECT_EQ(b.state(), ButtonState::Highlighted);  // a press on a disabled button does not stick
    ui->pointerUp();
    // Hidden while held, it comes back unpressed.
    ui->pointerDown();
    // The pointer has not left the button, yet it returns as Normal and not Highlighted, so hiding
    // clears the hover along with the press.
    b.gameObject().setActive(false);
    b.gameObject().setActive(true);
    EXPECT_EQ(b.state(), ButtonState::Normal);
}

// ---- slider ----

TEST_F(WidgetTest, WidgetSliderClampsAndAnnouncesChanges) {
    auto& s = UiBuilder::slider(*canvas, "Volume", UiPlace::at(0, 0, 200, 20), 0.5f);
    std::vector<float> heard;
    s.onValueChanged.subscribe([&](float v) { heard.push_back(v); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -0.5f, 0.0f}, {0, 1, false, 1.5f, 1.0f},
        {0, 1, false, nan, 0.0f},    {10, 20, false, 25, 20},    {10, 20, false, 3, 10},
        {0, 10, true, 3.6f, 4.0f},
    };
    for (const auto& c : cases) {
        s.wholeNumbers = c.whole;
        // The flag and the range are set before the value because setValue applies both: 25 in
        // 10..20 becomes 20, 3.6 in whole numbers becomes 4, and a value that is not a number
        // falls to the minimum.
        s.setRange(c.min, c.max);
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.expected) << c.set;
    }
    heard.clear();
    s.wholeNumbers = false;
    // The last case left the value at 4, so the new range pulls it to 1 and announces that. The
    // repeated 0.3 and the quiet 0.9 add nothing to the list.
    s.setRange(0, 1);
    s.setValue(0.3f);
    s.setValue(0.3f);
    s.setValueWithoutNotify(0.9f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.3f}));  // reclamped by the range, then one real change
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.9f);      // the bar shows the value
}

TEST_F(WidgetTest, WidgetSliderFollowsPressAndDrag) {
    auto& s = UiBuilder::slider(*canvas, "Volume", UiPlace::at(100, 100, 200, 20), 0.0f);
    ui->pointerMove(150, 110);
    ui->pointerDown();
    // The press alone sets the value from its place along the bar: (150 - 100) / 200 = 0.25.
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    ui->pointerMove(400, 300);  // dragged past the end, off the widget
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    ui->pointerUp();
    s.interactable = false;
    // The left end would mean 0, so the value staying at 1 shows that the click was refused.
    ui->click(100, 110);
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

// ---- input field ----

TEST_F(WidgetTest, WidgetInputFieldTypesWithinItsLimit) {
    auto& field = UiBuilder::inputField(*canvas, "Name", UiPlace::at(0, 0, 300, 50), "Your name", 5);
    std::vector<std::string> changes, ends;
    field.onValueChanged.subscribe([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.subscribe([&](const std::string& t) { ends.push_back(t); });
    engine->step();

    engine->input().typeText("ignored");  // not focused yet
    // The step uses up the text typed without focus, so it cannot turn up in the field once that
    // is clicked.
    engine->step();
    EXPECT_EQ(field.text(), "");

    ui->click(10, 10);
    EXPECT_TRUE(field.isFocused());
    engine->input().typeText("abcdefgh");
    // Eight letters arrive in one frame and five fit. The listener hears one change with the
    // shortened text, not one per letter.
    engine->step();
    EXPECT_EQ(field.text(), "abcde");
    engine->input().press(Key::Backspace);
    engine->step();
    // Released after the step that saw the press, so that a later press of the same key counts as
    // a new one.
    engine->input().release(Key::Backspace);
    EXPECT_EQ(field.text(), "abcd");
    engine->input().press(Key::Enter);
    engine->step();
    engine->input().release(Key::Enter);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"abcde", "abcd"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abcd"}));

    // Characters, not bytes: a name in another script gets the same room, and one key removes one.
    field.setCharacterLimit(3);
    // The accented letter takes two bytes, so three characters are four bytes here, and a limit
    // counted in bytes would have cut off the l.
    field.setText("h\xc3\xa9llo");
    EXPECT_EQ(field.text(), "h\xc3\xa9l");
    ui->click(10, 10);
    // Focused, the text is selected; an arrow puts the caret after it instead.
    engine->input().press(Key::Right);
    engine->step();
    engine->input().release(Key::Right);
    engine->input().press(Key::Backspace);
    engine->step();
    engine->input().release(Key::Backspace);
    engine->input().press(Key::Backspace);
    engine->step();
    // Two presses removed the l and then the accented letter, both of its bytes together.
    EXPECT_EQ(field.text(), "h");
    // A press elsewhere ends the edit.
    ui->click(600, 600);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends.back(), "h");
    EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
    // The placeholder depends on the text and not on focus: it comes back here without the field
    // being clicked.
    field.setText("");
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf());
}

// ---- scroll view ----

TEST_F(WidgetTest, WidgetScrollViewClampsDragAndWheel) {
    auto& sv =
        UiBuilder::scrollView(*canvas, "List", UiPlace::at(0, 0, 300, 200), LayoutGroup::Kind::Column, 0);
    auto& content = *sv.content;
    for (int i = 0; i < 10; ++i) UiBuilder::node(content, "Row" + std::to_string(i), UiPlace::sized(300, 50));
    engine->step();  // the content lays out and grows to 500
    // Ten rows of 50 make 500, and the view shows 200 of them, which leaves 300 to scroll.
    EXPECT_EQ(sv.maxScroll(), (Vec2{0, 300}));

    // The wheel acts on what lies under the pointer, so the pointer has to be over the list first.
    ui->pointerMove(150, 150);
    ui->wheel(-2);  // towards the player: further down the list
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 80}));
    // Two notches moved the list by 80, so a hundred would go far beyond the end and must stop at
    // 300.
    ui->wheel(-100);
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 300}));
    EXPECT_EQ(content.worldRect().y, -300);
    ui->pointerDown();
    ui->pointerMove(150, 190);  // drag down: back up by 40, and never across
    // The content is no wider than the view, so moving sideways changes nothing, even with the
    // pointer outside the list.
    ui->pointerMove(400, 190);
    ui->pointerUp();
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 260}));
    sv.setNormalizedPosition({0, 0});
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 0}));

    // Rows removed: the offset comes back into range.
    sv.setScrollOffset({0, 300});
    for (int i = 0; i < 6; ++i)
        GameObject::destroy(content.gameObject().findChild("Row" + std::to_string(i)));
    // Four rows of 50 remain and fill the view of 200 exactly, so the largest offset is 0. The
    // frames let the rows go and the content shrink before the offset is read.
    engine->runFrames(2);
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 0}));
}
