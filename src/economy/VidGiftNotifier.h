#pragma once
#include "platform/core/Event.h"
#include "ui/Notifier.h"

class VideoGift;

// The video tab's mark: a video gift can be claimed today.
class VidGiftNotifier : public Notifier {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<VidGiftNotifier> Instance;

    // The screen's gifts, so a gift its definition cannot pay does not light the mark; without it
    // the record's states alone count.
    zb::Ref<VideoGift> videoGift;

    void awake() override;
    void onDestroy() override;
    void setUI() override;

private:
    zb::Event<>::Id changedSub_ = 0;
};
