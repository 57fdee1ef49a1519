#pragma once
#include <string>

#include "CommitQueue.h"
#include "FormFields.h"
#include "Store.h"

namespace zs {

struct Reply {
    int status = 200;
    std::string text;
    std::string contentType = "text/plain; charset=utf-8";
};

// The four calls the game makes, each taking its form fields exactly, in the game's order. A
// refusal is a 4xx whose text says what was wrong and never contains "success" (the game reads
// that word as "stored"); the texts never repeat a device id.
class Endpoints {
public:
    static constexpr const char* kSaveData = "/zorvik-brawl2/saveData.php";
    static constexpr const char* kGetData = "/zorvik-brawl2/getData.php";
    static constexpr const char* kPushScore = "/zorvik-brawl2/pushHightScore.php";
    static constexpr const char* kListTop = "/zorvik-brawl2/getListTop.php";

    Endpoints(Store& store, CommitQueue& writes) : store_(store), writes_(writes) {}

    Reply saveData(const FormFields& f);
    Reply getData(const FormFields& f);
    Reply pushScore(const FormFields& f);
    Reply listTop(const FormFields& f);

    // The leaderboard reply: a JSON array of rows with string members.
    static std::string rowsJson(const std::vector<ScoreRow>& rows);

private:
    Store& store_;
    CommitQueue& writes_;
};

}  // namespace zs
