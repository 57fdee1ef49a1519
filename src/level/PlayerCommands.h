#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

// One thing the player told the level, on the fixed-step frame it arrived.
struct PlayerCommand {
    std::int64_t frame = 0;
    std::string name;  // the controller's command name ("moveLeft", "skillZephorb", ...)
    int arg = 0;       // the button of skillZephorb; 0 for the others
    bool operator==(const PlayerCommand&) const = default;
};

// Where every command of a level arrives, whoever sends it: the on-screen controls, the keyboard,
// the auto player. Each command notes itself here on entry, so a recording listens in one place and
// a replay sends the same names back through the same methods.
class PlayerCommands {
public:
    // Raised once per command as it arrives, before it acts.
    static inline zb::Event<const PlayerCommand&> onCommand;

    // Notes a command at the running engine's frame for as long as it lives. A command another one
    // calls, or one a replay sends, is part of that and is not noted again.
    class Note {
    public:
        explicit Note(std::string_view name, int arg = 0);
        ~Note();
        Note(const Note&) = delete;
        Note& operator=(const Note&) = delete;
    };

    // While one lives, commands are not noted: what a replayed command calls is part of it.
    class Quiet {
    public:
        Quiet() { ++depth_; }
        ~Quiet() { --depth_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    // The skill buttons skillZephorb may name (the level controller's button count).
    static constexpr int kButtonCount = 7;
    // Whether a replay can send a command of this name (and argument).
    static bool known(std::string_view name, int arg = 0);

    static void restoreInitialValues();

private:
    static inline int depth_ = 0;
};
