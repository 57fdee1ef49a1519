/*
 * Fills a panel of text fields from the current hero's data and from the story records. Enabling
 * the panel runs refresh(), which takes most values straight from the hub's player data and two
 * from scans over difficulties, maps and levels. Both scans look records up by a "map-level" name
 * such as "2-7" plus a difficulty number. They differ at a gap: latestLevel() passes over it,
 * while totalStars() ends that difficulty there.
 */
#include "level/Profile.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "level/HighScore.h"
#include "platform/ui/Text.h"

namespace {

void setText(const zb::Ref<zb::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

std::string levelName(int map, int level) { return std::to_string(map) + "-" + std::to_string(level); }

}  // namespace

void Profile::onEnable() { refresh(); }

void Profile::refresh() {
    DataHolder* hub = DataHolder::Instance();
    const PlayerData* p = hub ? hub->playerData.get() : nullptr;
    // Without a hub or player data the texts keep what they showed before.
    if (!p) return;
    setText(name_txt, p->name);
    setText(firstDate_txt, p->firstDate);
    // The level is stored from 0 and shown from 1.
    setText(level_txt, "Lvl: " + std::to_string(p->level + 1));
    setText(exp_txt, p->getExpString());
    setText(totalKill_txt, std::to_string(p->totalKillMons));
    setText(bestCombo_txt, std::to_string(p->bestCombo));
    setText(hightesPassLevel_txt, latestLevel());
    setText(totalStar_txt, std::to_string(totalStars()));
    setText(totalLevel_txt, std::to_string(p->totalLevelPassed));
}

std::string Profile::latestLevel() {
    HighScore& records = HighScore::getInstance();
    std::string latest = kNoLevel;
    for (int d = 0; d < kDifficulties; ++d) {
        for (int map = 1; map <= kMaps; ++map) {
            for (int level = 1; level <= kLevelsPerMap; ++level) {
                // Each later hit overwrites the earlier one, so difficulty outweighs map: with
                // records for "2-3" at difficulty 0 and "1-1" at difficulty 1, the result is
                // "1-1".
                if (records.getRecord(levelName(map, level), d)) latest = levelName(map, level);
            }
        }
    }
    return latest;
}

int Profile::totalStars() {
    HighScore& records = HighScore::getInstance();
    int total = 0;
    for (int d = 0; d < kDifficulties; ++d) {
        // Levels open one after the other, so a difficulty's progress ends at its first gap. Stopping
        // the whole count there would leave out every harder difficulty while the maps are not all won.
        bool gap = false;
        for (int map = 1; map <= kMaps && !gap; ++map) {
            for (int level = 1; level <= kLevelsPerMap; ++level) {
                const auto record = records.getRecord(levelName(map, level), d);
                if (!record) {
                    // The break leaves only the level loop; the flag is what ends the map loop as
                    // well.
                    gap = true;
                    break;
                }
                total += record->numStar;
            }
        }
    }
    return total;
}
