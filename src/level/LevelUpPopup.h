#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class AudioSource;
class Canvas;
class Image;
class StateAnimator;
class Text;
}  // namespace zb

// The level-up popup after a level: the hero's level, attack, defence and HP before and after (with
// the equipment and passive skills worn, as the home screen shows them), the gold and ruby bonus it
// pays, and the skill that the new level opens, if any. One popup covers several levels gained at
// once.
class LevelUpPopup : public zb::Component {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<LevelUpPopup> instance;

    zb::Ref<zb::Text> bef_level;
    zb::Ref<zb::Text> cur_level;
    zb::Ref<zb::Text> bef_att;
    zb::Ref<zb::Text> cur_att;
    zb::Ref<zb::Text> bef_def;
    zb::Ref<zb::Text> cur_def;
    zb::Ref<zb::Text> bef_hp;
    zb::Ref<zb::Text> cur_hp;
    zb::Ref<zb::Text> ruby_bonus;
    zb::Ref<zb::Text> coin_bonus;
    zb::Ref<zb::GameObject> group;
    zb::Ref<zb::StateAnimator> _animator;
    zb::Ref<zb::AudioSource> _audio;
    // The hero's level before a level that was completed without being played (the skip).
    int cacheOldLevel = 0;
    zb::Ref<zb::GameObject> unlockNewSkill;
    zb::Ref<zb::Image> imgUnlockSkill;
    // Displayed hero levels at which a new skill opens, and that skill's picture per hero.
    std::array<int, 10> levelUnlockSkill{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<std::string> skills;
    std::vector<std::string> skills2;
    int rd_coin = 0;
    int rd_ruby = 0;

    void awake() override;
    void onDestroy() override;

    // Levels are the stored ones, from 0; the popup shows them one higher. Pays the bonus.
    void onShow(int levelBefore, int levelCurrent);
    // Plays "close" and hides the popup 0.3 s later.
    void onClose();


private:
    zb::Routine hideLater();
    static void showStat(const zb::Ref<zb::Text>& before, const zb::Ref<zb::Text>& after, int valueBefore,
                         int valueAfter);
};
