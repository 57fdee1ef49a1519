#pragma once
#include <SDL.h>

#include <functional>
#include <map>
#include <string>

#include "platform/render/Painter.h"
#include "platform/ui/Color.h"

namespace zb {

class GameObject;

// What a world painter is told about the object it draws this frame.
struct ArtContext {
    Painter& painter;
    const GameObject& object;
    const std::string& art;     // the object's MeshRenderer art id ("enemy/Grubber")
    PointF screen{};            // pixel position of the object's origin (an actor's feet)
    float pixelsPerUnit = 1.0f; // world units to pixels at this zoom
    float scaleX = 1.0f;        // the object's world scale; a negative x is a mirrored (turned) actor
    float scaleY = 1.0f;
    // The skeletal animation on the object, if any: the clip, seconds into it and its length.
    std::string anim{};
    double animTime = 0.0;
    float animDuration = 0.0f;
    // The state animator on the object, if any (hit flashes, coin spin ...), and its age.
    std::string state{};
    double stateTime = 0.0;
    bool stateDone = false;  // a state played once has run its length (the flash is over)
    double time = 0.0;       // game time, for idle motion
    double shownTime = 0.0;  // game seconds since the object last came into view (numbers rise, bursts fade)
    Color tint = Color::white();
};

// What a sprite painter (a picture id of the interface) is told.
struct SpriteContext {
    Painter& painter;
    const std::string& sprite;
    SDL_FRect rect;  // pixels
    Color color;     // the image's colour times its button tint
    double time = 0.0;
};

using WorldArtFn = std::function<void(const ArtContext&)>;
using SpriteArtFn = std::function<void(const SpriteContext&)>;

// The game's procedural art by id: painters registered for id prefixes ("enemy/", "hero/", "icon/"),
// the longest matching prefix wins. Ids nobody paints are drawn as labelled placeholder boxes.
class ArtRegistry {
public:
    static void addWorld(const std::string& prefix, WorldArtFn fn) { world_[prefix] = std::move(fn); }
    static void addSprite(const std::string& prefix, SpriteArtFn fn) { sprites_[prefix] = std::move(fn); }
    static const WorldArtFn* world(const std::string& art) { return find(world_, art); }
    static const SpriteArtFn* sprite(const std::string& id) { return find(sprites_, id); }
    static void clear() {
        world_.clear();
        sprites_.clear();
    }

private:
    template <class F>
    static const F* find(const std::map<std::string, F>& m, const std::string& id) {
        const F* best = nullptr;
        std::size_t bestLen = 0;
        for (const auto& [prefix, fn] : m) {
            if (prefix.size() >= bestLen && id.compare(0, prefix.size(), prefix) == 0) {
                best = &fn;
                bestLen = prefix.size();
            }
        }
        return best;
    }
    static inline std::map<std::string, WorldArtFn> world_;
    static inline std::map<std::string, SpriteArtFn> sprites_;
};

}  // namespace zb
