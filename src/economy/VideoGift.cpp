/*
 * Runs the video gifts from request to payout. setUI draws buttons, waiting texts and marks from
 * the VideoGiftData record, reward asks for a video, and CompleteMethod takes the answer and hands
 * over to pay. pending_ ties the answer to its request: it holds the gift's id while the video is
 * up and -1 otherwise. The same canClaim test decides the button, the request and the payout.
 */
#include "economy/VideoGift.h"

#include <exception>

#include "data/DataHolder.h"
#include "items/RewardWallet.h"
#include "economy/GiftClaims.h"
#include "economy/VideoGiftData.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"

namespace {
VideoGiftData* record() {
    DataHolder* h = DataHolder::Instance();
    return h ? h->videoGiftData.get() : nullptr;
}
}  // namespace

void VideoGift::onEnable() {
    setUI();
}

bool VideoGift::canClaim(int id) const {
    const VideoGiftData* data = record();
    // The cast turns a negative id into a huge index, so the size test refuses it as well.
    if (!data || !data->canReward(id) || static_cast<std::size_t>(id) >= gifts.size()) return false;
    if (GiftClaims::payable(gifts[static_cast<std::size_t>(id)])) return true;
    const Gift& g = gifts[static_cast<std::size_t>(id)];
    // Every redraw comes through here, so the message is keyed by gift to keep it from repeating.
    // Ids count from 0 and the text from 1: id 2 is "video gift 3".
    GiftClaims::logOnce("video gift " + std::to_string(id + 1),
                        "video gift " + std::to_string(id + 1) + " cannot be paid (type " +
                            std::to_string(g.type) + " code \"" + g.code + "\" number " +
                            std::to_string(g.number) + "); it is shown empty");
    return false;
}

void VideoGift::setUI() {
    const VideoGiftData* data = record();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int id = static_cast<int>(i);
        // A gift beyond the end of the status list counts as unclaimed.
        const bool claimed =
            data && id < static_cast<int>(data->status.size()) && data->status[i] == VideoGiftData::kClaimed;
        if (zb::Button* b = buttons[i].get()) {
            b->gameObject().setActive(!claimed);
            b->interactable = pending_ < 0 && canClaim(id);
        }
        if (i < waitTexts.size()) {
            // The gifts open one after another: a later one waits for the first unclaimed one before it.
            int first = -1;
            // For i = 3 with gift 1 claimed and gifts 2 and 3 not, the loop stops at k = 1 and the
            // text reads "After gift 2". The first gift has none before it, so its text stays
            // empty.
            for (std::size_t k = 0; data && first < 0 && k < i && k < data->status.size(); ++k) {
                if (data->status[k] != VideoGiftData::kClaimed) first = static_cast<int>(k);
            }
            if (zb::Text* t = waitTexts[i].get()) {
                t->setText(!claimed && first >= 0 ? "After gift " + std::to_string(first + 1) : "");
            }
        }
        if (i < rewardedMarks.size()) {
            if (zb::GameObject* mark = rewardedMarks[i].get()) mark->setActive(claimed);
        }
    }
}

void VideoGift::reward(int id) {
    GiftClaims::click();
    if (pending_ >= 0 || !canClaim(id)) return;
    // Set before the redraw, which then disables all the buttons, and before the request, so the
    // answer finds the id.
    pending_ = id;
    setUI();
    AdsController::showRewardedVideo(*this);
}

void VideoGift::CompleteMethod(bool completed, const std::string& advertiser) {
    AdsController::logRewardedClosed(completed, advertiser);
    // The id is copied and pending_ cleared before paying: the redraw inside pay then sees no
    // video pending, and a repeated answer finds -1 and pays nothing.
    const int id = pending_;
    pending_ = -1;
    if (completed && canClaim(id)) pay(id);
    setUI();
}

void VideoGift::pay(int id) {
    zb::Log::info("=============reward");
    const auto i = static_cast<std::size_t>(id);
    try {
        // The gift is paid before the record marks it. If paying throws, the mark and the received
        // popup are skipped and the gift stays unclaimed.
        gifts[i].reward(DataHolder::rewards());
        if (VideoGiftData* data = record()) data->reward(id);
        setUI();
        // The text and picture lists may be shorter than the gift list; a missing entry is passed
        // as an empty string.
        GiftClaims::showReceived(i < texts.size() ? texts[i] : "", i < pictures.size() ? pictures[i] : "");
    } catch (const std::exception& e) {
        zb::Log::error(e.what());
    }
}
