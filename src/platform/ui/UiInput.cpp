/*
 * Turns raw pointer calls into events for the widgets under the pointer. refreshHover finds the
 * topmost graphic, and its object and ancestors form the chain from which the receivers of
 * presses, drags and wheel turns are picked. A press remembers its press and drag objects until
 * the release, so later events go to them wherever the pointer is. Handlers are held as references
 * and resolved just before use, since a callback may disable or destroy others. Disabling the
 * component ends a press and clears the hover.
 */
#include "platform/ui/UiInput.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"

namespace zb {

namespace {

// The hit object and its ancestors, nearest first.
std::vector<GameObject*> chainOf(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        chain.push_back(&t->gameObject());
    return chain;
}

std::vector<Ref<Component>> handlersOn(GameObject& obj) {
    std::vector<Ref<Component>> out;
    // Gathers references before anything is called, so a handler that adds or removes components
    // does not disturb this loop.
    for (const auto& c : obj.components()) {
        if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) out.push_back(c->ref());
    }
    return out;
}

// The handler behind a reference, while its component is still there to take events.
PointerHandler* handlerOf(const Ref<Component>& r) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

// Handlers are looked up again before each call: an earlier one may have closed the panel.
void send(const std::vector<Ref<Component>>& handlers, const std::function<void(PointerHandler&)>& fn) {
    for (const auto& r : handlers) {
        if (PointerHandler* h = handlerOf(r)) fn(*h);
    }
}

void sendTo(GameObject* obj, const std::function<void(PointerHandler&)>& fn) {
    if (obj) send(handlersOn(*obj), fn);
}

GameObject* nearestWith(const std::vector<GameObject*>& chain,
                        const std::function<bool(PointerHandler&)>& takes) {
    // The nearest object wins, separately for each kind of event: on a button inside a list, the
    // button gets the press and the list the drag.
    for (GameObject* obj : chain) {
        for (const auto& r : handlersOn(*obj)) {
            if (PointerHandler* h = handlerOf(r); h && takes(*h)) return obj;
        }
    }
    return nullptr;
}

std::vector<Ref<Component>> dragHandlersOn(GameObject* obj) {
    std::vector<Ref<Component>> out;
    if (!obj) return out;
    for (auto& r : handlersOn(*obj)) {
        if (PointerHandler* h = handlerOf(r); h && h->handlesDrag()) out.push_back(r);
    }
    return out;
}

}  // namespace

UiInput* UiInput::find() {
    if (!Engine::exists()) return nullptr;
    return Engine::current().scenes().findObjectOfType<UiInput>();
}

PointerEventData UiInput::event() const {
    PointerEventData e;
    e.position = pos_;
    e.delta = lastDelta_;
    e.pressPosition = pressPos_;
    e.dragging = dragging_;
    return e;
}

void UiInput::refreshHover() {
    Graphic* top = hasPointer_ ? Canvas::raycast(pos_) : nullptr;
    hit_ = top ? top->gameObject().ref() : Ref<GameObject>();
    // The whole chain counts as hovered, so moving from a panel onto its child does not make the
    // panel exit.
    std::vector<Ref<Component>> now;
    for (GameObject* obj : chainOf(hit_.get())) {
        auto hs = handlersOn(*obj);
        now.insert(now.end(), hs.begin(), hs.end());
    }
    auto contains = [](const std::vector<Ref<Component>>& v, const Ref<Component>& r) {
        return std::any_of(v.begin(), v.end(), [&](const Ref<Component>& x) { return x.get() == r.get(); });
    };
    std::vector<Ref<Component>> left, entered;
    for (const auto& r : hovered_) {
        // References to destroyed components are empty and are dropped without a call.
        if (r && !contains(now, r)) left.push_back(r);
    }
    for (const auto& r : now) {
        if (!contains(hovered_, r)) entered.push_back(r);
    }
    // Stored before the calls, so a handler that causes another refresh compares with the new set
    // and does not repeat these events. Exits are sent before enters.
    hovered_ = now;
    const PointerEventData e = event();
    send(left, [&](PointerHandler& h) { h.onPointerExit(e); });
    send(entered, [&](PointerHandler& h) { h.onPointerEnter(e); });
}

void UiInput::pointerMove(float x, float y) {
    if (!isActiveAndEnabled()) return;
    const Vec2 next{x, y};
    // The first move after the pointer appears has no earlier position, so its delta is 0 rather
    // than a jump from an old place.
    lastDelta_ = hasPointer_ ? next - pos_ : Vec2{};
    pos_ = next;
    hasPointer_ = true;
    refreshHover();
    if (!down_) return;
    if (!dragging_ && dragObject_) {
        const Vec2 d = pos_ - pressPos_;
        // Measured from the press, not from the last move, so many small steps add up to a drag.
        // Until then the handlers get no drag events.
        if (std::hypot(d.x, d.y) >= kDragThreshold) {
            // Set before event() is built, so that onBeginDrag already sees dragging as true.
            dragging_ = true;
            const PointerEventData e = event();
            send(dragHandlersOn(dragObject_.get()), [&](PointerHandler& h) { h.onBeginDrag(e); });
            // A drag taken by something else (the list around a button) releases the press unclicked.
            if (pressObject_.get() != dragObject_.get()) {
                sendTo(pressObject_.get(), [&](PointerHandler& h) { h.onPointerUp(e); });
                // With the press object gone, the later release sends it neither a second
                // onPointerUp nor a click. A slider, which takes both press and drag, keeps its
                // press.
                pressObject_.reset();
            }
        }
    }
    if (dragging_) {
        const PointerEventData e = event();
        // Goes to the object chosen at the press, so a slider keeps following a pointer that has
        // slipped off it. The move that starts the drag also arrives here, right after
        // onBeginDrag.
        send(dragHandlersOn(dragObject_.get()), [&](PointerHandler& h) { h.onDrag(e); });
    }
}

void UiInput::pointerDown() {
    // A second press while one is held is ignored, so the stored objects stay those of the first.
    if (!isActiveAndEnabled() || down_) return;
    down_ = true;
    dragging_ = false;
    pressPos_ = pos_;
    lastDelta_ = {};
    // The scene may have changed since the last move, so the hit is found anew before the
    // receivers are chosen.
    refreshHover();
    const auto chain = chainOf(hit_.get());
    GameObject* press = chain.empty() ? nullptr : nearestWith(chain, [](PointerHandler&) { return true; });
    pressObject_ = press ? press->ref() : Ref<GameObject>();
    GameObject* drag = nearestWith(chain, [](PointerHandler& h) { return h.handlesDrag(); });
    dragObject_ = drag ? drag->ref() : Ref<GameObject>();
    // A press anywhere but on the field being edited ends its edit.
    if (InputField* f = focused_.get(); f && &f->gameObject() != press) f->deactivate();
    const PointerEventData e = event();
    sendTo(press, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void UiInput::pointerUp() {
    // Checks only for a held press, not whether the component is enabled, because onDisable relies
    // on it to finish one.
    if (!down_) return;
    // Cleared before any handler runs, so a nested call returns at once.
    down_ = false;
    refreshHover();
    const PointerEventData e = event();
    if (GameObject* press = pressObject_.get()) {
        sendTo(press, [&](PointerHandler& h) { h.onPointerUp(e); });
        const auto chain = chainOf(hit_.get());
        // It is a click when the release hits the pressed object or something inside it. Pressing
        // a button and releasing on a child of it counts; releasing beside it gives only
        // onPointerUp.
        if (std::find(chain.begin(), chain.end(), press) != chain.end()) {
            sendTo(press, [&](PointerHandler& h) { h.onPointerClick(e); });
        }
    }
    // dragging_ is still true in this event and in the click before it, so a handler can tell a
    // drag's end from a plain click.
    if (dragging_) send(dragHandlersOn(dragObject_.get()), [&](PointerHandler& h) { h.onEndDrag(e); });
    dragging_ = false;
    pressObject_.reset();
    dragObject_.reset();
}

void UiInput::pointerLeave() {
    // The release comes first, while the position still counts for the hit test. The refresh after
    // it finds no hit, so what was hovered gets its exit.
    pointerUp();
    hasPointer_ = false;
    refreshHover();
}

void UiInput::wheel(float dy, float dx) {
    if (!isActiveAndEnabled() || !hasPointer_) return;
    refreshHover();
    GameObject* target =
        nearestWith(chainOf(hit_.get()), [](PointerHandler& h) { return h.handlesScroll(); });
    if (!target) return;
    PointerEventData e = event();
    e.scroll = {dx, dy};
    sendTo(target, [&](PointerHandler& h) {
        // The object was chosen because one of its handlers takes the wheel; others on it may not,
        // so each is asked.
        if (h.handlesScroll()) h.onScroll(e);
    });
}

// Takes the same path as a real pointer and leaves it at (x, y), so hover stays there afterwards.
void UiInput::click(float x, float y) {
    pointerMove(x, y);
    pointerDown();
    pointerUp();
}

InputField* UiInput::focusedField() const {
    return focused_.get();
}

void UiInput::setFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // Stored before the old field is closed, so whatever that field does on closing already finds
    // the new focus. The new field is not activated here.
    focused_ = field ? field->ref<InputField>() : Ref<InputField>();
    if (old) old->deactivate();
}

void UiInput::update() {
    if (!hasPointer_ && hovered_.empty()) return;  // headless runs have no pointer: skip the hit test
    // Widgets can move or appear under a resting pointer, so hover cannot depend on moves alone.
    refreshHover();
    const PointerEventData e = event();
    send(hovered_, [&](PointerHandler& h) { h.onPointerOver(e); });
}

void UiInput::onDisable() {
    releaseAll();
}

void UiInput::releaseAll() {
    // Comes before the clearing below, because the release refreshes the hover and would fill it
    // again.
    pointerUp();
    const PointerEventData e = event();
    // The exits go to a copy, with the member already empty, so handlers may change the hover. The
    // pointer position is kept, and a later refresh can enter the same widgets again.
    auto left = hovered_;
    hovered_.clear();
    hit_.reset();
    send(left, [&](PointerHandler& h) { h.onPointerExit(e); });
}

}  // namespace zb
