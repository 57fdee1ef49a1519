#pragma once
#include <string>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/Fields.h"

namespace zb {

// Reads an authored JSON file over a record with a field list (only present members are assigned).
// A missing or unreadable file leaves the record's built-in values and logs an error naming it.
template <class T>
bool loadContentInto(T& target, const std::string& resourcePath) {
    auto text = Engine::current().content().loadText(resourcePath);
    if (!text) return false;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !fields::overwrite(j, target)) {
        Log::error("content " + resourcePath + " cannot be read");
        return false;
    }
    return true;
}

}  // namespace zb
