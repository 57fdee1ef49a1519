/*
 * Attaches up to three MenuKeys to a finished result screen: one for the screen, one for the star
 * rules, one for the level-up popup. Buttons are found by the names they were built with, and the
 * two lower layers list in covers what may lie over them. Run it after the popup, gift and
 * tutorial references are set, because they are copied here.
 */
#include "scenes/ResultKeys.h"

#include "level/GameResult.h"
#include "level/LevelUpPopup.h"
#include "platform/ui/Button.h"
#include "scenes/MenuPanel.h"
#include "ui/MenuKeys.h"

void addResultKeys(GameResult& result, LevelUpPopup& levelUp, bool escapeToo) {
    zb::GameObject& root = result.gameObject();
    zb::GameObject* popup = result.popup.get();
    if (!popup) return;
    const auto home = buttonBelow(root, "BtnHome");
    MenuKeys& keys = MenuKeys::forPopup(*popup, {buttonBelow(root, "BtnNextWin"), home}, {home}, escapeToo);
    keys.covers = {levelUp.group, result.giftGroup, result.panelTutorial};
    // The star rules of a first result: Enter (or going back) shows the next line, as a touch does.
    if (zb::GameObject* tutorial = result.panelTutorial.get()) {
        if (auto* tap = tutorial->getComponent<zb::Button>()) {
            auto& next = tutorial->addComponent<MenuKeys>();
            next.bind(zb::Key::Enter, {tap->ref<zb::Button>()});
            next.bindBack({tap->ref<zb::Button>()}, escapeToo);
            next.covers = {levelUp.group, result.giftGroup};
        }
    }
    if (zb::GameObject* group = levelUp.group.get()) {
        const auto ok = buttonBelow(*group, "BtnClose");
        auto& up = group->addComponent<MenuKeys>();
        // The top layer, so it has no covers; one button answers both Enter and going back.
        up.bind(zb::Key::Enter, {ok});
        up.bindBack({ok}, escapeToo);
    }
}
