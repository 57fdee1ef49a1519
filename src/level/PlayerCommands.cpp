/*
 * One static depth counter decides which commands are reported: a Note raises onCommand only when
 * it is the outermost, and Quiet raises the same counter to silence those inside it.
 */
#include "level/PlayerCommands.h"

#include <algorithm>
#include <array>

#include "platform/core/Time.h"

namespace {

// Every command a level takes: the controller's own, and the panels a level asks the player to answer.
constexpr std::array<std::string_view, 18> kNames{
    "moveLeft", "moveRight", "idle", "jump", "jumpUp", "attackDown", "attackUp", "skillSingle", "skillUpgrade",
    "callPetSupport", "awk", "openPopupGamePause", "watchVideo", "continueRuby", "skillZephorb", "btnResume",
    "touchToContinue", "notificationOk",
};

}  // namespace

PlayerCommands::Note::Note(std::string_view name, int arg) {
    // The depth is already 1 while listeners run, so a command sent from a listener counts as
    // nested.
    if (depth_++ == 0) onCommand.raise(PlayerCommand{zb::Time::frameCount(), std::string(name), arg});
}

PlayerCommands::Note::~Note() { --depth_; }

bool PlayerCommands::known(std::string_view name, int arg) {
    if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) return false;
    if (name == "skillZephorb") return arg >= 0 && arg < kButtonCount;
    return arg == 0;
}

void PlayerCommands::restoreInitialValues() {
    onCommand.clear();
    depth_ = 0;
}
