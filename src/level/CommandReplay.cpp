#include "level/CommandReplay.h"

#include "level/GameManager.h"
#include "platform/core/Time.h"

void CommandReplay::update() { sendDue(); }

void CommandReplay::onDisable() { sendDue(); }

void CommandReplay::sendDue() {
    Script* s = script.get();
    GameManager* m = gm.get();
    if (!s || !m) return;
    const std::int64_t frame = zb::Time::frameCount();
    while (!s->done() && s->commands[s->next].frame <= frame) {
        const PlayerCommand& c = s->commands[s->next++];
        if (c.frame < frame) ++s->late;
        if (!PlayerCommands::perform(*m, c)) ++s->refused;
    }
}
