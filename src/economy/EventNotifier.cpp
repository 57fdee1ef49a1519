/*
 * Reduces the combined gift check to 1 or 0, so the count does not tell how many gifts wait.
 */
#include "economy/EventNotifier.h"

#include "economy/GiftClaims.h"

int EventNotifier::count() const {
    return GiftClaims::anyEventGift() ? 1 : 0;
}
