/*
 * Holds the working key and pad mapping beside the game's defaults and writes the player's changes
 * to the preference store. setDefaults has to come before load, which starts from the defaults and
 * lays the stored entries over them. An edit takes two steps: beginCapture names the action, then
 * assignKey or assignPad gives it the control, settles conflicts with other actions, and stores
 * every binding it touched.
 */
#include "platform/core/InputBindings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace zb {

namespace {
InputBindings& instance() {
    static InputBindings bindings;
    return bindings;
}

// A stored key list: a JSON array of one or two non-empty names; anything else is unreadable.
bool parseKeys(const std::string& text, std::vector<std::string>& out) {
    // With exceptions turned off, bad JSON gives a discarded value, which the array test below
    // rejects.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array() || j.empty() || j.size() > InputBindings::kMaxKeys) return false;
    std::vector<std::string> keys;
    for (const auto& k : j) {
        if (!k.is_string() || k.get<std::string>().empty()) return false;
        keys.push_back(k.get<std::string>());
    }
    // Written only once every name has passed, so on failure the caller's default keys are
    // untouched.
    out = std::move(keys);
    return true;
}
}  // namespace

InputBindings& InputBindings::get() { return instance(); }

void InputBindings::restoreInitialValues() {
    InputBindings& b = instance();
    b.defaults_.clear();
    b.bindings_.clear();
    b.capturing_.clear();
    b.changed.clear();
}

void InputBindings::setDefaults(std::vector<InputBinding> defaults) {
    defaults_ = std::move(defaults);
    bindings_ = defaults_;
    capturing_.clear();
    changed.raise();
}

void InputBindings::load(PrefStore& prefs) {
    // Starting over from the defaults means an action with no stored entry drops any change made
    // in memory.
    bindings_ = defaults_;
    for (InputBinding& b : bindings_) {
        const std::string keysKey = keysPrefKey(b.action);
        if (prefs.hasKey(keysKey)) {
            // A damaged entry leaves that action on its default keys; the stored text stays as it is.
            if (!parseKeys(prefs.getString(keysKey), b.keys)) {
                Log::error("input mapping: unreadable keys for " + b.action + ", using the defaults");
            }
        }
        const std::string padKey = padPrefKey(b.action);
        // An empty stored name counts as a choice: the action then has no pad control, whatever
        // its default.
        if (prefs.hasKey(padKey)) b.pad = prefs.getString(padKey);
    }
    changed.raise();
}

void InputBindings::resetToDefaults(PrefStore& prefs) {
    for (const InputBinding& b : defaults_) {
        prefs.deleteKey(keysPrefKey(b.action));
        prefs.deleteKey(padPrefKey(b.action));
    }
    bindings_ = defaults_;
    capturing_.clear();
    changed.raise();
}

const InputBinding* InputBindings::find(const std::string& action) const {
    auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const auto& b) { return b.action == action; });
    // Points into bindings_, so it must not be kept across setDefaults, load or resetToDefaults.
    return it == bindings_.end() ? nullptr : &*it;
}

InputBinding* InputBindings::findMutable(const std::string& action) {
    return const_cast<InputBinding*>(find(action));
}

void InputBindings::beginCapture(const std::string& action) {
    // An unknown action is treated like "", which ends a capture in progress.
    const std::string next = find(action) ? action : std::string();
    if (next == capturing_) return;
    capturing_ = next;
    changed.raise();
}

void InputBindings::store(const InputBinding& b, PrefStore& prefs) const {
    prefs.setString(keysPrefKey(b.action), nlohmann::json(b.keys).dump());
    prefs.setString(padPrefKey(b.action), b.pad);
}

bool InputBindings::assignKey(const std::string& keyName, PrefStore& prefs) {
    InputBinding* target = findMutable(capturing_);
    // The capture ends here whatever follows, so a rejected name also needs a new beginCapture.
    capturing_.clear();
    if (!target || keyName.empty()) {
        changed.raise();
        return false;
    }
    std::string replaced;
    if (target->keys.empty()) {
        target->keys.push_back(keyName);
    } else if (target->keys.front() != keyName) {
        // Only the first key is replaced. With keys Left and A, pressing A gives A and A, the
        // erase leaves one A, and Left becomes the replaced key. Pressing Left again changes
        // nothing.
        replaced = target->keys.front();
        target->keys.front() = keyName;
        // The same key twice on one action says nothing more.
        target->keys.erase(std::remove(target->keys.begin() + 1, target->keys.end(), keyName), target->keys.end());
    }
    store(*target, prefs);
    // One key does one thing: whoever had it lets it go, and an action left with no key gets the one
    // this action gave up, so nothing becomes unreachable.
    for (InputBinding& other : bindings_) {
        if (&other == target) continue;
        auto it = std::find(other.keys.begin(), other.keys.end(), keyName);
        if (it == other.keys.end()) continue;
        other.keys.erase(it);
        // If this action had Left and another had only V, assigning V here hands Left to the
        // other. An action with a second key just loses V.
        if (other.keys.empty() && !replaced.empty()) other.keys.push_back(replaced);
        store(other, prefs);
    }
    // Raised after the last store, so listeners see the finished mapping and not a half-made swap.
    changed.raise();
    return true;
}

bool InputBindings::assignPad(const std::string& padName, PrefStore& prefs) {
    InputBinding* target = findMutable(capturing_);
    capturing_.clear();
    if (!target || padName.empty()) {
        changed.raise();
        return false;
    }
    const std::string old = target->pad;
    target->pad = padName;
    store(*target, prefs);
    for (InputBinding& other : bindings_) {
        if (&other == target || other.pad != padName) continue;
        // A swap: the other action takes the control given up here, or "" if there was none.
        other.pad = old;
        store(other, prefs);
    }
    changed.raise();
    return true;
}

std::string InputBindings::keysText(const InputBinding& b) {
    std::string text;
    for (const auto& k : b.keys) {
        if (!text.empty()) text += " / ";
        text += k;
    }
    return text.empty() ? "-" : text;
}

}  // namespace zb
