/*
 * Reads a kind's template by its code; a template that names no code takes the requested one.
 */
#include "enemies/EnemyTemplate.h"

#include "platform/store/ContentLoad.h"

std::optional<EnemyTemplate> EnemyTemplate::load(const std::string& code) {
    EnemyTemplate t;
    if (!zb::loadContentInto(t, resourcePath(code))) return std::nullopt;
    if (t.code.empty()) t.code = code;
    return t;
}
