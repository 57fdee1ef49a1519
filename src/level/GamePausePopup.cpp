/*
 * Runs the pause panel: it stops and restarts the game clock, offers resume, restart and leave,
 * and passes the volume sliders on to GameConfig and the stored preferences. closing_ and leaving_
 * keep a second press from acting while the panel closes or the scene changes. Opening clears only
 * closing_; once leaving_ is set, nothing here clears it.
 */
#include "level/GamePausePopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "level/GameMode.h"
#include "platform/core/Log.h"
#include "ui/GiftPopup.h"
#include "level/GameManager.h"
#include "level/PlayerCommands.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"

void GamePausePopup::onEnable() {
    closing_ = false;
    // Set without notifying, so that opening the panel does not run the change handlers and write
    // the preferences again.
    if (auto* s = sliderSound.get()) s->setValueWithoutNotify(GameConfig::soundVolume);
    if (auto* s = sliderMusic.get()) s->setValueWithoutNotify(GameConfig::musicVolume);
    if (auto* a = _animator.get()) a->play("open");
}

void GamePausePopup::pauseGame() {
    zb::Time::setTimeScale(0.0f);
}

// Hides the panel as a step of its own, because btnResume() leaves it active while the close
// animation plays.
void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}

void GamePausePopup::btnResume() {
    // Escape and the RESUME button may both arrive while it closes: one resume is enough.
    if (closing_ || leaving_) return;
    closing_ = true;
    const PlayerCommands::Note note("btnResume");
    zb::Time::setTimeScale(1.0f);
    if (auto* a = _animator.get()) a->play("close");
    // Undoes the muting done by openPopupGamePause(), using the slider's latest value.
    if (auto* gm = _gamemanager.get()) gm->setVolumeCharacter(GameConfig::soundVolume);
}

int GamePausePopup::restartCost() {
    return GameMode::current().playPrice();
}

bool GamePausePopup::btnRestart() {
    if (closing_ || leaving_) return false;
    DataHolder* hub = DataHolder::Instance();
    PlayerData* player = hub ? hub->playerData.get() : nullptr;
    GameManager* gm = _gamemanager.get();
    if (!player || !gm) return false;
    try {
        // The payment comes first because it can throw: a refused restart leaves the flags, the
        // clock and the play count untouched, and the panel stays usable.
        player->addEnergy(-restartCost());
    } catch (const GameError& e) {
        zb::Log::info(std::string("restart refused: ") + e.what());
        if (e.code() == "NOT_ENOUGHT_ENERGY") {
            if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShowNotEnergy();
        }
        return false;
    }
    // A story or boss level started again counts as a play, as from its pre-play panel.
    if (GameMode::current().countsPlays()) {
        player->increaPlayCount();
    }
    leaving_ = true;
    zb::Time::setTimeScale(1.0f);
    gm->loadScene("GamePlay");
    return true;
}

void GamePausePopup::btnLeave() {
    GameManager* gm = _gamemanager.get();
    if (leaving_ || !gm) return;
    leaving_ = true;
    zb::Time::setTimeScale(1.0f);
    gm->loadSceneHome();
}

// Stores the value only; the muted characters take it up on resume, whereas the music volume is
// applied at once.
void GamePausePopup::onSoundChange() {
    if (auto* s = sliderSound.get()) GameConfig::soundVolume = s->value();
    zb::Engine::current().prefs().setFloat("SOUND_VOLUME", GameConfig::soundVolume);
}

void GamePausePopup::onMusicChange() {
    if (auto* s = sliderMusic.get()) GameConfig::musicVolume = s->value();
    zb::Engine::current().prefs().setFloat("MUSIC_VOLUME", GameConfig::musicVolume);
    if (auto* m = bgAudio.get()) m->setVolume(GameConfig::musicVolume);
}
