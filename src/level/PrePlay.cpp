/*
 * Fills the panel shown before a level and carries out its actions: play, skip and watching a
 * video. init runs each time the panel is enabled, keeps the selected level's definition in
 * levelData, fills the slots from it and then requests the leaderboard, whose rows arrive later
 * through a callback. Play charges energy and shows the loading canvas; skip spends a ticket and
 * rolls rewards from the same definition. A full bag stops either one before anything is charged,
 * and onIgnore resumes the one named in checkSlotFrom.
 */
#include "level/PrePlay.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/CustomInt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameError.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "enemies/EnemiesDefine.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "level/GameResult.h"
#include "level/HighScore.h"
#include "level/LevelData.h"
#include "level/LevelUpPopup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"
#include "ui/NotificationPopup.h"

namespace {

void show(const zb::Ref<zb::GameObject>& obj) {
    if (auto* o = obj.get()) o->setActive(true);
}

void setShown(const zb::Ref<zb::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->setActive(shown);
}

void setText(const zb::Ref<zb::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// A slot of the panel: its picture and name shown, or both hidden when the level has nothing there.
void fillSlot(const zb::Ref<zb::Image>& icon, const zb::Ref<zb::Text>& label, const std::string* sprite,
              const std::string* text) {
    if (auto* i = icon.get()) {
        i->gameObject().setActive(sprite != nullptr);
        if (sprite) i->sprite = *sprite;
    }
    if (auto* t = label.get()) {
        t->gameObject().setActive(text != nullptr);
        if (text) t->setText(*text);
    }
}

// Null past the end, so callers treat a short list and a missing entry alike. The pointer goes
// into the list and must not outlive it.
template <class T>
const T* at(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

std::shared_ptr<LevelData> findLevel(const std::vector<std::shared_ptr<LevelData>>& list, const std::string& code) {
    for (const auto& l : list) {
        if (l && l->code == code) return l;
    }
    return nullptr;
}

int parseInt(const std::string& text) { return std::atoi(text.c_str()); }

PlayerData* player() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

// Map 2, level 5 gives "2-5". Boss levels put "b" in front of it, and the leaderboard id appends
// the difficulty.
std::string selectedCode() {
    return std::to_string(DataHolder::selectedMap) + "-" + std::to_string(DataHolder::selectedlevel);
}

}  // namespace

// ---------------------------------------------------------------- what the level offers

void PrePlay::onEnable() { init(); }

void PrePlay::init() {
    DataHolder* hub = DataHolder::Instance();
    if (!hub) return;
    const bool story = GameConfig::numModeGame == 0;
    if (story) {
        // Assigned even when nothing is found, so a level selected earlier cannot stay behind and
        // be paid out by a skip.
        levelData = findLevel(hub->levelDatas, selectedCode());
        if (!levelData) {
            zb::Log::error("no definition for level " + selectedCode());
            return;
        }
        // The record is looked up at the current difficulty, so stars earned at another one do not
        // open the skip here.
        const auto record = HighScore::getInstance().getRecord(selectedCode(), DataHolder::difficult);
        const bool canSkip = record && record->numStar >= 1;
        if (auto* b = skipButton.get()) {
            b->interactable = canSkip;
            b->gameObject().setActive(true);
        }
        setShown(skipReason, !canSkip);
    } else {
        levelData = findLevel(hub->levelDatasBoss, "b" + selectedCode());
        if (auto* b = skipButton.get()) b->gameObject().setActive(false);
        setShown(skipReason, false);
        if (!levelData) {
            zb::Log::error("no definition for level b" + selectedCode());
            return;
        }
    }
    const LevelData& level = *levelData;
    const MainItemsDefine* items = ItemFactory::definitions();

    for (std::size_t i = 0; i < std::max(scrollIcons.size(), scrollNames.size()); ++i) {
        const ScrollItem* scroll = nullptr;
        // An index past the level's scrolls, absent definitions or an unknown code leaves scroll
        // null, which hides the slot.
        if (i < level.scroll.size() && items) scroll = items->getScrollByCode(ItemFactory::GetScrollItemById(level.scroll[i]));
        const MainItem* product = scroll && items ? items->getMainByCode(scroll->codeProduct) : nullptr;
        // A scroll whose product is unknown still shows its icon, with an empty name. The string
        // is a local of the loop body because fillSlot takes its address.
        const std::string productName = product ? product->name : std::string();
        fillSlot(i < scrollIcons.size() ? scrollIcons[i] : zb::Ref<zb::Image>(),
                 i < scrollNames.size() ? scrollNames[i] : zb::Ref<zb::Text>(), scroll ? &scroll->icon : nullptr,
                 scroll ? &productName : nullptr);
    }

    // Each wave lists (material code, quantity) pairs; a material shows once, where it first drops.
    std::vector<int> materials;
    for (const auto* wave : {&level.materialTurn1, &level.materialTurn2, &level.materialTurn3}) {
        // Steps over the quantities: {3, 10, 5, 2} yields the codes 3 and 5.
        for (std::size_t k = 0; k < wave->size(); k += 2) {
            const int code = (*wave)[k];
            if (std::find(materials.begin(), materials.end(), code) == materials.end()) materials.push_back(code);
        }
    }
    for (std::size_t k = 0; k < std::max(materialIcons.size(), materialNames.size()); ++k) {
        const ResourceItem* material = nullptr;
        // Codes start at 1 and the list at 0, so code 3 reads entry 2. The test for at least 1
        // comes before the subtraction, as code 0 would otherwise turn into a huge unsigned index.
        if (k < materials.size() && items && materials[k] >= 1) {
            material = at(items->resourceItem, static_cast<std::size_t>(materials[k] - 1));
        }
        fillSlot(k < materialIcons.size() ? materialIcons[k] : zb::Ref<zb::Image>(),
                 k < materialNames.size() ? materialNames[k] : zb::Ref<zb::Text>(),
                 material ? &material->icon : nullptr, material ? &material->name : nullptr);
    }

    setText(goldBonus, std::to_string(level.gold));
    setText(expBonus, std::to_string(level.exp));
    setText(name, level.nameLevel);
    setText(des, level.description);
    // Shown until a video earned the bonus for the next level.
    setShown(watchVideoBtn, !DataHolder::watchedVideoAddStat);

    // Map 2, level 5 at difficulty 1 asks for "2-5-1". Boss levels use the same form, without
    // their "b".
    getScoreData(selectedCode() + "-" + std::to_string(DataHolder::difficult));
    for (std::size_t i = 0; i < modeTitles.size(); ++i) {
        setShown(modeTitles[i], static_cast<int>(i) == DataHolder::difficult);
    }
}

// ---------------------------------------------------------------- leaderboard

void PrePlay::getScoreData(const std::string& level_id) {
    for (const auto& t : nameHightScoreTxts) setText(t, kLoadingName);
    for (const auto& t : timeHightScoreTxts) setText(t, "");
    setShown(offlineNote, false);
    // Only the last level asked for may fill the rows.
    stopRoutine(scoreRequest_);
    // The rows keep saying they load; the note beside them says why nothing comes.
    const auto failed = [self = ref<PrePlay>()] {
        zb::Log::info("Fail");
        if (PrePlay* p = self.get()) setShown(p->offlineNote, true);
    };
    // The callbacks hold a reference to the panel instead of a bare this, so a reply that arrives
    // after the panel is gone finds null and touches no row.
    scoreRequest_ = startRoutine(callAPI(
        apiUrl(kTopPath), {{"level_id", level_id}},
        [self = ref<PrePlay>(), failed](const std::string& reply) {
            PrePlay* p = self.get();
            if (!p) return;
            if (auto rows = readRows(reply)) {
                p->showRows(*rows);
            } else {
                // An answer that is no list of rows (a server error page) is a failure too.
                failed();
            }
        },
        [failed](const std::string&) { failed(); }));
}

std::string PrePlay::shownName(const std::string& name) {
    // The name column holds about this many letters; a longer name from the server is cut, at a
    // whole UTF-8 character.
    constexpr std::size_t kShownLetters = 14;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them makes the count
        // one per character, not per byte.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        // True at the first byte of the 15th letter: a name of 14 letters passes whole, and one of
        // 15 becomes its first 14 and the dots.
        if (letters++ == kShownLetters) return name.substr(0, i) + "...";
    }
    return name;
}

std::optional<std::vector<PrePlay::HightScoreDataSave>> PrePlay::readRows(const std::string& reply) {
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    const auto j = nlohmann::json::parse(reply, nullptr, false);
    if (j.is_discarded() || !j.is_array()) return std::nullopt;
    const auto field = [](const nlohmann::json& row, const char* key, std::string& out) {
        const auto it = row.find(key);
        // A missing or null field is accepted and stays empty. A number is kept as its JSON text,
        // so a time of 95 becomes "95"; a boolean, array or object makes the row invalid.
        if (it == row.end() || it->is_null()) return true;
        if (it->is_string()) {
            out = it->get<std::string>();
        } else if (it->is_number()) {
            out = it->dump();
        } else {
            return false;
        }
        return true;
    };
    std::vector<HightScoreDataSave> rows;
    for (const auto& r : j) {
        // One bad row rejects the whole reply, so the panel never shows part of a list.
        if (!r.is_object()) return std::nullopt;
        HightScoreDataSave row;
        if (!field(r, "name", row.name) || !field(r, "level_id", row.level_id) || !field(r, "time", row.time) ||
            !field(r, "created", row.created) || !field(r, "modified", row.modified)) {
            return std::nullopt;
        }
        row.name = shownName(row.name);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Text that does not start with a number reads as 0 and gives "0m0s". "125.7" is cut to 125 and
// gives "2m5s", with no leading zero on the seconds.
std::string PrePlay::timeText(const std::string& seconds) {
    const double value = std::strtod(seconds.c_str(), nullptr);
    // A server's figure may be any size: clamped before it becomes an int (NaN fails the test too).
    const int whole = value > 0.0 ? static_cast<int>(std::min(value, 2147483647.0)) : 0;
    return std::to_string(whole / 60) + "m" + std::to_string(whole % 60) + "s";
}

void PrePlay::showRows(const std::vector<HightScoreDataSave>& rows) {
    // The two columns may differ in length, so each is checked on its own. Places beyond the
    // reply's rows get kNoRow, which also replaces the loading text.
    const std::size_t count = std::max(nameHightScoreTxts.size(), timeHightScoreTxts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const HightScoreDataSave* row = at(rows, i);
        if (i < nameHightScoreTxts.size()) setText(nameHightScoreTxts[i], row ? row->name : kNoRow);
        if (i < timeHightScoreTxts.size()) setText(timeHightScoreTxts[i], row ? timeText(row->time) : kNoRow);
    }
}

// ---------------------------------------------------------------- play

bool PrePlay::payAndLoad() {
    PlayerData* p = player();
    if (!p) return false;
    try {
        // The charge comes before the loading canvas: a refusal arrives as a GameError and leaves
        // the panel as it was, apart from the energy notice.
        p->addEnergy(-kEnergyCost);
    } catch (const GameError& e) {
        zb::Log::info(std::string("play refused: ") + e.what());
        // The code is kept for every refusal, though only the lack of energy has a notice to show.
        lastRefusal = e.code();
        if (e.code() == "NOT_ENOUGHT_ENERGY") show(notEnoughtStamina);
        return false;
    }
    lastRefusal.clear();
    show(canvasLoading);
    return true;
}

void PrePlay::play() {
    DataHolder* hub = DataHolder::Instance();
    // Checked before payAndLoad, so a full bag costs no energy. checkSlotFrom records which action
    // the player may resume from the notice.
    if (hub && hub->inventory && hub->inventory->getFreeSlotResource() < kFreeSlotsNeeded) {
        checkSlotFrom = "PLAY";
        lastRefusal = "BAG_FULL";
        show(outSlotItems);
        return;
    }
    if (!payAndLoad()) return;
    // Reached only after the energy was paid, so a refused start is not counted.
    if (PlayerData* p = player()) {
        p->increaPlayCount();
    }
}

void PrePlay::onIgnore() {
    setShown(outSlotItems, false);
    // Both branches go past the bag check: play continues straight at the payment, and skip is
    // called with checkSlot false. Checking again would only reopen the notice just closed.
    if (checkSlotFrom == "PLAY") {
        payAndLoad();
    } else if (checkSlotFrom == "SKIP") {
        onSkipClick(false);
    }
}

// ---------------------------------------------------------------- skip

void PrePlay::onSkipClick(bool checkSlot) {
    DataHolder* hub = DataHolder::Instance();
    PlayerData* p = player();
    // Without the level's definition there is nothing to pay out: the ticket stays.
    if (!hub || !p || !levelData) return;
    if (checkSlot && hub->inventory && hub->inventory->getFreeSlotResource() < kFreeSlotsNeeded) {
        checkSlotFrom = "SKIP";
        lastRefusal = "BAG_FULL";
        show(outSlotItems);
        return;
    }
    try {
        // The ticket is taken after the bag check and before the payout, so a refusal here pays
        // nothing.
        p->addSkip(-1);
    } catch (const GameError& e) {
        zb::Log::info(std::string("skip refused: ") + e.what());
        lastRefusal = e.code();
        if (e.code() == "NOT_ENOUGHT_SKIP") show(notEnoughtSkip);
        return;
    }
    lastRefusal.clear();
    payOutSkip();
}

void PrePlay::payOutSkip() {
    DataHolder* hub = DataHolder::Instance();
    PlayerData* p = player();
    // The hub, the player and levelData are used without a test here; onSkipClick has already made
    // sure of all three.
    const LevelData& level = *levelData;
    // Has to be read before addExp below, which may raise the level.
    if (LevelUpPopup* levelUp = LevelUpPopup::instance.get()) levelUp->cacheOldLevel = p->level;
    GameResult* result = gameResult.get();
    // The menu's result screen may already have paid an earlier skip: this level starts afresh.
    if (result) result->beginLevel();

    int exp = 0;
    int coin = 0;
    int ruby = 0;
    const EnemiesDefine* enemies = hub->enemiesDefine.get();
    // One step per roster entry (code, count, level), whatever its count.
    for (const auto* list : {&level.turn1, &level.turn2, &level.turn3, &level.boss}) {
        // An incomplete entry at the end is ignored: 7 strings make two steps, at 0 and 3.
        for (std::size_t i = 0; i + 2 < list->size(); i += 3) {
            const EnemyDefine* define = enemies ? enemies->getEnemies((*list)[i]) : nullptr;
            // The third string of the entry is the enemy's level. An enemy without a definition
            // gives no experience, but its step still rolls for gold and a ruby.
            if (define) exp = CustomInt::add(exp, define->getExp(parseInt((*list)[i + 2])));
            coin += zb::Random::range(kSkipGoldMin, kSkipGoldMax);
            if (zb::Random::range(1, 101) < GameConfig::percentRubyDropBase) ruby += 1;
        }
    }

    // The loop below adds onto the stored counts, so the reset must come first or an earlier
    // level's materials would be paid again.
    GameSave::resetItemEat();
    for (const auto* wave : {&level.materialTurn1, &level.materialTurn2, &level.materialTurn3}) {
        for (std::size_t k = 0; k + 1 < wave->size(); k += 2) {
            const int code = (*wave)[k];
            // Code 3 goes to entry 2, and codes outside the table are dropped. A material listed
            // in several waves adds up: {3, 2} and {3, 4} leave 6 there.
            if (code >= 1 && code <= static_cast<int>(GameSave::itemsEat.size())) {
                int& eaten = GameSave::itemsEat[static_cast<std::size_t>(code - 1)];
                eaten = CustomInt::add(eaten, (*wave)[k + 1]);
            }
        }
    }
    if (result && !level.scroll.empty()) {
        // One entry is drawn from the level's scrolls. An id that yields an empty code adds
        // nothing to the rewards.
        const int pick = zb::Random::range(0, static_cast<int>(level.scroll.size()));
        const std::string code = ItemFactory::GetScrollItemById(level.scroll[static_cast<std::size_t>(pick)]);
        if (!code.empty()) result->itemEat.push_back(code);
    }

    // The totals are in place before the result is shown. Gold and rubies are only noted here,
    // while the experience goes to the player directly.
    GameSave::getExp = exp;
    GameSave::getCoin = coin;
    GameSave::getRuby = ruby;
    p->addExp(exp);
    // No level timer here: the result takes the stored record's time, so the stars and the record
    // stay as they were.
    if (result) result->show(true);
}

// ---------------------------------------------------------------- video bonus

void PrePlay::watchVideo() {
    // Without a video to play the press would otherwise say nothing at all.
    if (!zb::AdService::current().hasRewardedVideo()) {
        show(vidNotReady);
        return;
    }
    AdsController::showRewardedVideo(*this);
}

void PrePlay::CompleteMethod(bool completed, const std::string& advertiser) {
    AdsController::logRewardedClosed(completed, advertiser);
    // A video that was not completed is still logged but grants nothing, and the button stays for
    // another try.
    if (!completed) return;
    // The flag is static in DataHolder, so init also keeps the button hidden when the panel is
    // enabled again while it is set.
    DataHolder::watchedVideoAddStat = true;
    setShown(watchVideoBtn, false);
    if (NotificationPopup* popup = NotificationPopup::instance.get()) popup->onShow(kStatBonusReady);
}
