#include "ui/UIController.h"

#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "data/PlayerData.h"
#include "level/SelectLevel.h"
#include "platform/core/FindInstance.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/core/Input.h"
#include "platform/store/PrefStore.h"
#include "ui/NotificationPopup.h"
#include "ui/RateUs.h"

namespace {

void setShown(const zb::Ref<zb::GameObject>& obj, bool shown) {
    if (zb::GameObject* o = obj.get()) o->setActive(shown);
}

bool isOpen(const zb::Ref<zb::GameObject>& obj) {
    const zb::GameObject* o = obj.get();
    return o && o->activeInHierarchy();
}

PlayerData* player() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

}  // namespace

UIController* UIController::Instance() { return zb::findInstance(instance_); }

void UIController::start() {
    instance_ = ref<UIController>();
    if (PlayerData* p = player(); p && p->name.empty()) setShown(enterYourName, true);
    // A save that healed (while loading, or at a save during the last fight) is told once, here.
    if (const std::string notice = zb::PrefStore::get().takeHealNotice(); !notice.empty()) {
        if (NotificationPopup* note = NotificationPopup::instance.get()) {
            note->onShow(notice);
            healNoticeShown_ = true;
        }
    }

    if (GameSave::isNextGame) {
        openNextLevel();
        // Handled: a later visit to the menu (after the hero choice, say) starts as usual.
        GameSave::isNextGame = false;
    }

    if (DataHolder::showUpgradeItem) {
        onOpenTabCloth();
        DataHolder::showUpgradeItem = false;
    } else if (DataHolder::showUpgradeSkill) {
        setShown(skillTree, true);
        DataHolder::showUpgradeSkill = false;
    } else {
        checkRate();
    }
}

void UIController::openNextLevel() {
    if (GameConfig::numModeGame != 0) {
        SelectLevelBoss* boss = selectLevelBoss.get();
        if (!boss) return;
        boss->gameObject().setActive(true);
        const int level = DataHolder::selectedlevel - 1;
        // Past the last boss battle there is no next one: the map shows, with no pre-play.
        if (level >= 0 && level < static_cast<int>(boss->chapter.levels.size())) boss->selectLevel(level);
        return;
    }
    SelectLevel* story = selectLevel.get();
    if (!story) return;
    story->gameObject().setActive(true);
    const int current = DataHolder::selectedMap * SelectLevel::kLevelsPerChapter + DataHolder::selectedlevel - 16;
    zb::Log::info("map: " + std::to_string(DataHolder::selectedMap));
    zb::Log::info("level: " + std::to_string(DataHolder::selectedlevel));
    zb::Log::info("current: " + std::to_string(current));
    const int page = current / SelectLevel::kLevelsPerChapter;
    const int pages = static_cast<int>(story->levelsStack.size());
    if (current < 0 || page >= pages) {
        // After the last level of the last chapter: the map opens on its last page, and no pre-play
        // of a level that does not exist.
        story->curLevelStack = pages > 0 ? pages - 1 : 0;
        story->setActiveMap();
        return;
    }
    story->curLevelStack = page;
    story->setActiveMap();
    story->selectLevel(DataHolder::selectedlevel - 1);
    story->setDifficul(DataHolder::difficult);
}

void UIController::update() {
    // An interstitial that closes after the menu came up pays its own 3 rubies and raises the flag
    // again; the return's bonus was paid on arrival, so the flag would pay a third time on the next
    // visit.
    if (DataHolder* hub = DataHolder::Instance(); bonusPaid_ && hub && hub->willShow3Ruby) {
        hub->willShow3Ruby = false;
        zb::Log::info("three-ruby bonus already paid on this visit");
    }
    // The back key asks before leaving, whatever is open.
    if (zb::Input::getKey(zb::Key::Escape)) {
        if (zb::GameObject* prompt = quitApp.get(); prompt && !prompt->activeSelf()) prompt->setActive(true);
    }
    // The treasure page has a title bar of its own; once it closes, the accessories screen under it
    // reads ACCESSORIES again instead of keeping the page's title.
    if (!isOpen(tabTreasure)) {
        if (zb::Text* t = title.get(); t && t->text() != kTitleAccessories) t->setText(kTitleAccessories);
    }
}

void UIController::checkRate() {
    PlayerData* p = player();
    // The rate prompt would cover the word about the repaired save; it waits for another visit.
    if (p && p->canShowRate() && !healNoticeShown_) {
        if (RateUs* rate = RateUs::ins.get()) rate->onShow();
    }
    DataHolder* hub = DataHolder::Instance();
    if (hub && hub->willShow3Ruby) {
        // Cleared before paying, so no second visit or second check pays the same bonus again.
        hub->willShow3Ruby = false;
        bonusPaid_ = true;
        setShown(threeRuby, true);
        if (p) p->addRuby(kBonusRuby);
    }
}

void UIController::showStarterPack() { setShown(starterPack, true); }

void UIController::openAccessories() { setShown(accessories, true); }

void UIController::openSurvival() { setShown(survivalPopup, true); }

void UIController::showStarterPackAfterTut() { startRoutine(starterPackAfterUpgrade()); }

zb::Routine UIController::starterPackAfterUpgrade() {
    auto closed = zb::WaitUntil([this] { return !isOpen(upgradePopup); });
    co_await closed;
    co_await zb::NextFrame();
    showStarterPack();
}

void UIController::openTab(const zb::Ref<zb::GameObject>& page, const char* titleText) {
    setShown(accessories, true);
    for (const auto* p : {&tabTreasure, &tabCraft, &tabInventory, &tabCloth}) setShown(*p, p->get() == page.get());
    if (titleText) {
        if (zb::Text* t = title.get()) t->setText(titleText);
    }
}

void UIController::onOpenTabTreasure() {
    openTab(tabTreasure, kTitleTreasure);
    setShown(treasureGroup, true);
}

void UIController::onOpenTabCloth() {
    openTab(tabCloth, kTitleAccessories);
    setShown(treasureGroup, true);
}

void UIController::onOpenTabCraft() { openTab(tabCraft, kTitleAccessories); }

void UIController::onOpenTabInventory() { openTab(tabInventory, kTitleAccessories); }

void UIController::onExtendClickFromPrePlay() {
    // The pre-play panel is drawn above the accessories screen; the player comes back to it by
    // choosing the level again.
    setShown(prePlay, false);
    onOpenTabInventory();
    if (zb::Button* tab = materialTab.get()) tab->click();
}

void UIController::showPanelsAfterAccessories(std::vector<zb::Ref<zb::GameObject>> panels) {
    startRoutine(panelsAfterAccessories(std::move(panels)));
}

zb::Routine UIController::panelsAfterAccessories(std::vector<zb::Ref<zb::GameObject>> panels) {
    auto closed = zb::WaitUntil([this] { return !isOpen(accessories); });
    co_await closed;
    co_await zb::Wait(kPanelsAfterAccessoriesDelay);
    for (const auto& p : panels) setShown(p, true);
}
