/*
 * Loads a hero's template by name, giving nullopt on failure and filling an empty name.
 */
#include "hero/HeroTemplate.h"

#include "platform/store/ContentLoad.h"

std::optional<HeroTemplate> HeroTemplate::load(const std::string& heroName) {
    HeroTemplate t;
    if (!zb::loadContentInto(t, "Heroes/" + heroName)) return std::nullopt;
    if (t.name.empty()) t.name = heroName;
    return t;
}
