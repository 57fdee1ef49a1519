/*
 * Builds the daily, VIP, growth and video gift pages in code. Each builder creates widgets under
 * the given page, attaches the gift components and stores references to the widgets in their
 * fields, so the components can update them later. Lists such as slots, icons and buttons are
 * filled in index order, so a position in a list is the zero-based day, level or gift id, while
 * labels show that number plus one. Button callbacks hold raw pointers to components, which
 * therefore have to live as long as the buttons; both sit under the same page.
 */
#include "scenes/GiftPages.h"

#include <string>

#include "data/PlayerData.h"
#include "economy/DailyGiftManager.h"
#include "economy/DailyGiftSlotItem.h"
#include "economy/GiftClaims.h"
#include "economy/GiftGrown.h"
#include "economy/IAPStackGift.h"
#include "economy/VideoGift.h"
#include "economy/VideoGiftData.h"
#include "economy/VideoGiftDefine.h"
#include "economy/VipGiftManager.h"
#include "economy/VipGiftSlot.h"
#include "items/SlotItem.h"
#include "platform/core/Log.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"

using namespace zb;

namespace {

// A neutral grey greys a picture out: a VIP level not reached yet.
constexpr Color kDark = Color::rgba(0.45f, 0.45f, 0.45f);

// The mark starts inactive, and the returned reference is the handle through which the owning
// component can show it.
Ref<GameObject> rewardedMark(UiParent parent, const UiPlace& place) {
    auto& mark = UiBuilder::image(parent, "Rewarded", place, "ui/rewarded");
    mark.gameObject().setActive(false);
    return mark.gameObject().ref();
}

// ---------------------------------------------------------------- daily calendar

constexpr int kDailyColumns = 7;
// Seven cells with six gaps take 7 * 116 + 6 * 8 = 860, exactly the width of the Calendar node.
// Its height of 472 holds four rows: 4 * 112 + 3 * 8. Changing a size here means changing that
// node too.
constexpr float kDayW = 116.0f;
constexpr float kDayH = 112.0f;
constexpr float kDayGap = 8.0f;

// Builds one calendar cell and wires it to the manager, but does not add it to manager.slots; the
// caller does that. `day` counts from zero.
DailyGiftSlotItem& dayView(GameObject& grid, DailyGiftManager& manager, int day) {
    // Remainder and quotient give column and row. Day 9, labelled "Day 10", lands in column 2 of
    // row 1, at x = 2 * 124 = 248 and y = 120.
    const float x = static_cast<float>(day % kDailyColumns) * (kDayW + kDayGap);
    const float y = static_cast<float>(day / kDailyColumns) * (kDayH + kDayGap);
    // The glow is a sibling of the cell, not its child, and reaches 4 units past it on each side.
    // That is half the gap, so the glows of neighbouring days touch without overlapping.
    auto& glow =
        UiBuilder::image(grid, "Glow" + std::to_string(day + 1),
                         UiPlace::at(x - 4, y - 4, kDayW + 8, kDayH + 8), "ui/selected", SceneStyle::kGold);
    auto& bg = UiBuilder::image(grid, "Day" + std::to_string(day + 1), UiPlace::at(x, y, kDayW, kDayH),
                                "ui/slot", SceneStyle::kPanel);
    // The button sits on the cell's own background, so the cell itself is the click target rather
    // than a separate widget inside it.
    auto& button = bg.gameObject().addComponent<Button>();
    button.targetGraphic = bg.ref<Graphic>();
    auto& slot = bg.gameObject().addComponent<DailyGiftSlotItem>();
    slot.day = day;
    slot.openColor = SceneStyle::kPanelLight;
    slot.plainColor = SceneStyle::kPanel;
    slot.background = bg.ref<Image>();
    slot.button = button.ref<Button>();
    slot.glow = glow.gameObject().ref();
    slot.dayTxt =
        UiBuilder::text(bg, "DayLabel", UiPlace::at(0, 4, kDayW, 22), "Day " + std::to_string(day + 1), 17)
            .ref<Text>();
    slot.icon = UiBuilder::image(bg, "Icon", UiPlace::at(32, 28, 52, 52), "").ref<Image>();
    slot.amountTxt =
        UiBuilder::text(bg, "Amount", UiPlace::at(0, 82, kDayW, 26), "", 19, SceneStyle::kGold).ref<Text>();
    // Beside the picture, clear of the day label and the amount.
    slot.rewarded = rewardedMark(bg, UiPlace::at(kDayW - 36, 30, 32, 32));
    // Unlike the glow, this frame is a child of the cell and fills it. Both start hidden and are
    // handed to the slot as separate references, so each can be switched on its own.
    auto& frame = UiBuilder::image(bg, "Selected", UiPlace::fill(), "ui/selected", Color::white());
    frame.gameObject().setActive(false);
    slot.selectedMark = frame.gameObject().ref();
    glow.gameObject().setActive(false);
    // A click goes to the manager with the day captured by value, not to the slot, so selection is
    // handled in one place for the whole calendar.
    DailyGiftManager* m = &manager;
    button.onClick.subscribe([m, day] { m->onClick(day); });
    return slot;
}

// ---------------------------------------------------------------- VIP

constexpr float kVipIcon = 90.0f;
// The progress box is 1200 wide, and the row starts 20 from its left edge, which leaves 20 on the
// right as well. The bar and the level icons share this width.
constexpr float kVipRow = 1160.0f;
// Six cells of 150 with five gaps of 12 need 6 * 150 + 5 * 12 = 960, which fits the 1040 of a VIP
// slot. A larger count or width has to stay within that.
constexpr int kVipItemViews = 6;
constexpr float kVipItemW = 150.0f;

// Builds the purchase total, the bar and one icon per VIP level, and returns the component that
// holds references to them. The total and the next-level marker start without text.
IAPStackGift& vipProgress(GameObject& page) {
    auto& box = UiBuilder::panel(page, "VipProgress", UiPlace::at(40, 0, 1200, 200), SceneStyle::kPanel);
    auto& view = box.gameObject().addComponent<IAPStackGift>();
    UiBuilder::text(box, "TotalLabel", UiPlace::at(20, 6, 220, 36), "Your purchases:", 22, Color::white(),
                    TextAlign::MiddleLeft);
    view.totalTxt = UiBuilder::text(box, "Total", UiPlace::at(240, 6, 200, 36), "", 26, SceneStyle::kGold,
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
    auto& levels = UiBuilder::node(box, "Levels", UiPlace::at(20, 44, kVipRow, 150));
    UiBuilder::panel(levels, "BarBack", UiPlace::at(0, 100, kVipRow, 18), SceneStyle::kBarBack);
    auto& fill = UiBuilder::image(levels, "Bar", UiPlace::at(0, 100, kVipRow, 18), "", SceneStyle::kGold);
    // A filled image can be drawn in part, which lets the bar show progress without resizing the
    // widget.
    fill.type = ImageType::Filled;
    view.fillBar = fill.ref<Image>();
    view.darkColor = kDark;
    view.rowWidth = kVipRow;
    for (int i = 0; i < PlayerData::kVipLevels; ++i) {
        // Spreads the icons evenly so that the first starts at 0 and the last ends at the row's
        // edge: 1160 - 90 = 1070 is its left side. The divisor requires at least two levels.
        const float x =
            static_cast<float>(i) * (kVipRow - kVipIcon) / static_cast<float>(PlayerData::kVipLevels - 1);
        auto& icon = UiBuilder::image(levels, "Vip" + std::to_string(i + 1),
                                      UiPlace::at(x, 0, kVipIcon, kVipIcon), "ui/vip");
        UiBuilder::text(icon, "Label", UiPlace::at(0, 56, kVipIcon, 30), "VIP " + std::to_string(i + 1), 18);
        auto& frame = UiBuilder::image(icon, "Selected", UiPlace::fill(), "ui/selected", Color::white());
        frame.gameObject().setActive(false);
        // Icon and frame are added in the same pass, so one index addresses the same level in both
        // lists.
        view.vipIcons.push_back(icon.ref<Image>());
        view.selectFrames.push_back(frame.gameObject().ref());
    }
    view.nextMarker =
        UiBuilder::text(levels, "NextMarker", UiPlace::at(0, 120, 120, 28), "", 20, SceneStyle::kGold)
            .ref<Text>();
    return view;
}

// Builds the gift panel of one level. Every level uses the same rectangle, so only one of these
// panels should be active at a time; the caller sets the first state.
VipGiftSlot& vipSlot(GameObject& parent, int level) {
    auto& node =
        UiBuilder::node(parent, "VipGift" + std::to_string(level + 1), UiPlace::at(80, 0, 1040, 290));
    auto& slot = node.gameObject().addComponent<VipGiftSlot>();
    slot.id = level;
    slot.nameTxt =
        UiBuilder::text(node, "Name", UiPlace::at(0, 6, 1040, 44), "", 32, SceneStyle::kGold).ref<Text>();
    slot.statusTxt = UiBuilder::text(node, "Status", UiPlace::at(0, 48, 1040, 30), "", 22).ref<Text>();
    auto& row = UiBuilder::node(node, "Items", UiPlace::centered(kVipItemW, 128, 0, -2));
    auto& layout = UiBuilder::layout(row, LayoutGroup::Kind::Row, 12.0f);
    layout.fitContent = true;
    // The item cells are created once, with empty texts, and their views are kept in
    // slot.itemViews to be filled later.
    for (int i = 0; i < kVipItemViews; ++i) {
        auto& cell = UiBuilder::panel(row, "Item" + std::to_string(i + 1), UiPlace::sized(kVipItemW, 128),
                                      SceneStyle::kPanelLight);
        auto& view = cell.gameObject().addComponent<Common::SlotItem>();
        view.icon = UiBuilder::image(cell, "Icon", UiPlace::at(45, 6, 60, 60), "").ref<Image>();
        view.amountTxt =
            UiBuilder::text(cell, "Amount", UiPlace::at(0, 68, kVipItemW, 30), "", 22).ref<Text>();
        view.nameTxt = UiBuilder::text(cell, "ItemName", UiPlace::at(4, 98, kVipItemW - 8, 26), "", 16,
                                       SceneStyle::kGold)
                           .ref<Text>();
        slot.itemViews.push_back(view.ref<Common::SlotItem>());
    }
    VipGiftSlot* self = &slot;
    slot.rewardBtn = UiBuilder::button(node, "BtnClaimVip", UiPlace::at(420, 224, 200, 56), "CLAIM", [self] {
                         self->reward();
                     }).ref<Button>();
    return slot;
}

}  // namespace

DailyGiftManager& buildDailyGiftPage(GameObject& page) {
    auto& manager = page.addComponent<DailyGiftManager>();
    auto& grid = UiBuilder::node(page, "Calendar", UiPlace::at(40, 8, 860, 472));
    for (int day = 0; day < PlayerData::kDailyDays; ++day) {
        // Days are appended in ascending order, so slots[day] is the cell whose button reports
        // that same day.
        manager.slots.push_back(dayView(grid.gameObject(), manager, day).ref<DailyGiftSlotItem>());
    }
    auto& detail = UiBuilder::panel(page, "DayDetail", UiPlace::at(940, 8, 300, 472), SceneStyle::kPanel);
    manager.selectedDayTxt =
        UiBuilder::text(detail, "SelectedDay", UiPlace::at(0, 20, 300, 50), "", 34, SceneStyle::kGold)
            .ref<Text>();
    manager.selectedIcon =
        UiBuilder::image(detail, "SelectedIcon", UiPlace::at(90, 100, 120, 120), "").ref<Image>();
    manager.selectedAmountTxt =
        UiBuilder::text(detail, "SelectedAmount", UiPlace::at(0, 236, 300, 50), "", 36).ref<Text>();
    DailyGiftManager* self = &manager;
    // One claim button serves the whole calendar. It passes no day to reward(), so the manager
    // itself has to keep track of the day concerned.
    manager.claimBtn =
        UiBuilder::button(detail, "BtnClaimDaily", UiPlace::at(50, 380, 200, 64), "CLAIM", [self] {
            self->reward();
        }).ref<Button>();
    return manager;
}

VipGiftManager& buildVipGiftPage(GameObject& page) {
    auto& manager = page.addComponent<VipGiftManager>();
    manager.progress = vipProgress(page).ref<IAPStackGift>();
    auto& area = UiBuilder::panel(page, "VipGifts", UiPlace::at(40, 210, 1200, 290), SceneStyle::kPanel);
    for (int level = 0; level < PlayerData::kVipLevels; ++level) {
        VipGiftSlot& slot = vipSlot(area.gameObject(), level);
        // The panels lie on top of each other, so all but the first level start inactive.
        slot.gameObject().setActive(level == 0);
        manager.slots.push_back(slot.ref<VipGiftSlot>());
    }
    VipGiftManager* self = &manager;
    // The arrows belong to the surrounding area, not to a level's panel, so they stay usable when
    // panels are switched. They occupy x 10 to 70 and 1130 to 1190, clear of the panels at 80 to
    // 1120.
    UiBuilder::button(area, "BtnVipPrev", UiPlace::at(10, 105, 60, 80), "<", [self] {
        GiftClaims::click();
        self->prev();
    });
    UiBuilder::button(area, "BtnVipNext", UiPlace::at(1130, 105, 60, 80), ">", [self] {
        GiftClaims::click();
        self->next();
    });
    return manager;
}

// There is no page-wide manager here, hence no return value: each card carries its own GiftGrown,
// which handles its own button.
void buildGrowthGiftPage(GameObject& page) {
    constexpr float kCardW = 340.0f;
    constexpr float kCardGap = 40.0f;
    for (int id = 0; id < PlayerData::kGrownGifts; ++id) {
        // Cards repeat every 380 units. Three of them start at 90, 470 and 850, and the last ends
        // at 1190, leaving 90 free on both sides of a 1280 page.
        const float x = 90.0f + static_cast<float>(id) * (kCardW + kCardGap);
        auto& card = UiBuilder::panel(page, "Growth" + std::to_string(id + 1),
                                      UiPlace::at(x, 20, kCardW, 440), SceneStyle::kPanel);
        auto& gift = card.gameObject().addComponent<GiftGrown>();
        gift.id = id;
        gift.levelTxt =
            UiBuilder::text(card, "Level", UiPlace::at(0, 16, kCardW, 50), "", 34, SceneStyle::kGold)
                .ref<Text>();
        auto& item = UiBuilder::node(card, "Item", UiPlace::at(0, 80, kCardW, 230));
        auto& view = item.gameObject().addComponent<Common::SlotItem>();
        view.icon = UiBuilder::image(item, "Icon", UiPlace::at(110, 10, 120, 120), "").ref<Image>();
        view.amountTxt = UiBuilder::text(item, "Amount", UiPlace::at(0, 140, kCardW, 44), "", 32).ref<Text>();
        view.nameTxt =
            UiBuilder::text(item, "ItemName", UiPlace::at(0, 184, kCardW, 36), "", 24, SceneStyle::kGold)
                .ref<Text>();
        gift.itemView = view.ref<Common::SlotItem>();
        gift.rewarded = rewardedMark(card, UiPlace::at(kCardW - 60, 12, 48, 48));
        // Declared inside the loop, so each button's callback keeps the pointer to its own card's
        // gift.
        GiftGrown* self = &gift;
        gift.claimBtn = UiBuilder::button(card, "BtnClaimGrowth" + std::to_string(id + 1),
                                          UiPlace::at(70, 346, 200, 64), "CLAIM", [self] { self->onClick(); })
                            .ref<Button>();
    }
}

// Loads the gift definitions and builds a fixed number of cards from them. The card count never
// depends on the loaded data, so a failed or incomplete load still yields a full page.
VideoGift& buildVideoGiftPage(GameObject& page) {
    constexpr float kCardW = 164.0f;
    constexpr float kCardGap = 12.0f;
    auto& gifts = page.addComponent<VideoGift>();
    VideoGiftDefine define;
    if (!define.load()) Log::error("video gifts: no definition; the gifts are shown empty");
    // `define` is local and ends with this function, so the component receives the lists for later
    // use.
    gifts.gifts = define.gifts;
    gifts.texts = define.texts;
    // A mismatch is only logged. The loop below checks each index against the list sizes before
    // reading.
    if (define.gifts.size() != static_cast<std::size_t>(VideoGiftData::kGiftCount) ||
        define.texts.size() != define.gifts.size()) {
        Log::error("video gifts: " + std::to_string(define.gifts.size()) + " gifts and " +
                   std::to_string(define.texts.size()) + " texts instead of " +
                   std::to_string(VideoGiftData::kGiftCount) +
                   "; missing ones are shown empty, extra ones unused");
    }
    VideoGift* self = &gifts;
    for (int id = 0; id < VideoGiftData::kGiftCount; ++id) {
        const auto i = static_cast<std::size_t>(id);
        // With a step of 164 + 12 = 176, id 2 starts at x = 30 + 352 = 382.
        const float x = 30.0f + static_cast<float>(id) * (kCardW + kCardGap);
        auto& card = UiBuilder::panel(page, "Video" + std::to_string(id + 1), UiPlace::at(x, 20, kCardW, 440),
                                      SceneStyle::kPanel);
        UiBuilder::text(card, "Label", UiPlace::at(0, 12, kCardW, 34), "Gift " + std::to_string(id + 1), 24,
                        SceneStyle::kGold);
        std::string picture;
        std::string text;
        // The size check has to come first, because it guards the element access that follows. A
        // gift that is missing or not payable leaves both strings empty.
        if (i < define.gifts.size() && GiftClaims::payable(define.gifts[i])) {
            Common::Item item;
            item.code = define.gifts[i].code;
            item.type = define.gifts[i].type;
            item.number = define.gifts[i].number;
            picture = GiftClaims::picture(item);
            // If the gift exists but its text does not, the wording is derived from the item
            // instead.
            text = i < define.texts.size() ? define.texts[i] : GiftClaims::rewardText(item);
        }
        // Added even when empty, so that pictures stays aligned with the other per-gift lists.
        gifts.pictures.push_back(picture);
        UiBuilder::image(card, "Icon", UiPlace::at(37, 70, 90, 90), picture)
            .gameObject()
            .setActive(!picture.empty());
        UiBuilder::text(card, "Text", UiPlace::at(6, 180, kCardW - 12, 90), text, 22);
        gifts.waitTexts.push_back(UiBuilder::text(card, "Wait", UiPlace::at(6, 300, kCardW - 12, 36), "", 20,
                                                  Color::rgba(0.8f, 0.8f, 0.85f))
                                      .ref<Text>());
        // `id` is captured by value, since the loop variable changes and is gone by the time of a
        // click.
        gifts.buttons.push_back(UiBuilder::button(card, "BtnWatchVideo" + std::to_string(id + 1),
                                                  UiPlace::at(17, 346, 130, 64), "WATCH",
                                                  [self, id] { self->reward(id); })
                                    .ref<Button>());
        // The mark is centred on the same x as the button, 82, and overlaps it, so it takes the
        // button's place on the card rather than needing room of its own.
        gifts.rewardedMarks.push_back(rewardedMark(card, UiPlace::at(47, 336, 70, 70)));
    }
    return gifts;
}
