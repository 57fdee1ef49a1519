/*
 * Keeps a badge's number in step with the wallet and the equipped pieces. Gold, ruby and upgrade
 * events lead to setUI, which takes a fresh count from countUpgradable and shows the red note only
 * while that count is above zero. The subscriptions made in awake are ended in onDestroy.
 */
#include "items/UpgradeNotifier.h"

#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/ItemEnums.h"
#include "items/MainItemInven.h"

void UpgradeNotifier::awake() {
    Instance = ref<UpgradeNotifier>();
    // Only the badge in place recounts, as a new one takes over from an old one still around.
    walletSub_ = PlayerData::onChanged.subscribe([this](PlayerData&, PlayerData::Change c) {
        if ((c == PlayerData::Change::Gold || c == PlayerData::Change::Ruby) && Instance.get() == this) setUI();
    });
    upgradeSub_ = MainItemInven::onUpgraded.subscribe([this] {
        if (Instance.get() == this) setUI();
    });
}

void UpgradeNotifier::onDestroy() {
    PlayerData::onChanged.unsubscribe(walletSub_);
    MainItemInven::onUpgraded.unsubscribe(upgradeSub_);
    // A newer badge may already hold Instance, so only the badge still registered there clears it.
    if (Instance.get() == this) Instance.reset();
}

int UpgradeNotifier::countUpgradable() {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->playerData) return 0;
    int count = 0;
    for (MainItemType kind : {MainItemType::ARMOR, MainItemType::GLOVER, MainItemType::SHOE, MainItemType::PANTS}) {
        const MainItemInven* item = hub->playerData->getItemByType(static_cast<int>(kind));
        // A piece that both gold and ruby could upgrade still counts once, so the result runs from
        // 0 to 4.
        if (item && (item->canUpgradeWithGold() || item->canUpgradeWithRuby())) ++count;
    }
    return count;
}

void UpgradeNotifier::setUI() {
    counter = countUpgradable();
    if (zb::Text* t = counterTxt.get()) t->setText(std::to_string(counter));
    showRedNote(counter > 0);
}
