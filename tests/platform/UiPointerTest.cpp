#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiInput.h"
#include "support/TestEngine.h"

using namespace zb;

namespace {

class UiPointerTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = &UiBuilder::canvas("Canvas");
        ui = UiInput::find();
    }
    // A button that writes its name into the log when clicked.
    Button& logged(UiParent parent, const std::string& name, const UiPlace& place) {
        return UiBuilder::button(parent, name, place, name, [this, name] { clicks.push_back(name); });
    }
    // Every pointer callback of an object, as "name.kind".
    PointerEvents& watch(GameObject& obj) {
        auto& pe = obj.addComponent<PointerEvents>();
        const std::string n = obj.name;
        pe.enter.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".enter"); });
        pe.over.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".over"); });
        pe.exit.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".exit"); });
        pe.down.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".down"); });
        pe.up.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".up"); });
        pe.click.subscribe([this, n](const PointerEventData&) { events.push_back(n + ".click"); });
        return pe;
    }
    Canvas* canvas = nullptr;
    UiInput* ui = nullptr;
    std::vector<std::string> clicks;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(UiPointerTest, TopmostWidgetTakesTheClick) {
    logged(*canvas, "Under", UiPlace::at(100, 100, 200, 100));
    logged(*canvas, "Over", UiPlace::at(150, 120, 200, 100));  // later sibling: drawn above
    ui->click(160, 130);
    ui->click(110, 110);  // only the first is there
    ui->click(340, 210);  // only the second
    ui->click(900, 600);  // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under", "Over"}));
}

TEST_F(UiPointerTest, ClickOnALabelReachesItsButton) {
    auto& b = logged(*canvas, "Play", UiPlace::at(100, 100, 200, 100));
    // Even a label that takes pointers hands the click to the button it belongs to.
    b.gameObject().findChild("Text")->getComponent<Text>()->raycastTarget = true;
    ui->click(200, 150);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(UiPointerTest, OpenPopupBlocksWhatLiesBelow) {
    logged(*canvas, "MenuButton", UiPlace::at(100, 100, 200, 100));
    auto& popup = UiBuilder::panel(*canvas, "Popup", UiPlace::fill(), Color::rgba(0, 0, 0, 0.6f));
    logged(popup, "Close", UiPlace::at(600, 300, 80, 80));
    ui->click(150, 150);
    ui->click(620, 320);
    popup.gameObject().setActive(false);
    ui->click(150, 150);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "MenuButton"}));
}

TEST_F(UiPointerTest, CanvasOrderDecidesBetweenCanvases) {
    auto& messages = UiBuilder::canvas("Messages", -1);
    logged(messages, "Message", UiPlace::at(0, 0, 400, 400));
    logged(*canvas, "Menu", UiPlace::at(0, 0, 400, 400));
    ui->click(100, 100);  // created later, but sorted below
    messages.sortingOrder = 10;
    ui->click(100, 100);
    UiBuilder::panel(messages, "Dim", UiPlace::at(500, 0, 400, 400), Color::rgba(0, 0, 0, 0.5f));
    auto& raised = logged(*canvas, "Highlighted", UiPlace::at(600, 100, 100, 100));
    ui->click(650, 150);  // under the dimming layer
    // A tutorial raises the one control it points at with a canvas that sorts on its own.
    auto& lift = raised.gameObject().addComponent<Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = 20;
    ui->click(650, 150);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Menu", "Message", "Highlighted"}));
    // The renderer's order agrees: the raised button's label is drawn last.
    auto order = Canvas::graphicsInDrawOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back()->transform().parent()->gameObject().name, "Highlighted");
}

TEST_F(UiPointerTest, EnterOverExitAndReleaseElsewhere) {
    auto& pad = UiBuilder::image(*canvas, "Pad", UiPlace::at(0, 500, 200, 200), "pad");
    watch(pad.gameObject());
    auto& knob = UiBuilder::image(pad, "Knob", UiPlace::at(50, 50, 100, 100), "knob");
    watch(knob.gameObject());
    engine->step();

    ui->pointerMove(20, 520);  // on the pad only
    engine->step();
    ui->pointerMove(100, 600);  // onto the knob: the pad stays entered
    ui->pointerDown();
    ui->pointerMove(20, 520);   // off the knob, still held
    ui->pointerMove(900, 100);  // off everything
    ui->pointerUp();            // released elsewhere: up, no click
    EXPECT_EQ(events, (std::vector<std::string>{"Pad.enter", "Pad.over", "Knob.enter", "Knob.down",
                                                "Knob.exit", "Pad.exit", "Knob.up"}));
    events.clear();
    ui->click(100, 600);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Knob.enter", "Pad.enter", "Knob.down", "Knob.up", "Knob.click"}));
}

TEST_F(UiPointerTest, TouchPointerLeavesWithTheFinger) {
    auto& b = UiBuilder::image(*canvas, "Left", UiPlace::at(0, 0, 100, 100), "arrow");
    watch(b.gameObject());
    ui->pointerMove(50, 50);
    ui->pointerDown();
    ui->pointerLeave();
    engine->step();  // nothing is over it any more
    EXPECT_EQ(events,
              (std::vector<std::string>{"Left.enter", "Left.down", "Left.up", "Left.click", "Left.exit"}));
}

TEST_F(UiPointerTest, DraggingAListDoesNotClickItsRows) {
    auto& sv = UiBuilder::scrollView(*canvas, "List", UiPlace::at(0, 0, 300, 200));
    for (int i = 0; i < 8; ++i) {
        logged(*sv.content, "Row" + std::to_string(i), UiPlace::sized(300, 50));
    }
    engine->step();
    ui->pointerMove(150, 120);  // on Row2
    ui->pointerDown();
    ui->pointerMove(150, 60);
    ui->pointerUp();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(sv.scrollOffset(), (Vec2{0, 60}));
    // A short wobble is still a tap. Row4 now sits at 140..190 on screen.
    ui->pointerMove(150, 150);
    ui->pointerDown();
    ui->pointerMove(153, 154);
    ui->pointerUp();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row4"}));
    // Rows scrolled out of the view are clipped: the point below the view hits nothing.
    ui->click(150, 230);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiPointerTest, HandlerThatClosesItsPanelEndsTheEvent) {
    auto& popup = UiBuilder::panel(*canvas, "Popup", UiPlace::fill(), Color::black());
    auto& close = UiBuilder::button(popup, "Close", UiPlace::at(0, 0, 100, 100), "X");
    close.onClick.subscribe([&] { GameObject::destroy(&popup.gameObject()); });
    int second = 0;
    close.onClick.subscribe([&] { ++second; });  // the event still goes to every listener
    ui->click(50, 50);
    engine->step();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(canvas->gameObject().findChild("Popup"), nullptr);
    ui->click(50, 50);
    EXPECT_EQ(second, 1);
}
