/*
 * Reduces the waiting VIP gift to a mark of 1 or 0.
 */
#include "economy/VipGiftNotifier.h"

#include "economy/GiftClaims.h"

int VipGiftNotifier::count() const {
    return GiftClaims::vipGiftWaits() ? 1 : 0;
}
