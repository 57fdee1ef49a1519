/*
 * Builds the controls page from the default bindings, one row for each, and hands the rows to a
 * ControlSettings component. The defaults supply only the action names and labels; the key and pad
 * texts start empty. A key button asks the component to capture a new key for its action, and
 * RESET calls resetDefaults(). The component's refresh() runs once at the end, when the rows and
 * the hint line it may need are in place.
 */
#include "scenes/ControlsPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/ControlSettings.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {
void click() {
    SoundManager::play("ButtonClick");
}
}  // namespace

GameObject& buildControlsPanel(Canvas& canvas) {
    auto& dim = UiBuilder::panel(canvas, "ControlsPanel", UiPlace::fill(), SceneStyle::kDim);
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(1040, 640), SceneStyle::kPanel);
    UiBuilder::text(panel, "Title", UiPlace::at(0, 12, 1040, 56), "CONTROLS", 36, SceneStyle::kGold);
    auto& controls = panel.gameObject().addComponent<ControlSettings>();
    ControlSettings* self = &controls;

    const auto bindings = ControlSettings::defaultBindings();
    // Rounds up, so an odd count puts the extra row on the left: 13 bindings give 7 on the left
    // and 6 on the right.
    const std::size_t perColumn = (bindings.size() + 1) / 2;
    // Seven rows a column still keep clear of the hint line above the buttons.
    const float rowStep = perColumn > 6 ? 62.0f : 70.0f;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& b = bindings[i];
        // A row is 480 wide from its label to the end of its pad text, so the left column ends at
        // 510, before the right one starts at 530.
        const float x = i < perColumn ? 30.0f : 530.0f;
        const float y = 80.0f + rowStep * static_cast<float>(i % perColumn);
        UiBuilder::text(panel, "Label" + b.action, UiPlace::at(x, y, 150, 56), b.label, 22, Color::white(),
                        TextAlign::MiddleLeft);
        // The callback outlives `bindings`, which is local to this function, so it needs its own
        // copy of the name and not the reference `b`.
        const std::string action = b.action;
        auto& keyButton = UiBuilder::button(panel, "BtnBind" + b.action, UiPlace::at(x + 150, y, 190, 56), "",
                                            [self, action] {
                                                click();
                                                self->capture(action);
                                            });
        auto& pad = UiBuilder::text(panel, "Pad" + b.action, UiPlace::at(x + 350, y, 130, 56), "", 18,
                                    SceneStyle::kEnergy, TextAlign::MiddleLeft);
        ControlSettings::Row row;
        row.action = action;
        // The button keeps its caption in a child named "Text". The row points at that child, so
        // this depends on it existing even for a button made with an empty caption.
        row.keys = keyButton.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
        row.pad = pad.ref<Text>();
        controls.rows.push_back(row);
    }
    controls.hint = UiBuilder::text(panel, "Hint", UiPlace::at(0, 505, 1040, 36), "", 20, Color::white()).ref<Text>();
    UiBuilder::button(panel, "BtnResetControls", UiPlace::corner({0.5f, 1.0f}, 200, 64, -120, -20), "RESET", [self] {
        click();
        self->resetDefaults();
    });
    GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnOk", UiPlace::corner({0.5f, 1.0f}, 200, 64, 120, -20), "OK", [dimObj] {
        click();
        dimObj->setActive(false);
    });
    // Has to follow the loop and the hint, as the component knows its widgets only through those
    // refs.
    controls.refresh();
    dim.gameObject().setActive(false);
    return dim.gameObject();
}
