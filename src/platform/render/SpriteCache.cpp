/*
 * Keeps pictures that are painted from shapes as textures and copies those on later draws. draw()
 * and drawSteady() build a key and look it up; on a miss rasterise() paints into a temporary
 * render target, reads the pixels back and uploads them to a static texture, which copy() puts on
 * the current target. An entry without a texture records that the picture must be painted
 * directly, and a false return tells the caller to do so. The entry map, the recency list and the
 * pixel count have to change together.
 */
#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/PixelAlpha.h"

namespace zb {

namespace {

bool g_enabled = true;
std::function<std::uint64_t()> g_gameState;

// Clock offsets a picture is painted at again on its first draw: one that looks different at either
// is animated. Two odd offsets so that no pulse of the game's art looks the same at both.
constexpr double kProbeA = 0.173;
constexpr double kProbeB = 0.611;
// A picture bigger than this share of the budget is painted directly (a backdrop would push out
// everything else).
constexpr std::size_t kMaxShare = 4;

// What a key says about a picture whatever its sub-pixel offset: whether it moves with the clock.
SpriteCache::Key verdictKey(SpriteCache::Key k) {
    k.subX = 0;
    k.subY = 0;
    return k;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::size_t pixelBudget) : r_(renderer), budget_(pixelBudget) {}

// SDL frees a renderer's textures along with it, so the cache has to go before its renderer does.
SpriteCache::~SpriteCache() { clear(); }

// The verdicts go too, so pictures are probed afresh. broken_ stays as it is: a cache that has
// given up does not start again.
void SpriteCache::clear() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    entries_.clear();
    lru_.clear();
    verdicts_.clear();
    used_ = 0;
}

void SpriteCache::setEnabled(bool on) { g_enabled = on; }
bool SpriteCache::enabled() { return g_enabled; }
// The value goes into the keys draw() builds, so when it changes the pictures miss and are painted
// anew, while the old ones age out. With no function set the key holds 0.
void SpriteCache::setGameState(std::function<std::uint64_t()> fn) {
    g_gameState = std::move(fn);
}

// Leaves the render target and the clip changed; rasterise() saves both beforehand and puts them
// back after its last pass.
bool SpriteCache::readInto(SDL_Texture* target, const SDL_FRect& local, int w, int h, double seconds,
                           const PaintFn& paint, std::vector<std::uint32_t>& out) {
    if (SDL_SetRenderTarget(r_, target) != 0) return false;
    SDL_RenderSetClipRect(r_, nullptr);
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetRenderDrawColor(r_, &cr, &cg, &cb, &ca);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(r_, &mode);
    // A probe paints into the same texture again, so each pass has to start from clear pixels. The
    // draw colour and blend mode are restored before paint() runs.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_SetRenderDrawColor(r_, cr, cg, cb, ca);
    paint(local, seconds);
    out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
    const SDL_Rect all{0, 0, w, h};
    return SDL_RenderReadPixels(r_, &all, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
}

SpriteCache::Entry* SpriteCache::rasterise(const Key& key, const SDL_FRect& local, int w, int h, double seconds,
                                           const PaintFn& paint, bool probe, bool crop) {
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(r_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(r_, &clip);
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    std::vector<std::uint32_t> pixels;
    bool ok = target && readInto(target, local, w, h, seconds, paint, pixels);
    bool animated = false;
    const Key vkey = verdictKey(key);
    auto& known = verdicts_;
    if (!probe) {
        // The caller's key says it all.
    } else if (auto it = known.find(vkey); it != known.end()) {
        // Already judged, perhaps at another sub-pixel offset or before an eviction, so the two
        // extra paintings are spared.
        animated = it->second;
    } else if (ok) {
        std::vector<std::uint32_t> other;
        for (const double at : {kProbeA, kProbeB}) {
            ok = readInto(target, local, w, h, seconds + at, paint, other);
            // A failed read leaves no verdict behind; a good read that differs from the first
            // means the clock moves the picture.
            if (!ok || other != pixels) {
                animated = ok;
                break;
            }
        }
        if (ok) known[vkey] = animated;
        if (known.size() > 4096) known.clear();
    }
    SDL_SetRenderTarget(r_, previous);
    SDL_RenderSetClipRect(r_, clipped ? &clip : nullptr);
    if (target) SDL_DestroyTexture(target);
    // One failed target or read turns this cache off: both draw methods test broken_ first, so the
    // message is not repeated every frame.
    if (!ok) {
        if (!broken_) Log::info(std::string("Pictures are painted directly: ") + SDL_GetError());
        broken_ = true;
        return nullptr;
    }

    Entry e;
    e.crop = {0, 0, w, h};
    if (crop) {
        // Kept to what the picture covers: a pose's box is generous, most of it is clear.
        int x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; ++y) {
            const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        // Touching the edge, the picture may go on beyond the box: cut, it would lose its ends.
        const bool cut = x1 >= 0 && (x0 == 0 || y0 == 0 || x1 == w - 1 || y1 == h - 1);
        if (cut || x1 < 0) {
            animated = true;  // painted directly each time: a cut picture, or one with nothing to copy
        } else {
            e.crop = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
            std::vector<std::uint32_t> kept(static_cast<std::size_t>(e.crop.w) * static_cast<std::size_t>(e.crop.h));
            for (int y = 0; y < e.crop.h; ++y) {
                std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((y0 + y) * w + x0), e.crop.w,
                            kept.begin() + static_cast<std::ptrdiff_t>(y * e.crop.w));
            }
            pixels.swap(kept);
        }
    }
    if (!animated) {
        // Shapes blended onto clear black come out already multiplied by their alpha, and
        // SDL_BLENDMODE_BLEND multiplies again when copying; without this step soft edges would
        // turn dark.
        straightenAlpha(pixels.data(), pixels.size());
        e.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.crop.w, e.crop.h);
        if (!e.texture) return nullptr;
        SDL_UpdateTexture(e.texture, nullptr, pixels.data(), e.crop.w * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.pixels = pixels.size();
    }
    // Animated pictures are entered as well, with no texture and 0 pixels, so the next draw knows
    // at once to paint directly.
    lru_.push_front(key);
    e.lru = lru_.begin();
    used_ += e.pixels;
    auto [it, inserted] = entries_.insert_or_assign(key, e);
    Entry* out = &it->second;
    // The new key is at the front and evict() leaves at least one key in the list, so the new
    // entry survives; erasing other map entries does not move it.
    evict();
    return entries_.count(key) ? out : nullptr;
}

void SpriteCache::evict() {
    // Entries without a texture add nothing to used_, so only the limit of 2048 bounds them. A
    // single picture may stay even when it is over the budget.
    while ((used_ > budget_ || entries_.size() > 2048) && lru_.size() > 1) {
        auto it = entries_.find(lru_.back());
        lru_.pop_back();
        if (it == entries_.end()) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        used_ -= it->second.pixels;
        entries_.erase(it);
    }
}

bool SpriteCache::draw(const SDL_FRect& rect, std::uint32_t rgba, int state, const std::string& id, double seconds,
                       const PaintFn& paint, bool probe) {
    if (!g_enabled || broken_ || rect.w <= 0.0f || rect.h <= 0.0f) return false;
    const float ox = std::floor(rect.x), oy = std::floor(rect.y);
    const int w = static_cast<int>(std::ceil(rect.x + rect.w) - ox) + 1;
    const int h = static_cast<int>(std::ceil(rect.y + rect.h) - oy) + 1;
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > budget_ / kMaxShare) return false;
    // Offsets are rounded to quarters so that close positions share one picture. At x = 10.3 subX
    // is 1 and the picture is painted at 0.25; at x = 10.9 it is 4, painted at 1.0, which the
    // spare column in `w` makes room for.
    Key key{id, w, h, static_cast<int>(std::lround((rect.x - ox) * 4.0f)), static_cast<int>(std::lround((rect.y - oy) * 4.0f)),
            rgba, state, g_gameState ? g_gameState() : 0u};
    Entry* e = nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        e = &it->second;
        lru_.splice(lru_.begin(), lru_, e->lru);
    } else {
        const SDL_FRect local{static_cast<float>(key.subX) / 4.0f, static_cast<float>(key.subY) / 4.0f, rect.w, rect.h};
        e = rasterise(key, local, w, h, seconds, paint, probe, false);
        if (!e) return false;
    }
    return copy(*e, static_cast<int>(ox), static_cast<int>(oy));
}

bool SpriteCache::copy(const Entry& e, int x, int y) {
    if (!e.texture) return false;
    const SDL_Rect dst{x + e.crop.x, y + e.crop.y, e.crop.w, e.crop.h};
    SDL_RenderCopy(r_, e.texture, nullptr, &dst);
    return true;
}

bool SpriteCache::drawSteady(int x, int y, std::uint32_t rgba, const std::string& id, const BoxFn& box,
                             const PaintFn& paint) {
    if (!g_enabled || broken_) return false;
    // The size stays 0 because the box is not known before a miss. It also keeps these keys apart
    // from those of draw(), whose width and height are at least 1.
    const Key key{id, 0, 0, 0, 0, rgba, -1, 0};
    Entry* e = nullptr;
    if (auto it = entries_.find(key); it != entries_.end()) {
        e = &it->second;
        lru_.splice(lru_.begin(), lru_, e->lru);
        ++(e->texture ? hits_ : misses_);
    } else {
        ++misses_;
        const SDL_Rect b = box();
        // A refusal here stores no entry, so the picture gets another chance on a later call, once
        // endFrame() has renewed the allowance.
        if (fresh_ >= kFreshPerFrame || b.w <= 0 || b.h <= 0 ||
            static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h) > budget_ / kMaxShare) {
            return false;
        }
        ++fresh_;
        const SDL_FRect origin{static_cast<float>(-b.x), static_cast<float>(-b.y), static_cast<float>(b.w),
                               static_cast<float>(b.h)};
        e = rasterise(key, origin, b.w, b.h, 0.0, paint, false, true);
        if (!e) return false;
        // Moves the crop from the target's corner to the picture's origin, once per entry. With a
        // box at (-40, -90) and a crop found at (10, 20) it becomes (-30, -70), so drawing at
        // (500, 400) puts the texture at (470, 330).
        e->crop.x += b.x;
        e->crop.y += b.y;
    }
    return copy(*e, x, y);
}

}  // namespace zb
