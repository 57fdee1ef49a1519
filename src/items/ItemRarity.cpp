#include "items/ItemRarity.h"

#include <array>

#include "items/ItemEnums.h"

namespace {
constexpr std::array<const char*, ItemEnums::kColorCount> kLabels = {"Common",   "Uncommon", "Rare",
                                                                     "Mythical", "Imortal",  "Legendary"};
constexpr std::array<ItemRarity::Rgba, ItemEnums::kColorCount> kColors = {{
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
    // Rare and Legendary are lighter than pure blue and red: those barely show on the dark panels
    // that list items.
    {0.5f, 0.66f, 1.0f, 1.0f},
    {1.0f, 0.0f, 1.0f, 1.0f},
    {1.0f, 0.92f, 0.016f, 1.0f},
    {1.0f, 0.36f, 0.36f, 1.0f},
}};
}  // namespace

std::string ItemRarity::label(int color) {
    if (!ItemEnums::isColor(color)) return "";
    return kLabels[static_cast<std::size_t>(color)];
}

ItemRarity::Rgba ItemRarity::textColor(int color) {
    if (!ItemEnums::isColor(color)) return {};
    return kColors[static_cast<std::size_t>(color)];
}
