/*
 * Pairs the achievements that have both a definition and a saved entry with the scene's rows. open
 * chooses the pairing, hides the rows left over and sets their order; redraw refreshes that same
 * pairing in place, so it does nothing until open has run.
 */
#include "economy/AchievementWrapper.h"

#include <algorithm>
#include <string>

#include "data/DataHolder.h"
#include "economy/AchievementData.h"
#include "economy/AchievementDefine.h"
#include "economy/AchievementSlot.h"
#include "platform/core/Log.h"

void AchievementWrapper::open() {
    DataHolder* hub = DataHolder::Instance();
    AchievementData* data = hub ? hub->achievementData.get() : nullptr;
    const AchievementDefine* define = data ? data->definitions() : nullptr;
    std::vector<std::string> codes;
    if (define) {
        for (const auto& a : define->achievements) {
            // matchDefinitions gives every achievement an entry; one made since is never progressed.
            if (data->getAchievementSave(a.code)) codes.push_back(a.code);
        }
    }
    // Achievements beyond the last row are logged and not shown.
    if (codes.size() > slots.size()) {
        zb::Log::error("achievements screen: " + std::to_string(codes.size()) + " achievements for " +
                       std::to_string(slots.size()) + " rows");
    }
    const std::size_t shown = std::min(codes.size(), slots.size());
    bound_ = static_cast<int>(shown);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (AchievementSlot* slot = slots[i].get()) slot->gameObject().setActive(i < shown);
    }
    // The definitions' order first, then each claimable row to the top, keeping their order.
    for (std::size_t i = slots.size(); i-- > 0;) {
        if (AchievementSlot* slot = slots[i].get()) slot->transform().setAsFirstSibling();
    }
    // Runs backwards because each claimable row puts itself first: with rows 1 and 3 claimable, 3
    // moves up, then 1 goes above it, giving 1, 3, 0, 2.
    for (std::size_t i = shown; i-- > 0;) {
        if (AchievementSlot* slot = slots[i].get()) slot->init(codes[i], ref<AchievementWrapper>());
    }
}

void AchievementWrapper::redraw() {
    for (int i = 0; i < bound_ && i < static_cast<int>(slots.size()); ++i) {
        if (AchievementSlot* slot = slots[static_cast<std::size_t>(i)].get()) slot->setUI(false);
    }
}
