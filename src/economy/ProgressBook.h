#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

// What the daily missions and the achievements keep alike: one stored entry per authored code,
// found by code, brought in line with the definitions when loaded, and counted for the badge.
// `Entry` has a `code` and `canReward(const Def*)`; `Def` has a `code`.
namespace progressbook {

template <class Entry>
Entry* find(std::vector<Entry>& entries, const std::string& code) {
    for (auto& e : entries) {
        if (e.code == code) return &e;
    }
    return nullptr;
}

// A second entry of one code is dropped (only the first is ever found), an entry is put right by
// `fix` (true when it changed something, having logged it), and a definition without an entry gets
// a fresh one. Entries without a definition stay. One log line per change, each starting with
// `what` ("mission record"). True when anything changed.
template <class Entry, class Def, class Fix>
bool match(std::vector<Entry>& entries, const std::vector<Def>& defs, const char* what, Fix&& fix) {
    bool changed = false;
    std::vector<Entry> kept;
    auto held = [&kept](const std::string& code) {
        return std::any_of(kept.begin(), kept.end(), [&](const Entry& k) { return k.code == code; });
    };
    for (auto& entry : entries) {
        if (held(entry.code)) {
            zb::Log::error(std::string(what) + ": a second entry of \"" + entry.code + "\" dropped");
            changed = true;
            continue;
        }
        changed = fix(entry) || changed;
        kept.push_back(std::move(entry));
    }
    for (const auto& d : defs) {
        if (held(d.code)) continue;
        zb::Log::error(std::string(what) + ": no entry of \"" + d.code + "\", a fresh one added");
        Entry entry;
        entry.code = d.code;
        kept.push_back(entry);
        changed = true;
    }
    entries = std::move(kept);
    return changed;
}

// Entries whose gift can be claimed now, with each one's definition from `definitionOf`.
template <class Entry, class DefinitionOf>
int claimable(const std::vector<Entry>& entries, DefinitionOf&& definitionOf) {
    int n = 0;
    for (const auto& e : entries) {
        if (e.canReward(definitionOf(e.code))) ++n;
    }
    return n;
}

}  // namespace progressbook
