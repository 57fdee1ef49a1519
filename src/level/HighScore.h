#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/Fields.h"

// The best victory of one story level at one difficulty: seconds left on the timer and its stars.
struct HighScoreLevel {
    std::string levelName;
    int time = 0;
    int numStar = 0;
    int difficult = 0;

    template <class V>
    void fields(V& v) {
        v("levelName", levelName);
        v("time", time);
        v("numStar", numStar);
        v("difficult", difficult);
    }
};

// Every story record, in the order they were first won; one per (levelName, difficult).
struct HighScoreData {
    std::vector<HighScoreLevel> listHighScore;

    template <class V>
    void fields(V& v) {
        v("listHighScore", listHighScore);
    }
};

// The story records on the device, as one JSON text under "highScore". The list is read on first
// use and kept for the rest of the run; every write stores the whole list again. The records also
// open the levels of the level selection, so a stored text that cannot be read is never written
// over unseen: reads report no record, and the first write keeps that text aside under
// "highScore.corrupt" (numbered when taken) and starts again from the first-run list.
class HighScore {
public:
    static constexpr const char* kKey = "highScore";
    // Stored when the key is missing or empty: level 1-1 on easy shows as played, with no stars.
    static constexpr const char* kDefaultText =
        R"({"listHighScore":[{"levelName":"1-1","time":0,"numStar":0,"difficult":0}]})";

    // The loaded list; null until a load found a readable text.
    static inline std::unique_ptr<HighScoreData> highScoreData;

    static HighScore& getInstance();

    // The record of a level at a difficulty (exact name), or none; none too while the stored text
    // cannot be read.
    std::optional<HighScoreLevel> getRecord(const std::string& levelName, int difficult);
    // Creates or overwrites that record and stores the list. It does not compare: the result screen
    // decides when a victory beats the record.
    void setRecord(const std::string& levelName, int time, int numStar, int difficult);
    // Each record's name and stars into the log.
    void dataLog();

    static void restoreInitialValues();

private:
    // Reads the stored list when none is loaded or the loaded one is empty.
    static void load();
    static inline std::unique_ptr<HighScore> instance_;
    // The stored text could not be read this run (it was logged once).
    static inline bool unreadable_ = false;
};

// What the two record stores share about their stored texts.
namespace HighScoreText {
// The text under key, with the default stored there first when the key is missing or empty. A
// number stored where the text belongs comes back as its digits, which no reader accepts.
std::string readOrInit(const std::string& key, const char* defaultText);
// Keeps an unreadable stored text under key + ".corrupt" (numbered when taken) and logs where.
void keepAside(const std::string& key, const std::string& text);
// A stored list read from its text, or null when the text is no JSON object or a member has the
// wrong type.
template <class Data>
std::unique_ptr<Data> parse(const std::string& text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return nullptr;
    auto data = std::make_unique<Data>();
    if (!zb::fields::overwrite(j, *data)) return nullptr;
    return data;
}
// Loads a store's list once: kept while it holds records, read again otherwise. An unreadable text
// leaves no list and is logged the first time only.
template <class Data>
void loadList(const char* key, const char* defaultText, std::unique_ptr<Data>& data, bool& unreadable) {
    if (data && !data->listHighScore.empty()) return;
    const std::string text = readOrInit(key, defaultText);
    auto parsed = parse<Data>(text);
    if (!parsed) {
        data.reset();
        if (!unreadable) zb::Log::error(std::string("stored records ") + key + " cannot be read: " + text);
        unreadable = true;
        return;
    }
    unreadable = false;
    data = std::move(parsed);
}
}  // namespace HighScoreText
