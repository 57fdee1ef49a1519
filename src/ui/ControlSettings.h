#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/InputBindings.h"
#include "platform/ui/Text.h"

// The controls page of the settings: each action with its keys and its gamepad control. Clicking an
// action waits for the next key or pad control (Escape cancels), which becomes its first key or its
// pad control and is stored at once; RESET brings the defaults back.
class ControlSettings : public zb::Component {
public:
    static constexpr const char* kMoveLeft = "moveLeft";
    static constexpr const char* kMoveRight = "moveRight";
    static constexpr const char* kJump = "jump";
    static constexpr const char* kAttack = "attack";

    // The game's default mapping: the arrows and V of the fight, with WASD and J beside them, the
    // number row for the skills, Q for the pet, E for the transformation, Escape or P to pause; on a
    // pad A jumps, X attacks, B dashes, the shoulders and triggers fire the skills, Y calls the pet,
    // Back transforms and Start pauses.
    static std::vector<zb::InputBinding> defaultBindings();
    // "LB" for "leftshoulder" and so on; "-" for nothing.
    static std::string padLabel(const std::string& padName);

    struct Row {
        std::string action;
        zb::Ref<zb::Text> keys;
        zb::Ref<zb::Text> pad;
    };
    std::vector<Row> rows;
    zb::Ref<zb::Text> hint;

    void awake() override;
    void start() override { refresh(); }
    void onDisable() override;
    void onDestroy() override;

    void capture(const std::string& action);
    void resetDefaults();
    void refresh();

private:
    std::uint64_t subscription_ = 0;
};
