/*
 * Lights the video tab's mark while a gift can be claimed and redraws it whenever VideoGiftData
 * reports a change. The subscription made in awake lasts until onDestroy.
 */
#include "economy/VidGiftNotifier.h"

#include "data/DataHolder.h"
#include "economy/VideoGift.h"
#include "economy/VideoGiftData.h"

void VidGiftNotifier::awake() {
    Instance = ref<VidGiftNotifier>();
    changedSub_ = VideoGiftData::onChanged.subscribe([this] { setUI(); });
}

void VidGiftNotifier::onDestroy() {
    VideoGiftData::onChanged.unsubscribe(changedSub_);
    // The comparison keeps a notifier that goes away late from clearing the Instance of one
    // created after it.
    if (Instance.get() == this) Instance.reset();
}

void VidGiftNotifier::setUI() {
    DataHolder* h = DataHolder::Instance();
    const VideoGiftData* data = h ? h->videoGiftData.get() : nullptr;
    bool waits = false;
    if (const VideoGift* screen = videoGift.get()) {
        // Stops at the first claimable gift, since the mark only needs a yes or no; counter is
        // therefore 1 even when several gifts wait.
        for (int id = 0; id < VideoGiftData::kGiftCount && !waits; ++id) waits = screen->canClaim(id);
    } else {
        waits = data && data->haveAReward();
    }
    counter = waits ? 1 : 0;
    showRedNote(waits);
}
