/*
 * Draws one achievement row from the hub's record and passes its claim button on to that record.
 * The row keeps only the code; each draw looks up the entry and definition again, so it can be
 * repeated after any change. A claim pays through the record first, then redraws the page through
 * the wrapper, and last shows the returned gift in a popup.
 */
#include "economy/AchievementSlot.h"

#include "data/DataHolder.h"
#include "economy/Achievement.h"
#include "economy/AchievementData.h"
#include "economy/AchievementWrapper.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/SoundManager.h"

namespace {
AchievementData* record() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->achievementData.get() : nullptr;
}
}  // namespace

void AchievementSlot::init(const std::string& achievementCode, zb::Ref<AchievementWrapper> owner) {
    code = achievementCode;
    wrapper = std::move(owner);
    gameObject().name = "Achievement_" + code;
    if (auto* b = claimBtn.get()) b->gameObject().name = kClaimButtonPrefix + code;
    setUI(true);
}

void AchievementSlot::setUI(bool setSibling) {
    AchievementData* data = record();
    const AchievementSave* entry = data ? data->getAchievementSave(code) : nullptr;
    const Achievement* achievement = data ? data->definitionOf(code) : nullptr;
    // Without both a saved entry and a definition the row keeps whatever it showed before.
    if (!entry || !achievement) return;

    const bool claimable = entry->canReward(achievement);
    if (auto* b = claimBtn.get()) b->interactable = claimable;
    // The wrapper's redraw passes false, so a row that is claimable after a claim stays where it
    // stands.
    if (claimable && setSibling) transform().setAsFirstSibling();

    if (auto* t = descriptionTxt.get()) t->setText(entry->getCurDetail(achievement));
    if (auto* t = progressTxt.get()) t->setText(entry->getCurProcessString(achievement));
    if (auto* fill = progressFill.get()) fill->setFillAmount(entry->getCurProcessFloat(achievement));
    if (auto* i = icon.get()) i->sprite = achievement->icon;
    const Gift gift = entry->getCurGift(achievement);
    if (auto* i = giftIcon.get()) i->sprite = gift.picture();
    if (auto* t = giftAmountTxt.get()) t->setText(std::to_string(gift.number));
}

void AchievementSlot::reward() {
    SoundManager::play("ButtonClick");
    AchievementData* data = record();
    const Achievement* achievement = data ? data->definitionOf(code) : nullptr;
    if (!achievement) return;
    // The record pays the step and tells what it paid; the row then shows the next step already.
    const std::optional<Gift> paid = data->reward(*achievement);
    // Done after a refusal too, which brings the button back in line with the record.
    if (auto* w = wrapper.get()) w->redraw();
    if (!paid) {
        zb::Log::info("achievement " + code + ": claim refused");
        return;
    }
    if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShow(std::to_string(paid->number), paid->picture());
}
