/*
 * Gives the menu's screens a common frame and the means to open, close and search them.
 * makeMenuPanel returns a hidden panel with its keys set, a screen fills its body, and
 * addMenuEntry ties a bar button to it. Lookups go by object name, so names are part of the
 * contract between builders.
 */
#include "scenes/MenuPanel.h"

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

MenuPanel makeMenuPanel(Canvas& canvas, const std::string& name, const std::string& title) {
    auto& root = UiBuilder::panel(canvas, name, UiPlace::fill(), SceneStyle::kBackdrop);
    auto& bar = UiBuilder::panel(root, "TitleBar", UiPlace::at(0, 0, 1280, 100), SceneStyle::kPanel);
    UiBuilder::text(bar, "Title", UiPlace::at(0, 0, 1280, 100), title, 44, SceneStyle::kGold);
    GameObject* self = &root.gameObject();
    UiBuilder::button(bar, "BtnClose", UiPlace::corner({1, 0}, 84, 84, -8, 8), "X", [self] {
        SoundManager::play("Back");
        self->setActive(false);
    });
    auto& body = UiBuilder::node(root, "Body", UiPlace::at(0, 100, 1280, 620));
    // Every screen answers the keys: the arrows walk its buttons, Enter presses the one in the frame,
    // Backspace closes it as its X does. Screens add their own keys to this one.
    auto& keys = root.gameObject().addComponent<MenuKeys>();
    keys.walkButtons = true;
    // Needs BtnClose to exist already, since it is looked up by name; a renamed button would give
    // an empty handle here.
    keys.bindBack({buttonBelow(root.gameObject(), "BtnClose")}, false);
    root.gameObject().setActive(false);
    return {root.gameObject(), body};
}

RectTransform& makeMenuBar(Canvas& canvas) {
    auto& bar = UiBuilder::node(canvas, "MenuBar", UiPlace::at(16, 176, 220, 520));
    // The column places the entries, so they bring only a size. At 50 high with gaps of 6, nine
    // take 498 of the 520.
    UiBuilder::layout(bar, LayoutGroup::Kind::Column, 6.0f);
    return bar;
}

GameObject& addMenuEntry(RectTransform& menuBar, const std::string& name, const std::string& label,
                         GameObject& panel) {
    GameObject* target = &panel;
    auto& b = UiBuilder::button(menuBar, name, UiPlace::sized(220, 50), label, [target] {
        SoundManager::play("ButtonClick");
        target->setActive(true);
    });
    return b.gameObject();
}

GameObject* findBelow(GameObject& parent, const std::string& name) {
    // A child is tested before its own children, and those before its next sibling. The parent
    // itself is not tested.
    for (Transform* child : parent.transform().children()) {
        GameObject& o = child->gameObject();
        if (o.name == name) return &o;
        if (GameObject* deeper = findBelow(o, name)) return deeper;
    }
    return nullptr;
}

Ref<Button> buttonBelow(GameObject& parent, const std::string& name) {
    GameObject* o = findBelow(parent, name);
    // Only the first object of that name counts: if it has no Button, the result is empty even
    // when a later namesake has one.
    Button* b = o ? o->getComponent<Button>() : nullptr;
    return b ? b->ref<Button>() : Ref<Button>();
}
