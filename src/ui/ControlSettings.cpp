/*
 * Supplies the default key and pad mapping and draws the controls page from the shared
 * InputBindings. The page keeps no mapping of its own: capture and resetDefaults act on
 * InputBindings, and its changed event calls refresh, which rewrites the rows and the hint.
 */
#include "ui/ControlSettings.h"

#include <map>

#include "platform/store/PrefStore.h"

using zb::InputBinding;
using zb::InputBindings;
using zb::Key;

namespace {
constexpr const char* kHintIdle = "Click an action, then press a key or a pad button.";
}

// The first four entries carry a Key and an empty button string; the other nine carry Key::None
// and a button name such as BtnDash. The action name that opens each entry is what a Row must hold
// for refresh to find it, and the last field is the pad name that padLabel turns into a short
// label.
std::vector<InputBinding> ControlSettings::defaultBindings() {
    return {
        {kMoveLeft, "Move left", Key::Left, "", {"Left", "A"}, "dpleft"},
        {kMoveRight, "Move right", Key::Right, "", {"Right", "D"}, "dpright"},
        {kJump, "Jump", Key::Up, "", {"Up", "W"}, "a"},
        {kAttack, "Attack", Key::V, "", {"V", "J"}, "x"},
        {"dash", "Dash", Key::None, "BtnDash", {"C", "K"}, "b"},
        {"skill1", "Skill 1", Key::None, "BtnSkill1", {"1"}, "leftshoulder"},
        {"skill2", "Skill 2", Key::None, "BtnSkill2", {"2"}, "rightshoulder"},
        {"skill3", "Skill 3", Key::None, "BtnSkill3", {"3"}, "lefttrigger"},
        {"skill4", "Skill 4", Key::None, "BtnSkill4", {"4"}, "righttrigger"},
        {"pet", "Pet", Key::None, "BtnPet", {"Q"}, "y"},
        {"transform", "Transform", Key::None, "BtnAwk", {"E"}, "back"},
        {"pause", "Pause", Key::None, "BtnResume|BtnPause", {"Escape", "P"}, "start"},
        {"auto", "Auto play", Key::None, "BtnAuto", {"Tab"}, "rightstick"},
    };
}

std::string ControlSettings::padLabel(const std::string& padName) {
    static const std::map<std::string, std::string> labels = {
        {"a", "A"},           {"b", "B"},           {"x", "X"},          {"y", "Y"},
        {"back", "BACK"},     {"start", "START"},   {"guide", "GUIDE"},  {"leftstick", "L3"},
        {"rightstick", "R3"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"},
        {"righttrigger", "RT"}, {"dpup", "D-PAD UP"}, {"dpdown", "D-PAD DOWN"}, {"dpleft", "D-PAD LEFT"},
        {"dpright", "D-PAD RIGHT"},
    };
    if (padName.empty()) return "-";
    auto it = labels.find(padName);
    // A name without an entry is shown as it stands, so "paddle1" reads "paddle1" while
    // "lefttrigger" reads "LT".
    return it == labels.end() ? padName : it->second;
}

void ControlSettings::awake() {
    InputBindings& b = InputBindings::get();
    // Without a window nobody set the mapping up; the page still shows and edits the stored one.
    if (b.defaults().empty()) {
        // The defaults go in first and the stored mapping is loaded after them, so that the
        // player's choices are the ones that stand.
        b.setDefaults(defaultBindings());
        b.load(zb::PrefStore::get());
    }
    // The listener captures this itself, not a Ref, and InputBindings outlives the page. The
    // unsubscribe in onDestroy is therefore required; without it a later change would call into a
    // destroyed component.
    subscription_ = b.changed.subscribe([this] { refresh(); });
    refresh();
}

void ControlSettings::onDisable() {
    // Leaving the page while it waits for a key must not turn the next key press into a binding.
    if (!InputBindings::get().capturing().empty()) InputBindings::get().cancelCapture();
}

void ControlSettings::onDestroy() { InputBindings::get().changed.unsubscribe(subscription_); }

void ControlSettings::capture(const std::string& action) { InputBindings::get().beginCapture(action); }

void ControlSettings::resetDefaults() { InputBindings::get().resetToDefaults(zb::PrefStore::get()); }

void ControlSettings::refresh() {
    const InputBindings& b = InputBindings::get();
    for (const Row& row : rows) {
        const InputBinding* binding = b.find(row.action);
        // A row whose action has no binding keeps the texts it already has.
        if (!binding) continue;
        // Both texts of the waiting row change, as either a key or a pad control can answer. While
        // "jump" is captured, its row reads "waiting..." and "key or pad", and the other rows show
        // their bindings.
        const bool waiting = b.capturing() == row.action;
        if (auto* t = row.keys.get()) t->setText(waiting ? "waiting..." : InputBindings::keysText(*binding));
        if (auto* t = row.pad.get()) t->setText(waiting ? "key or pad" : padLabel(binding->pad));
    }
    if (auto* t = hint.get()) {
        t->setText(b.capturing().empty() ? kHintIdle : "Waiting for a key or a pad button. Escape cancels.");
    }
}
