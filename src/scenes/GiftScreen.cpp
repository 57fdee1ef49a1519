/*
 * Builds the gifts panel in one pass: four tab buttons with an empty page apiece, then the pages'
 * contents, then the badges, then the key handling. The GiftTabs component on the panel's root
 * ties it together, because its pages, tab marks and claim actions are lists read by the same tab
 * number. Pages must be filled before the badges and claim actions are made, since those hold on
 * to what the page builders return. Pop-ups that are built later are added through
 * coverGiftScreen.
 */
#include "scenes/GiftScreen.h"

#include <string>

#include "data/PlayerData.h"
#include "economy/DailyGiftManager.h"
#include "economy/DailyGiftNotifier.h"
#include "economy/GiftClaims.h"
#include "economy/GiftTabs.h"
#include "economy/GrownGiftNotifier.h"
#include "economy/VidGiftNotifier.h"
#include "economy/VideoGift.h"
#include "economy/VipGiftManager.h"
#include "economy/VipGiftNotifier.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/GiftPages.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"

using namespace zb;

namespace {

constexpr Color kRed = Color::rgba(1.0f, 0.1f, 0.1f);
// The names, labels, pages, marks and claim actions below follow one order, Daily, Vip, Growth,
// Video, so a new tab means a new entry at the same place in each of them.
constexpr int kTabs = 4;
constexpr float kTabW = 220.0f;
constexpr float kTabGap = 16.0f;

// Hangs a hidden red dot over the button's top right corner, 6 units past both edges, and gives
// the notifier a reference to it. The dot has to start inactive, or it would show before the
// notifier has decided anything.
void badge(GameObject& button, Notifier& notifier) {
    auto& note = UiBuilder::image(button, "RedNote", UiPlace::corner({1, 0}, 28, 28, 6, -6), "ui/dot", kRed);
    note.gameObject().setActive(false);
    notifier.redNote = note.gameObject().ref();
}

}  // namespace

GameObject& buildGiftScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "Gifts", "GIFTS");
    GameObject& body = panel.body.gameObject();
    auto& tabs = panel.root.addComponent<GiftTabs>();

    const char* names[kTabs] = {"Daily", "Vip", "Growth", "Video"};
    const char* labels[kTabs] = {"DAILY", "VIP", "GROWTH", "VIDEO"};
    // Centres the row: 4 * 220 + 3 * 16 = 928, so x0 = (1280 - 928) / 2 = 176. The tabs then start
    // at 176, 412, 648 and 884, and the last one ends at 1104, again 176 from the edge.
    const float x0 = (1280.0f - (kTabs * kTabW + (kTabs - 1) * kTabGap)) / 2.0f;
    std::vector<Button*> tabButtons;
    for (int i = 0; i < kTabs; ++i) {
        auto& page = UiBuilder::node(body, std::string(names[i]) + "Page", UiPlace::at(0, 80, 1280, 500));
        tabs.pages.push_back(page.gameObject().ref());
        GiftTabs* self = &tabs;
        auto& b = UiBuilder::button(
            body, std::string("BtnTab") + names[i],
            UiPlace::at(x0 + static_cast<float>(i) * (kTabW + kTabGap), 10, kTabW, 56), labels[i], [self, i] {
                GiftClaims::click();
                self->show(i);
            });
        // A gold strip along the bottom of the tab, 16 in from both sides.
        auto& mark = UiBuilder::panel(b, "Shown", UiPlace::at(16, 48, kTabW - 32, 5), SceneStyle::kGold);
        tabs.tabMarks.push_back(mark.gameObject().ref());
        tabButtons.push_back(&b);
    }
    GameObject* pages[kTabs];
    for (int i = 0; i < kTabs; ++i) pages[i] = tabs.pages[static_cast<std::size_t>(i)].get();

    DailyGiftManager& daily = buildDailyGiftPage(*pages[0]);
    VipGiftManager& vip = buildVipGiftPage(*pages[1]);
    buildGrowthGiftPage(*pages[2]);
    VideoGift& video = buildVideoGiftPage(*pages[3]);
    // Leaves the Daily page showing. This comes after the page builders have run, so they fill
    // pages that have not been switched off yet.
    for (int i = 0; i < kTabs; ++i) pages[i]->setActive(i == 0);

    badge(tabButtons[0]->gameObject(), tabButtons[0]->gameObject().addComponent<DailyGiftNotifier>());
    badge(tabButtons[1]->gameObject(), tabButtons[1]->gameObject().addComponent<VipGiftNotifier>());
    badge(tabButtons[2]->gameObject(), tabButtons[2]->gameObject().addComponent<GrownGiftNotifier>());
    // This notifier also needs the VideoGift that the page builder returned, so it is set up by
    // hand before it gets its dot.
    auto& videoBadge = tabButtons[3]->gameObject().addComponent<VidGiftNotifier>();
    videoBadge.videoGift = video.ref<VideoGift>();
    badge(tabButtons[3]->gameObject(), videoBadge);

    // Enter claims what the shown tab offers: the selected day (else the first open one), the VIP
    // level shown (else the first open one), the first growth or video gift that can be claimed.
    GameObject* growthPage = pages[2];
    VideoGift* videoGifts = &video;
    tabs.claims = {[d = &daily] { d->claimSelectedOrFirst(); }, [v = &vip] { v->claimShownOrFirst(); },
                   [growthPage] {
                       // Gift ids start at 1. The button is looked up by name on every press, a
                       // missing one is passed over, and the first click that is accepted ends the
                       // search, so one press claims at most one gift.
                       for (int id = 1; id <= PlayerData::kGrownGifts; ++id) {
                           Ref<Button> b = buttonBelow(*growthPage, "BtnClaimGrowth" + std::to_string(id));
                           if (b.get() && b->click()) return;
                       }
                   },
                   [videoGifts] {
                       for (const auto& b : videoGifts->buttons) {
                           if (b.get() && b->click()) return;
                       }
                   }};

    // The tabs take the arrows and Enter themselves: no cursor of buttons.
    auto& keys = *panel.root.getComponent<MenuKeys>();
    keys.walkButtons = false;
    keys.bind(Key::Backspace, {buttonBelow(panel.root, "BtnClose")});
    UiBuilder::text(body, "KeysHint", UiPlace::at(40, 588, 1200, 30),
                    "Tab / arrows: switch tab   Enter: claim   Backspace: close", 18, SceneStyle::kHint,
                    TextAlign::MiddleLeft);
    return panel.root;
}

void coverGiftScreen(GameObject& giftScreen, const std::vector<Ref<GameObject>>& covers) {
    // Appends to the covers already there, so several calls add up. An object without GiftTabs is
    // left as it is.
    if (auto* tabs = giftScreen.getComponent<GiftTabs>())
        tabs->covers.insert(tabs->covers.end(), covers.begin(), covers.end());
}
