// The level controller's flow: the start and the intro, the wave starts with their pacing, the
// survival turns, the first-play fight's end, the continue and leaving the level.
#include <algorithm>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "economy/SkillData.h"
#include "enemies/BossInfo.h"
#include "enemies/Enemies.h"
#include "enemies/EnemiesDefine.h"
#include "enemies/EnemiesPooling.h"
#include "hero/BonusIconControl.h"
#include "hero/ButtonTimeCountDown.h"
#include "hero/Hero.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/GameMode.h"
#include "level/GameResult.h"
#include "level/PlayerCommands.h"
#include "level/RoundSurvival.h"
#include "level/Timer.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LoadingHelper.h"
#include "ui/NotificationPopup.h"
#include "ui/TextContent.h"
#include "services/AdsController.h"
#include "services/YFireBaseAnalytic.h"
#include "ui/SoundVolume.h"

namespace {
// A reference that yields null is skipped, so callers can pass optional scene objects without
// checking them first.
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}

void placeDoor(const zb::Ref<zb::GameObject>& door, float x) {
    if (auto* d = door.get()) d->transform().setPosition({x, 0.0f, 0.0f});
}

// The skill buttons the skill tree opens, per hero, with their picture index.
struct ButtonSkill {
    int button;
    // Looked up unless GameSave::numHero is 1, in which case hero1 is used; the picture index
    // serves both heroes, each with its own sprite list.
    const char* hero0;
    const char* hero1;
    int picture;
};
constexpr ButtonSkill kButtonSkills[] = {
    {GameManager::kBtnSkill1, "FAST-PUNCH", "SLASH-SKILL", 0},
    {GameManager::kBtnSkill2, "FAST-SHOOT", "X-SKILL", 1},
    {GameManager::kBtnSkill3, "KORUNA", "COMBO-SKILL", 2},
    {GameManager::kBtnSkill4, "KENHKHI", "ULTIMATE-SKILL", 3},
    {GameManager::kBtnPet, "SUMMON", "SUMMON-PRINCESS", 5},
};

// The wave table: doors, the camera's left limit and the marker state.
struct WaveSetup {
    float leftDoor;
    float rightDoor;
    float zoneLeft;
    const char* marker;
};
// A wave's right door stands where the next wave's left door will be, 28 units on, and the camera
// limit lies 7.5 units inside the left door: 22.5 + 7.5 = 30 for the second wave. Changing one
// number therefore means changing its neighbours. Rows are read at numGame - 1.
constexpr WaveSetup kWaves[3] = {
    {-5.5f, 22.5f, 2.0f, "point1"},
    {22.5f, 50.5f, 30.0f, "point2"},
    {50.5f, 78.5f, 58.0f, "point3"},
};
}  // namespace

void GameManager::start() {
    // Set here rather than when the controller is made: the scene builds the panel after it.
    show(tutorialGroup, !tutorialDone);
    // Play stays paused until intro() clears this flag, 1.6 seconds of waits later. A controller
    // that plays no level runs no intro, so it starts unpaused.
    GameSave::gamePasue = playsLevel;
    GameSave::endGame = false;
    GameSave::getCoin = 0;
    GameSave::getExp = 0;
    GameSave::getRuby = 0;
    GameSave::isNextGame = false;
    GameSave::resetItemEat();
    numGame = 0;
    isHeroDyingOut = false;
    hadBoss = false;

    DataHolder* hub = DataHolder::Instance();
    if (hub && hub->enemiesDefine) listEnemies = &hub->enemiesDefine->list;
    const SkillData* skills = hub ? hub->skillData.get() : nullptr;
    // Without skill data the bonuses are written as zero, so the GameConfig values, which outlive
    // this controller, do not carry over from an earlier level.
    percentDropMaterial = skills ? skills->getEffectASkill("ADD-MAT") : 0;
    GameConfig::addGoldDropBase = skills ? skills->getEffectASkill("ADD-GOLD") : 0;
    GameConfig::addExpDropBase = skills ? skills->getEffectASkill("ADD-EXP") : 0;
    levelHeroBefore = hub && hub->playerData ? hub->playerData->level : 0;
    if (BonusIconControl* icons = BonusIconControl::Instance()) {
        if (GameConfig::addGoldDropBase > 0) BonusIconControl::show(icons->coin);
        if (GameConfig::addExpDropBase > 0) BonusIconControl::show(icons->exp);
        if (percentDropMaterial > 0) BonusIconControl::show(icons->mar);
    }
    // With no level to play there is no intro and no roster, but the resets and bonus values above
    // still apply.
    if (!playsLevel) return;
    startRoutine(intro());
    GameMode::current().readRoster(*this);
}

// Switches each button on or off by whether the current hero has learned the skill tied to it. An
// unlearned skill only clears isActive; the button object stays in the scene.
void GameManager::setUpSkillButtons() {
    const DataHolder* hub = DataHolder::Instance();
    const SkillData* skills = hub ? hub->skillData.get() : nullptr;
    const bool princess = GameSave::numHero == 1;
    const auto& pictures = princess ? spr_button2 : spr_button;
    const auto picture = [&](int index) {
        // An index outside the sprite list gives an empty string, which enable() takes as a reason
        // to keep the button's present sprite.
        return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[static_cast<std::size_t>(index)]
                                                                         : std::string();
    };
    const auto enable = [&](int button, int pictureIndex) {
        ButtonTimeCountDown* b = btnTimeCountDowns[static_cast<std::size_t>(button)].get();
        if (!b) return;
        b->isActive = true;
        if (auto* img = b->getComponent<zb::Image>(); img && !picture(pictureIndex).empty()) {
            img->sprite = picture(pictureIndex);
        }
    };
    for (const ButtonSkill& s : kButtonSkills) {
        const bool learned = skills && skills->isLearedSkill(princess ? s.hero1 : s.hero0);
        if (learned) {
            enable(s.button, s.picture);
        } else if (auto* b = btnTimeCountDowns[static_cast<std::size_t>(s.button)].get()) {
            b->isActive = false;
        }
    }
    // The first fight lends two skills whether or not they are learned. This has to follow the
    // loop, which would otherwise switch them off again. Their damage is a multiple of the plain
    // attack: a damageAtt of 10 gives 20 and 30.
    if (GameMode::current().hasFirstPlay() && !tutorialDone) {
        enable(kBtnSkill1, 0);
        enable(kBtnSkill2, 1);
        GameSave::damageSkill2 = 2 * GameSave::damageAtt;
        GameSave::damageSkill3 = 3 * GameSave::damageAtt;
        show(mapTurnObj, false);
    }
}

zb::Routine GameManager::intro() {
    setUpSkillButtons();
    co_await zb::Wait(1.0f);
    show(loadFake, false);
    co_await zb::Wait(0.1f);
    if (Hero* h = hero.get()) h->heroStart();
    co_await zb::Wait(0.5f);
    // Cleared only after heroStart() and a further half second, so the hero's entrance runs while
    // the game still counts as paused.
    GameSave::gamePasue = false;
    if (GameMode::current().runsCountdown()) {
        // In the first-play fight neither the hand nor the countdown is started from here.
        show(hand, tutorialDone);
        if (tutorialDone) {
            if (Timer* t = Timer::ins.get()) t->startTimeCountDown();
        }
    }
}

// Splits a wave into four groups that add up to its size; truncated fractions end up in
// num_dieAll. Ten enemies give num_1s 5, num_2s 1 (5 * 0.35 = 1.75), num_die 1 and num_dieAll 3. A
// single enemy gives 0, 0, 0 and 1. activation() spends only the first two groups.
void GameManager::setPacing(std::size_t count) {
    const int n = static_cast<int>(count);
    num_1s = n / 2;
    num_2s = static_cast<int>(static_cast<float>(n - num_1s) * 0.35f);
    num_die = num_2s;
    num_dieAll = n - num_1s - num_2s - num_die;
}

// Moves on to the next wave and starts its arrivals. The activation is started before the pacing
// is set, which works because activation() reads the counters only after its wait.
void GameManager::startGame() {
    numGame += 1;
    show(hand, false);
    if (GameMode::current().announcesRounds()) {
        showRoundBanner(1);
        startActivation(2.0f);
    } else {
        startActivation(0.0f);
    }
    if (!openWave()) return;
    if (auto* m = pointAnimator.get()) m->play(kWaves[numGame - 1].marker);
    if (auto* list = waveList(numGame)) setPacing(list->size());
}

// Sets the arena for the wave in numGame, which the caller must already have raised to at least 1.
// Past the third wave it shows the doors, moves nothing and returns false, so callers stop before
// indexing kWaves.
bool GameManager::openWave() {
    show(boxGameStart, false);
    show(doorLeft, true);
    show(doorRight, true);
    if (numGame > 3) return false;
    const WaveSetup& w = kWaves[numGame - 1];
    playAudio(ui_start);
    // While the hero is dying out the music is left alone; soundBgReset() later picks the track
    // for the wave reached.
    if (!isHeroDyingOut) {
        if (numGame == 2) playMusic(_audioBgTurn2);
        if (numGame == 3) playMusic(_audioBgTurn3);
    }
    placeDoor(doorLeft, w.leftDoor);
    placeDoor(doorRight, w.rightDoor);
    if (auto* c = cam.get()) c->zoneLeft = w.zoneLeft;
    return true;
}

// Brings the whole wave in at once instead of pacing it, then ties each fighter to a slot of the
// boss panel.
void GameManager::startGameBB() {
    numGame += 1;
    show(hand, false);
    if (!openWave()) return;
    std::vector<zb::Ref<Enemies>>* wave = waveList(numGame);
    // The loop always takes the front entry, so it ends only if activateEnemy() removes the enemy
    // from its wave. Entries that cannot be placed are erased here for the same reason. Even turns
    // use the right door, odd turns the left.
    for (int k = 0; wave && !wave->empty(); ++k) {
        Enemies* e = wave->front().get();
        const zb::GameObject* door = (k % 2 == 0 ? doorRight : doorLeft).get();
        if (!e || !door) {
            wave->erase(wave->begin());
            continue;
        }
        activateEnemy(*e, *door);
    }
    BossInfo* panel = BossInfo::instance();
    for (std::size_t i = 0; i < enemiesPlaying.size(); ++i) {
        Enemies* e = enemiesPlaying[i].get();
        if (!e) continue;
        if (panel) panel->init(static_cast<int>(i), e->_name, e->avatar);
        // The same index goes to the panel and to the enemy, so later health changes can find the
        // right slot. An empty entry is skipped but still uses up its number.
        e->indexBB = static_cast<int>(i);
    }
}

// Survival plays each turn as wave one: readSurvivalMode() refills enemiesTurn1 and numGame is set
// back to 1, so the arena never moves on.
void GameManager::startGameSurvival() {
    numGame = 1;
    startActivation(0.0f);
    openWave();
    setPacing(enemiesTurn1.size());
}

// arrivalsPending counts activations that have not yet got past their wait. Both ways through
// activation() lower it once, and a new exit before that point must do the same.
void GameManager::startActivation(float delay) {
    arrivalsPending += 1;
    startRoutine(activation(delay));
}

// Brings in at most one enemy, then schedules its own successor. With num_1s 5 and num_2s 1, five
// enemies come one second apart and a sixth three seconds after them; then the chain stops, and
// the other four of a wave of ten are not brought in by it.
zb::Routine GameManager::activation(float delay) {
    // Once the game has ended the chain breaks here, and nothing restarts it until continuePlay()
    // does.
    if (GameSave::endGame) {
        arrivalsPending -= 1;
        co_return;
    }
    co_await zb::Wait(delay);
    arrivalsPending -= 1;
    rd = zb::Random::range(0, 2);
    std::vector<zb::Ref<Enemies>>* wave = waveList(numGame);
    if (!wave) co_return;
    const int index = zb::Random::range(0, static_cast<int>(wave->size()));
    if (wave->empty()) co_return;
    int r = 0;
    // A full field admits nobody and leaves both counters as they are, so the same arrival is
    // tried again: in one second while num_1s lasts, otherwise in three if num_2s is above zero.
    if (static_cast<int>(enemiesPlaying.size()) >= GameConfig::maxEnemiesPlaying) {
        r = num_1s;
    } else {
        Enemies* e = (*wave)[static_cast<std::size_t>(index)].get();
        const zb::GameObject* door = (rd == 0 ? doorLeft : doorRight).get();
        if (e && door) {
            activateEnemy(*e, *door);
        } else {
            // An entry that cannot be placed is dropped, yet it still uses up one arrival below.
            wave->erase(wave->begin() + index);
        }
        if (num_1s > 0) {
            num_1s -= 1;
            r = num_1s;
        } else {
            // With both counters at zero, as in a wave of one, an enemy has still come in and
            // num_2s falls to -1; the tests below are for greater than zero, so the chain stops.
            r = 0;
            num_2s -= 1;
        }
    }
    if (r > 0) {
        startActivation(1.0f);
    } else if (num_2s > 0) {
        startActivation(3.0f);
    }
}

// readSurvivalMode() has already moved the counters past the turn just cleared, so _numTurn is 0
// exactly when the next turn opens a new round. _numRound counts from 0: the banner shows 2 for
// index 1.
void GameManager::onSurvivalTurnCleared() {
    if (_numTurn != 0) {
        timeCountActiveEnemy();
    } else {
        showRoundBanner(_numRound + 1);
        playAudio(audioRound);
        timeCountActiveEnemy(3.0f);
    }
    // Loads the next turn while the countdown runs; enemiesTurn1 must be filled before countdown()
    // reaches startGameSurvival(), at least three seconds from now.
    readSurvivalMode();
}

void GameManager::showRoundBanner(int number) {
    if (auto* banner = roundAnim.get()) {
        banner->setActive(false);  // shown again, its animation starts over
        banner->setActive(true);
        roundBanner(number);
    }
}

void GameManager::timeCountActiveEnemy(float timeDelay) {
    startRoutine(countdown(timeDelay));
}

// Shows 3, 2 and 1 for a second each, with the matching warning sound, then starts the turn. The
// optional delay leaves the round banner time on screen first.
zb::Routine GameManager::countdown(float delay) {
    if (delay > 0.0f) co_await zb::Wait(delay);
    if (auto* t = txtTimeSurvival.get()) t->gameObject().setActive(true);
    const std::shared_ptr<const zb::AudioClip>* clips[3] = {&audioWarning3, &audioWarning2, &audioWarning1};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await zb::Wait(1.0f);
        if (auto* t = txtTimeSurvival.get()) {
            t->setText("Enemies are comming after " + std::to_string(3 - i) + " seconds!");
        }
        if (auto* a = txtTimeSurvivalAnim.get()) a->play("txtSurvivalLight");
        playAudio(*clips[i]);
    }
    co_await zb::Wait(1.0f);
    if (auto* t = txtTimeSurvival.get()) t->gameObject().setActive(false);
    startGameSurvival();
}

void GameManager::onTutorialWaveCleared() {
    // Stopped before the closing wait, because a clock that ran out during it would fire timeUp
    // and lead to gameLose().
    if (Timer* t = Timer::ins.get()) t->endTimeCountDown();
    startRoutine(tutorialEnd());
}

zb::Routine GameManager::tutorialEnd() {
    zb::Time::setTimeScale(0.5f);
    co_await zb::Wait(2.0f);
    zb::Time::setTimeScale(1.0f);
    // The popup may call back after this controller is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    const auto self = ref<GameManager>();
    const auto again = [self] {
        if (GameManager* gm = self.get()) gm->loadScene("GamePlay");
    };
    if (NotificationPopup* popup = NotificationPopup::instance.get()) {
        popup->onShow("You do very well! We will start the real fight now.", again);
    } else {
        again();
    }
}

// Gives the fielded and waiting enemies back to the pool before the scene goes, so
// makeRosterEnemy() can reuse them. The lists are cleared at once, leaving no enemy both pooled
// and listed.
void GameManager::loadScene(const std::string& sceneName) {
    EnemiesPooling* pool = EnemiesPooling::instance();
    for (auto* list : {&enemiesPlaying, &enemiesTurn1, &enemiesTurn2, &enemiesTurn3}) {
        for (const auto& r : *list) {
            if (Enemies* e = r.get(); e && pool) pool->add(*e);
        }
        list->clear();
    }
    if (pool) pool->disableAll();
    playAudioClick();
    startRoutine(leaving(sceneName));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
zb::Routine GameManager::leaving(std::string sceneName) {
    show(loadFake, true);
    auto load = zb::Engine::current().scenes().loadSceneAsync(sceneName);
    zb::Time::setTimeScale(1.0f);
    // Leaving the first-play fight skips the ruby offer, the advertisement and the tip.
    if (!GameMode::current().hasFirstPlay() || tutorialDone) {
        if (DataHolder* hub = DataHolder::Instance()) hub->willShow3Ruby = true;
        requestInterstitial();
        show(tipLoading, true);
    }
    if (!load) co_return;
    while (!load->isDone) {
        LoadingHelper::showLoad(*load, loadingBar.get(), loadingStatus.get());
        co_await zb::NextFrame();
    }
}

void GameManager::openPopupGamePause() {
    // The pause key under a result screen would stop the clock of a level that is over.
    if (GameResult* result = GameResult::ins.get(); result && result->popup && result->popup->activeInHierarchy()) {
        return;
    }
    const PlayerCommands::Note note("openPopupGamePause");
    show(popupGamePause, true);
    setVolumeCharacter(0.0f);
}

// Revives the hero in the same fight, for both the video and the ruby continue. The wave, the
// enemies on the field and the pacing counters carry on from where they were.
void GameManager::continuePlay() {
    if (GameResult* result = GameResult::ins.get()) {
        if (auto* p = result->popup.get()) p->setActive(false);
    }
    if (Hero* h = hero.get()) {
        h->HP = h->HpBefore / 2;
        h->isDie = false;
        show(h->dieEffectPar, false);
        h->updateUIHero();
    }
    // Has to be cleared before startActivation() below, since an activation that starts with
    // endGame set quits at once.
    GameSave::endGame = false;
    Hero::heroCanAttack = true;
    GameSave::gamePasue = false;
    if (Hero* h = hero.get()) h->idle();
    for (const auto& r : enemiesPlaying) {
        if (Enemies* e = r.get()) e->resetObj();
    }
    if (GameMode::current().runsCountdown()) {
        if (Timer* t = Timer::ins.get()) t->startTimeCountDown(120);
    }
    // Arrivals resume only if some enemy is still waiting and the pacing has arrivals left to
    // give.
    const bool waiting = !enemiesTurn1.empty() || !enemiesTurn2.empty() || !enemiesTurn3.empty();
    if (waiting && (num_1s > 0 || num_2s > 0)) startActivation(1.0f);
    setVolumeCharacter(GameConfig::soundVolume);
    soundBgReset();
}

// Clears the dying-out state first, so openWave() may change tracks again. Any numGame other than
// 1 or 2 gets the third track.
void GameManager::soundBgReset() {
    isHeroDyingOut = false;
    playMusic(numGame == 1 ? _audioBgTurn1 : numGame == 2 ? _audioBgTurn2 : _audioBgTurn3);
}

void GameManager::playAudioClick() {
    SoundVolume::play(_audioClick.get());
}

void GameManager::roundBanner(int number) {
    zb::GameObject* banner = roundAnim.get();
    if (RoundSurvival* digits = banner ? banner->getComponent<RoundSurvival>() : nullptr) digits->onShow(number);
}

void GameManager::requestInterstitial() {
    if (auto* ads = AdsController::Instance.get()) ads->showAds();
}

void GameManager::watchVideo() {
    const PlayerCommands::Note note("watchVideo");
    if (countWatchVideo_playAgain >= GameConfig::numPlayAgain_video) return;
    playAudioClick();
    // With no video to play, say so instead of leaving the press unanswered.
    if (!zb::AdService::current().hasRewardedVideo()) {
        if (NotificationPopup* popup = NotificationPopup::instance.get()) popup->onShow(TextContent::videoNotReady);
        return;
    }
    const auto self = ref<GameManager>();
    // The continue is counted only when the reward is granted, so a video closed early does not
    // use up one of the allowed continues.
    requestRewardedVideo([self] {
        GameManager* gm = self.get();
        if (!gm) return;
        gm->continuePlay();
        gm->countWatchVideo_playAgain += 1;
        if (auto* analytics = YFireBaseAnalytic::THIS.get()) analytics->AnalyticWatchVidContinueGame(GameSave::levelName);
    });
}

void GameManager::continueRuby() {
    const PlayerCommands::Note note("continueRuby");
    playAudioClick();
    if (countRuby_playAgain >= GameConfig::numPlayAgain_ruby) return;
    // The price depends on how many ruby continues were already bought: the first costs
    // rubies_value[0], the second rubies_value[1]. The list needs at least numPlayAgain_ruby
    // entries, because the check above is the only bound on this index.
    const int price = rubies_value[static_cast<std::size_t>(countRuby_playAgain)];
    DataHolder* hub = DataHolder::Instance();
    PlayerData* player = hub ? hub->playerData.get() : nullptr;
    if (!player) return;
    // Having exactly the price is enough. A refusal changes no counter and offers the shop
    // instead.
    if (player->ruby < price) {
        const auto shopRef = shop;
        if (NotificationPopup* popup = NotificationPopup::instance.get()) {
            popup->onShow(TextContent::rubyNotEnough, std::to_string(price), spr_ruby, [shopRef] {
                if (auto* s = shopRef.get()) s->setActive(true);
            });
        }
        return;
    }
    player->addRuby(-price);
    continuePlay();
    countRuby_playAgain += 1;
    if (auto* analytics = YFireBaseAnalytic::THIS.get()) analytics->AnalyticBuyContinueGame(GameSave::levelName);
}

// There is one slot for the callback, so a second request replaces the first. It is filled before
// the video is shown, so that a result arriving at once finds it.
void GameManager::requestRewardedVideo(std::function<void()> onComplete) {
    onVideoComplete_ = std::move(onComplete);
    AdsController::showRewardedVideo(*this);
}

void GameManager::CompleteMethod(bool completed, const std::string& advertiser) {
    AdsController::logRewardedClosed(completed, advertiser);
    // The callback is taken out and the slot emptied before it runs. It can then pay only once,
    // and it may itself request another video without having that request wiped.
    auto reward = std::move(onVideoComplete_);
    onVideoComplete_ = nullptr;
    // A video closed before its end earns nothing; the defeat screen stays.
    if (completed && reward) reward();
}
