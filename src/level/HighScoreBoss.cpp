/*
 * Keeps the boss battle records, found by level name alone and holding only stars. It follows the
 * same path as the story records, through the shared HighScoreText helpers, but with its own key,
 * list and unreadable_ flag.
 */
#include "level/HighScoreBoss.h"

#include <exception>

#include "level/HighScore.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

// The instance is set before the load, so a load that throws is logged and the store still exists.
// Later calls skip this block, and the reads and writes load for themselves.
HighScoreBoss& HighScoreBoss::getInstance() {
    if (!instance_) {
        instance_ = std::make_unique<HighScoreBoss>();
        try {
            load();
        } catch (const std::exception& e) {
            zb::Log::error(std::string("boss records: ") + e.what());
        }
    }
    return *instance_;
}

void HighScoreBoss::load() { HighScoreText::loadList(kKey, kDefaultText, highScoreData, unreadable_); }

std::optional<HighScoreLevelBoss> HighScoreBoss::getRecord(const std::string& levelName) {
    // Read like the story records: a text that cannot be read is no record, not a failed result screen.
    try {
        load();
        if (!highScoreData) return std::nullopt;
        for (const auto& r : highScoreData->listHighScore) {
            if (r.levelName == levelName) return r;
        }
    } catch (const std::exception& e) {
        zb::Log::error(std::string("boss record ") + levelName + ": " + e.what());
    }
    return std::nullopt;
}

// Overwrites without comparing, so a lower star count replaces a higher one; the caller decides
// whether to call. With "2-5" stored at 2 stars, a call with 3 changes that entry, while an
// unknown name is appended.
void HighScoreBoss::setRecord(const std::string& levelName, int numStar) {
    load();
    // An unreadable text is copied aside first, because the write at the end reuses its key.
    if (unreadable_) {
        HighScoreText::keepAside(kKey, HighScoreText::readOrInit(kKey, kDefaultText));
        highScoreData = HighScoreText::parse<HighScoreDataBoss>(kDefaultText);
        unreadable_ = false;
    }
    if (!highScoreData) highScoreData = std::make_unique<HighScoreDataBoss>();
    auto& list = highScoreData->listHighScore;
    bool found = false;
    for (auto& r : list) {
        if (r.levelName == levelName) {
            r.numStar = numStar;
            found = true;
            break;
        }
    }
    if (!found) list.push_back({levelName, numStar});
    zb::PrefStore::get().setString(kKey, zb::fields::toText(*highScoreData));
}

void HighScoreBoss::dataLog() {
    load();
    if (!highScoreData) return;
    for (const auto& r : highScoreData->listHighScore) {
        zb::Log::info(r.levelName + " : " + std::to_string(r.numStar));
    }
}

// Dropping the instance too makes the next getInstance load the list again from the stored text,
// which is not touched here.
void HighScoreBoss::restoreInitialValues() {
    instance_.reset();
    highScoreData.reset();
    unreadable_ = false;
}
