/*
 * Keeps one table of picture sizes for the whole program, with a default for ids that were not
 * registered.
 */
#include "platform/ui/Sprites.h"

#include <map>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zb {

namespace {

std::map<std::string, Vec2>& sizes() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    // Registering an id again replaces its size.
    static std::map<std::string, Vec2> table;
    return table;
}

}  // namespace

void Sprites::registerSize(const std::string& id, Vec2 size) { sizes()[id] = size; }

Vec2 Sprites::nativeSize(const std::string& id) {
    auto it = sizes().find(id);
    return it != sizes().end() ? it->second : kDefaultSize;
}

Vec2 Sprites::setNativeSize(Image& image) {
    const Vec2 size = nativeSize(image.sprite);
    if (auto* rt = image.rectTransform()) rt->sizeDelta = size;
    return size;
}

void Sprites::restoreInitialValues() { sizes().clear(); }

}  // namespace zb
