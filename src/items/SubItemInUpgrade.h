#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct MainItemInven;
class UpgradeUIController;

// One row of the upgrade screen: the current hero's equipped item of one kind, what its first option
// gives now and after the next level, the prices and chance of that level, and the buttons that try it.
// Every widget is optional; the scene sets what it has.
class SubItemInUpgrade : public zb::Component {
public:
    static constexpr const char* kEmptyPrice = "---";
    static constexpr float kDimmedAlpha = 0.9f;
    // The states of the success and failure effects.
    static constexpr const char* kSuccessState = "upgradeSuccess";
    static constexpr const char* kFailState = "upgradeFail";

    int type = 0;  // MainItemType

    zb::Ref<zb::Image> icon;
    zb::Ref<zb::Image> avatar;
    zb::Ref<zb::Text> kindTxt;
    // The item's name and rarity, in the rarity's colour.
    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> oldStatTxt;
    zb::Ref<zb::Text> newStatTxt;
    zb::Ref<zb::Text> levelTxt;
    zb::Ref<zb::Text> desTxt;
    zb::Ref<zb::Text> chanceTxt;
    std::vector<zb::Ref<zb::GameObject>> levelMarks;
    zb::Ref<zb::Button> goldBtn;
    zb::Ref<zb::Text> goldPriceTxt;
    zb::Ref<zb::Button> rubyBtn;
    zb::Ref<zb::Text> rubyPriceTxt;
    // Why the ruby button is greyed ("Need 40 more ruby"), empty while it can be pressed.
    zb::Ref<zb::Text> reasonTxt;
    zb::Ref<zb::StateAnimator> successEffect;
    zb::Ref<zb::StateAnimator> failEffect;
    // Redraws every row after a won attempt.
    zb::Ref<UpgradeUIController> controller;

    void onEnable() override;
    void onDestroy() override;

    void setUI();
    void onUpgradeGold();
    void onUpgradeRuby();

    // The row's item: the equipped item of its kind, or null for an empty slot.
    MainItemInven* item() const;
    // The real odds of a step whose table chance is `percent`: p + 1 of the 101 draws win.
    static std::string chanceText(int percent);

private:
    void attempt(bool ruby);
    void showEffect(zb::StateAnimator* effect, const char* state);
    void hideEffects();
    void showPrice(zb::Button* btn, zb::Text* price, bool interactable);
    // Each effect hides itself when its state ends.
    std::vector<std::pair<zb::Ref<zb::StateAnimator>, zb::Event<const std::string&>::Id>> effectListeners_;
};
