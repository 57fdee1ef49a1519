#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/NetworkAble.h"
#include "level/PlayPrice.h"
#include "platform/core/GameObject.h"

namespace zb {
class Button;
class Image;
class Text;
}  // namespace zb
class GameResult;
class LevelData;

// The panel before a story or boss-battle level: what the level offers, the top of its online
// leaderboard, and the three ways on: play for energy, skip for a ticket (the level counts as won
// with its recorded result), or a video for the stat bonus of the next level.
class PrePlay : public NetworkAble {
public:
    static constexpr int kEnergyCost = PlayPrice::kLevel;
    static constexpr int kFreeSlotsNeeded = 3;
    static constexpr const char* kTopPath = "/zorvik-brawl2/getListTop.php";
    static constexpr const char* kLoadingName = "Loading ...";
    static constexpr const char* kNoRow = "--";
    static constexpr const char* kSkipReason = "Skip: win this level first";
    static constexpr const char* kOfflineNote = "Offline: scores show when online";
    static constexpr const char* kStatBonusReady = "Stat bonus ready: +10% HP, attack and defence in your next level.";
    // Gold of one roster entry of a skipped level: a draw in [2, 25).
    static constexpr int kSkipGoldMin = 2;
    static constexpr int kSkipGoldMax = 25;

    // One leaderboard row as the web service sends it; `time` is decimal seconds as text.
    struct HightScoreDataSave {
        std::string name;
        std::string level_id;
        std::string time;
        std::string created;
        std::string modified;
    };

    std::vector<zb::Ref<zb::Image>> scrollIcons;
    std::vector<zb::Ref<zb::Text>> scrollNames;
    std::vector<zb::Ref<zb::Image>> materialIcons;
    std::vector<zb::Ref<zb::Text>> materialNames;
    zb::Ref<zb::Text> goldBonus;
    zb::Ref<zb::Text> expBonus;
    zb::Ref<zb::Text> name;
    zb::Ref<zb::Text> des;
    // Loads "GamePlay" when shown.
    zb::Ref<zb::GameObject> canvasLoading;
    // The definition shown; null when the selected level has none.
    std::shared_ptr<LevelData> levelData;
    zb::Ref<zb::GameObject> notEnoughtStamina;
    zb::Ref<zb::GameObject> notEnoughtSkip;
    zb::Ref<zb::GameObject> vidNotReady;
    zb::Ref<zb::GameObject> watchVideoBtn;
    // The warning that the material bag is nearly full; accepting it runs onIgnore().
    zb::Ref<zb::GameObject> outSlotItems;
    std::vector<zb::Ref<zb::Text>> nameHightScoreTxts;
    std::vector<zb::Ref<zb::Text>> timeHightScoreTxts;
    // The main menu's own result screen, shown by a skip.
    zb::Ref<GameResult> gameResult;
    zb::Ref<zb::Button> skipButton;
    // Why the skip button cannot be pressed, shown while it cannot.
    zb::Ref<zb::GameObject> skipReason;
    // Beside the leaderboard rows when the web service did not answer with them.
    zb::Ref<zb::GameObject> offlineNote;
    // "PLAY" or "SKIP": the action the bag warning interrupted.
    std::string checkSlotFrom;
    // One title per difficulty.
    std::vector<zb::Ref<zb::GameObject>> modeTitles;

    // The outcome of the last press, for the screens and the auto player: "" when the level is
    // loading or was skipped, else the refusal ("BAG_FULL", "NOT_ENOUGHT_ENERGY", "NOT_ENOUGHT_SKIP").
    std::string lastRefusal;

    void onEnable() override;

    // Fills the panel from the selected level's definition and asks for its leaderboard.
    void init();
    void play();
    // The bag warning was accepted.
    void onIgnore();
    // Completes the selected story level without playing it; checkSlot false once the bag warning
    // was accepted.
    void onSkipClick(bool checkSlot);
    void watchVideo();
    void CompleteMethod(bool completed, const std::string& advertiser);
    // Fills the leaderboard rows from the web service; level_id is map-level-difficulty ("1-3-0").
    void getScoreData(const std::string& level_id);

    // The rows of a leaderboard reply, or none when the reply is not a list of rows.
    static std::optional<std::vector<HightScoreDataSave>> readRows(const std::string& reply);
    // Decimal seconds as "2m5s".
    static std::string timeText(const std::string& seconds);
    // A leaderboard name as the row shows it: cut to the width of the name column.
    static std::string shownName(const std::string& name);

private:
    bool payAndLoad();
    void showRows(const std::vector<HightScoreDataSave>& rows);
    void payOutSkip();
    zb::RoutineHandle scoreRequest_;
};
