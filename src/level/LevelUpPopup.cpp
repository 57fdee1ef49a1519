/*
 * Showing the popup is also what pays the bonus: onShow fills the before and after figures, adds
 * the gold and rubies to the player, then makes the group visible and looks for a skill to
 * announce. Each call pays again, so it must run once per level-up. awake publishes the popup
 * through the static instance, and onClose leaves the hiding to a routine.
 */
#include "level/LevelUpPopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiBuilder.h"
#include "ui/Palette.h"
#include "ui/SoundBank.h"

namespace {
void setText(const zb::Ref<zb::Text>& text, int value) {
    if (auto* t = text.get()) t->setText(std::to_string(value));
}
}  // namespace

void LevelUpPopup::awake() { instance = ref<LevelUpPopup>(); }

void LevelUpPopup::onDestroy() {
    // Cleared only while it still points here, so a popup that registered later keeps its place.
    if (instance.get() == this) instance.reset();
}

// A stat that rose shows its new value in the experience green; one that stayed (a small base
// whose growth rounds away) shows plain, so the popup never claims a gain that did not happen.
void LevelUpPopup::showStat(const zb::Ref<zb::Text>& before, const zb::Ref<zb::Text>& after, int valueBefore,
                            int valueAfter) {
    setText(before, valueBefore);
    setText(after, valueAfter);
    if (auto* t = after.get()) t->color = valueAfter > valueBefore ? SceneStyle::kExp : zb::Color::white();
}

void LevelUpPopup::onShow(int levelBefore, int levelCurrent) {
    DataHolder* hub = DataHolder::Instance();
    showStat(bef_level, cur_level, levelBefore + 1, levelCurrent + 1);
    // The hero's own figures, equipment and passive skills included, as the home screen shows them.
    if (const PlayerData* player = hub ? hub->playerData.get() : nullptr) {
        showStat(bef_att, cur_att, player->atkAt(levelBefore), player->atkAt(levelCurrent));
        showStat(bef_def, cur_def, player->defAt(levelBefore), player->defAt(levelCurrent));
        showStat(bef_hp, cur_hp, player->hpAt(levelBefore), player->hpAt(levelCurrent));
    }
    // The bonus depends on the level reached, not on how many were gained: stored level 4 pays 4 *
    // 50 + 500 = 700 gold and 4 * 5 + 25 = 45 rubies.
    rd_coin = levelCurrent * 50 + 500;
    rd_ruby = levelCurrent * 5 + 25;
    setText(coin_bonus, rd_coin);
    setText(ruby_bonus, rd_ruby);
    if (PlayerData* player = hub ? hub->playerData.get() : nullptr) {
        player->addGold(rd_coin);
        player->addRuby(rd_ruby);
    }

    if (auto* g = group.get()) g->setActive(true);
    if (auto* source = _audio.get(); source && GameConfig::musicVolume > 0.0f) {
        source->setVolume(GameConfig::musicVolume);
        source->play();
    }

    if (auto* panel = unlockNewSkill.get()) panel->setActive(false);
    const auto& pictures = GameSave::numHero == 1 ? skills2 : skills;
    for (std::size_t i = 0; i < levelUnlockSkill.size(); ++i) {
        // Stored level 1 is displayed as 2, which matches entry 0 and so takes picture 0. A
        // picture list shorter than the levels leaves the sprite empty.
        if (levelCurrent + 1 != levelUnlockSkill[i]) continue;
        if (auto* panel = unlockNewSkill.get()) panel->setActive(true);
        if (auto* img = imgUnlockSkill.get()) img->sprite = i < pictures.size() ? pictures[i] : std::string();
        break;
    }
}

void LevelUpPopup::onClose() {
    if (auto* a = _animator.get()) a->play("close");
    startRoutine(hideLater());
}

zb::Routine LevelUpPopup::hideLater() {
    // Hiding the group at once would cut off the "close" animation.
    co_await zb::Wait(0.3f);
    if (auto* g = group.get()) g->setActive(false);
}
