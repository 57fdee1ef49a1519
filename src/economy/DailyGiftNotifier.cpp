/*
 * Reduces the calendar's first claimable day, or -1 for none, to a badge count of 1 or 0.
 */
#include "economy/DailyGiftNotifier.h"

#include "economy/GiftClaims.h"

int DailyGiftNotifier::count() const {
    return GiftClaims::firstClaimableDay() != -1 ? 1 : 0;
}
