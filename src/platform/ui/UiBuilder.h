#pragma once
// Scene builders include this one header for every widget.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zb {

// Where a widget sits in its parent's rect (see RectTransform for the terms).
struct UiPlace {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{0.0f, 0.0f};
    Vec2 pivot{0.0f, 0.0f};
    Vec2 position{};
    Vec2 size{100.0f, 100.0f};

    // Top-left corner at (x, y) from the parent's top-left corner.
    static UiPlace at(float x, float y, float w, float h);
    static UiPlace centered(float w, float h, float dx = 0.0f, float dy = 0.0f);
    static UiPlace fill(float margin = 0.0f);
    static UiPlace stretch(float left, float top, float right, float bottom);
    // Pinned to a point of the parent given as fractions ({1, 0} is the top-right corner): the same
    // point of the widget sits there, moved by (dx, dy). Stays in the corner when the parent resizes.
    static UiPlace corner(Vec2 point, float w, float h, float dx = 0.0f, float dy = 0.0f);
    // Only a size: for the children of a row, column or grid, which place them.
    static UiPlace sized(float w, float h) { return at(0.0f, 0.0f, w, h); }

    void applyTo(RectTransform& rt) const;
};

// A parent for a new widget: an object, or any component on it.
struct UiParent {
    GameObject& object;
    UiParent(GameObject& o) : object(o) {}
    UiParent(Component& c) : object(c.gameObject()) {}
};

// One line per widget for scene builders. Each call makes a named child object of the parent with a
// rect and the widget's components, and returns the widget; pass it on as the parent of its children.
//   auto& canvas = UiBuilder::canvas("Canvas");
//   auto& panel = UiBuilder::panel(canvas, "SettingPanel", UiPlace::centered(640, 420), Color::rgba(0, 0, 0,
//   0.8f)); UiBuilder::text(panel, "Title", UiPlace::at(0, 20, 640, 60), "SETTINGS", 36); auto& music =
//   UiBuilder::slider(panel, "MusicSlider", UiPlace::at(160, 140, 400, 36)); UiBuilder::button(panel,
//   "BtnClose", UiPlace::corner({1, 0}, 64, 64, -8, 8), "X", [] { ... });
class UiBuilder {
public:
    // A canvas root covering the reference canvas, in the active scene; adds the scene's UiInput when
    // the loaded scenes have none.
    static Canvas& canvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // An empty rect: a group to place or lay out other widgets in.
    static RectTransform& node(UiParent parent, const std::string& name, const UiPlace& place);
    // A plain coloured rectangle that also keeps pointers from reaching what lies below it.
    static Image& panel(UiParent parent, const std::string& name, const UiPlace& place, Color color);
    static Image& image(UiParent parent, const std::string& name, const UiPlace& place, std::string sprite,
                        Color color = Color::white());
    static Text& text(UiParent parent, const std::string& name, const UiPlace& place, std::string text,
                      int fontSize = 24, Color color = Color::white(),
                      TextAlign align = TextAlign::MiddleCenter);
    // An image with a button and a label child named "Text".
    static Button& button(UiParent parent, const std::string& name, const UiPlace& place, std::string label,
                          std::function<void()> onClick = {}, std::string sprite = "button");
    // Children "Background", "Fill" and "Handle".
    static Slider& slider(UiParent parent, const std::string& name, const UiPlace& place, float value = 0.0f);
    // A clipped view with a child "Content" that lays out its children as a column (full width rows),
    // a row (full height) or a grid, and grows with them.
    static ScrollView& scrollView(UiParent parent, const std::string& name, const UiPlace& place,
                                  LayoutGroup::Kind kind = LayoutGroup::Kind::Column, float spacing = 0.0f);
    // Children "Placeholder" and "Text".
    static InputField& inputField(UiParent parent, const std::string& name, const UiPlace& place,
                                  std::string placeholder = "", int characterLimit = 0);
    // Lays out the children of an existing widget.
    static LayoutGroup& layout(UiParent target, LayoutGroup::Kind kind, float spacing = 0.0f);
};

}  // namespace zb
