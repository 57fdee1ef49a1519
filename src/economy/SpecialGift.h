#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/PopupsBase.h"

class GameResult;

// The gift offered on a won level's result: a rewarded video watched to its end pays the level's gold
// and rubies once more. Reload reads the amounts again, at most twice per opening.
//
// It pays at most once per result: the result's `canGetGift` says whether the gift is still offered,
// and one video at a time is asked for, so neither a second press while the video is up nor the popup
// opened again after the payout pays twice.
class SpecialGift : public PopupsBase {
public:
    static constexpr int kReloads = 2;

    zb::Ref<zb::Text> txtGold;
    zb::Ref<zb::Text> txtRuby;
    zb::Ref<zb::Text> txtCounter;
    // The result whose gift this is.
    zb::Ref<GameResult> gameResult;

    int counter = 0;
    int goldAmount = 0;
    int rubyAmount = 0;

    void onEnable() override;

    void btnReload();
    void btnWatchVideo();
    // The rewarded video went away: pays only when it was watched to its end.
    void CompleteMethod(bool completed, const std::string& advertiser);

    bool videoPending() const { return videoPending_; }

private:
    bool offered() const;
    void readAmounts();
    void drawCounter();

    bool videoPending_ = false;
};
