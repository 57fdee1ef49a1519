#include "level/GamePausePopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "level/PlayPrice.h"
#include "platform/core/Log.h"
#include "ui/GiftPopup.h"
#include "ui/MenuKeys.h"
#include "level/GameManager.h"
#include "level/PlayerCommands.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiBuilder.h"

void GamePausePopup::onEnable() {
    closing_ = false;
    if (auto* s = sliderSound.get()) s->setValueWithoutNotify(GameConfig::soundVolume);
    if (auto* s = sliderMusic.get()) s->setValueWithoutNotify(GameConfig::musicVolume);
    if (auto* a = _animator.get()) a->play("open");
}

void GamePausePopup::pauseGame() {
    zb::Time::setTimeScale(0.0f);
}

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
    if (auto* gm = _gamemanager.get()) gm->setVolumeCharacter(GameConfig::soundVolume);
}

int GamePausePopup::restartCost() {
    return GameConfig::numModeGame == 2 ? PlayPrice::kSurvival : PlayPrice::kLevel;
}

bool GamePausePopup::btnRestart() {
    if (closing_ || leaving_) return false;
    DataHolder* hub = DataHolder::Instance();
    PlayerData* player = hub ? hub->playerData.get() : nullptr;
    GameManager* gm = _gamemanager.get();
    if (!player || !gm) return false;
    try {
        player->addEnergy(-restartCost());
    } catch (const GameError& e) {
        zb::Log::info(std::string("restart refused: ") + e.what());
        if (e.code() == "NOT_ENOUGHT_ENERGY") {
            if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShowNotEnergy();
        }
        return false;
    }
    // A story or boss level started again counts as a play, as from its pre-play panel.
    if (GameConfig::numModeGame != 2) {
        player->playCount += 1;
        player->save();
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

void GamePausePopup::onSoundChange() {
    if (auto* s = sliderSound.get()) GameConfig::soundVolume = s->value();
    zb::Engine::current().prefs().setFloat("SOUND_VOLUME", GameConfig::soundVolume);
}

void GamePausePopup::onMusicChange() {
    if (auto* s = sliderMusic.get()) GameConfig::musicVolume = s->value();
    zb::Engine::current().prefs().setFloat("MUSIC_VOLUME", GameConfig::musicVolume);
    if (auto* m = bgAudio.get()) m->setVolume(GameConfig::musicVolume);
}

GamePausePopup& GamePausePopup::build(zb::Canvas& canvas, GameManager& gm) {
    using zb::Color;
    using zb::UiBuilder;
    using zb::UiPlace;
    auto& shade = UiBuilder::panel(canvas, "PopupGamePause", UiPlace::fill(), Color::rgba(0, 0, 0, 0.55f));
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(560, 470), Color::rgba(0.12f, 0.1f, 0.18f, 0.95f));
    UiBuilder::text(box, "Title", UiPlace::at(0, 20, 560, 60), "PAUSED", 40);
    UiBuilder::text(box, "SoundLabel", UiPlace::at(40, 110, 160, 40), "Sound", 26, Color::white(),
                    zb::TextAlign::MiddleLeft);
    auto& sound = UiBuilder::slider(box, "SliderSound", UiPlace::at(200, 116, 300, 28));
    UiBuilder::text(box, "MusicLabel", UiPlace::at(40, 170, 160, 40), "Music", 26, Color::white(),
                    zb::TextAlign::MiddleLeft);
    auto& music = UiBuilder::slider(box, "SliderMusic", UiPlace::at(200, 176, 300, 28));
    auto& popup = shade.gameObject().addComponent<GamePausePopup>();
    auto& anim = shade.gameObject().addComponent<zb::StateAnimator>();
    anim.unscaledTime = true;
    anim.addClip({"open", 0.25f, false, {{0.25f, "paused"}}});
    anim.addClip({"close", 0.25f, false, {{0.25f, "closed"}}});
    popup._animator = anim.ref<zb::StateAnimator>();
    popup.sliderSound = sound.ref<zb::Slider>();
    popup.sliderMusic = music.ref<zb::Slider>();
    popup.bgAudio = gm.bgAudio;
    popup._gamemanager = gm.ref<GameManager>();
    const auto self = popup.ref<GamePausePopup>();
    anim.onEvent.subscribe([self](const std::string& name) {
        GamePausePopup* p = self.get();
        if (!p) return;
        if (name == "paused") p->pauseGame();
        if (name == "closed") p->gameResume();
    });
    sound.onValueChanged.subscribe([self](float) {
        if (auto* p = self.get()) p->onSoundChange();
    });
    music.onValueChanged.subscribe([self](float) {
        if (auto* p = self.get()) p->onMusicChange();
    });
    auto& resume = UiBuilder::button(box, "BtnResume", UiPlace::at(140, 228, 280, 62), "RESUME", [self] {
        if (auto* p = self.get()) p->btnResume();
    });
    auto& restart = UiBuilder::button(box, "BtnRestart", UiPlace::at(140, 302, 280, 62), "RESTART", [self] {
        if (auto* p = self.get()) p->btnRestart();
    });
    UiBuilder::text(restart, "Cost", UiPlace::corner({1.0f, 0.5f}, 70, 40, -8, 0),
                    "-" + std::to_string(restartCost()), 22, Color::rgba(0.1f, 0.25f, 0.45f), zb::TextAlign::MiddleRight);
    auto& leave = UiBuilder::button(box, "BtnLeave", UiPlace::at(140, 376, 280, 62), "LEAVE LEVEL", [self] {
        if (auto* p = self.get()) p->btnLeave();
    });
    (void)leave;
    // Escape and P reach RESUME through the pause key's own binding; Backspace and the pad's B resume
    // here.
    MenuKeys::forPopup(shade.gameObject(), {resume.ref<zb::Button>()}, {resume.ref<zb::Button>()}, false);
    shade.gameObject().setActive(false);
    gm.popupGamePause = shade.gameObject().ref();
    return popup;
}
