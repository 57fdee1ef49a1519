#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"

namespace zb {

class PrefStore;

// One thing the player can do with a key or a gamepad control.
struct InputBinding {
    std::string action;      // stored under this id ("moveLeft")
    std::string label;       // what the settings panel calls it ("Move left")
    Key drives = Key::None;  // the engine key the game reads for it, if the game reads a key
    // The on-screen button it presses instead, by object name, if any; "BtnResume|BtnPause" presses
    // the first of them that can be pressed.
    std::string button;
    std::vector<std::string> keys;  // key names as the window layer names them ("Left", "V"), at most two
    std::string pad;                // gamepad control name ("a", "leftshoulder", "lefttrigger"), or ""
};

// The player's key and gamepad mapping: defaults given by the game, the player's changes kept in
// the preference store (one string per action and device, so an unknown or damaged entry costs that
// one action its change and nothing else). The window's input layer reads it; the settings panel
// edits it by capture: it asks for the next key or pad control, the window layer delivers it.
class InputBindings {
public:
    static constexpr std::size_t kMaxKeys = 2;

    // The process's mapping.
    static InputBindings& get();
    static void restoreInitialValues();

    // Sets the defaults and reads the player's changes over them.
    void setDefaults(std::vector<InputBinding> defaults);
    void load(PrefStore& prefs);
    // Back to the defaults, and the stored changes removed.
    void resetToDefaults(PrefStore& prefs);

    const std::vector<InputBinding>& bindings() const { return bindings_; }
    const std::vector<InputBinding>& defaults() const { return defaults_; }
    const InputBinding* find(const std::string& action) const;

    // The next key or pad control the player presses goes to this action ("" stops waiting).
    void beginCapture(const std::string& action);
    void cancelCapture() { beginCapture(""); }
    const std::string& capturing() const { return capturing_; }
    // Delivered by the window layer while capturing: the key becomes the action's first key (it is
    // taken off any other action that had it, which gets this action's old key), stored at once.
    // False when nothing was waiting.
    bool assignKey(const std::string& keyName, PrefStore& prefs);
    bool assignPad(const std::string& padName, PrefStore& prefs);

    // "Left / A", for the settings panel; "-" when nothing is bound.
    static std::string keysText(const InputBinding& b);

    static std::string keysPrefKey(const std::string& action) { return "INPUT_KEYS_" + action; }
    static std::string padPrefKey(const std::string& action) { return "INPUT_PAD_" + action; }

    // Raised after any change of the mapping (a capture, a load, a reset), and when capture starts or
    // stops, so labels and the window layer follow.
    Event<> changed;

private:
    InputBinding* findMutable(const std::string& action);
    void store(const InputBinding& b, PrefStore& prefs) const;

    std::vector<InputBinding> defaults_;
    std::vector<InputBinding> bindings_;
    std::string capturing_;
};

}  // namespace zb
