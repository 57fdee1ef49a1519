#pragma once
#include <optional>
#include <string>
#include <vector>

// One time the player opens the game: when in the day it starts and how long it lasts. The game is
// closed between sittings, so only the menu's one grant on return is paid for the time away.
struct CampaignSitting {
    int startSecond = 0;  // seconds after local midnight
    int minutes = 20;
};

// How a simulated player spends their days: the sittings, what they play and what they buy. The
// order of the choices lives in the campaign's menu steps; a policy switches them on and off.
struct CampaignPolicy {
    std::string name;
    std::vector<CampaignSitting> sittings;
    bool upgrades = true;      // the weakest equipped item first, for gold
    bool skills = true;        // the cheapest skill the gold covers
    bool crafting = true;      // whenever a scroll and its materials are held
    bool bossBattles = true;   // one boss battle a sitting once the story leaves energy for it
    bool survival = true;      // one survival run a day in the last sitting, with what energy is left
    bool videoGifts = true;    // the rewarded-video gifts of the day
    bool harderAfterEasy = false;  // the story on normal once every easy level has a star, then on hard

    static std::optional<CampaignPolicy> byName(const std::string& name);
    // The names byName knows, for the usage text and its error.
    static std::string knownNames();
};
