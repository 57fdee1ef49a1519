/*
 * Sets every assigned star on each call, so a lower count also turns stars off.
 */
#include "level/StarNumPopupRerult.h"

void StarNumPopupRerult::onShow(int numStar) {
    int k = 1;
    for (const auto* star : {&star1, &star2, &star3}) {
        if (auto* s = star->get()) s->setActive(k <= numStar);
        ++k;
    }
}
