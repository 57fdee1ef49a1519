#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The best star count of one boss-battle level.
struct HighScoreLevelBoss {
    std::string levelName;
    int numStar = 0;

    template <class V>
    void fields(V& v) {
        v("levelName", levelName);
        v("numStar", numStar);
    }
};

// Every boss-battle record, in the order they were first written; one per level name.
struct HighScoreDataBoss {
    std::vector<HighScoreLevelBoss> listHighScore;

    template <class V>
    void fields(V& v) {
        v("listHighScore", listHighScore);
    }
};

// The boss-battle records on the device, as one JSON text under "highScoreBoss", kept like the
// story records (see HighScore): read once, rewritten whole, an unreadable text reported as no
// record and kept aside under "highScoreBoss.corrupt" before the first write.
class HighScoreBoss {
public:
    static constexpr const char* kKey = "highScoreBoss";
    static constexpr const char* kDefaultText = R"({"listHighScore":[{"levelName":"b1-1","numStar":0}]})";

    static inline std::unique_ptr<HighScoreDataBoss> highScoreData;

    // The shared store; the first call also reads the list.
    static HighScoreBoss& getInstance();

    std::optional<HighScoreLevelBoss> getRecord(const std::string& levelName);
    // Creates or overwrites the record and stores the list; the caller decides when it is better.
    void setRecord(const std::string& levelName, int numStar);
    void dataLog();

    static void restoreInitialValues();

private:
    static void load();
    static inline std::unique_ptr<HighScoreBoss> instance_;
    static inline bool unreadable_ = false;
};
