#include "level/GamePausePopup.h"

#include "data/GameConfig.h"
#include "level/GameManager.h"
#include "level/PlayerCommands.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiBuilder.h"

void GamePausePopup::onEnable() {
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
    const PlayerCommands::Note note("btnResume");
    zb::Time::setTimeScale(1.0f);
    if (auto* a = _animator.get()) a->play("close");
    if (auto* gm = _gamemanager.get()) gm->setVolumeCharacter(GameConfig::soundVolume);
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
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(560, 380), Color::rgba(0.12f, 0.1f, 0.18f, 0.95f));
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
    UiBuilder::button(box, "BtnResume", UiPlace::at(180, 260, 200, 70), "RESUME", [self] {
        if (auto* p = self.get()) p->btnResume();
    });
    shade.gameObject().setActive(false);
    gm.popupGamePause = shade.gameObject().ref();
    return popup;
}
