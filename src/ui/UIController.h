#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace zb {
class Button;
class Text;
}  // namespace zb
class OutOfSlotItem;
class SelectLevel;
class SelectLevelBoss;

// The main menu's conductor: what opens when the menu comes up (the name entry, the next level's
// pre-play after "next", the screen the result asked for, else the rate check and the three-ruby
// bonus), the accessories tabs, the starter pack offer and the quit prompt on the back key.
// Every reference is optional: a panel the menu does not have is skipped.
class UIController : public zb::Component {
public:
    static constexpr int kBonusRuby = 3;
    static inline const char* const kTitleTreasure = "TREASURE";
    static inline const char* const kTitleAccessories = "ACCESSORIES";
    // Between the accessories screen closing and the panels waiting for it.
    static constexpr float kPanelsAfterAccessoriesDelay = 0.2f;

    // The one of the loaded scenes (found on first use), or nullptr.
    static UIController* Instance();

    zb::Ref<zb::GameObject> starterPack;
    // The panel the starter pack offer waits for at the end of the upgrade tour.
    zb::Ref<zb::GameObject> upgradePopup;
    zb::Ref<SelectLevel> selectLevel;
    zb::Ref<SelectLevelBoss> selectLevelBoss;
    zb::Ref<OutOfSlotItem> outSlotItem;
    zb::Ref<zb::GameObject> accessories;
    zb::Ref<zb::GameObject> prePlay;
    zb::Ref<zb::GameObject> enterYourName;
    zb::Ref<zb::GameObject> threeRuby;
    zb::Ref<zb::GameObject> quitApp;
    zb::Ref<zb::GameObject> itemUpgrade;
    zb::Ref<zb::GameObject> skillTree;
    zb::Ref<zb::GameObject> treasureGroup;
    // The accessories screen's four pages.
    zb::Ref<zb::GameObject> tabTreasure;
    zb::Ref<zb::GameObject> tabCraft;
    zb::Ref<zb::GameObject> tabInventory;
    zb::Ref<zb::GameObject> tabCloth;
    zb::Ref<zb::Text> title;
    // The inventory's own materials tab, pressed when the pre-play panel asks for more room.
    zb::Ref<zb::Button> materialTab;
    zb::Ref<zb::GameObject> survivalPopup;

    void start() override;
    void update() override;

    // The rate prompt when it is due, then the three-ruby bonus once when the level flagged it.
    void checkRate();
    void showStarterPack();
    void openAccessories();
    void openSurvival();
    void showStarterPackAfterTut();
    void onOpenTabTreasure();
    void onOpenTabCloth();
    void onOpenTabCraft();
    void onOpenTabInventory();
    void onExtendClickFromPrePlay();
    // Shows the panels once the accessories screen has closed (at once when it is not open).
    void showPanelsAfterAccessories(std::vector<zb::Ref<zb::GameObject>> panels);

private:
    void openNextLevel();
    void openTab(const zb::Ref<zb::GameObject>& page, const char* titleText);
    zb::Routine starterPackAfterUpgrade();
    zb::Routine panelsAfterAccessories(std::vector<zb::Ref<zb::GameObject>> panels);

    // The return's bonus was paid on this visit.
    bool bonusPaid_ = false;
    bool healNoticeShown_ = false;  // the word about a repaired save is up on this visit

    static inline zb::Ref<UIController> instance_;

public:
    static void restoreInitialValues() { instance_.reset(); }
};
