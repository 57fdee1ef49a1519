#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zb {

// Interface pictures rasterised once into textures and copied afterwards: a panel, slot or icon is
// dozens of shapes for the software renderer, and the same few are drawn every frame. A picture is
// kept by what it can depend on (its id, size, sub-pixel offset, colour, button state and whatever the
// game says its pictures read beside); one that still changes with the clock is found on its first
// draw and is painted directly from then on. Least recently used pictures go first once the cache
// holds more than its pixel budget.
class SpriteCache {
public:
    struct Key {
        std::string id;
        int w = 0;
        int h = 0;
        int subX = 0;  // quarter pixels
        int subY = 0;
        std::uint32_t rgba = 0;
        int state = -1;  // the button state, -1 when the picture is not a button face
        std::uint64_t game = 0;
        bool operator<(const Key& o) const {
            return std::tie(id, w, h, subX, subY, rgba, state, game) <
                   std::tie(o.id, o.w, o.h, o.subX, o.subY, o.rgba, o.state, o.game);
        }
    };
    // Paints the picture into `rect` at the clock time `seconds`, on whatever target the renderer has.
    using PaintFn = std::function<void(const SDL_FRect& rect, double seconds)>;

    explicit SpriteCache(SDL_Renderer* renderer, std::size_t pixelBudget = kDefaultBudget);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Draws the picture in `rect` (canvas pixels) through the cache; false when it could not and the
    // caller must paint it itself (the cache is off, the picture is too big, no target textures).
    // `probe` false: the caller knows the picture does not move with the clock (a plain fill).
    bool draw(const SDL_FRect& rect, std::uint32_t rgba, int state, const std::string& id, double seconds,
              const PaintFn& paint, bool probe = true);
    // A world picture whose id already says everything it depends on (a fighter's pose frame), drawn
    // with its origin at (x, y): not probed for motion, kept cropped to what it covers, and painted
    // directly when it reaches the edge of its box (the box was too small for it). `box` says where
    // it may reach about its origin and is asked only when the picture is rasterised; `paint` is
    // given the origin's place on the target. Only a few new ones are rasterised a frame, so a crowd
    // coming into view costs no long frame; the rest wait their turn painted from shapes.
    using BoxFn = std::function<SDL_Rect()>;
    bool drawSteady(int x, int y, std::uint32_t rgba, const std::string& id, const BoxFn& box, const PaintFn& paint);
    // Opens a new frame's allowance of rasterisations.
    void endFrame() { fresh_ = 0; }
    void clear();
    std::size_t size() const { return entries_.size(); }

    // Everything drawn through any cache: off draws every picture from its shapes (to compare).
    static void setEnabled(bool on);
    static bool enabled();
    // What the game's pictures read besides their own widget (the chosen hero, say), folded into keys.
    static void setGameState(std::function<std::uint64_t()> fn);

    static constexpr std::size_t kDefaultBudget = 4u * 1024u * 1024u;
    static constexpr int kFreshPerFrame = 4;

    // World pictures copied from the cache, and those rasterised or painted for want of a copy.
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the picture moves with the clock, paint it each time
        std::size_t pixels = 0;
        SDL_Rect crop{};  // where the texture sits inside the key's w x h
        std::list<Key>::iterator lru;
    };
    Entry* rasterise(const Key& key, const SDL_FRect& local, int w, int h, double seconds, const PaintFn& paint,
                     bool probe, bool crop);
    bool copy(const Entry& e, int x, int y);
    bool readInto(SDL_Texture* target, const SDL_FRect& local, int w, int h, double seconds, const PaintFn& paint,
                  std::vector<std::uint32_t>& out);
    void evict();

    SDL_Renderer* r_;
    std::size_t budget_;
    std::size_t used_ = 0;
    std::map<Key, Entry> entries_;
    std::list<Key> lru_;  // most recent first
    std::map<Key, bool> verdicts_;  // by everything but the sub-pixel offset; true: animated
    bool broken_ = false;
    int fresh_ = 0;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

}  // namespace zb
