/*
 * Puts one random tip on a text element when the component starts. The tip goes through shown,
 * which adds the prefix and swaps the colour tags listed in kReadableColours, so the table of tips
 * keeps its plain colour names.
 */
#include "ui/TipController.h"

#include <string>

#include "platform/core/Random.h"

// Texts as the players know them, misspellings included; tip 7 colours the rarities.
const std::array<std::string_view, 17> TipController::tips = {
    "Collect all requrie material to carft powerful item.",
    "Upgrade your eqiupment to increa your power!",
    "You can buy everything with very good price in black market.",
    "Black market will refresh each 60 minutes.",
    "You can get daily gift in event menu every new day.",
    "Chose your best skill way to build your character.",
    "<color=red>Legendary</color> > <color=yellow>Imortal</color> > <color=magenta>Mythical</color> > "
    "<color=blue>Rare</color> > <color=green>UnCommon</color> > <color=white>Common</color> item.",
    "If you have passed a level. You can use skip to quick pass this level again",
    "Stamina is availabe to buy in shop with ruby",
    "Complete all daily mission to get free ruby",
    "Get more gifts from video reward",
    "Material and scroll will drop during you clear a level",
    "Open treasure to take a chance to win many value item",
    "If you continue play a level when your material inventory is full. The item pick up when kill monster "
    "when do not go in your inventory.",
    "Hold or hit reapeatedly the attack button to active extra combo",
    "You should kill the ranger monster first.",
    "You can hit the attack button after jump to destroy fly monster.",
};

void TipController::start() {
    // A tip is for the eye only: the game's generator stays where the level left it.
    const int i = zb::Random::presentationRange(0, static_cast<int>(tips.size()));
    // The array index is not bounds-checked, so the drawn number must stay below tips.size().
    if (auto* t = contentTxt.get()) t->setText(shown(tips[static_cast<std::size_t>(i)]));
}

std::string TipController::shown(std::string_view tip) {
    std::string out = "Tip: " + std::string(tip);
    for (const auto& [name, readable] : kReadableColours) {
        // The search resumes behind the inserted tag, so a tip may hold the same colour several
        // times. With tip 7, the red tag is found at 5, right after the prefix; its 11 characters
        // become 15 and the next search starts at 20. No replacement contains a name from the
        // table, so one swap cannot trigger another.
        for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + readable.size())) {
            out.replace(at, name.size(), readable);
        }
    }
    return out;
}
