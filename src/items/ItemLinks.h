#pragma once
#include "data/ProgressTracker.h"
#include "items/RewardWallet.h"

class MainItemsDefine;
class NItemDefine;

// What the inventory and its entries read of the records around them: the wallet that pays for
// upgrades and sales, the shared inventory, the item definitions and the upgrade price tables, and
// where an upgrade reports progress.
class ItemLinks : public RewardWallet, public ProgressTracker {
public:
    // Put out by the hub for entries and records it did not make.
    static inline const ItemLinks* installed = nullptr;

    virtual const MainItemsDefine* mainItems() const = 0;
    virtual const NItemDefine* costTables() const = 0;
};
