/*
 * Reports 1 when some growth gift can be claimed, otherwise 0.
 */
#include "economy/GrownGiftNotifier.h"

#include "economy/GiftClaims.h"

int GrownGiftNotifier::count() const {
    return GiftClaims::anyGrownGift() ? 1 : 0;
}
