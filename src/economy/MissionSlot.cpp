/*
 * Draws one mission row from its stored entry and definition, and turns a tap on its button into a
 * paid claim. The row keeps the code rather than pointers, so every draw and claim looks the
 * mission up afresh. A claim runs in a fixed order: the record marks it, the gift is paid, the
 * page is redrawn, then the popup shows.
 */
#include "economy/MissionSlot.h"

#include "data/DataHolder.h"
#include "items/RewardWallet.h"
#include "economy/Mission.h"
#include "economy/MissionData.h"
#include "economy/MissionWrapper.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GiftPopup.h"
#include "ui/SoundManager.h"

namespace {
MissionData* record() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->missionData.get() : nullptr;
}
}  // namespace

void MissionSlot::init(const std::string& missionCode, zb::Ref<MissionWrapper> owner) {
    code = missionCode;
    wrapper = std::move(owner);
    gameObject().name = "Mission_" + code;
    if (auto* b = claimBtn.get()) b->gameObject().name = kClaimButtonPrefix + code;
    setUI(true);
}

void MissionSlot::setUI(bool setSibling) {
    MissionData* data = record();
    const MissionSave* entry = data ? data->getMission(code) : nullptr;
    const Mission* mission = data ? data->definitionOf(code) : nullptr;
    // Without an entry or a definition the row keeps whatever it showed before.
    if (!entry || !mission) return;

    const bool claimable = entry->canReward(mission);
    const bool claimed = entry->status == MissionSave::kClaimed;
    if (auto* b = claimBtn.get()) {
        b->interactable = claimable;
        // canReward is false for a claimed entry, so the two flags are not both true: the button
        // goes exactly when the claimed mark appears.
        b->gameObject().setActive(!claimed || claimable);
    }
    if (auto* mark = claimedMark.get()) mark->setActive(claimed && !claimable);
    // A page redraw passes false, so rows do not jump about after a claim.
    if (claimable && setSibling) transform().setAsFirstSibling();

    if (auto* t = descriptionTxt.get()) t->setText(mission->getDetail());
    if (auto* t = progressTxt.get())
        t->setText(std::to_string(entry->done) + "/" + std::to_string(mission->number));
    if (auto* fill = progressFill.get()) {
        // 3 of 5 fills 0.6; without the casts integer division would give 0. A target below 1
        // shows as full, which avoids dividing by zero.
        fill->setFillAmount(mission->number > 0
                                ? static_cast<float>(entry->done) / static_cast<float>(mission->number)
                                : 1.0f);
    }
    if (auto* i = icon.get()) i->sprite = mission->icon;
    if (auto* i = giftIcon.get()) i->sprite = mission->gift.picture();
    if (auto* t = giftAmountTxt.get()) t->setText(std::to_string(mission->gift.number));
}

void MissionSlot::reward() {
    SoundManager::play("ButtonClick");
    MissionData* data = record();
    if (!data) return;
    const Mission* mission = data->definitionOf(code);
    // The record refuses a claim it already took (a second tap, a key and a click in one frame):
    // then nothing is paid.
    if (!mission || !data->reward(code)) {
        zb::Log::info("mission " + code + ": claim refused");
        if (auto* w = wrapper.get()) w->redraw();
        return;
    }
    // The copy keeps the gift usable through the calls below, whatever happens to the definition.
    const Gift gift = mission->gift;
    // Paid after the record took the claim; paying before asking it would let a second tap pay
    // again.
    gift.reward(DataHolder::rewards());
    if (auto* w = wrapper.get()) w->redraw();
    if (GiftPopup* popup = GiftPopup::ins.get()) popup->onShow(std::to_string(gift.number), gift.picture());
}
