#include "app/CampaignPolicy.h"

namespace {

constexpr int kHour = 3600;

CampaignPolicy daily() {
    CampaignPolicy p;
    p.name = "default";
    // Morning, lunch and evening: three short sittings, the game closed in between.
    p.sittings = {{8 * kHour, 20}, {13 * kHour, 20}, {20 * kHour, 20}};
    return p;
}

}  // namespace

std::optional<CampaignPolicy> CampaignPolicy::byName(const std::string& name) {
    if (name == "default") return daily();
    if (name == "saver") {
        // Plays as the default does and never spends: the curve that gear and skills are measured against.
        CampaignPolicy p = daily();
        p.name = name;
        p.upgrades = p.skills = p.crafting = false;
        return p;
    }
    if (name == "binge") {
        // One long evening a day: as much playing time, fewer returns to the menu.
        CampaignPolicy p = daily();
        p.name = name;
        p.sittings = {{19 * kHour, 60}};
        return p;
    }
    if (name == "story") {
        // Story levels only: how far the story carries a hero on its own.
        CampaignPolicy p = daily();
        p.name = name;
        p.bossBattles = p.survival = false;
        return p;
    }
    if (name == "normal") {
        // The default player who goes on to the normal story once the easy one is done, then to hard.
        CampaignPolicy p = daily();
        p.name = name;
        p.harderAfterEasy = true;
        return p;
    }
    return std::nullopt;
}

std::string CampaignPolicy::knownNames() { return "default, saver, binge, story, normal"; }
