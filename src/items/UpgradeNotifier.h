#pragma once
#include "data/PlayerData.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/Notifier.h"

// The upgrade badge: how many of the equipped armour, gloves, shoes and pants the wallet could
// upgrade right now. Rings and amulets are left out on purpose; the badge points at the pieces the
// missions ask for.
class UpgradeNotifier : public Notifier {
public:
    // Set when created; empty once it is gone.
    static inline zb::Ref<UpgradeNotifier> Instance;

    // The count on the mark; optional.
    zb::Ref<zb::Text> counterTxt;

    void awake() override;
    void onDestroy() override;
    void setUI() override;

    // The count setUI shows, from the current hero's slots and wallet.
    static int countUpgradable();

private:
    // The wallet and the equipped pieces' levels are what the count reads.
    zb::Event<PlayerData&, PlayerData::Change>::Id walletSub_ = 0;
    zb::Event<>::Id upgradeSub_ = 0;
};
