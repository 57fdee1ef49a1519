/*
 * Plays one of three star sounds by number, and opens the result screen to clicks. activeClick()
 * runs the level-up check before the tutorial, which needs a stored flag of 0 and a scene other
 * than the main menu.
 */
#include "level/StarAudio.h"

#include "data/GameSave.h"
#include "level/GameResult.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

void StarAudio::playAudio(int num) {
    const std::shared_ptr<const zb::AudioClip>* clips[] = {&star1, &star2, &star3};
    if (num < 1 || num > 3) return;
    const auto& clip = *clips[num - 1];
    if (auto* source = _audio.get(); source && clip) source->playOneShot(clip);
}

void StarAudio::activeClick() {
    GameResult* result = GameResult::ins.get();
    if (!result) return;
    result->can_click = true;
    result->checklevelUp();
    if (GameSave::getPrefsInt(GameResult::kTutorialKey) == 0 &&
        zb::Engine::current().scenes().activeScene().name() != "MainMenu") {
        result->showTutorial();
    }
}
