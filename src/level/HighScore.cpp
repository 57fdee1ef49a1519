/*
 * Looks up and writes the story records, and holds the text helpers that the boss records use too.
 * Reads and writes both pass through load, which fetches the text and parses it into a static
 * list; a write then changes that list and stores it whole. The unreadable_ flag carries a failed
 * parse from load to the next setRecord.
 */
#include "level/HighScore.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/store/Quarantine.h"

namespace HighScoreText {

// The type is checked before the text is read, so a stored number comes back as digits, 42 as
// "42", instead of passing for a missing text and being replaced by the default.
std::string readOrInit(const std::string& key, const char* defaultText) {
    auto& store = zb::PrefStore::get();
    switch (store.typeOf(key)) {
        case zb::PrefStore::Type::Int: return std::to_string(store.getInt(key));
        case zb::PrefStore::Type::Float: return std::to_string(store.getFloat(key));
        default: break;
    }
    std::string text = store.getString(key);
    if (text.empty()) {
        store.setString(key, defaultText);
        text = defaultText;
    }
    return text;
}

// Copies under the first free name and leaves the original key alone; the caller's later write
// replaces it.
void keepAside(const std::string& key, const std::string& text) {
    auto& store = zb::PrefStore::get();
    const std::string copy =
        zb::freeQuarantineName(key + ".corrupt", [&](const std::string& k) { return store.hasKey(k); });
    store.setString(copy, text);
    zb::Log::error("stored records " + key + " cannot be read; kept as " + copy + ", starting a fresh list");
}

}  // namespace HighScoreText

// Created on first use. The object holds no records itself, as the list is static.
HighScore& HighScore::getInstance() {
    if (!instance_) instance_ = std::make_unique<HighScore>();
    return *instance_;
}

void HighScore::load() { HighScoreText::loadList(kKey, kDefaultText, highScoreData, unreadable_); }

// Both name and difficulty must match. The caller gets a copy, so a later setRecord does not
// change it. An exception is logged and counts as no record.
std::optional<HighScoreLevel> HighScore::getRecord(const std::string& levelName, int difficult) {
    try {
        load();
        if (!highScoreData) return std::nullopt;
        for (const auto& r : highScoreData->listHighScore) {
            if (r.levelName == levelName && r.difficult == difficult) return r;
        }
    } catch (const std::exception& e) {
        zb::Log::error(std::string("story record ") + levelName + ": " + e.what());
    }
    return std::nullopt;
}

void HighScore::setRecord(const std::string& levelName, int time, int numStar, int difficult) {
    // Loaded first: a write on a list never read would store that one record over all the others.
    load();
    // The raw text is fetched again and set aside before the final setString, which would
    // otherwise destroy the only copy.
    if (unreadable_) {
        HighScoreText::keepAside(kKey, HighScoreText::readOrInit(kKey, kDefaultText));
        highScoreData = HighScoreText::parse<HighScoreData>(kDefaultText);
        unreadable_ = false;
    }
    if (!highScoreData) highScoreData = std::make_unique<HighScoreData>();
    auto& list = highScoreData->listHighScore;
    bool found = false;
    // Beating "1-3" at difficulty 0 changes that entry in place; the first win at difficulty 1
    // appends a new one.
    for (auto& r : list) {
        if (r.levelName == levelName && r.difficult == difficult) {
            r.time = time;
            r.numStar = numStar;
            found = true;
            break;
        }
    }
    if (!found) list.push_back({levelName, time, numStar, difficult});
    zb::PrefStore::get().setString(kKey, zb::fields::toText(*highScoreData));
}

void HighScore::dataLog() {
    load();
    if (!highScoreData) return;
    for (const auto& r : highScoreData->listHighScore) {
        zb::Log::info(r.levelName + " : " + std::to_string(r.numStar));
    }
}

// Forgets only what is in memory. The stored text stays, and the next load reads it again.
void HighScore::restoreInitialValues() {
    instance_.reset();
    highScoreData.reset();
    unreadable_ = false;
}
