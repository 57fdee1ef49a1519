/*
 * Builds the missions screen: two tabs, each with a scrolling list of rows whose claim buttons pay
 * out through the row's slot. makeRow creates blank widgets, wire hands them to a MissionSlot or
 * AchievementSlot, and the page's wrapper collects the slots. MissionBoard holds the tabs, pages
 * and lists in matching order, so a tab's index selects the same entry in each. The row counts are
 * fixed when the screen is built, from the records in DataHolder.
 */
#include "scenes/MissionScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "economy/AchievementData.h"
#include "economy/AchievementDefine.h"
#include "economy/AchievementSlot.h"
#include "economy/AchievementWrapper.h"
#include "economy/MissionBoard.h"
#include "economy/MissionData.h"
#include "economy/MissionDefine.h"
#include "economy/MissionSlot.h"
#include "economy/MissionWrapper.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

constexpr float kListWidth = 1240.0f;
// Four rows and their gaps take 4 x 100 + 3 x 8 = 424, so the top 64 units of a fifth stay
// visible.
constexpr float kListHeight = 496.0f;
constexpr float kRowWidth = 1224.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kRowGap = 8.0f;
constexpr Color kClaimed = Color::rgba(0.45f, 0.95f, 0.35f);
constexpr Color kDetail = Color::white();
constexpr Color kRed = Color::rgba(1.0f, 0.1f, 0.1f);

void click() {
    SoundManager::play("ButtonClick");
}

// The parts a mission row and an achievement row share.
struct Row {
    // References to widgets that live in the scene, so a Row can be thrown away once it is wired.
    RectTransform& rect;
    Text& description;
    Text& progress;
    Image& fill;
    Image& icon;
    Image& giftIcon;
    Text& giftAmount;
    Button& claim;
};

// Texts and pictures start blank, because the slot fills them in later through the handles it gets
// from wire.
Row makeRow(RectTransform& list, const std::string& name) {
    auto& panel = UiBuilder::panel(list, name, UiPlace::sized(kRowWidth, kRowHeight), SceneStyle::kPanel);
    auto& rect = *panel.rectTransform();
    UiBuilder::panel(rect, "IconFrame", UiPlace::at(10, 10, 80, 80), SceneStyle::kPanelLight);
    auto& icon = UiBuilder::image(rect, "Icon", UiPlace::at(14, 14, 72, 72), "");
    auto& description = UiBuilder::text(rect, "Description", UiPlace::at(110, 8, 640, 44), "", 26, kDetail,
                                        TextAlign::MiddleLeft);
    UiBuilder::panel(rect, "ProgressBack", UiPlace::at(110, 60, 470, 24), SceneStyle::kBarBack);
    auto& fill = UiBuilder::image(rect, "ProgressFill", UiPlace::at(110, 60, 470, 24), "", SceneStyle::kExp);
    fill.type = ImageType::Filled;
    // Starts empty, so a row does not show a full bar before its slot sets the real progress.
    fill.setFillAmount(0.0f);
    auto& progress = UiBuilder::text(rect, "Progress", UiPlace::at(592, 54, 170, 36), "", 24, Color::white(),
                                     TextAlign::MiddleLeft);
    UiBuilder::panel(rect, "GiftFrame", UiPlace::at(790, 14, 200, 72), SceneStyle::kPanelLight);
    auto& giftIcon = UiBuilder::image(rect, "GiftIcon", UiPlace::at(800, 22, 56, 56), "");
    auto& giftAmount = UiBuilder::text(rect, "GiftAmount", UiPlace::at(862, 14, 120, 72), "", 30,
                                       SceneStyle::kGold, TextAlign::MiddleLeft);
    // Made without a handler: the click must reach the row's slot, which does not exist yet. wire
    // subscribes it.
    auto& claim = UiBuilder::button(rect, "BtnClaim", UiPlace::at(1010, 18, 200, 64), "CLAIM");
    return {rect, description, progress, fill, icon, giftIcon, giftAmount, claim};
}

// A template because it relies only on matching member names: a slot type needs these seven
// handles and a reward() method.
template <class Slot>
void wire(Slot& slot, Row& row) {
    slot.descriptionTxt = row.description.template ref<Text>();
    slot.progressTxt = row.progress.template ref<Text>();
    slot.progressFill = row.fill.template ref<Image>();
    slot.icon = row.icon.template ref<Image>();
    slot.giftIcon = row.giftIcon.template ref<Image>();
    slot.giftAmountTxt = row.giftAmount.template ref<Text>();
    slot.claimBtn = row.claim.template ref<Button>();
    // The slot sits on the row's object and the claim button is below that object, so the captured
    // pointer and the button go away together.
    Slot* self = &slot;
    row.claim.onClick.subscribe([self] { self->reward(); });
}

ScrollView& list(GameObject& page, const std::string& name) {
    return UiBuilder::scrollView(page, name, UiPlace::at(0, 0, kListWidth, kListHeight),
                                 LayoutGroup::Kind::Column, kRowGap);
}

// Rows enough for every entry the records hold now; the records do not grow while the menu is up.
std::size_t missionRows() {
    DataHolder* hub = DataHolder::Instance();
    std::size_t n = 0;
    if (hub && hub->missionData) n = hub->missionData->missions.size();
    // The larger count wins: with 3 missions in the data and 5 defined there are 5 rows. If
    // neither is there, the result is 0 and the list is empty.
    if (hub && hub->missionDefine) n = std::max(n, hub->missionDefine->missions.size());
    return n;
}

std::size_t achievementRows() {
    DataHolder* hub = DataHolder::Instance();
    // Counted from the definitions alone, unlike the missions, which also look at the player's
    // data.
    return hub && hub->achievementDefine ? hub->achievementDefine->achievements.size() : 0;
}

MissionWrapper& missionsPage(GameObject& page, std::vector<Ref<Button>>& claims, MissionBoard& board) {
    auto& wrapper = page.addComponent<MissionWrapper>();
    ScrollView& view = list(page, "MissionList");
    // Pages are built in tab order, so this list lands at the same index as its tab.
    board.lists.push_back(view.ref<ScrollView>());
    RectTransform& content = *view.content;
    for (std::size_t i = 0; i < missionRows(); ++i) {
        Row row = makeRow(content, "Mission" + std::to_string(i));
        auto& slot = row.rect.gameObject().addComponent<MissionSlot>();
        wire(slot, row);
        auto& mark =
            UiBuilder::text(row.rect, "Claimed", UiPlace::at(1010, 18, 200, 64), "CLAIMED", 28, kClaimed);
        // The mark has the same place and size as the claim button, so the two must not show at
        // once. It starts hidden and the slot gets its handle.
        mark.gameObject().setActive(false);
        slot.claimedMark = mark.gameObject().ref();
        wrapper.slots.push_back(slot.ref<MissionSlot>());
        claims.push_back(row.claim.ref<Button>());
    }
    return wrapper;
}

AchievementWrapper& achievementsPage(GameObject& page, std::vector<Ref<Button>>& claims,
                                     MissionBoard& board) {
    auto& wrapper = page.addComponent<AchievementWrapper>();
    ScrollView& view = list(page, "AchievementList");
    board.lists.push_back(view.ref<ScrollView>());
    RectTransform& content = *view.content;
    for (std::size_t i = 0; i < achievementRows(); ++i) {
        Row row = makeRow(content, "Achievement" + std::to_string(i));
        auto& slot = row.rect.gameObject().addComponent<AchievementSlot>();
        wire(slot, row);
        wrapper.slots.push_back(slot.ref<AchievementSlot>());
        // Appended to the vector that already holds the mission buttons, so these come after them.
        claims.push_back(row.claim.ref<Button>());
    }
    return wrapper;
}

}  // namespace

GameObject& buildMissionScreen(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "Missions", "MISSIONS");
    auto& board = panel.root.addComponent<MissionBoard>();
    MissionBoard* boardPtr = &board;

    struct Tab {
        const char* button;
        const char* label;
        const char* page;
    };
    // The position in this array is the number given to showTab, and it must agree with
    // MissionBoard::kMissionsTab, which picks the page's content below.
    const Tab tabs[] = {{"BtnTabMissions", "DAILY", "MissionsPage"},
                        {"BtnTabAchievements", "ACHIEVEMENTS", "AchievementsPage"}};
    auto& tabBar = UiBuilder::node(panel.body, "Tabs", UiPlace::at(20, 10, 620, 56));
    UiBuilder::layout(tabBar, LayoutGroup::Kind::Row, 12.0f);
    std::vector<Ref<Button>> claims;
    int index = 0;
    for (const Tab& tab : tabs) {
        auto& b =
            UiBuilder::button(tabBar, tab.button, UiPlace::sized(300, 56), tab.label, [boardPtr, index] {
                click();
                boardPtr->showTab(index);
            });
        // Each round of the loop pushes one entry into every board vector, which keeps button,
        // count, mark and page at one index. The click handler copied index by value, so it keeps
        // its own tab's number after the increment.
        board.tabButtons.push_back(b.ref<Button>());
        auto& mark = UiBuilder::image(b, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot", kRed);
        board.tabCounts.push_back(UiBuilder::text(mark, "Counter", UiPlace::fill(), "0", 20).ref<Text>());
        board.tabMarks.push_back(mark.gameObject().ref());
        mark.gameObject().setActive(false);
        auto& page = UiBuilder::node(panel.body, tab.page, UiPlace::at(20, 78, kListWidth, kListHeight));
        board.pages.push_back(page.gameObject().ref());
        if (index == MissionBoard::kMissionsTab) {
            board.missions = missionsPage(page.gameObject(), claims, board).ref<MissionWrapper>();
        } else {
            // Any tab other than the missions gets the achievements, so a third one would need its
            // own branch.
            board.achievements = achievementsPage(page.gameObject(), claims, board).ref<AchievementWrapper>();
        }
        ++index;
    }
    // Called after the loop, once both pages and their tab buttons are on the board.
    board.showTab(MissionBoard::kMissionsTab);
    // 100 + 8 = 108, the distance from one row's top to the next, so a step keeps the rows
    // aligned.
    board.scrollStep = kRowHeight + kRowGap;

    UiBuilder::text(
        panel.body, "KeysHint", UiPlace::at(40, 584, 1000, 30),
        "Tab, Left, Right: switch tabs   Up, Down: scroll   Enter: claim the first reward   Backspace: close",
        18, SceneStyle::kHint, TextAlign::MiddleLeft);

    // The keys' way to the other tab: a button of no size, so no pointer lands on it.
    auto& nextTab = UiBuilder::button(panel.body, "BtnNextTab", UiPlace::at(0, 0, 0, 0), "", [boardPtr] {
        click();
        boardPtr->nextTab();
    });
    // Its arrows turn the tabs and Enter claims: no cursor of buttons.
    auto& keys = *panel.root.getComponent<MenuKeys>();
    // makeMenuPanel switched this on for its screens; here it would compete with the arrows' own
    // jobs.
    keys.walkButtons = false;
    // Left and Right can share one button because, with two tabs, the next and the previous are
    // the same.
    for (Key k : {Key::Tab, Key::Left, Key::Right}) keys.bind(k, {nextTab.ref<Button>()});
    // Bound after both pages have filled the vector. It runs through the daily missions in row
    // order and then the achievements, and that order defines which reward is first.
    keys.bind(Key::Enter, claims);
    keys.bind(Key::Backspace, {buttonBelow(panel.root, "BtnClose")});
    return panel.root;
}
