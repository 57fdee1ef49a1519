/*
 * Runs a level's fight from wave to wave until victory or defeat. Keys are read each frame and go
 * through the public player commands, which reach the hero behind blocking and cooldown gates.
 * Enemies wait in the wave lists, move to enemiesPlaying when activateEnemy brings them in, and
 * leave it when a kill check runs. That check then brings in more of the wave, opens the way
 * onward or ends the level. numGame says which wave is judged, while num_die and num_dieAll hold
 * the arrivals still owed per kill and on an empty field.
 */
#include "level/GameManager.h"

#include <algorithm>

#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/BossInfo.h"
#include "enemies/CameraShake.h"
#include "enemies/Enemies.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/Hero.h"
#include "hero/PetAnimation.h"
#include "level/CameraFollow.h"
#include "level/GameMode.h"
#include "level/GameResult.h"
#include "level/PlayerCommands.h"
#include "level/Timer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/store/PrefStore.h"
#include "platform/core/Time.h"
#include "ui/SoundVolume.h"

namespace {
// An unset reference is skipped, so a scene may leave out panels, doors or hints it does not use.
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}

bool isEmpty(const std::vector<zb::Ref<Enemies>>& list) {
    return list.empty();
}
}  // namespace

void GameManager::awake() {
    auto& prefs = zb::Engine::current().prefs();
    GameConfig::soundVolume = prefs.getFloat("SOUND_VOLUME");
    GameConfig::musicVolume = prefs.getFloat("MUSIC_VOLUME");
    if (auto* music = bgAudio.get()) {
        music->setVolume(GameConfig::musicVolume);
        music->play();
    }
    // Modes without a first play count as done at once. Otherwise the saved flag decides, which
    // checkGame sets to 1 when the first wave of the tutorial is cleared.
    tutorialDone = !GameMode::current().hasFirstPlay() || prefs.getInt("theFirstGamePlay") != 0;
    if (Hero* h = hero.get()) h->tutorialDone = tutorialDone;
}

void GameManager::onDestroy() {}

void GameManager::update() {
    readKeyboard();
}

void GameManager::readKeyboard() {
    using zb::Input;
    using zb::Key;
    // One branch at most runs per frame, and a new press comes before a release: letting go of
    // Left in the same frame as pressing Right turns the hero instead of stopping it.
    if (Input::getKeyDown(Key::Left)) {
        moveLeft();
    } else if (Input::getKeyDown(Key::Right)) {
        moveRight();
    } else if (Input::getKeyUp(Key::Left) || Input::getKeyUp(Key::Right)) {
        idle();
    }
    // Up asks for a jump on each frame it is held. V calls attackDown only on the press and relies
    // on is_loopCombo staying set until the release.
    if (Input::getKey(Key::Up)) jump();
    if (Input::getKeyUp(Key::Up)) jumpUp();
    if (Input::getKeyDown(Key::V)) attackDown();
    if (Input::getKeyUp(Key::V)) attackUp();
}

void GameManager::moveLeft() {
    const PlayerCommands::Note note("moveLeft");
    // Set before the gate, so the wanted direction is kept even when the hero is missing, blocked
    // or already going that way.
    joytickArrow = -1;
    Hero* h = hero.get();
    if (!h || h->arrow == -1 || Person::blocked()) return;
    h->moveLeft();
    h->arrow = -1;
}

void GameManager::moveRight() {
    const PlayerCommands::Note note("moveRight");
    joytickArrow = 1;
    Hero* h = hero.get();
    if (!h || h->arrow == 1 || Person::blocked()) return;
    h->moveRight();
    h->arrow = 1;
}

void GameManager::idle() {
    const PlayerCommands::Note note("idle");
    if (Person::blocked()) return;
    if (Hero* h = hero.get()) h->idle();
    joytickArrow = 0;
}

void GameManager::jump() {
    const PlayerCommands::Note note("jump");
    if (Person::blocked()) return;
    if (Hero* h = hero.get()) h->jump();
    Hero::jumpLoop = true;
}

void GameManager::jumpUp() {
    const PlayerCommands::Note note("jumpUp");
    // There is no blocked check here: a key released during a block must still clear the flag, or
    // it would stay set after the block ends.
    Hero::jumpLoop = false;
}

void GameManager::attackDown() {
    const PlayerCommands::Note note("attackDown");
    if (Person::blocked()) return;
    Hero::is_loopCombo = true;
    if (Hero* h = hero.get()) h->attack();
}

void GameManager::attackUp() {
    const PlayerCommands::Note note("attackUp");
    Hero::is_loopCombo = false;
}

// The index is not checked, so callers must pass 0 to kButtonCount - 1. A button is ready only at
// a ratio of exactly zero. With needsHeroAction, true also means that the hero exists, which lets
// the skill commands use hero without a check of their own.
bool GameManager::buttonReady(int index, bool needsActive, bool needsHeroAction) const {
    const ButtonTimeCountDown* b = btnTimeCountDowns[static_cast<std::size_t>(index)].get();
    if (!b) return false;
    if (needsActive && !b->isActive) return false;
    if (Person::blocked() || b->ratio != 0.0f) return false;
    if (!needsHeroAction) return true;
    const Hero* h = hero.get();
    return h && h->checkAction();
}

// Called only after the gate has let the command through, so a refused press does not restart the
// wait.
void GameManager::startCooldown(int index) {
    if (auto* b = btnTimeCountDowns[static_cast<std::size_t>(index)].get()) b->timeCount = 0.0f;
}

void GameManager::skillSingle() {
    const PlayerCommands::Note note("skillSingle");
    if (!buttonReady(kBtnDash, true, true)) return;
    hero->skill_rotation();
    startCooldown(kBtnDash);
}

void GameManager::skillUpgrade() {
    const PlayerCommands::Note note("skillUpgrade");
    if (!buttonReady(kBtnSkill1, true, true)) return;
    hero->skill_2();
    startCooldown(kBtnSkill1);
    playCamAnimation(GameSave::numHero == 1 ? 0.9f : 0.6f, "cameraVibrate2");
}

void GameManager::skillZephorb(int numButton) {
    const PlayerCommands::Note note("skillZephorb", numButton);
    // The number comes from the caller and indexes the button array in buttonReady, so it has to
    // be checked first. A negative one would turn into a huge index there.
    if (numButton < 0 || numButton >= kButtonCount) return;
    if (!buttonReady(numButton, true, true)) return;
    hero->skill_3(numButton);
    startCooldown(numButton);
    const bool princess = GameSave::numHero == 1;
    switch (numButton) {
        case kBtnSkill2:
            playCamAnimation(0.9f, "cameraVibrate3");
            break;
        case kBtnSkill3:
            playCamAnimation(princess ? 0.4f : 0.7f, "cameraVibrate3");
            break;
        case kBtnSkill4:
            // Hero 1 asks for two shakes for this one skill, the second with a longer delay; the
            // other hero asks for one.
            if (princess) {
                playCamAnimation(1.2f, "cameraVibrate3");
                playCamAnimation(2.5f, "cameraVibrate4");
            } else {
                playCamAnimation(1.2f, "cameraVibrate4");
            }
            break;
        default:
            break;
    }
}

void GameManager::callPetSupport() {
    const PlayerCommands::Note note("callPetSupport");
    // The pet may be called while the hero is busy with an action, so the hero check is left out.
    // That is why the hero is tested for null below, unlike in the skill commands.
    if (!buttonReady(kBtnPet, true, false)) return;
    startCooldown(kBtnPet);
    zb::GameObject* carrier = petCarrier.get();
    const Hero* h = hero.get();
    if (!carrier || !h) return;
    // The pet starts 10 units to the left of the hero: with the hero at x 12, the carrier is
    // placed at x 2. It is placed and turned before it is shown.
    carrier->transform().localPosition = {h->transform().position().x - 10.0f, -1.0f, 0.0f};
    if (PetAnimation* p = pet.get()) Person::setFacing(p->transform(), {0.0f, 0.0f, 0.0f});
    carrier->setActive(true);
    if (PetAnimation* p = pet.get()) p->playAnimationAttack();
}

void GameManager::awk() {
    const PlayerCommands::Note note("awk");
    // The only command here that does not ask for the button's isActive; the cooldown and the
    // hero's state still count.
    if (!buttonReady(kBtnAwk, false, true)) return;
    hero->AWK();
    startCooldown(kBtnAwk);
}

// Doors, tutorial flag, mode settings and position are set before the enemy is shown and reset, so
// code that runs on activation or in resetObjStart finds them ready.
void GameManager::activateEnemy(Enemies& enemy, const zb::GameObject& door) {
    enemy.doorLeft = doorLeft;
    enemy.doorRight = doorRight;
    enemy.tutorialDone = tutorialDone;
    GameMode::current().prepare(enemy);
    enemy.transform().setPosition({door.transform().position().x, enemy.posYBefore, 0.0f});
    enemy.gameObject().setActive(true);
    enemy.resetObjStart();
    enemiesPlaying.push_back(enemy.ref<Enemies>());
    // The enemy leaves the first list that holds it; being in none of them is fine. Since this
    // changes the list, a caller must not loop over the same list while activating its members.
    for (auto* list : {&enemiesTurn1, &enemiesTurn2, &enemiesTurn3, &listBoss}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == &enemy; });
        if (it != list->end()) {
            list->erase(it);
            break;
        }
    }
}

void GameManager::removePlaying(const Enemies& enemy) {
    // Every kill check starts here, once per death.
    kills += 1;
    // An enemy that is not on the field leaves the list unchanged, though its death has been
    // counted.
    auto it = std::find_if(enemiesPlaying.begin(), enemiesPlaying.end(),
                           [&](const auto& r) { return r.get() == &enemy; });
    if (it != enemiesPlaying.end()) enemiesPlaying.erase(it);
}

// Wave 0 and waves past the third have no list; refill treats the null as nothing to bring in.
std::vector<zb::Ref<Enemies>>* GameManager::waveList(int wave) {
    switch (wave) {
        case 1:
            return &enemiesTurn1;
        case 2:
            return &enemiesTurn2;
        case 3:
            return &enemiesTurn3;
        default:
            return nullptr;
    }
}

bool GameManager::activateRandom(std::vector<zb::Ref<Enemies>>& list) {
    // The door is drawn before the empty check, so even a call on an empty list uses up a random
    // number. Moving the draw would shift the later ones.
    rd = zb::Random::range(0, 2);
    if (list.empty()) return false;
    const int index = zb::Random::range(0, static_cast<int>(list.size()));
    Enemies* e = list[static_cast<std::size_t>(index)].get();
    const zb::GameObject* door = (rd == 0 ? doorLeft : doorRight).get();
    if (!e || !door) {
        // An entry that cannot enter is removed, so it cannot keep the wave from ever counting as
        // cleared. On success activateEnemy does the removal.
        list.erase(list.begin() + index);
        return false;
    }
    activateEnemy(*e, *door);
    return true;
}

void GameManager::moveArenaOn(float boxX, float newZoneRight) {
    show(hand, true);
    show(doorLeft, false);
    show(doorRight, false);
    if (auto* box = boxGameStart.get()) {
        box->setActive(true);
        box->transform().setPosition({boxX, 0.0f, 0.0f});
    }
    if (auto* c = cam.get()) c->zoneRight = newZoneRight;
}

void GameManager::checkGame(Enemies& enemy) {
    // The dead enemy has to leave the field first, or the emptiness tests below would still count
    // it and no wave would end.
    removePlaying(enemy);
    if (isEmpty(enemiesTurn1) && isEmpty(enemiesPlaying) && numGame == 1) {
        if (tutorialDone) {
            moveArenaOn(33.5f, 42.5f);
        } else {
            GameSave::setPrefsInt("theFirstGamePlay", 1);
            onTutorialWaveCleared();
        }
    } else if (isEmpty(enemiesTurn2) && isEmpty(enemiesPlaying) && numGame == 2) {
        moveArenaOn(61.5f, 70.5f);
        // A level with neither a third wave nor a boss is won here, after wave 2.
        if (isEmpty(enemiesTurn3) && isEmpty(listBoss)) gameVictory();
    }
    if (isEmpty(enemiesTurn3) && isEmpty(enemiesPlaying) && numGame == 3 && isEmpty(listBoss)) gameVictory();
    if (tutorialDone) dropRuby(enemy.transform().position().x);
    // After a cleared wave the list is empty and nobody comes in. In wave 3 this call also lets
    // the waiting bosses enter once the ordinary enemies are gone.
    refill(true);
}

void GameManager::refill(bool bossMayEnter) {
    auto* wave = waveList(numGame);
    if (!wave) return;
    if (enemiesPlaying.empty()) {
        refillEmptyField(*wave);
        // A one-enemy wave counts its enemy among the empty-field ones although the routine brought
        // it, so the field can still be empty here: the bosses must not wait for a kill that never comes.
        if (enemiesPlaying.empty() && bossMayEnter && numGame == 3 && hadBoss && enemiesTurn3.empty() &&
            !listBoss.empty()) {
            bossEntry();
        }
        return;
    }
    // One kill brings in at most one enemy, and only below the field limit. With a limit of 4,
    // three enemies left and num_die at 5, one comes in and num_die drops to 4.
    if (num_die >= 1 && static_cast<int>(enemiesPlaying.size()) < GameConfig::maxEnemiesPlaying && !wave->empty()) {
        activateRandom(*wave);
        num_die -= 1;
    }
}

void GameManager::refillEmptyField(std::vector<zb::Ref<Enemies>>& wave) {
    // With num_dieAll 2, num_die 5, no arrival pending and a limit of 4, the count is 7: four
    // enemies come in now and num_die becomes 3. While arrivals are pending, only the 2 come in
    // and num_die stays at 5.
    int count = num_dieAll;
    num_dieAll = 0;
    if (arrivalsPending == 0) {
        // A hero who clears the field before each arrival never kills beside another enemy, so the
        // per-kill share would wait for ever and the wave would never end.
        count += num_die;
        num_die = 0;
        // With both shares used up, one enemy still comes in; otherwise no further kill could
        // happen to continue the wave.
        if (count == 0 && !wave.empty()) count = 1;
        // A limit of zero or less still leaves room for one enemy, for the same reason.
        const int room = std::max(1, GameConfig::maxEnemiesPlaying);
        if (count > room) {
            num_die = count - room;  // the rest keeps coming one per kill
            count = room;
        }
    }
    // Each pass takes one entry off the list, whether or not that enemy could enter, so fewer than
    // count may appear.
    for (int i = 0; i < count && !wave.empty(); ++i) activateRandom(wave);
}

void GameManager::bossEntry() {
    // The warning runs beside the entry: the bosses come in during this call and do not wait for
    // it to be hidden. The low-health music, once on, is not replaced by the boss music.
    startRoutine(flashWarning());
    if (!isHeroDyingOut) playMusic(_audioBossComing);
    BossInfo* panel = BossInfo::instance();
    // A lone boss uses the panel's single setup. Several bosses each get an index that ties them
    // to their own entry in the panel, and the wave map is hidden.
    if (listBoss.size() == 1) {
        if (Enemies* b = listBoss.front().get(); b && panel) panel->onSetup(b->_name, b->avatar);
        numBoss = 1;
    } else {
        for (std::size_t i = 0; i < listBoss.size(); ++i) {
            Enemies* b = listBoss[i].get();
            if (!b) continue;
            b->indexBB = static_cast<int>(i);
            if (panel) panel->init(static_cast<int>(i), b->_name, b->avatar);
        }
        numBoss = 2;
        show(mapTurnUI, false);
    }
    // activateEnemy erases each boss from listBoss, so the loop walks a copy; on the original it
    // would skip entries. The first boss uses the left door, the others the right.
    const auto bosses = listBoss;
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        Enemies* b = bosses[i].get();
        const zb::GameObject* door = (i == 0 ? doorLeft : doorRight).get();
        if (b && door) activateEnemy(*b, *door);
    }
}

zb::Routine GameManager::flashWarning() {
    show(warningBoss, true);
    co_await zb::Wait(3.0f);
    show(warningBoss, false);
}

// Brings in no enemies itself; it only judges whether the wave is over. While others are on the
// field or in the current list, it returns without doing more.
void GameManager::checkGame_BB(Enemies& enemy) {
    removePlaying(enemy);
    std::vector<zb::Ref<Enemies>>* next = nullptr;
    float boxX = 0.0f;
    float zone = 0.0f;
    if (isEmpty(enemiesTurn1) && isEmpty(enemiesPlaying) && numGame == 1) {
        next = &enemiesTurn2;
        boxX = 33.5f;
        zone = 42.5f;
    } else if (isEmpty(enemiesTurn2) && isEmpty(enemiesPlaying) && numGame == 2) {
        next = &enemiesTurn3;
        boxX = 61.5f;
        zone = 70.5f;
    } else if (isEmpty(enemiesTurn3) && isEmpty(enemiesPlaying) && numGame == 3 && isEmpty(listBoss)) {
        gameVictory();
        return;
    } else {
        return;
    }
    // An empty next wave ends the battle early: with enemies in waves 1 and 2 only, clearing wave
    // 2 finds enemiesTurn3 empty and wins.
    if (next->empty()) {
        gameVictory();
        return;
    }
    moveArenaOn(boxX, zone);
}

void GameManager::checkGameSurvival(Enemies& enemy) {
    removePlaying(enemy);
    // Survival keeps the waiting enemies of its turn in enemiesTurn1. The cleared test comes
    // first, so a finished turn goes on to the next one instead of reaching the refill.
    if (isEmpty(enemiesTurn1) && isEmpty(enemiesPlaying) && numGame == 1) {
        onSurvivalTurnCleared();
        return;
    }
    if (enemiesPlaying.empty()) {
        refillEmptyField(enemiesTurn1);
    } else if (num_die > 0 && static_cast<int>(enemiesPlaying.size()) < GameConfig::maxEnemiesPlaying &&
               !enemiesTurn1.empty()) {
        activateRandom(enemiesTurn1);
        num_die -= 1;
    }
}

// Slows the game to half speed and leaves endGame to the routine, so code that tests it sees a
// running fight until the wait is over.
void GameManager::gameVictory() {
    if (Timer* t = Timer::ins.get()) t->endTimeCountDown();
    zb::Time::setTimeScale(0.5f);
    if (GameResult* result = GameResult::ins.get()) result->show(true, 3.0f);
    if (auto* m = pointAnimator.get()) m->play("point4");
    if (auto* music = bgAudio.get()) music->stop();
    startRoutine(endAfterVictory());
}

zb::Routine GameManager::endAfterVictory() {
    co_await zb::Wait(3.0f);
    GameSave::endGame = true;
    if (Hero* h = hero.get()) h->win();
}

void GameManager::gameLose() {
    // Set at once, unlike after a victory, so a defeat stops whatever depends on endGame without a
    // delay.
    GameSave::endGame = true;
    if (Timer* t = Timer::ins.get()) t->endTimeCountDown();
    zb::Time::setTimeScale(0.3f);
    if (GameResult* result = GameResult::ins.get()) result->show(false, 2.0f);
    if (auto* music = bgAudio.get()) music->stop();
    // Only enemies on the field are silenced; those still waiting in the wave lists are not
    // touched.
    for (const auto& r : enemiesPlaying) {
        if (Enemies* e = r.get()) e->stopAudio();
    }
}

void GameManager::playCamAnimation(float timeDelay, const std::string& name) {
    CameraShake::request(timeDelay, name);
}

// Reaches the hero and the enemies now on the field; one that enters later does not get the volume
// from this call.
void GameManager::setVolumeCharacter(float volume) {
    if (Hero* h = hero.get()) h->setVolumeSound(volume);
    for (const auto& r : enemiesPlaying) {
        if (Enemies* e = r.get()) e->setVolumeSound(volume);
    }
}

void GameManager::playMusic(const std::shared_ptr<const zb::AudioClip>& clip) {
    zb::AudioSource* music = bgAudio.get();
    // Without a source or a clip, whatever is playing goes on unchanged.
    if (!music || !clip) return;
    music->clip = clip;
    music->loop = true;
    music->play();
}

void GameManager::soundBgHeroDyingOutControl() {
    // Every hit below the threshold asks again; the music only changes once.
    const bool already = isHeroDyingOut && bgAudio && bgAudio->clip == _audioBgHeroDyingOut && bgAudio->isPlaying();
    isHeroDyingOut = true;
    if (!already) playMusic(_audioBgHeroDyingOut);
}

void GameManager::playAudio(const std::shared_ptr<const zb::AudioClip>& clip) {
    SoundVolume::play(_audio.get(), clip);
}

