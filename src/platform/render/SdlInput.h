#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"

namespace zb {

class GameObject;
class SdlWindow;

// The window's input: SDL's keyboard, mouse, touch and game controller events turned into what the
// engine and the widgets take.
//
// - Keys and pad controls go through the player's mapping (InputBindings): an action either holds
//   an engine key the game reads (the arrows, V) or presses an on-screen button by object name (the
//   skills, pause), exactly as a tap would. Keys that no action claims reach the engine as they are,
//   so typing, Enter and Escape keep working.
// - The mouse, and the first finger on a touch screen, are UiInput's pointer; further fingers press
//   and release what they land on, so the movement pad and the attack button work together.
// - Game controllers come and go while the game runs; the left stick walks and jumps, like the
//   d-pad. In menus A confirms (Enter), B goes back (Backspace) and the d-pad moves (the arrows),
//   whatever the fight binds those buttons to.
// - F11 and Alt+Enter switch full screen.
class SdlInput {
public:
    // Stick travel (of 1) that counts as pushed, and that it must fall below to count as let go.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.35f;

    // `window` (may be null) converts touch positions and takes the full-screen switch.
    explicit SdlInput(SdlWindow* window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The actions the left stick drives (left, right, up), by action id.
    std::string stickLeftAction, stickRightAction, stickUpAction;

    // Takes one event; true when it was input (the caller handles quit and window events).
    bool handle(const SDL_Event& e);
    // Once per drawn frame: text input is on only while a field is being edited, so an on-screen
    // keyboard or input method does not pop up in the fight.
    void beginFrame();
    // Everything let go (focus lost): no key stays held while the player is elsewhere.
    void releaseAll();

    int controllerCount() const { return static_cast<int>(controllers_.size()); }
    // Raised when a game controller arrives (true) or leaves (false).
    Event<bool> controllerChanged;

    // Keycode name as the mapping stores it ("Left", "V"), and back (SDLK_UNKNOWN when unknown).
    static std::string keyName(SDL_Keycode key);
    static SDL_Keycode keyFromName(const std::string& name);
    // The engine key for a keycode, Key::None when the engine has none.
    static Key engineKey(SDL_Keycode key);

private:
    using Source = std::int64_t;
    struct Resolved {
        std::vector<SDL_Keycode> keys;
        int padButton = SDL_CONTROLLER_BUTTON_INVALID;
        int padAxis = SDL_CONTROLLER_AXIS_INVALID;  // a trigger
    };

    void rebuild();
    void press(std::size_t action, Source source);
    void release(std::size_t action, Source source);
    void releaseSource(Source source);
    void keyDown(const SDL_KeyboardEvent& k);
    void keyUp(const SDL_KeyboardEvent& k);
    void padButton(SDL_JoystickID pad, int button, bool down);
    void padAxis(SDL_JoystickID pad, int axis, float value);
    void stick(SDL_JoystickID pad, int direction, bool pushed);
    std::size_t actionIndex(const std::string& action) const;
    void pressButton(const std::string& names);

    void fingerDown(const SDL_TouchFingerEvent& f);
    void fingerMove(const SDL_TouchFingerEvent& f);
    void fingerUp(const SDL_TouchFingerEvent& f);

    SdlWindow* window_;
    std::vector<Resolved> resolved_;
    std::vector<std::set<Source>> held_;        // per action: what holds it now
    std::set<Key> driven_;                      // engine keys only actions press
    std::map<SDL_Keycode, Key> passedThrough_;  // unclaimed keys held down, as the engine saw them
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::map<Source, bool> axisPushed_;
    std::map<Source, Key> padMenuKeys_;  // engine keys the pad's menu layer holds down
    bool dirty_ = true;
    std::uint64_t subscription_ = 0;

    // Touch: the finger that drives the pointer, and the others with what they pressed.
    bool hasPrimaryFinger_ = false;
    SDL_FingerID primaryFinger_ = 0;
    std::map<SDL_FingerID, Ref<GameObject>> extraFingers_;
};

}  // namespace zb
