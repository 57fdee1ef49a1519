#include "level/LevelUpPopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/SoundBank.h"

namespace {
void setText(const zb::Ref<zb::Text>& text, int value) {
    if (auto* t = text.get()) t->setText(std::to_string(value));
}
}  // namespace

void LevelUpPopup::awake() { instance = ref<LevelUpPopup>(); }

void LevelUpPopup::onDestroy() {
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
    co_await zb::Wait(0.3f);
    if (auto* g = group.get()) g->setActive(false);
}

LevelUpPopup& LevelUpPopup::build(zb::Canvas& canvas) {
    using zb::Color;
    using zb::TextAlign;
    using zb::UiBuilder;
    using zb::UiPlace;
    SoundBank::registerMenuSounds();

    // The popup and its animator sit on a node that stays active, so the closing can run on.
    auto& root = UiBuilder::node(canvas, "LevelUpPopup", UiPlace::fill());
    auto& shade = UiBuilder::panel(root, "Group", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(620, 520), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 16, 620, 60), "LEVEL UP!", 40, SceneStyle::kGold);

    const auto row = [&](const char* name, const char* label, float y, zb::Ref<zb::Text>& before,
                         zb::Ref<zb::Text>& after) {
        auto& r = UiBuilder::node(box, name, UiPlace::at(60, y, 500, 44));
        UiBuilder::text(r, "Label", UiPlace::at(0, 0, 160, 44), label, 26, Color::white(), TextAlign::MiddleLeft);
        before = UiBuilder::text(r, "Before", UiPlace::at(170, 0, 120, 44), "", 26).ref<zb::Text>();
        UiBuilder::text(r, "Arrow", UiPlace::at(290, 0, 60, 44), ">", 26, SceneStyle::kGold);
        after = UiBuilder::text(r, "After", UiPlace::at(350, 0, 120, 44), "", 26, SceneStyle::kExp).ref<zb::Text>();
    };
    auto& popup = root.gameObject().addComponent<LevelUpPopup>();
    row("LevelRow", "Level", 90, popup.bef_level, popup.cur_level);
    row("AttackRow", "Attack", 140, popup.bef_att, popup.cur_att);
    row("DefenceRow", "Defence", 190, popup.bef_def, popup.cur_def);
    row("HpRow", "HP", 240, popup.bef_hp, popup.cur_hp);

    auto& bonus = UiBuilder::node(box, "Bonus", UiPlace::at(60, 300, 500, 50));
    UiBuilder::image(bonus, "GoldIcon", UiPlace::at(40, 5, 40, 40), "icon-gold", SceneStyle::kGold);
    popup.coin_bonus = UiBuilder::text(bonus, "CoinBonus", UiPlace::at(90, 0, 150, 50), "", 28, SceneStyle::kGold,
                                       TextAlign::MiddleLeft)
                           .ref<zb::Text>();
    UiBuilder::image(bonus, "RubyIcon", UiPlace::at(270, 5, 40, 40), "icon-ruby", SceneStyle::kRuby);
    popup.ruby_bonus = UiBuilder::text(bonus, "RubyBonus", UiPlace::at(320, 0, 150, 50), "", 28, SceneStyle::kRuby,
                                       TextAlign::MiddleLeft)
                           .ref<zb::Text>();

    auto& unlock = UiBuilder::panel(box, "UnlockNewSkill", UiPlace::at(160, 360, 300, 80), SceneStyle::kPanelLight);
    UiBuilder::text(unlock, "Label", UiPlace::at(90, 0, 200, 80), "NEW SKILL", 26, SceneStyle::kGold);
    popup.imgUnlockSkill = UiBuilder::image(unlock, "ImgUnlockSkill", UiPlace::at(10, 5, 70, 70), "").ref<zb::Image>();
    popup.unlockNewSkill = unlock.gameObject().ref();

    auto& anim = root.gameObject().addComponent<zb::StateAnimator>();
    anim.unscaledTime = true;
    anim.addClip({"close", 0.3f, false, {}});
    auto& sound = root.gameObject().addComponent<zb::AudioSource>();
    sound.clip = zb::AudioBackend::current().clip("PopUpOpen");
    popup.group = shade.gameObject().ref();
    popup._animator = anim.ref<zb::StateAnimator>();
    popup._audio = sound.ref<zb::AudioSource>();
    for (int i = 0; i < static_cast<int>(popup.levelUnlockSkill.size()); ++i) {
        popup.skills.push_back("skill-unlock/0/" + std::to_string(i));
        popup.skills2.push_back("skill-unlock/1/" + std::to_string(i));
    }
    UiBuilder::button(box, "BtnClose", UiPlace::centered(200, 60, 0, 225), "OK", [self = popup.ref<LevelUpPopup>()] {
        if (auto* p = self.get()) p->onClose();
    });
    unlock.gameObject().setActive(false);
    shade.gameObject().setActive(false);
    return popup;
}
