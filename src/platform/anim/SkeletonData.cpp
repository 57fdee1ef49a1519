/*
 * Turns authored timeline text into checked clips and answers lookups by clip name, skin and time.
 * load() goes through a cache held by the current engine, which reads a path on its first request,
 * hands the text to parse() and shares the resulting const object with later callers. parse() logs
 * authoring slips and repairs some of them, and its sorting is what lets rootAt() walk the keys in
 * one direction. find() returns a pointer into the shared object, so a caller must hold the
 * shared_ptr for as long as it uses the clip.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Fields.h"

namespace zb {

namespace {

// Authored times are floats; the clock sums 1/60 steps in double.
constexpr float kTimeSlack = 1e-6f;

// Parsed timelines of one engine: many actors share a file, and a pooled enemy spawned mid-fight
// must not re-read it on the frame.
class SkeletonDataCache {
public:
    explicit SkeletonDataCache(Engine& /*engine*/) {}

    // Entries are not dropped while the cache lives, so a path keeps its first result, null
    // included.
    std::shared_ptr<const SkeletonData> get(const std::string& resourcePath) {
        auto it = byPath_.find(resourcePath);
        if (it != byPath_.end()) return it->second;
        std::shared_ptr<const SkeletonData> data;
        if (auto text = Engine::current().content().loadText(resourcePath)) {
            if (auto parsed = SkeletonData::parse(*text, resourcePath)) {
                data = std::make_shared<const SkeletonData>(std::move(*parsed));
            }
        }
        // A failure is kept too, so a broken file is reported once and not re-read by every actor.
        byPath_.emplace(resourcePath, data);
        return data;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath_;
};

}  // namespace

// Looks for the first key at or after t and blends from the key before it. With y keys 0 at 0 s
// and 2.8 at 0.4 s, t = 0.1 gives k = 0.25 and y = 0.7. Where two keys share a time, the earlier
// one answers at that exact time and the later one starts the next stretch, which makes a sudden
// step.
Vec2 SkeletonClip::rootAt(double t) const {
    if (root.empty()) return {};
    if (t <= root.front().time) return {root.front().x, root.front().y};
    for (std::size_t i = 1; i < root.size(); ++i) {
        const auto& b = root[i];
        if (t > b.time) continue;
        const auto& a = root[i - 1];
        const double span = static_cast<double>(b.time) - a.time;
        if (span <= 0.0) return {b.x, b.y};
        const auto k = static_cast<float>((t - a.time) / span);
        return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
    }
    return {root.back().x, root.back().y};
}

std::optional<SkeletonData> SkeletonData::parse(const std::string& text, const std::string& path) {
    // With exceptions switched off, malformed text comes back as a discarded value and shares the
    // failure path below with wrong types.
    auto j = nlohmann::json::parse(text, nullptr, false);
    SkeletonData data;
    if (j.is_discarded() || !j.is_object() || !fields::overwrite(j, data)) {
        Log::error("animation timeline " + path + " cannot be read");
        return std::nullopt;
    }
    data.path = path;
    for (std::size_t i = 0; i < data.animations.size(); ++i) {
        auto& clip = data.animations[i];
        if (clip.duration < 0.0f) {
            Log::error("animation " + path + ":" + clip.name + " has a negative duration");
            // Must happen before the events are clamped: std::clamp needs its upper bound to be no
            // smaller than 0.
            clip.duration = 0.0f;
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        std::stable_sort(clip.root.begin(), clip.root.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        for (auto& e : clip.events) {
            if (e.time < 0.0f || e.time > clip.duration + kTimeSlack) {
                // It would never fire; move it to the nearer end so the action still ends.
                Log::error("animation " + path + ":" + clip.name + " event " + e.name +
                           " lies outside the clip");
                e.time = std::clamp(e.time, 0.0f, clip.duration);
            }
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (data.animations[k].name == clip.name) {
                Log::error("animation " + path + ":" + clip.name + " is authored twice; the first is used");
            }
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& resourcePath) {
    return Engine::current().system<SkeletonDataCache>().get(resourcePath);
}

// The first match wins, which is how a clip authored twice resolves to its earlier copy.
const SkeletonClip* SkeletonData::find(const std::string& name) const {
    for (auto& c : animations) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool SkeletonData::hasSkin(const std::string& name) const {
    // Without a list only the name that defaultSkin() falls back to is accepted.
    if (skins.empty()) return name == "default";
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

}  // namespace zb
