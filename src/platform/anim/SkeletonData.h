#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Transform.h"

namespace zb {

// One actor's animation timelines, authored as content ("Anim/Hero0" is content/Anim/Hero0.json):
//
//   { "skins": ["default", "dark"],
//     "animations": [
//       { "name": "jump", "duration": 0.8,
//         "events": [ { "time": 0.8, "name": "start" } ],
//         "root": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.4, "x": 0, "y": 2.8 },
//                   { "time": 0.8, "x": 0, "y": 0 } ] } ] }
//
// "root" is the offset of the actor's body from its feet; it carries the drawing and the colliders,
// so a jump's height and timing are authored in one place with the events that go with them.
struct SkeletonEventKey {
    float time = 0.0f;
    std::string name;
    template <class V>
    void fields(V& v) {
        v("time", time);
        v("name", name);
    }
};

struct SkeletonRootKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    template <class V>
    void fields(V& v) {
        v("time", time);
        v("x", x);
        v("y", y);
    }
};

struct SkeletonClip {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEventKey> events;  // by time; keys at one time keep their authored order
    std::vector<SkeletonRootKey> root;     // by time; empty means no offset

    // The root offset at a time within the clip: linear between keys, held before the first and
    // after the last.
    Vec2 rootAt(double t) const;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("duration", duration);
        v("events", events);
        v("root", root);
    }
};

class SkeletonData {
public:
    std::string path;  // resource path it was read from, for messages
    std::vector<std::string> skins;
    std::vector<SkeletonClip> animations;

    // Reads a timeline text; nullopt when it is no JSON or a member has the wrong type. Keys are put
    // in time order, and authoring slips (an event past the end, two clips of one name) are logged.
    static std::optional<SkeletonData> parse(const std::string& text, const std::string& path);

    // The parsed file, read once per engine; null (logged once) when it is missing or unreadable.
    static std::shared_ptr<const SkeletonData> load(const std::string& resourcePath);

    const SkeletonClip* find(const std::string& name) const;
    bool hasSkin(const std::string& name) const;
    // The skin an actor wears until told otherwise: the first listed, else "default".
    std::string defaultSkin() const { return skins.empty() ? "default" : skins.front(); }

    template <class V>
    void fields(V& v) {
        v("skins", skins);
        v("animations", animations);
    }
};

}  // namespace zb
