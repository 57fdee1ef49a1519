/*
 * Owns the game's records and definitions and brings them up in a fixed order. awake() registers
 * the one hub, creates the records with their shipped values, links them, then lays the stored
 * values over them and runs the daily changes. Remote definitions may later replace some of these
 * through newInitFromJson(), while timeOutFireBase() rereads the stored ones. The current hero is
 * a set of three shared pointers into the records of both heroes, switched together by
 * setDataHero().
 */
#include "data/DataHolder.h"

#include "data/DataModel.h"
#include "data/DatePassHelper.h"
#include "data/FirebaseDB.h"
#include "data/GameSave.h"
#include "data/HubSide.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "economy/AchievementData.h"
#include "economy/AchievementDefine.h"
#include "economy/BlackMarketData.h"
#include "economy/DailyGiftDefine.h"
#include "economy/GrownGiftDefine.h"
#include "economy/MissionData.h"
#include "economy/MissionDefine.h"
#include "economy/ShopDefine.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/VideoGiftData.h"
#include "economy/VipGiftDefine.h"
#include "enemies/EnemiesDefine.h"
#include "items/Inventory.h"
#include "items/ItemDefine.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/store/ContentLoad.h"
#include "ui/TutorialData.h"

namespace {
// The names end up in each record's `str`. BackupText compares a backed-up profile with it, so
// renaming a hero would make existing backups of that hero be refused.
constexpr const char* kFirstHero = "Brakkon";
constexpr const char* kSecondHero = "PrincessDark";
constexpr const char* kSingle = "Main";

// A record with its authored suffix and its shipped values.
template <class T>
std::shared_ptr<T> shipped(const std::string& str) {
    auto r = std::make_shared<T>();
    r->str = str;
    r->loadShippedRecord();
    return r;
}

// A record whose first-run values are made in code (the hero profiles): no file to read.
template <class T>
std::shared_ptr<T> made(const std::string& str) {
    auto r = std::make_shared<T>();
    r->str = str;
    return r;
}

// A shipped definition set, read from the file its type names.
template <class T>
std::shared_ptr<T> definitionSet() {
    auto d = std::make_shared<T>();
    zb::loadContentInto(*d, T::kContentPath);
    return d;
}

struct LevelList {
    std::vector<std::string> story;
    std::vector<std::string> boss;
    template <class V>
    void fields(V& v) {
        v("story", story);
        v("boss", boss);
    }
};

// The result can be shorter than `codes`, so a position in it need not match the position in the
// list; go by each level's `code`.
std::vector<std::shared_ptr<LevelData>> levels(const std::vector<std::string>& codes, const char* folder) {
    std::vector<std::shared_ptr<LevelData>> out;
    for (const auto& code : codes) {
        auto level = std::make_shared<LevelData>();
        level->code = code;
        // A level without its file is left out rather than stored empty.
        if (!level->loadShipped(std::string(folder) + code)) continue;
        // Set again because loading may have written over it; the code from the list is the one
        // that newInitFromJson() looks up.
        level->code = code;
        out.push_back(std::move(level));
    }
    return out;
}
}  // namespace

DataHolder* DataHolder::Instance() { return zb::findInstance(instance_); }

void DataHolder::awake() {
    // The newcomer leaves before it creates or loads a record, so the first hub's data and its
    // unsaved changes stay in use.
    if (DataHolder* existing = Instance(); existing && existing != this) {
        // One hub per run: a scene that brings another keeps the first.
        zb::GameObject::destroy(&gameObject());
        return;
    }
    instance_ = ref<DataHolder>();
    zb::GameObject::dontDestroyOnLoad(gameObject());
    hubside::install();
    // Asks for the hub at the time of the call instead of capturing `this`, so a report that
    // arrives after the hub is gone is dropped.
    DataModel::onRemoteLoaded = [](const std::string& status) {
        if (DataHolder* hub = Instance()) hub->addLoadedFireBase(status);
    };
    // Creation has to come first: initPref() loads through these pointers without checking them
    // for null.
    createRecords();
    initPref();
}

void DataHolder::createRecords() {
    inventory = shipped<Inventory>(kSingle);
    brakkon_playerData = made<PlayerData>(kFirstHero);
    princessDark_playerData = made<PlayerData>(kSecondHero);
    brakkon_playerDefine = shipped<PlayerDefine>(kFirstHero);
    princessDark_playerDefine = shipped<PlayerDefine>(kSecondHero);
    brakkon_skillData = shipped<SkillData>(kFirstHero);
    princessDark_skillData = shipped<SkillData>(kSecondHero);
    videoGiftData = shipped<VideoGiftData>(kSingle);
    missionData = shipped<MissionData>(kSingle);
    tutorialData = shipped<TutorialData>(kSingle);
    achievementData = shipped<AchievementData>(kSingle);
    blackMarketData = shipped<BlackMarketData>(kSingle);
    shopDefine = shipped<Shop::ShopDefine>(kSingle);
    dailyGiftDefine = shipped<Event::DailyGiftDefine>(kSingle);
    vipGiftDefine = shipped<Event::VipGiftDefine>(kSingle);
    grownGiftDefine = shipped<Event::GrownGiftDefine>(kSingle);
    enemiesDefine = shipped<EnemiesDefine>(kSingle);
    _survivalDefine = std::make_shared<SurvivalData>();
    _survivalDefine->loadShipped("GameData/SurvivalData");

    mainItemsDefine = definitionSet<MainItemsDefine>();
    nItemDefine = definitionSet<NItemDefine>();
    shopItemDefine = definitionSet<ItemDefine>();
    skillDefine = definitionSet<SkillDefine>();
    // Missions and achievements pay out: an entry whose gift or target cannot be paid soundly is
    // left out rather than played.
    missionDefine = std::make_shared<MissionDefine>();
    missionDefine->load(mainItemsDefine.get());
    achievementDefine = std::make_shared<AchievementDefine>();
    achievementDefine->load(mainItemsDefine.get());

    // Has to follow the creation of the records it links, since each is dereferenced unchecked.
    linkRecords();

    LevelList list;
    zb::loadContentInto(list, "Defs/Levels");
    levelDatas = levels(list.story, "GameData/LevelData/");
    levelDatasBoss = levels(list.boss, "GameData/BBLevel/");

    // Before the first choice the current hero is the first one, as GameSave::numHero starts at 0.
    playerData = brakkon_playerData;
    // These share ownership of the first hero's records and are no copies: a change made through
    // `playerData` is a change to `brakkon_playerData`.
    playerDefine = brakkon_playerDefine;
    skillData = brakkon_skillData;
}

void DataHolder::linkRecords() {
    const EconomyLinks& economy = hubside::economyLinks();
    inventory->link(&economy);
    for (auto* profile : {brakkon_playerData.get(), princessDark_playerData.get()}) {
        profile->link(&hubside::profileLinks());
    }
    for (auto* skills : {brakkon_skillData.get(), princessDark_skillData.get()}) skills->link(&economy);
    missionData->link(&economy);
    achievementData->link(&economy);
    blackMarketData->link(&economy);
}

const RewardWallet& DataHolder::rewards() { return hubside::economyLinks(); }

const ProgressTracker& DataHolder::progress() { return hubside::economyLinks(); }

// A record whose stored text is refused with RecordError falls back to its first-run values, which
// are saved at once over the bad text. Other exceptions pass through to the caller.
void DataHolder::loadRecord(DataModel& record) {
    try {
        record.loadFromPref();
    } catch (const RecordError&) {
        record.initFirstTime();
        record.save();
    }
}

// Borrowed pointers, in the order they are loaded. The black market and the levels are not among
// them: allRecords() adds both, and loadLevels() loads the levels separately.
std::vector<DataModel*> DataHolder::startupRecords() const {
    return {brakkon_playerData.get(), brakkon_playerDefine.get(), princessDark_playerData.get(),
            princessDark_playerDefine.get(), brakkon_skillData.get(), princessDark_skillData.get(), inventory.get(),
            videoGiftData.get(), missionData.get(), tutorialData.get(), achievementData.get(), shopDefine.get(),
            dailyGiftDefine.get(), vipGiftDefine.get(), grownGiftDefine.get(), enemiesDefine.get(),
            _survivalDefine.get()};
}

void DataHolder::loadLevels() {
    for (auto* list : {&levelDatas, &levelDatasBoss}) {
        for (auto& level : *list) {
            loadRecord(*level);
            // Each level counts as one loading step, whether its stored text was good or had to be
            // replaced: 3 story and 2 boss levels add 5.
            addLoadedFireBase("");
        }
    }
}

void DataHolder::initPref() {
    for (DataModel* r : startupRecords()) loadRecord(*r);
    loadLevels();

    using DF = DatePassHelper::DateFormat;
    // The daily changes come after loading, so that the gift steps work on the stored profile and
    // not on first-run values.
    DatePassHelper::processIfNewDay(
        "VIDEOGIFT", DF::ddMMyyyy,
        [this] {
            videoGiftData->initFirstTime();
            videoGiftData->save();
        },
        nullptr, true);
    DatePassHelper::processIfNewDay(
        "MISSIONDAILY", DF::ddMMyyyy,
        [this] {
            missionData->initFirstTime();
            missionData->save();
        },
        nullptr, true);
    // `playerData` is read when the callback runs; during awake() that is still the first hero's
    // profile, as createRecords() left it.
    DatePassHelper::processIfNewDay(
        "STACKGIFT", DF::ddMMyyyy, [this] { playerData->refreshIapStackGift(); }, nullptr, true);
    DatePassHelper::processIfNewDay(
        "DAILYGIFT", DF::ddMMyyyy, [this] { playerData->unlockNextGiftDay(); }, nullptr, true);

    // Both heroes are recalculated, not just the current one, because setDataHero() only swaps
    // pointers and recalculates nothing.
    brakkon_playerData->reCalStat();
    princessDark_playerData->reCalStat();
    loadedPref = true;
}

void DataHolder::start() {
    ItemFactory::init(mainItemsDefine);
    FirebaseDB* db = gameObject().getComponent<FirebaseDB>();
    // A FirebaseDB already attached to the object is reused, so a second is not added. Starting it
    // here does not apply remote definitions; that is left to initFireBase().
    if (!db) db = &gameObject().addComponent<FirebaseDB>();
    FirebaseDB::Instance = db->ref<FirebaseDB>();
    db->init(nullptr, nullptr);
}

void DataHolder::update() {
    if (devKeys && zb::Input::getKeyDown(zb::Key::Space) && playerData) playerData->addExp(10000);
}

// Profile, definition and skills must change together, or one hero would be played with another's
// numbers. A number other than 0 or 1 keeps the current hero. Nothing is loaded or saved, and code
// that kept the old pointer goes on seeing the previous hero.
void DataHolder::setDataHero() {
    switch (GameSave::numHero) {
        case 0:
            playerData = brakkon_playerData;
            playerDefine = brakkon_playerDefine;
            skillData = brakkon_skillData;
            break;
        case 1:
            playerData = princessDark_playerData;
            playerDefine = princessDark_playerDefine;
            skillData = princessDark_skillData;
            break;
        default: break;
    }
}

void DataHolder::initFireBase() { startRoutine(loadFireBase()); }

zb::Routine DataHolder::loadFireBase() {
    auto ready = zb::WaitUntil([] { return FirebaseDB::inited; });
    co_await ready;
    FirebaseDB* db = FirebaseDB::Instance.get();
    if (!db) co_return;
    db->newGet();
    // Reads the instance afresh on each check, since the component may go away during the wait.
    // With no instance the condition is false and the wait simply continues; it has no time limit
    // of its own.
    auto arrived = zb::WaitUntil([] { return FirebaseDB::Instance && FirebaseDB::Instance->jsonData.has_value(); });
    co_await arrived;
    if (!FirebaseDB::Instance) co_return;
    newInitFromJson(*FirebaseDB::Instance->jsonData);
    // Reached only when the whole document was applied: a missing member throws out of
    // newInitFromJson() and leaves the flag as it was.
    initedFireBase = true;
}

void DataHolder::onGetFirebaseSuccess(const nlohmann::json& document) {
    newInitFromJson(document);
    initedFireBase = true;
}

void DataHolder::newInitFromJson(const nlohmann::json& document) {
    // Applied member by member, in this order; a missing member stops here and what was applied stays.
    auto member = [&](const nlohmann::json& parent, const std::string& name) -> const nlohmann::json& {
        // The declared return type keeps this a reference into `document`, so large sections such
        // as the level definitions are not copied.
        auto it = parent.find(name);
        if (it == parent.end()) throw RecordError("remote definitions lack " + name);
        return *it;
    };
    // Each record is saved as soon as it is overwritten. If "vip-gift" is missing, for example,
    // the new shop and daily gifts are already stored, and everything from the VIP gifts on keeps
    // its old values.
    auto apply = [&](DataModel& record, const nlohmann::json& j) {
        record.overwriteFromJson(j.dump());
        record.save();
    };
    apply(*shopDefine, member(document, "shop"));
    apply(*dailyGiftDefine, member(document, "daily-gift"));
    apply(*vipGiftDefine, member(document, "vip-gift"));
    apply(*grownGiftDefine, member(document, "grown-gift"));
    // Goes to the hero who is current at this moment; the other hero's definition is not touched.
    apply(*playerDefine, member(document, "player-define"));
    apply(*enemiesDefine, member(document, "enemies-define"));
    apply(*_survivalDefine, member(document, "survival-define"));
    const auto& storyDefs = member(document, "level-define");
    // Driven by the levels already in the list: an entry for an unknown code is ignored, while a
    // listed level without an entry throws.
    for (auto& level : levelDatas) apply(*level, member(storyDefs, level->code));
    const auto& bossDefs = member(document, "level-boss-battle-define");
    for (auto& level : levelDatasBoss) apply(*level, member(bossDefs, level->code));
}

// Rereads the definitions that a remote document could have replaced. Profiles, inventory and
// other progress are left out, so their unsaved changes survive. The levels are counted again in
// `fireBaseLoaded`.
void DataHolder::timeOutFireBase() {
    for (DataModel* r : std::initializer_list<DataModel*>{shopDefine.get(), dailyGiftDefine.get(), vipGiftDefine.get(),
                                                          grownGiftDefine.get(), playerDefine.get(),
                                                          enemiesDefine.get(), _survivalDefine.get()}) {
        loadRecord(*r);
    }
    loadLevels();
}

void DataHolder::addLoadedFireBase(const std::string& /*status*/) { ++fireBaseLoaded; }

void DataHolder::pushScore(int time, const std::string& level_id) {
    Fields fields = {{"name", playerData ? playerData->name : ""}, {"level_id", level_id},
                     {"time", std::to_string(time)}};
    // Both callbacks capture nothing and only log, so they do not need the hub, and a failed
    // upload is not repeated from here.
    startRoutine(callAPI(
        apiUrl("/zorvik-brawl2/pushHightScore.php"), std::move(fields),
        [](const std::string& reply) { zb::Log::info("score upload: " + zb::HttpClient::forLog(reply)); },
        [](const std::string&) { zb::Log::info("fail"); }));
}

// With 3 story and 2 boss levels this gives 23 pointers: 17 startup records, the black market and
// the 5 levels. They are valid only as long as the hub keeps those records.
std::vector<DataModel*> DataHolder::allRecords() const {
    std::vector<DataModel*> out = startupRecords();
    out.push_back(blackMarketData.get());
    for (auto& l : levelDatas) out.push_back(l.get());
    for (auto& l : levelDatasBoss) out.push_back(l.get());
    return out;
}

// Forgets the hub without destroying its object, so that the next one to wake can register. The
// records themselves are not reset here.
void DataHolder::restoreInitialValues() {
    selectedMap = 0;
    selectedlevel = 0;
    difficult = 0;
    watchedVideoAddStat = false;
    loadedPref = false;
    showUpgradeItem = false;
    showUpgradeSkill = false;
    totalFireBaseLoad = 6;
    fireBaseLoaded = 0;
    devKeys = false;
    instance_.reset();
}
