/*
 * Draws the purchase total against the thresholds in the player's PlayerDefine. setUI does all of
 * the drawing from current data and keeps no copy, so it can be run at any time; onEnable runs it
 * once and again on each PlayerData::onGiftChanged until onDisable. Threshold i belongs to picture
 * i, and the last threshold sets the scale for both the bar and the picture positions.
 */
#include "economy/IAPStackGift.h"

#include <algorithm>
#include <cstdio>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "data/PlayerDefine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Formats with two decimals, then strips trailing zeros and a bare point: 10 goes "10.00", "10.",
// "10" and ends as "10$", while 9.5 gives "9.5$". The point stops the stripping, so the zeros of
// 100 survive.
std::string IAPStackGift::money(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    // Whole amounts read without their cents.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + "$";
}

void IAPStackGift::onEnable() {
    // No store sends its purchases yet; the total's change comes through the gift progress.
    changedSub_ = PlayerData::onGiftChanged.subscribe([this] { setUI(); });
    setUI();
}

void IAPStackGift::onDisable() {
    PlayerData::onGiftChanged.unsubscribe(changedSub_);
}

// Without a player nothing is touched; with a player but no definition the thresholds count as
// empty, so the bar is empty, the pictures are dark and the marker is hidden.
void IAPStackGift::setUI() {
    DataHolder* h = DataHolder::Instance();
    const PlayerData* p = h ? h->playerData.get() : nullptr;
    const PlayerDefine* d = p ? p->ownDefine() : nullptr;
    if (!p) return;
    const std::vector<float> none;
    const std::vector<float>& points = d ? d->iapGiftPoint : none;
    const float total = p->totalIAPPurchared;
    if (zb::Text* t = totalTxt.get()) t->setText(money(total));
    if (zb::Image* bar = fillBar.get()) {
        // The fill is the share of the last threshold: a total of 25 with a last threshold of 100
        // fills 0.25. The zero test avoids dividing by nothing.
        const float last = points.empty() ? 0.0f : points.back();
        bar->setFillAmount(last > 0.0f ? total / last : 0.0f);
    }
    // Has to come before the marker is placed, because the marker takes its position from a
    // picture moved here.
    placeIcons(points);
    for (std::size_t i = 0; i < vipIcons.size(); ++i) {
        if (zb::Image* icon = vipIcons[i].get()) {
            icon->color = i < points.size() && points[i] <= total ? reachedColor : darkColor;
        }
    }
    zb::Text* marker = nextMarker.get();
    if (!marker) return;
    // A negative index, or one without both a threshold and a picture, hides the marker.
    const int next = p->getFirstLockRewardIAP();
    const bool shown = next >= 0 && static_cast<std::size_t>(next) < points.size() &&
                       static_cast<std::size_t>(next) < vipIcons.size() &&
                       vipIcons[static_cast<std::size_t>(next)].get();
    marker->gameObject().setActive(shown);
    if (!shown) return;
    marker->setText(money(points[static_cast<std::size_t>(next)]));
    zb::RectTransform* at = vipIcons[static_cast<std::size_t>(next)]->rectTransform();
    zb::RectTransform* rt = marker->rectTransform();
    // Both sit in the same row, so their positions compare directly: centred under the picture.
    if (at && rt) {
        // With a picture at x 100 and 40 wide, a marker 60 wide goes to 100 + (40 - 60) / 2 = 90.
        const zb::Vec2 pos = rt->anchoredPosition();
        rt->setAnchoredPosition(
            {at->anchoredPosition().x + (at->sizeDelta.x - rt->sizeDelta.x) / 2.0f, pos.y});
    }
}

void IAPStackGift::placeIcons(const std::vector<float>& points) {
    const float last = points.empty() ? 0.0f : points.back();
    if (rowWidth <= 0.0f || last <= 0.0f) return;
    // Left to right, each picture centred on its threshold, but never over the one before it nor
    // past the row's end; the last ones are then pulled back from the right so all stay inside.
    std::vector<zb::RectTransform*> rts;
    for (std::size_t i = 0; i < vipIcons.size() && i < points.size(); ++i) {
        zb::Image* icon = vipIcons[i].get();
        zb::RectTransform* rt = icon ? icon->rectTransform() : nullptr;
        // One missing picture cancels the whole placement before any has moved, so the row is
        // never half arranged.
        if (!rt) return;
        rts.push_back(rt);
    }
    if (rts.empty()) return;
    // The first picture's width stands for all of them, so the pictures need equal widths.
    const float w = rts.front()->sizeDelta.x;
    const float gap = 4.0f;
    std::vector<float> xs(rts.size());
    float minX = 0.0f;
    // With a row of 400, pictures 40 wide and thresholds 5, 10 and 100, the centres are 20, 40 and
    // 400. This pass gives 0, 44 and 380; the next one pulls the last back to 360 and leaves the
    // others.
    for (std::size_t i = 0; i < rts.size(); ++i) {
        const float centre = std::clamp(points[i] / last, 0.0f, 1.0f) * rowWidth;
        xs[i] = std::max(minX, centre - w / 2.0f);
        minX = xs[i] + w + gap;
    }
    float maxX = rowWidth - w;
    for (std::size_t i = rts.size(); i-- > 0;) {
        xs[i] = std::min(xs[i], maxX);
        maxX = xs[i] - w - gap;
    }
    for (std::size_t i = 0; i < rts.size(); ++i) {
        const zb::Vec2 pos = rts[i]->anchoredPosition();
        rts[i]->setAnchoredPosition({xs[i], pos.y});
    }
}

// An id that matches no frame, such as -1, clears the selection.
void IAPStackGift::selectAVip(int id) {
    for (std::size_t i = 0; i < selectFrames.size(); ++i) {
        if (zb::GameObject* f = selectFrames[i].get()) f->setActive(static_cast<int>(i) == id);
    }
}
