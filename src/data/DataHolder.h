#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/NetworkAble.h"

class DataModel;
class Inventory;
class PlayerData;
class PlayerDefine;
class SkillData;
class NItemDefine;
class MainItemsDefine;
struct MissionDefine;
class MissionData;
struct AchievementDefine;
class AchievementData;
class SkillDefine;
class VideoGiftData;
class ItemDefine;
class EnemiesDefine;
class TutorialData;
class LevelData;
class SurvivalData;
class BlackMarketData;
class ProgressTracker;
class RewardWallet;
namespace Shop {
class ShopDefine;
}
namespace Event {
class DailyGiftDefine;
class VipGiftDefine;
class GrownGiftDefine;
}  // namespace Event

// The data hub: owns every record and shipped definition set for the whole run, survives scene
// changes, loads everything at creation and points the current-hero references at the chosen hero.
class DataHolder : public NetworkAble {
public:
    // The hub of the loaded scenes; never creates one, so callers test for presence.
    static DataHolder* Instance();

    // Records and definition sets (created with the hub; never replaced but for the current hero's).
    std::shared_ptr<Inventory> inventory;
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<PlayerDefine> playerDefine;
    std::shared_ptr<SkillData> skillData;
    std::shared_ptr<NItemDefine> nItemDefine;
    std::shared_ptr<MainItemsDefine> mainItemsDefine;
    std::shared_ptr<MissionDefine> missionDefine;
    std::shared_ptr<MissionData> missionData;
    std::shared_ptr<AchievementDefine> achievementDefine;
    std::shared_ptr<AchievementData> achievementData;
    std::shared_ptr<SkillDefine> skillDefine;
    std::shared_ptr<VideoGiftData> videoGiftData;
    std::shared_ptr<Shop::ShopDefine> shopDefine;
    std::shared_ptr<ItemDefine> shopItemDefine;
    std::shared_ptr<Event::DailyGiftDefine> dailyGiftDefine;
    std::shared_ptr<Event::VipGiftDefine> vipGiftDefine;
    std::shared_ptr<Event::GrownGiftDefine> grownGiftDefine;
    std::shared_ptr<EnemiesDefine> enemiesDefine;
    std::shared_ptr<TutorialData> tutorialData;
    std::shared_ptr<BlackMarketData> blackMarketData;
    std::vector<std::shared_ptr<LevelData>> levelDatas;
    std::vector<std::shared_ptr<LevelData>> levelDatasBoss;
    std::shared_ptr<SurvivalData> _survivalDefine;
    std::shared_ptr<PlayerData> brakkon_playerData;
    std::shared_ptr<PlayerDefine> brakkon_playerDefine;
    std::shared_ptr<SkillData> brakkon_skillData;
    std::shared_ptr<PlayerData> princessDark_playerData;
    std::shared_ptr<PlayerDefine> princessDark_playerDefine;
    std::shared_ptr<SkillData> princessDark_skillData;
    bool initedFireBase = false;
    bool willShow3Ruby = false;

    // Shared values for the run.
    static inline int selectedMap = 0;
    static inline int selectedlevel = 0;
    static inline int difficult = 0;
    static inline bool watchedVideoAddStat = false;
    static inline bool loadedPref = false;
    static inline bool showUpgradeItem = false;
    static inline bool showUpgradeSkill = false;
    static inline int totalFireBaseLoad = 6;
    static inline int fireBaseLoaded = 0;

    // Development keys (Space gives the current hero 10000 experience); off unless asked for.
    static inline bool devKeys = false;

    void awake() override;
    void start() override;
    void update() override;

    // Loads every record from the store in the fixed order and runs the four day resets.
    void initPref();
    // Points the current-hero references at the hero of GameSave::numHero (0 or 1; else nothing).
    void setDataHero();
    // The remote definitions path: started by nothing in the game; the client never becomes ready.
    void initFireBase();
    void onGetFirebaseSuccess(const nlohmann::json& document);
    void newInitFromJson(const nlohmann::json& document);
    void timeOutFireBase();
    void addLoadedFireBase(const std::string& status);
    // Uploads one high-score entry; the reply is only logged.
    void pushScore(int time, const std::string& level_id);

    // The hub's side of the seams the screens pay and count through: the wallet of the hero in play
    // with the shared inventory, and the missions and achievements that count progress.
    static const RewardWallet& rewards();
    static const ProgressTracker& progress();

    // Every record the hub holds, in load order (for tests and tools).
    std::vector<DataModel*> allRecords() const;

    static void restoreInitialValues();

private:
    void createRecords();
    // Hands the records that read their neighbours the hub's side of those links.
    void linkRecords();
    // The records initPref loads first, in its order (the black market loads with its screen).
    std::vector<DataModel*> startupRecords() const;
    // Every level definition from the store, each counted as one finished load.
    void loadLevels();
    // loadFromPref, but an unreadable stored text (kept aside and logged by the record) does not stop
    // start-up: that record starts from its first-run values and the others load as usual.
    static void loadRecord(DataModel& record);
    zb::Routine loadFireBase();

    static inline zb::Ref<DataHolder> instance_;
};
