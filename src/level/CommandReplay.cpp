/*
 * Plays a script of frame-stamped commands into a GameManager. Each update sends in order whatever
 * is due by the current frame; perform looks the name up in a table, then calls the controller's
 * method or handles one of the few special commands. The script itself carries the position and
 * the late and refused counts.
 */
#include "level/CommandReplay.h"

#include <array>
#include <string_view>

#include "level/GameManager.h"
#include "level/GamePausePopup.h"
#include "platform/core/Time.h"
#include "ui/NotificationPopup.h"
#include "ui/TutorialGamePlay.h"

namespace {

using Plain = void (GameManager::*)();

struct Entry {
    std::string_view name;
    Plain method;  // null for the commands that are not the controller's own method
};

// The controller's commands that take no argument, and the panels a level asks the player to answer.
constexpr std::array<Entry, 18> kCommands{{
    {"moveLeft", &GameManager::moveLeft},
    {"moveRight", &GameManager::moveRight},
    {"idle", &GameManager::idle},
    {"jump", &GameManager::jump},
    {"jumpUp", &GameManager::jumpUp},
    {"attackDown", &GameManager::attackDown},
    {"attackUp", &GameManager::attackUp},
    {"skillSingle", &GameManager::skillSingle},
    {"skillUpgrade", &GameManager::skillUpgrade},
    {"callPetSupport", &GameManager::callPetSupport},
    {"awk", &GameManager::awk},
    {"openPopupGamePause", &GameManager::openPopupGamePause},
    {"watchVideo", &GameManager::watchVideo},
    {"continueRuby", &GameManager::continueRuby},
    {"skillZephorb", nullptr},
    {"btnResume", nullptr},
    {"touchToContinue", nullptr},
    {"notificationOk", nullptr},
}};

const Entry* find(std::string_view name) {
    for (const Entry& e : kCommands) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Changing the button count on one side alone stops the build.
static_assert(PlayerCommands::kButtonCount == GameManager::kButtonCount);

}  // namespace

void CommandReplay::update() { sendDue(); }

// Commands already due still go out when the component is switched off before its next update.
void CommandReplay::onDisable() { sendDue(); }

void CommandReplay::sendDue() {
    Script* s = script.get();
    GameManager* m = gm.get();
    if (!s || !m) return;
    const std::int64_t frame = zb::Time::frameCount();
    // The commands must be sorted by frame, as the loop stops at the first one not yet due. At
    // frame 12, commands for 10 and 12 go out, the first counted as late, and one for 13 waits.
    while (!s->done() && s->commands[s->next].frame <= frame) {
        // The position moves on before the command runs, so a refused command is not tried again.
        const PlayerCommand& c = s->commands[s->next++];
        if (c.frame < frame) ++s->late;
        if (!perform(*m, c)) ++s->refused;
    }
}

bool CommandReplay::perform(GameManager& gm, const PlayerCommand& command) {
    const Entry* e = find(command.name);
    if (!e || !PlayerCommands::known(command.name, command.arg)) return false;
    // What the command calls belongs to it: nothing below is noted as a command of its own.
    const PlayerCommands::Quiet quiet;
    if (e->method) {
        (gm.*(e->method))();
        return true;
    }
    if (command.name == "skillZephorb") {
        gm.skillZephorb(command.arg);
        return true;
    }
    if (command.name == "btnResume") {
        zb::GameObject* popup = gm.popupGamePause.get();
        GamePausePopup* pause = popup ? popup->getComponent<GamePausePopup>() : nullptr;
        if (!pause) return false;
        pause->btnResume();
        return true;
    }
    if (command.name == "touchToContinue") {
        zb::GameObject* panel = gm.tutorialGroup.get();
        TutorialGamePlay* tutorial = panel ? panel->getComponent<TutorialGamePlay>() : nullptr;
        if (!tutorial) return false;
        tutorial->touchToContinue();
        return true;
    }
    // notificationOk
    NotificationPopup* popup = NotificationPopup::instance.get();
    zb::Button* ok = popup ? popup->btnOk.get() : nullptr;
    // Only notificationOk may reach this point, so a new table entry with a null method needs its
    // own branch above. A click that reports false counts as refused.
    return ok && ok->click();
}

