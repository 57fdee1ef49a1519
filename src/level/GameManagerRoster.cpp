// The level controller's rosters: the enemies of a level built up front from its definition, with
// the scroll carrier and the material drops chosen before the fight starts.
#include <algorithm>
#include <charconv>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "enemies/Enemies.h"
#include "enemies/EnemiesDefine.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/EnemyFactory.h"
#include "items/ItemFactory.h"
#include "level/GameManager.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
// Reads leading digits and ignores what follows, so "12a" gives 12. Empty text, a leading space or
// a number too large for int gives 0, which as a count means no enemies.
int parseInt(const std::string& text) {
    int v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    return res.ec == std::errc() ? v : 0;
}

// Returns the first match or null. The pointer is borrowed from the list's shared_ptr and must not
// outlive it.
const LevelData* findLevel(const std::vector<std::shared_ptr<LevelData>>& list, const std::string& code) {
    for (const auto& l : list) {
        if (l && l->code == code) return l.get();
    }
    return nullptr;
}
}  // namespace

// Reuses a pooled enemy of this code if there is one and creates one otherwise; null means neither
// worked. The enemy comes back inactive, to wait in its list until it is brought into play.
Enemies* GameManager::makeRosterEnemy(const std::string& code, int level, bool boss) {
    Enemies* e = nullptr;
    if (EnemiesPooling* pool = EnemiesPooling::instance()) {
        zb::Ref<Enemies> pooled = pool->getEnemy(code);
        if (Enemies* p = pooled.get()) {
            // Taken out of the pool at once, or the next request for the same code could return
            // this enemy for a second place in the roster.
            pool->removeObj(p);
            e = p;
        }
    }
    if (!e) e = EnemyFactory::create(code);
    if (!e) return nullptr;
    enlist(*e);
    // Written for both true and false, since a reused enemy may have had the other role before.
    e->isBoss = boss;
    const DataHolder* hub = DataHolder::Instance();
    e->_enemyDefine = hub && hub->enemiesDefine ? hub->enemiesDefine->getEnemies(code) : nullptr;
    // Definitions count levels from 1 and enemies from 0: a 3 is stored as 2, while 1, 0 and
    // negative values become 0.
    e->level = level >= 1 ? level - 1 : 0;
    e->gameObject().setActive(false);
    return e;
}

// Reads entries in threes of code, count and level, and appends to the list without clearing it.
// "2" and "5" after a code add two enemies with a stored level of 4. An incomplete group at the
// end is ignored: of seven entries, the last is not read.
void GameManager::buildList(const std::vector<std::string>& entries, std::vector<zb::Ref<Enemies>>& out, bool boss) {
    for (std::size_t i = 0; i + 2 < entries.size(); i += 3) {
        const std::string& code = entries[i];
        const int count = parseInt(entries[i + 1]);
        const int level = parseInt(entries[i + 2]);
        for (int n = 0; n < count; ++n) {
            Enemies* e = makeRosterEnemy(code, level, boss);
            if (!e) {
                zb::Log::error("level " + GameSave::levelName + " names enemy " + code + " that cannot be made");
                // Gives up on this group only; the groups after it are still built.
                break;
            }
            out.push_back(e->ref<Enemies>());
        }
    }
}

void GameManager::readLevelDataPooling() {
    // Map 2, level 5 becomes "2-5", the key the definition is looked up by; boss battles put a "b"
    // in front.
    GameSave::levelName = std::to_string(DataHolder::selectedMap) + "-" + std::to_string(DataHolder::selectedlevel);
    const DataHolder* hub = DataHolder::Instance();
    const LevelData* def = hub ? findLevel(hub->levelDatas, GameSave::levelName) : nullptr;
    if (!def) {
        zb::Log::error("no definition for level " + GameSave::levelName);
        return;
    }
    readLevelData(*def);
}

void GameManager::readLevelData(const LevelData& def) {
    // Runs before enemies are taken from the pool, because those already taken out are no longer
    // among the pooled ones.
    if (EnemiesPooling* pool = EnemiesPooling::instance()) pool->resetItemDrop();
    buildList(def.turn1, enemiesTurn1, false);
    buildList(def.turn2, enemiesTurn2, false);
    buildList(def.turn3, enemiesTurn3, false);
    _itemCode.clear();
    for (int id : def.scroll) _itemCode.push_back(ItemFactory::GetScrollItemById(id));
    hadBoss = def.boss.size() >= 2;
    if (hadBoss) buildList(def.boss, listBoss, true);

    // rd is a shared scratch field: here it picks the wave that carries the scroll, and
    // activation() later overwrites it with its choice of door.
    rd = zb::Random::range(0, 3);
    std::vector<zb::Ref<Enemies>>* carrierWave = rd == 0 ? &enemiesTurn1 : rd == 1 ? &enemiesTurn2 : &enemiesTurn3;
    // Copies the references, not the enemies, so the hadItem mark set below is seen through both
    // lists.
    listEnemiesSave = *carrierWave;
    // A wave left empty by its definition has nobody to carry the scroll: the level drops none.
    if (!carrierWave->empty()) {
        const int index = zb::Random::range(0, static_cast<int>(carrierWave->size()));
        if (Enemies* e = (*carrierWave)[static_cast<std::size_t>(index)].get()) e->hadItem = true;
    }
    const std::pair<std::vector<zb::Ref<Enemies>>*, const std::vector<int>*> waves[] = {
        {&enemiesTurn1, &def.materialTurn1}, {&enemiesTurn2, &def.materialTurn2}, {&enemiesTurn3, &def.materialTurn3}};
    for (const auto& [list, materials] : waves) {
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(list->size()); ++i) candidates.push_back(i);
        // Materials come in pairs of code and amount. Each pair goes to a random enemy without
        // one, until a single candidate is left.
        for (std::size_t p = 0; p + 1 < materials->size() && !candidates.empty(); p += 2) {
            const int j = zb::Random::range(0, static_cast<int>(candidates.size()));
            if (Enemies* e = (*list)[static_cast<std::size_t>(candidates[static_cast<std::size_t>(j)])].get()) {
                e->materialCodeDrop = (*materials)[p];
                e->materialNumDrop = (*materials)[p + 1];
            }
            // The last candidate is kept, so surplus pairs overwrite its drop: with two enemies
            // and three pairs, the second enemy drawn ends up with the third pair.
            if (candidates.size() > 1) candidates.erase(candidates.begin() + j);
        }
    }
}

// Boss battles fill the same three wave lists but choose no scroll carrier and no material drops.
void GameManager::readLevelDataPooling_BB() {
    GameSave::levelName =
        "b" + std::to_string(DataHolder::selectedMap) + "-" + std::to_string(DataHolder::selectedlevel);
    const DataHolder* hub = DataHolder::Instance();
    const LevelData* def = hub ? findLevel(hub->levelDatasBoss, GameSave::levelName) : nullptr;
    if (!def) {
        zb::Log::error("no definition for boss battle " + GameSave::levelName);
        return;
    }
    if (EnemiesPooling* pool = EnemiesPooling::instance()) pool->resetItemDrop();
    buildList(def->turn1, enemiesTurn1, false);
    buildList(def->turn2, enemiesTurn2, false);
    buildList(def->turn3, enemiesTurn3, false);
}

// Loads the turn that _numRound and _numTurn point to, then moves both on, so between calls they
// name the next turn and not the one being fought.
void GameManager::readSurvivalMode() {
    const DataHolder* hub = DataHolder::Instance();
    const SurvivalData* def = hub ? hub->_survivalDefine.get() : nullptr;
    if (!def || def->_survivalRound.empty()) {
        zb::Log::error("no survival definition");
        return;
    }
    // A run walks rounds 0 to 78; a shorter definition starts over at its own end instead of
    // reading past it.
    const int rounds = std::min<int>(SurvivalData::kRoundsPerCycle, static_cast<int>(def->_survivalRound.size()));
    if (_numRound >= rounds) _numRound = 0;
    const SurvivalData::SurvivalRound& round = def->_survivalRound[static_cast<std::size_t>(_numRound)];
    const int n = static_cast<int>(round._survivalTurn.size());
    hadBossInSurvival = !round.boss.empty();
    const bool last = _numTurn >= n - 1;
    if (hadBossInSurvival && last) {
        // A round's boss replaces its last regular turn instead of following it: with three turns,
        // the entries at index 2 are not used.
        turn = round.boss;
    } else if (_numTurn < n) {
        turn = round._survivalTurn[static_cast<std::size_t>(_numTurn)].turnData;
    } else {
        // Reached by a round with no turns and no boss: nothing is built, and the counters still
        // move to the next round.
        turn.clear();
    }
    buildList(turn, enemiesTurn1, false);
    if (hadBossInSurvival && last) hadBossInSurvival = false;
    if (last && !hadBossInSurvival) {
        _numTurn = 0;
        // With five rounds defined, finishing index 4 leads back to 0.
        _numRound = _numRound + 1 >= rounds ? 0 : _numRound + 1;
    } else if (!last) {
        ++_numTurn;
    }
}
