#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "level/PlayerCommands.h"
#include "platform/core/Component.h"

class GameManager;

// Plays recorded commands back into a level, each on the frame it was recorded on. It takes the
// auto player's place on the controller's object, so its commands reach the level at the same point
// of the frame as the recorded ones did. One script is shared by every level scene of a run.
class CommandReplay : public zb::Component {
public:
    struct Script {
        std::vector<PlayerCommand> commands;  // in the order they arrived
        std::size_t next = 0;
        int late = 0;     // sent on a later frame than recorded: the run went out of step
        int refused = 0;  // nothing in the level took them
        bool done() const { return next >= commands.size(); }
    };

    zb::Ref<GameManager> gm;
    std::shared_ptr<Script> script;

    void update() override;
    // Commands of this frame that the recorded run sent while the level was going away.
    void onDisable() override;

    // Sends a command to the level as its control would; false when nothing in the level takes it
    // (no such command, or its panel is not there).
    static bool perform(GameManager& gm, const PlayerCommand& command);

private:
    void sendDue();
};
