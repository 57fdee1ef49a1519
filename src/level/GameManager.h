#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioClip;
class AudioSource;
class StateAnimator;
}  // namespace zb
class ButtonTimeCountDown;
class ItemsDrop;
class PopupInfo;
class MaterialItems;
class RubyEat;
class LevelData;
class CameraFollow;
namespace zb {
class Image;
class Text;
}  // namespace zb
class Enemies;
struct EnemyDefine;
class Hero;
class Timer;
class PetAnimation;

// The one controller of a level: it brings the enemies in through the two doors, reacts to every
// death, turns the player's controls into hero commands behind the skill gates, and ends the level.
class GameManager : public zb::Component {
public:
    // The skill buttons, in the order the commands use them.
    static constexpr int kBtnDash = 0;
    static constexpr int kBtnSkill1 = 1;
    static constexpr int kBtnSkill2 = 2;
    static constexpr int kBtnPet = 3;
    static constexpr int kBtnAwk = 4;
    static constexpr int kBtnSkill3 = 5;
    static constexpr int kBtnSkill4 = 6;
    static constexpr int kButtonCount = 7;

    // The current wave: 0 before the first, then 1, 2, 3.
    static inline int numGame = 0;

    zb::Ref<Hero> hero;
    std::array<zb::Ref<ButtonTimeCountDown>, kButtonCount> btnTimeCountDowns;
    zb::Ref<zb::GameObject> doorLeft;
    zb::Ref<zb::GameObject> doorRight;
    zb::Ref<zb::GameObject> hand;
    zb::Ref<zb::GameObject> boxGameStart;
    zb::Ref<CameraFollow> cam;
    // The camera's shake states ("cameraVibrate2" ...).
    zb::Ref<zb::StateAnimator> camAnimator;
    // The wave-progress marker ("point1" to "point4").
    zb::Ref<zb::StateAnimator> pointAnimator;
    zb::Ref<zb::GameObject> mapTurnUI;
    zb::Ref<zb::GameObject> mapTurnObj;
    zb::Ref<zb::GameObject> warningBoss;
    // Cover during the intro and the loading of the next scene, with its bar, text and tip.
    zb::Ref<zb::GameObject> loadFake;
    zb::Ref<zb::Image> loadingBar;
    zb::Ref<zb::Text> loadingStatus;
    zb::Ref<zb::GameObject> tipLoading;
    zb::Ref<zb::GameObject> tutorialGroup;
    // Survival: the round banner and the next-turn countdown text with its animator.
    zb::Ref<zb::GameObject> roundAnim;
    zb::Ref<zb::Text> txtTimeSurvival;
    zb::Ref<zb::StateAnimator> txtTimeSurvivalAnim;
    zb::Ref<zb::GameObject> popupGamePause;
    zb::Ref<zb::GameObject> shop;
    // Skill button pictures of hero 0 and hero 1, and the ruby picture of the price message.
    std::vector<std::string> spr_button;
    std::vector<std::string> spr_button2;
    std::string spr_ruby = "icon/ruby";
    // False in a free-fight arena: no roster, no intro and no waves, the fight starts at once.
    bool playsLevel = true;
    // The pet's carrier and the pet on it.
    zb::Ref<zb::GameObject> petCarrier;
    zb::Ref<PetAnimation> pet;

    zb::Ref<zb::AudioSource> _audio;
    zb::Ref<zb::AudioSource> _audioClick;
    zb::Ref<zb::AudioSource> bgAudio;
    std::shared_ptr<const zb::AudioClip> ui_start;
    std::shared_ptr<const zb::AudioClip> audioWarning1;
    std::shared_ptr<const zb::AudioClip> audioWarning2;
    std::shared_ptr<const zb::AudioClip> audioWarning3;
    std::shared_ptr<const zb::AudioClip> audioRound;
    std::shared_ptr<const zb::AudioClip> _audioBgTurn1;
    std::shared_ptr<const zb::AudioClip> _audioBgTurn2;
    std::shared_ptr<const zb::AudioClip> _audioBgTurn3;
    std::shared_ptr<const zb::AudioClip> _audioBgHeroDyingOut;
    std::shared_ptr<const zb::AudioClip> _audioBossComing;

    std::vector<zb::Ref<Enemies>> enemiesTurn1;
    std::vector<zb::Ref<Enemies>> enemiesTurn2;
    std::vector<zb::Ref<Enemies>> enemiesTurn3;
    std::vector<zb::Ref<Enemies>> listBoss;
    std::vector<zb::Ref<Enemies>> enemiesPlaying;
    int num_1s = 0;
    int num_2s = 0;
    int num_die = 0;
    int num_dieAll = 0;
    // Paced arrivals still to come from the activation routine: while one is due, an empty field
    // is only a pause in the wave.
    int arrivalsPending = 0;
    int numBoss = 0;
    bool hadBoss = false;
    int rd = 0;
    bool tutorialDone = true;
    bool isHeroDyingOut = false;
    const std::vector<EnemyDefine>* listEnemies = nullptr;
    int joytickArrow = 0;
    // The scroll item codes the level's carrier may drop, and the wave the carrier was drawn from.
    std::vector<std::string> _itemCode;
    std::vector<zb::Ref<Enemies>> listEnemiesSave;
    // Survival: the round and turn to read next, and the entries read last.
    int _numRound = 0;
    int _numTurn = 0;
    bool hadBossInSurvival = false;
    std::vector<std::string> turn;

    // The level's pickup pools, placed in the scene and reused.
    std::vector<zb::Ref<RubyEat>> _rubies;
    std::vector<zb::Ref<ItemsDrop>> _itemsDrop;
    std::vector<zb::Ref<MaterialItems>> _materials;

    // Continues of this level and their ruby prices.
    int countWatchVideo_playAgain = 0;
    int countRuby_playAgain = 0;
    std::array<int, 3> rubies_value{30, 60, 150};
    // The hero's level when the level started.
    int levelHeroBefore = 0;
    int percentDropMaterial = 0;
    // Enemies fallen in this level.
    int kills = 0;

    // Rosters: every enemy of the level made up front, hidden, in its wave list.
    void readLevelDataPooling();
    void readLevelData(const LevelData& def);
    void readLevelDataPooling_BB();
    void readSurvivalMode();

    // Wave starts: story and survival, boss battle, and each later survival turn.
    void startGame();
    void startGameBB();
    void startGameSurvival();
    // Brings the current wave's enemies in at a paced rate, starting after `delay` seconds.
    void startActivation(float delay);
    // The survival countdown to the next turn.
    void timeCountActiveEnemy(float timeDelay = 0.0f);

    // Player commands.
    void moveLeft();
    void moveRight();
    void idle();
    void jump();
    void jumpUp();
    void attackDown();
    void attackUp();
    void skillSingle();
    void skillUpgrade();
    void skillZephorb(int numButton);
    void callPetSupport();
    void awk();

    // Puts an enemy into play at a door: placed at the door's x and its entry height, shown,
    // reset, and moved from its wave list onto the field.
    void activateEnemy(Enemies& enemy, const zb::GameObject& door);

    // Takes an enemy made for this level: it fights this hero, and its death runs the kill check.
    void enlist(Enemies& enemy);
    // Takes the level's hero and the clock: their news reaches the level through their events.
    void attachHero(Hero& hero);
    void attachTimer(Timer& timer);
    void attachDrop(ItemsDrop& drop);
    void attachInfo(PopupInfo& info);
    // A death on the field: the mode's kill check, drops and coin burst.
    void onEnemyKilled(Enemies& enemy);
    // Kill checks, one per game mode.
    void checkGame(Enemies& enemy);
    void checkGame_BB(Enemies& enemy);
    void checkGameSurvival(Enemies& enemy);
    // Drops asked for by a dying enemy in story mode.
    void instanceItem(float posX);
    void instanceMaterial(int codeMaterial, int num, float posX);

    void gameVictory();
    void gameLose();
    // Leaves the level for another scene, with the loading bar.
    void loadScene(const std::string& sceneName);
    void loadSceneHome() { loadScene("MainMenu"); }
    // The second chance after a defeat.
    void watchVideo();
    void continueRuby();
    void continuePlay();
    // The rewarded video asked for by a continue went away.
    void CompleteMethod(bool completed, const std::string& advertiser);

    void playCamAnimation(float timeDelay, const std::string& name);
    void setVolumeCharacter(float volume);
    void soundBgHeroDyingOutControl();
    void playAudio(const std::shared_ptr<const zb::AudioClip>& clip);
    void playAudioClick();
    void soundBgReset();
    void openPopupGamePause();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // One enemy for a roster entry: a free one of that kind from the pool, else a new one.
    Enemies* makeRosterEnemy(const std::string& code, int level, bool boss);
    void buildList(const std::vector<std::string>& entries, std::vector<zb::Ref<Enemies>>& out, bool boss);
    // Whether a skill button lets its command through; the hero check is optional (the pet).
    bool buttonReady(int index, bool needsActive, bool needsHeroAction) const;
    void startCooldown(int index);
    void readKeyboard();
    void removePlaying(const Enemies& enemy);
    // The wave list of a wave number, or none past the third.
    std::vector<zb::Ref<Enemies>>* waveList(int wave);
    // A door draw and an index draw, then that enemy comes in.
    bool activateRandom(std::vector<zb::Ref<Enemies>>& list);
    // A wave is cleared: the hint and the start box further on, the camera's right limit with them.
    void moveArenaOn(float boxX, float newZoneRight);
    // Brings in more of the wave after a death (story): all the rest on an empty field, else one.
    void refill(bool bossMayEnter);
    // The field is empty: the empty-field share comes in and, once no paced arrival is due, the
    // per-kill share with it, since no kill on an empty field will ever spend it.
    void refillEmptyField(std::vector<zb::Ref<Enemies>>& wave);
    void bossEntry();
    void playMusic(const std::shared_ptr<const zb::AudioClip>& clip);
    // The random ruby after a story kill: the first free ruby of the pool, if any.
    void dropRuby(float posX);
    void onTutorialWaveCleared();
    void onSurvivalTurnCleared();
    void setUpSkillButtons();
    void setPacing(std::size_t count);
    // Hides the start box and opens wave numGame: its doors, the camera's left limit, the start cue
    // and, from the second wave, its music. False past the third wave, with only the box and doors set.
    bool openWave();
    void showRoundBanner(int number);
    void roundBanner(int number);
    void requestInterstitial();
    void requestRewardedVideo(std::function<void()> onComplete);
    zb::Routine intro();
    zb::Routine activation(float delay);
    zb::Routine countdown(float delay);
    zb::Routine tutorialEnd();
    zb::Routine leaving(std::string sceneName);
    std::function<void()> onVideoComplete_;
    zb::Routine flashWarning();
    zb::Routine endAfterVictory();
};
