#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/ArtRegistry.h"

namespace zb {

namespace {

constexpr float kDefaultSize = 5.4f;

// Pixels of shake per level of "cameraVibrateN": a jab for a punch, a rumble for an ultimate.
float shakeAmplitude(int level) {
    static constexpr float kPixels[] = {0.0f, 4.0f, 7.0f, 11.0f, 16.0f};
    return kPixels[std::clamp(level, 0, 4)];
}

// The nearest component of type T on the object or above it: an actor's flash and spin live on
// its root while its drawing sits on a child.
template <class T>
T* nearest(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().getComponent<T>(); c && c->enabled()) return c;
    }
    return nullptr;
}

Color unpack(unsigned rgba) {
    const auto c = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xffu) / 255.0f; };
    return Color::rgba(c(24), c(16), c(8), c(0));
}

struct Item {
    GameObject* object;
    MeshRenderer* renderer;
};

std::vector<Item> collect() {
    std::vector<Item> out;
    if (!Engine::exists()) return out;
    // The renderers of active objects in creation order; an object draws with its first one only.
    GameObject* last = nullptr;
    for (MeshRenderer* r : Engine::current().scenes().findObjectsOfType<MeshRenderer>()) {
        GameObject* obj = &r->gameObject();
        if (obj == last) continue;
        last = obj;
        if (!r->enabled() || r->art.empty()) continue;
        out.push_back({obj, r});
    }
    // Found in creation order, so a stable sort keeps it on ties.
    std::stable_sort(out.begin(), out.end(),
                     [](const Item& a, const Item& b) { return a.renderer->sortingOrder < b.renderer->sortingOrder; });
    return out;
}

}  // namespace

float WorldRenderer::pixelsPerUnit() {
    const Camera* cam = Camera::main();
    const float size = cam && cam->orthographicSize > 0.0f ? cam->orthographicSize : kDefaultSize;
    return kHeight * 0.5f / size;
}

PointF WorldRenderer::shakeOffset() {
    const Camera* cam = Camera::main();
    if (!cam || !Camera::shakeEnabled) return {};
    const auto* shakes = cam->gameObject().getComponent<StateAnimator>();
    if (!shakes || shakes->finished()) return {};
    const std::string& state = shakes->state();
    static const std::string kPrefix = "cameraVibrate";
    if (state.compare(0, kPrefix.size(), kPrefix) != 0) return {};
    const int level = std::atoi(state.c_str() + kPrefix.size());
    const double t = shakes->stateTime();
    // Two unrelated frequencies so the view rattles rather than sways, dying away over the state.
    const float fade = static_cast<float>(std::exp(-3.0 * t));
    const float a = shakeAmplitude(level) * fade;
    return {a * static_cast<float>(std::sin(t * 97.0)), a * static_cast<float>(std::cos(t * 71.0 + 1.3))};
}

PointF WorldRenderer::toScreen(const Vec3& world) {
    const Camera* cam = Camera::main();
    const Vec3 centre = cam ? cam->transform().position() : Vec3{};
    const float ppu = pixelsPerUnit();
    const PointF shake = shakeOffset();
    return {kWidth * 0.5f + (world.x - centre.x) * ppu + shake.x, kHeight * 0.5f - (world.y - centre.y) * ppu + shake.y};
}

std::vector<const GameObject*> WorldRenderer::drawList() {
    std::vector<const GameObject*> out;
    for (const Item& i : collect()) out.push_back(i.object);
    return out;
}

void WorldRenderer::draw(Painter& painter) {
    const std::vector<Item> items = collect();
    const Camera* cam = Camera::main();
    const Vec3 centre = cam ? cam->transform().position() : Vec3{};
    const float ppu = pixelsPerUnit();
    const PointF shake = shakeOffset();
    const double now = Engine::exists() ? Time::time() : 0.0;

    for (const Item& item : items) {
        GameObject& obj = *item.object;
        const Vec3 scale = obj.transform().lossyScale();
        Vec3 at = obj.transform().position();

        ArtContext ctx{.painter = painter, .object = obj, .art = item.renderer->art, .pixelsPerUnit = ppu, .scaleX = scale.x, .scaleY = scale.y};
        if (auto* own = obj.getComponent<SkeletonAnimation>()) {
            // The clip's root curve (a jump's rise) moves the drawing with the body's colliders.
            const Vec2 root = own->rootOffset();
            at.x += root.x * scale.x;
            at.y += root.y * scale.y;
        }
        if (const auto* skel = nearest<SkeletonAnimation>(obj)) {
            ctx.anim = skel->currentAnimation();
            ctx.animTime = skel->time();
            ctx.animDuration = skel->duration();
        }
        if (const auto* states = nearest<StateAnimator>(obj)) {
            ctx.state = states->state();
            ctx.stateTime = states->stateTime();
            ctx.stateDone = states->finished();
        }
        ctx.screen = {kWidth * 0.5f + (at.x - centre.x) * ppu + shake.x, kHeight * 0.5f - (at.y - centre.y) * ppu + shake.y};
        ctx.time = now;
        ctx.shownTime = std::max(0.0, now - item.renderer->shownAt);
        ctx.tint = unpack(item.renderer->tint);

        if (const WorldArtFn* fn = ArtRegistry::world(ctx.art)) {
            (*fn)(ctx);
        } else {
            // Art nobody paints yet: a labelled box so it is seen and named, never silently missing.
            const float w = 0.8f * ppu * std::fabs(scale.x), h = 0.8f * ppu * std::fabs(scale.y);
            painter.rect(ctx.screen.x - w * 0.5f, ctx.screen.y - h, w, h, Color::rgba(1.0f, 0.0f, 1.0f, 0.5f));
            painter.text(ctx.art, ctx.screen.x - w * 0.5f, ctx.screen.y - h - 14.0f, 12, Color::white());
        }
    }
}

}  // namespace zb
