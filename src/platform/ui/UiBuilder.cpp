/*
 * Builds widgets as child objects: makeRect creates the object and its placement, and each builder
 * then adds and wires the components. UiPlace holds the placement as plain data until applyTo
 * copies it into a RectTransform. The larger widgets are put together from the smaller builders,
 * with their parts as children that the main component reaches through references. Children are
 * made from back to front, since widgets draw in tree order.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiInput.h"

namespace zb {

namespace {

// The parent owns the place in the tree, and the returned rect leads back to the new object
// through gameObject().
RectTransform& makeRect(GameObject& parent, const std::string& name, const UiPlace& place) {
    GameObject& obj = *GameObject::create(name, &parent);
    auto& rt = obj.addComponent<RectTransform>();
    place.applyTo(rt);
    return rt;
}

constexpr float kTextInset = 10.0f;

}  // namespace

UiPlace UiPlace::at(float x, float y, float w, float h) {
    UiPlace p;
    p.position = {x, y};
    p.size = {w, h};
    return p;
}

// The pivot is in the middle too, so (dx, dy) is the distance between the two centres.
UiPlace UiPlace::centered(float w, float h, float dx, float dy) {
    return corner({0.5f, 0.5f}, w, h, dx, dy);
}

UiPlace UiPlace::fill(float margin) {
    return stretch(margin, margin, margin, margin);
}

// The anchors span the whole parent, so the size is what is taken off it. Margins 10, 20, 30, 40
// give a size of (-40, -60): in a 400 x 300 parent the widget is 360 x 240 at (10, 20), which
// leaves 30 on the right and 40 at the bottom.
UiPlace UiPlace::stretch(float left, float top, float right, float bottom) {
    UiPlace p;
    p.anchorMax = {1.0f, 1.0f};
    p.position = {left, top};
    p.size = {-(left + right), -(top + bottom)};
    return p;
}

UiPlace UiPlace::corner(Vec2 point, float w, float h, float dx, float dy) {
    UiPlace p;
    // One point serves as both anchors and the pivot. With {1, 0}, size 64 x 64 and shift (-8, 8)
    // in a parent 640 wide, the widget's top-right corner lands at (632, 8) and its left edge at
    // 568.
    p.anchorMin = p.anchorMax = p.pivot = point;
    p.position = {dx, dy};
    p.size = {w, h};
    return p;
}

void UiPlace::applyTo(RectTransform& rt) const {
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.setAnchoredPosition(position);
}

Canvas& UiBuilder::canvas(const std::string& name, int sortingOrder) {
    GameObject& obj = *GameObject::create(name);
    obj.addComponent<RectTransform>().stretch(0.0f, 0.0f, 0.0f, 0.0f);
    auto& c = obj.addComponent<Canvas>();
    c.sortingOrder = sortingOrder;
    // The input is shared: a second canvas finds the one already there, so pointer events are not
    // handled twice.
    if (!UiInput::find()) obj.addComponent<UiInput>();
    return c;
}

RectTransform& UiBuilder::node(UiParent parent, const std::string& name, const UiPlace& place) {
    return makeRect(parent.object, name, place);
}

Image& UiBuilder::panel(UiParent parent, const std::string& name, const UiPlace& place, Color color) {
    return image(parent, name, place, "", color);
}

Image& UiBuilder::image(UiParent parent, const std::string& name, const UiPlace& place, std::string sprite,
                        Color color) {
    auto& img = makeRect(parent.object, name, place).gameObject().addComponent<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

Text& UiBuilder::text(UiParent parent, const std::string& name, const UiPlace& place, std::string value,
                      int fontSize, Color color, TextAlign align) {
    auto& t = makeRect(parent.object, name, place).gameObject().addComponent<Text>();
    t.setText(std::move(value));
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = align;
    return t;
}

Button& UiBuilder::button(UiParent parent, const std::string& name, const UiPlace& place, std::string label,
                          std::function<void()> onClick, std::string sprite) {
    Image& bg = image(parent, name, place, std::move(sprite));
    auto& b = bg.gameObject().addComponent<Button>();
    b.targetGraphic = bg.ref<Graphic>();
    // Text turns off its raycast target, so a press on the label reaches the image behind it.
    text(bg, "Text", UiPlace::fill(), std::move(label), 26, Color::black());
    // An empty std::function throws when called, so it is not subscribed.
    if (onClick) b.onClick.subscribe(std::move(onClick));
    return b;
}

Slider& UiBuilder::slider(UiParent parent, const std::string& name, const UiPlace& place, float value) {
    RectTransform& root = makeRect(parent.object, name, place);
    auto& s = root.gameObject().addComponent<Slider>();
    image(root, "Background", UiPlace::fill(), "slider_bg", Color::rgba(0.25f, 0.25f, 0.25f));
    // No margins, because the slider moves only the right anchor: at 0.25 of a bar 200 wide the
    // fill is exactly 50 wide.
    RectTransform& fill = makeRect(root.gameObject(), "Fill", UiPlace::stretch(0, 0, 0, 0));
    auto& fillImage = fill.gameObject().addComponent<Image>();
    fillImage.sprite = "slider_fill";
    fillImage.color = Color::rgba(1.0f, 0.8f, 0.2f);
    // The knob is higher than the bar: a bar of 40 gives 56, so 8 stick out above and below. The
    // height is read once here, and a later resize of the bar leaves the knob as it is.
    const float knob = root.size().y * 1.4f;
    UiPlace knobPlace = UiPlace::corner({0.0f, 0.5f}, knob, knob);
    // corner() put the pivot on the knob's left edge. With it in the middle, the knob's centre
    // marks the value once the slider sets the x anchors.
    knobPlace.pivot = {0.5f, 0.5f};
    RectTransform& handle = makeRect(root.gameObject(), "Handle", knobPlace);
    handle.gameObject().addComponent<Image>().sprite = "slider_handle";
    s.fillRect = fill.ref<RectTransform>();
    s.handleRect = handle.ref<RectTransform>();
    // Must come after both references are set, since this call moves the fill and the handle. It
    // does so even when the value is the initial 0. The new slider's range is 0 to 1, so the value
    // is clamped to that.
    s.setValueWithoutNotify(value);
    return s;
}

ScrollView& UiBuilder::scrollView(UiParent parent, const std::string& name, const UiPlace& place,
                                  LayoutGroup::Kind kind, float spacing) {
    Image& view = panel(parent, name, place, Color::clear());  // catches drags between the rows
    view.gameObject().addComponent<RectMask>();
    auto& sv = view.gameObject().addComponent<ScrollView>();
    RectTransform& content = makeRect(view.gameObject(), "Content", UiPlace::at(0, 0, 0, 0));
    // The content takes the view's size across the scroll direction, because its own size there is
    // 0 on top of the stretched anchors. A grid stretches on neither axis and scrolls vertically.
    if (kind == LayoutGroup::Kind::Column) content.anchorMax.x = 1.0f;
    if (kind == LayoutGroup::Kind::Row) content.anchorMax.y = 1.0f;
    sv.vertical = kind != LayoutGroup::Kind::Row;
    sv.horizontal = kind == LayoutGroup::Kind::Row;
    auto& lg = layout(content, kind, spacing);
    // Lets the content grow with its children; at its starting size of 0 there would be no
    // overhang to scroll.
    lg.fitContent = true;
    sv.content = content.ref<RectTransform>();
    return sv;
}

InputField& UiBuilder::inputField(UiParent parent, const std::string& name, const UiPlace& place,
                                  std::string placeholder, int characterLimit) {
    Image& bg = image(parent, name, place, "input");
    auto& field = bg.gameObject().addComponent<InputField>();
    // The hint and the typed text share this place, so the text starts where the hint did.
    const UiPlace inner = UiPlace::stretch(kTextInset, 0, kTextInset, 0);
    Text& hint = text(bg, "Placeholder", inner, std::move(placeholder), 24, Color::rgba(0.5f, 0.5f, 0.5f),
                      TextAlign::MiddleLeft);
    // Reaches 5 units past the text on either side, and is made before it so that the letters are
    // drawn on top.
    Image& selection = image(bg, "Selection", UiPlace::stretch(kTextInset * 0.5f, 8, kTextInset * 0.5f, 8), "",
                             Color::rgba(0.55f, 0.75f, 1.0f));
    selection.raycastTarget = false;
    selection.gameObject().setActive(false);
    Text& shown = text(bg, "Text", inner, "", 24, Color::black(), TextAlign::MiddleLeft);
    shown.richText = false;  // what the player types is shown as typed
    field.placeholder = hint.ref<Graphic>();
    field.textComponent = shown.ref<Text>();
    field.selection = selection.ref<Graphic>();
    field.setCharacterLimit(characterLimit);
    field.setTextWithoutNotify("");
    return field;
}

LayoutGroup& UiBuilder::layout(UiParent target, LayoutGroup::Kind kind, float spacing) {
    // Goes on the target itself, without a new child object.
    auto& lg = target.object.addComponent<LayoutGroup>();
    lg.kind = kind;
    lg.spacing = spacing;
    return lg;
}

}  // namespace zb
