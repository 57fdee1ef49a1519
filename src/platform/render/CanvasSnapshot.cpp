#include "platform/render/CanvasSnapshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zb {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

const char* fontPath() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (std::filesystem::exists(p)) return p;
    }
    return nullptr;
}

SDL_Color toSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w + 0.5f), static_cast<int>(r.h + 0.5f)};
}

class Fonts {
public:
    ~Fonts() {
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    }
    TTF_Font* get(int size) {
        size = std::clamp(size, 6, 200);
        auto it = fonts_.find(size);
        if (it != fonts_.end()) return it->second;
        const char* path = fontPath();
        TTF_Font* f = path ? TTF_OpenFont(path, size) : nullptr;
        fonts_[size] = f;
        return f;
    }

private:
    std::map<int, TTF_Font*> fonts_;
};

void fillRect(SDL_Renderer* r, const SDL_Rect& rect, Color c) {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
    SDL_RenderFillRect(r, &rect);
}

void drawImage(SDL_Renderer* r, Fonts& fonts, const Image& img, Color tint) {
    const Color c = img.color * tint;
    SDL_Rect rect = toSdl(img.worldRect());
    if (img.type == ImageType::Filled) {
        const float f = img.fillAmount();
        if (img.fillMethod == FillMethod::Vertical) {
            const int h = static_cast<int>(static_cast<float>(rect.h) * f);
            rect.y += rect.h - h;
            rect.h = h;
        } else {
            rect.w = static_cast<int>(static_cast<float>(rect.w) * f);
        }
    }
    fillRect(r, rect, c.withAlpha(img.sprite.empty() ? c.a : c.a * 0.55f));
    // Plain frames ("button", "panel") need no label.
    if (img.sprite.empty() || img.sprite == "button" || rect.w < 8 || rect.h < 8) return;
    // A picture: framed, with its id so a reader of the snapshot knows what goes there.
    const SDL_Color frame = toSdl(c);
    SDL_SetRenderDrawColor(r, frame.r, frame.g, frame.b, frame.a);
    SDL_RenderDrawRect(r, &rect);
    if (TTF_Font* f = fonts.get(std::max(8, std::min(14, rect.h / 4)))) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, img.sprite.c_str(), SDL_Color{230, 230, 230, 200},
                                                        static_cast<Uint32>(rect.w));
        if (s) {
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
            SDL_Rect dst{rect.x + 2, rect.y + 2, std::min(s->w, rect.w - 4), std::min(s->h, rect.h - 4)};
            SDL_Rect src{0, 0, dst.w, dst.h};
            SDL_RenderCopy(r, t, &src, &dst);
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);
        }
    }
}

// One line of coloured runs, laid out left to right.
struct Line {
    std::vector<TextRun> runs;
    int width = 0;
    int height = 0;
};

void drawText(SDL_Renderer* r, Fonts& fonts, const Text& text) {
    TTF_Font* font = fonts.get(text.fontSize);
    if (!font) return;
    std::vector<Line> lines(1);
    for (const TextRun& run : text.runs()) {
        std::size_t start = 0;
        while (start <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', start);
            const std::string piece = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!piece.empty()) lines.back().runs.push_back({piece, run.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    const int lineHeight = TTF_FontLineSkip(font);
    const Rect area = text.worldRect();
    // Words flow onto the next line when a line would leave the text's rect.
    std::vector<Line> wrapped;
    for (auto& l : lines) {
        wrapped.emplace_back();
        for (auto& run : l.runs) {
            std::size_t pos = 0;
            while (pos < run.text.size()) {
                std::size_t end = run.text.find(' ', pos);
                end = end == std::string::npos ? run.text.size() : end + 1;
                const std::string word = run.text.substr(pos, end - pos);
                pos = end;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, word.c_str(), &w, &h);
                Line& cur = wrapped.back();
                if (cur.width > 0 && static_cast<float>(cur.width + w) > area.w + 1.0f) wrapped.emplace_back();
                Line& target = wrapped.back();
                if (!target.runs.empty() && target.runs.back().color == run.color) {
                    target.runs.back().text += word;
                } else {
                    target.runs.push_back({word, run.color});
                }
                target.width += w;
            }
        }
    }
    lines = std::move(wrapped);
    for (auto& l : lines) l.height = lineHeight;
    const Rect box = text.worldRect();
    const int total = lineHeight * static_cast<int>(lines.size());
    const int a = static_cast<int>(text.alignment);
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    float y = box.y;
    if (row == 1) y = box.y + (box.h - static_cast<float>(total)) * 0.5f;
    if (row == 2) y = box.bottom() - static_cast<float>(total);
    for (auto& l : lines) {
        float x = box.x;
        if (col == 1) x = box.x + (box.w - static_cast<float>(l.width)) * 0.5f;
        if (col == 2) x = box.right() - static_cast<float>(l.width);
        for (auto& run : l.runs) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), toSdl(run.color * text.color.withAlpha(1.0f)));
            if (!s) continue;
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
            SDL_SetTextureAlphaMod(t, toSdl(text.color).a);
            SDL_Rect dst{static_cast<int>(x), static_cast<int>(y), s->w, s->h};
            SDL_RenderCopy(r, t, nullptr, &dst);
            x += static_cast<float>(s->w);
            SDL_DestroyTexture(t);
            SDL_FreeSurface(s);
        }
        y += static_cast<float>(l.height);
    }
}

}  // namespace

bool writeCanvasSnapshot(const std::filesystem::path& file, std::string& error) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("text: ") + TTF_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface.get());
    if (!r) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
        Fonts fonts;
        for (Graphic* g : Canvas::graphicsInDrawOrder()) {
            if (auto clip = g->clipRect()) {
                SDL_Rect c = toSdl(*clip);
                SDL_RenderSetClipRect(r, &c);
            } else {
                SDL_RenderSetClipRect(r, nullptr);
            }
            if (auto* img = dynamic_cast<Image*>(g)) {
                Color tint = Color::white();
                if (auto* b = img->gameObject().getComponent<Button>()) tint = b->tint();
                drawImage(r, fonts, *img, tint);
            } else if (auto* text = dynamic_cast<Text*>(g)) {
                drawText(r, fonts, *text);
            }
        }
    }
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = std::string("png: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zb
