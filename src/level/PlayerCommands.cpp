#include "level/PlayerCommands.h"

#include <array>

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

}  // namespace

PlayerCommands::Note::Note(std::string_view name, int arg) {
    if (depth_++ == 0) onCommand.raise(PlayerCommand{zb::Time::frameCount(), std::string(name), arg});
}

PlayerCommands::Note::~Note() { --depth_; }

bool PlayerCommands::known(std::string_view name, int arg) {
    if (!find(name)) return false;
    if (name == "skillZephorb") return arg >= 0 && arg < GameManager::kButtonCount;
    return arg == 0;
}

bool PlayerCommands::perform(GameManager& gm, const PlayerCommand& command) {
    const Entry* e = find(command.name);
    if (!e || !known(command.name, command.arg)) return false;
    // What the command calls belongs to it: nothing below is noted as a command of its own.
    ++depth_;
    struct Leave {
        ~Leave() { --depth_; }
    } leave;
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
    return ok && ok->click();
}

void PlayerCommands::restoreInitialValues() {
    onCommand.clear();
    depth_ = 0;
}
