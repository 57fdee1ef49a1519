#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingOverride.h"

namespace zb {

namespace {

Canvas* parentCanvas(const Canvas& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent()) {
        if (auto* pc = t->gameObject().getComponent<Canvas>()) return pc;
    }
    return nullptr;
}

// A layer is drawn only when every canvas above it is on as well.
bool canvasChainEnabled(const Canvas& c) {
    for (const Canvas* p = &c; p; p = parentCanvas(*p)) {
        if (!p->isActiveAndEnabled()) return false;
    }
    return true;
}

struct Ordered {
    int order;
    Graphic* graphic;
};

// A SortingOverride gives its widget and everything below it its own order inside the layer (the
// nearest one counts); the rest keep order 0, so raising a control is a stable re-sort.
void collect(const GameObject& obj, const Canvas& layer, int order, std::vector<Ordered>& out) {
    if (!obj.activeInHierarchy()) return;
    if (const auto* c = obj.getComponent<Canvas>(); c && c != &layer) {
        if (!c->enabled() || c->overrideSorting) return;  // off, or drawn in a layer of its own
    }
    if (const auto* s = obj.getComponent<SortingOverride>(); s && s->enabled()) order = s->order;
    for (const auto& comp : obj.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (g && g->isVisible()) out.push_back({order, g});
    }
    for (const Transform* child : obj.transform().children()) collect(child->gameObject(), layer, order, out);
}

}  // namespace

void Canvas::awake() {
    if (getComponent<RectTransform>()) return;
    auto& rt = gameObject().addComponent<RectTransform>();
    rt.stretch(0.0f, 0.0f, 0.0f, 0.0f);
}

bool Canvas::isLayerRoot() const {
    return overrideSorting || parentCanvas(*this) == nullptr;
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() {
    std::vector<Graphic*> out;
    if (!Engine::exists()) return out;
    auto canvases = Engine::current().scenes().findObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->isLayerRoot() || !canvasChainEnabled(*c); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Ordered> layer;
    for (const Canvas* c : canvases) {
        layer.clear();
        collect(c->gameObject(), *c, 0, layer);
        std::stable_sort(layer.begin(), layer.end(), [](const Ordered& a, const Ordered& b) { return a.order < b.order; });
        for (const Ordered& o : layer) out.push_back(o.graphic);
    }
    return out;
}

std::vector<Graphic*> Canvas::raycastAll(Vec2 point) {
    auto all = graphicsInDrawOrder();
    std::vector<Graphic*> hits;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->hitTest(point)) hits.push_back(*it);
    }
    return hits;
}

Graphic* Canvas::raycast(Vec2 point) {
    auto hits = raycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace zb
