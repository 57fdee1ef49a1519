/*
 * Builds the menu's level screens on one canvas: the story map, the boss map, the pre-play panel
 * they share, a result screen with a level-up popup, and the profile card. Clicks on a map's level
 * buttons go to that map's selectLevel, and the result screen's openNextInMenu leads back to a map
 * with a level selected. The builders create objects, store refs to them in the components and
 * wire buttons and keys. Build order matters: both maps come first, the panel is created over them
 * and then handed to them, and the popups that take keys from other screens are registered last.
 */
#include "scenes/LevelSelectScreen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "level/GameResult.h"
#include "level/LevelUpPopup.h"
#include "level/PrePlay.h"
#include "level/Profile.h"
#include "level/SelectLevel.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "scenes/SpecialGiftScreen.h"
#include "ui/LoadingHelper.h"
#include "scenes/ResultKeys.h"
#include "ui/MenuKeys.h"
#include "ui/OutOfSlotItem.h"
#include "ui/SoundManager.h"
#include "ui/TextContent.h"
#include "ui/UIController.h"
#include "scenes/ResultScreen.h"
#include "scenes/LevelPopups.h"

using namespace zb;

namespace {

// storyMap lists one background picture per chapter in chapterSprites, so a change here goes
// together with that list.
constexpr int kStoryChapters = 2;
// Two full rows of kPathColumns, which bossMap places at y 130 and 370 in its page.
constexpr int kBossLevels = 10;
constexpr int kPathColumns = 5;
// Level buttons on a winding path: rows of five, every other row running back.
constexpr float kLevelSize = 110.0f;
// Measured between button centres: with kLevelSize 110 it leaves a gap of 110 between neighbours,
// which pathLine fills.
constexpr float kColumnStep = 220.0f;
// Five columns from here have their centres at 200, 420, 640, 860 and 1080, so a 1280-wide page
// keeps the same 200 on both sides.
constexpr float kFirstColumn = 200.0f;
constexpr float kLineWidth = 12.0f;
constexpr float kStarSize = 28.0f;

// Slots in each row of the pre-play panel, for scrolls and for materials alike.
constexpr int kSlots = 4;
constexpr int kTopRows = 5;
// Drawn above the message layer, so a level that starts loading covers everything.
constexpr int kLoadingSortingOrder = 110;

// Indexed by difficulty like kDifficultNames: 0 easy, 1 normal, 2 hard. The map's buttons and the
// panel's mode titles both use these indices, so the two arrays must keep the same order.
const Color kDifficultColors[] = {Color::rgba(0.45f, 0.95f, 0.35f), Color::rgba(0.35f, 0.75f, 1.0f),
                                  Color::rgba(1.0f, 0.35f, 0.3f)};
const char* const kDifficultNames[] = {"EASY", "NORMAL", "HARD"};

void click() {
    SoundManager::play("ButtonClick");
}

// The centre of the path's n-th stop (from 0) in its page.
Vec2 pathPoint(int n, float firstRowY, float rowStep) {
    const int row = n / kPathColumns;
    const int inRow = n % kPathColumns;
    // Odd rows count their columns from the right, so the last stop of a row and the first of the
    // next share a column. In a page with firstRowY 90 and rowStep 190, stop 4 is at (1080, 90),
    // stop 5 at (1080, 280) directly below it, and stop 7 at (640, 280).
    const int column = row % 2 == 0 ? inRow : kPathColumns - 1 - inRow;
    return {kFirstColumn + static_cast<float>(column) * kColumnStep, firstRowY + static_cast<float>(row) * rowStep};
}

// The straight piece of path between two neighbouring stops; they share a row or a column.
Image& pathLine(RectTransform& page, const std::string& name, Vec2 from, Vec2 to) {
    // The points are button centres, so half a button is cut off at both ends and the line shows
    // only in the gap.
    const float half = kLevelSize * 0.5f;
    const float thick = kLineWidth * 0.5f;
    UiPlace place;
    // An exact float comparison works here because stops of one row get their y from the same
    // calculation. Stops 0 and 1 at (200, 90) and (420, 90) give a line from x 255 to 365, 12 high
    // and centred on y 90.
    if (from.y == to.y) {
        const float left = std::min(from.x, to.x) + half;
        const float right = std::max(from.x, to.x) - half;
        place = UiPlace::at(left, from.y - thick, right - left, kLineWidth);
    } else {
        // Where the path turns to the next row the line runs down the shared column. Centres at y
        // 90 and 280 leave a piece from 145 to 225, 80 high. The row step must stay above
        // kLevelSize, or the height drops to zero or below.
        const float top = std::min(from.y, to.y) + half;
        const float bottom = std::max(from.y, to.y) - half;
        place = UiPlace::at(from.x - thick, top, kLineWidth, bottom - top);
    }
    return UiBuilder::image(page, name, place, "map/line-dark");
}

// One page of level buttons: the path first, so the buttons sit on it.
Chapter chapterPage(RectTransform& page, const std::string& prefix, const std::string& chapterName, int count,
                    float firstRowY, float rowStep, const std::function<void(int)>& onSelect, MenuKeys& keys) {
    Chapter chapter;
    chapter.chapterName = chapterName;
    chapter.lightLineSprite = "map/line-light";
    chapter.darkLineSprite = "map/line-dark";
    std::vector<Ref<Image>> lines;
    // The way in from the page's edge, lit when the chapter before is won.
    const Vec2 first = pathPoint(0, firstRowY, rowStep);
    // There is no button at the outer end, but pathLine still cuts half a button off it. With the
    // first stop at x 200 the starting point is x 35, and the line is drawn from 90 to 145.
    lines.push_back(pathLine(page, prefix + "1Line", {first.x - kColumnStep * 0.75f, first.y}, first).ref<Image>());
    for (int n = 1; n < count; ++n) {
        // Pushed in path order after the entry line, so lines[n] is the piece that leads into stop
        // n. The level loop below relies on that index.
        lines.push_back(pathLine(page, prefix + std::to_string(n + 1) + "Line", pathPoint(n - 1, firstRowY, rowStep),
                                 pathPoint(n, firstRowY, rowStep))
                            .ref<Image>());
    }
    for (int n = 0; n < count; ++n) {
        const Vec2 c = pathPoint(n, firstRowY, rowStep);
        const float half = kLevelSize * 0.5f;
        // Numbers in names count from 1: with the prefix "Level2-" the third button is "Level2-3"
        // and the line into it "Level2-3Line".
        const std::string name = prefix + std::to_string(n + 1);
        // The handler copies onSelect, because the caller's function object is a temporary that is
        // gone once the page is built. It passes n counted from 0, while the name and the label
        // show n + 1.
        auto& button = UiBuilder::button(page, name, UiPlace::at(c.x - half, c.y - half, kLevelSize, kLevelSize), "",
                                         [onSelect, n] {
                                             click();
                                             onSelect(n);
                                         },
                                         "map/level");
        Chapter::Level level;
        level.name = name;
        level.btn = button.ref<Button>();
        level.prevLine = lines[static_cast<std::size_t>(n)];
        auto& marker = UiBuilder::image(button, "Selected", UiPlace::fill(-8), "map/selected", SceneStyle::kGold);
        level.selected = marker.gameObject().ref();
        level.textLevel =
            UiBuilder::text(button, "TextLevel", UiPlace::at(0, 8, kLevelSize, 64), std::to_string(n + 1), 40,
                            SceneStyle::kInk)
                .gameObject()
                .ref();
        // Shares the button with the number and the stars. It is the one of these marks left on at
        // the end of this function, which gives the locked look.
        level.locked = UiBuilder::image(button, "Locked", UiPlace::centered(56, 56, 0, -8), "map/lock").gameObject().ref();
        // The keyboard's cursor: a pointer over the button.
        auto& focus = UiBuilder::image(button, "KeyFocus", UiPlace::at(kLevelSize * 0.5f - 18, -40, 36, 32),
                                       "map/cursor", SceneStyle::kGold);
        focus.gameObject().setActive(false);
        // cursor and cursorMarks grow together, so a button and its pointer have the same index.
        // The story map calls this function once per chapter with the same keys, so the second
        // chapter's entries follow the first's.
        keys.cursor.push_back(level.btn);
        keys.cursorMarks.push_back(focus.gameObject().ref());
        for (int k = 0; k < 3; ++k) {
            // The three stars start at x 10, 41 and 72 and the last ends at 100, inside the
            // button's 110.
            const float x = 10.0f + static_cast<float>(k) * (kStarSize + 3.0f);
            auto& star = UiBuilder::image(button, "Star" + std::to_string(k + 1),
                                          UiPlace::at(x, kLevelSize - kStarSize - 6.0f, kStarSize, kStarSize),
                                          "result/star", SceneStyle::kGold);
            level.stars[static_cast<std::size_t>(k)] = star.gameObject().ref();
        }
        // Copied in only after all its refs are set; a ref filled in later on the local level
        // would not reach the chapter.
        chapter.levels.push_back(level);
    }
    // Drawn locked until the records are read.
    for (auto& level : chapter.levels) {
        // Needs the finished list, since the objects are reached through the refs stored in each
        // level. The button also stops being interactable, so a level is not open merely because
        // it has been drawn.
        for (auto& star : level.stars) star->setActive(false);
        level.selected->setActive(false);
        level.textLevel->setActive(false);
        level.btn->interactable = false;
    }
    return chapter;
}

// A message over its parent with an OK that puts it away. Names stay unique in the menu.
GameObject& dialog(UiParent parent, const std::string& name, const std::string& title, const std::string& content) {
    auto& dim = UiBuilder::panel(parent, name, UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(600, 320), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 14, 600, 50), title, 32, SceneStyle::kGold);
    UiBuilder::text(box, "Content", UiPlace::at(30, 74, 540, 140), content, 26);
    // The OK handler runs after this function has returned, so it keeps a pointer to the dimmed
    // root. Hiding the root takes the box and its texts away with it.
    GameObject* self = &dim.gameObject();
    auto& ok = UiBuilder::button(box, "BtnOk" + name, UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -20), "OK", [self] {
        click();
        self->setActive(false);
    });
    MenuKeys::forPopup(dim.gameObject(), {ok.ref<Button>()}, {ok.ref<Button>()}, false);
    // Hidden once everything is in place; whoever shows the message just activates the returned
    // root. Callers that change the text look it up as "Panel", then "Content", so these names
    // must stay.
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// Carries what storyMap and bossMap built to buildLevelSelectScreens. storyMap fills the story
// half and bossMap the boss half, so both must have run before the pointers are used.
// openNextInMenu keeps a copy, so the objects have to live as long as that handler can be called.
struct Maps {
    SelectLevel* story = nullptr;
    SelectLevelBoss* boss = nullptr;
    GameObject* storyRoot = nullptr;
    GameObject* bossRoot = nullptr;
    MenuKeys* storyKeys = nullptr;
    MenuKeys* bossKeys = nullptr;
};

// The first object of that name below `parent`, depth first.
// Backspace closes a menu screen, as its X does.
MenuKeys& screenKeys(GameObject& root) {
    // The map's own path of levels is the cursor.
    auto& keys = *root.getComponent<MenuKeys>();
    // The root must already have its MenuKeys when it gets here; the callers pass roots fresh from
    // makeMenuPanel.
    keys.walkButtons = false;
    keys.bind(Key::Backspace, {buttonBelow(root, "BtnClose")});
    return keys;
}

Maps storyMap(Canvas& canvas) {
    MenuPanel panel = makeMenuPanel(canvas, "SelectLevel", "STORY");
    auto& select = panel.root.addComponent<SelectLevel>();
    // Arrows walk the open levels of the page, Enter opens one, 1 to 3 choose the difficulty, Tab
    // turns the page.
    MenuKeys& keys = screenKeys(panel.root);
    RectTransform& body = panel.body;

    auto& bg = UiBuilder::image(body, "BgChapter", UiPlace::fill(), "map/chapter1", SceneStyle::kPanelLight);
    select.bgChapterImg = bg.ref<Image>();
    // In chapter order, one picture for each page built below. The background image itself starts
    // with the first.
    select.chapterSprites = {"map/chapter1", "map/chapter2"};
    auto& title = UiBuilder::text(body, "TitleTxt", UiPlace::at(40, 6, 400, 50), SelectLevel::titles[0], 34,
                                  kDifficultColors[0], TextAlign::MiddleLeft);
    select.titleTxt = title.ref<Text>();
    select.difficultColors.assign(std::begin(kDifficultColors), std::end(kDifficultColors));
    // The chosen look comes first, then the other. The buttons below start out the same way, with
    // index 0 on.
    select.difficultSprites = {"map/difficulty-on", "map/difficulty-off"};
    select.chosenLabelColor = SceneStyle::kInk;

    // The click handlers outlive this function, so they copy a pointer to the component, which
    // sits on the panel's root.
    SelectLevel* self = &select;
    const char* const buttonNames[] = {"BtnEasy", "BtnNormal", "BtnHard"};
    for (int d = 0; d < 3; ++d) {
        // The three buttons start at x 830, 975 and 1120, 10 apart, and the last ends at 1255.
        // They end at y 54, just above the chapter pages, which start at 60.
        auto& b = UiBuilder::button(body, buttonNames[d],
                                    UiPlace::at(830 + static_cast<float>(d) * 145, 6, 135, 48), kDifficultNames[d],
                                    [self, d] { self->setDifficul(d); }, d == 0 ? "map/difficulty-on" : "map/difficulty-off");
        // The label is the button's child named "Text". One label and one icon are pushed per
        // button, so index d means the same difficulty in difficultLabels and difficultIcons.
        if (auto* label = b.gameObject().findChild("Text")) {
            Text* t = label->getComponent<Text>();
            // Dark ink on the chosen button, the difficulty's own colour on the others, matching
            // chosenLabelColor and difficultColors above.
            t->color = d == 0 ? SceneStyle::kInk : kDifficultColors[d];
            select.difficultLabels.push_back(t->ref<Text>());
        }
        select.difficultIcons.push_back(b.gameObject().getComponent<Image>()->ref<Image>());
        keys.bind(d == 0 ? Key::Num1 : d == 1 ? Key::Num2 : Key::Num3, {b.ref<Button>()});
    }

    for (int c = 0; c < kStoryChapters; ++c) {
        const std::string chapterName = std::to_string(c + 1);
        // Both chapter pages lie in the same place, so only one may be active at a time; the loop
        // leaves the first one on.
        auto& page = UiBuilder::node(body, "Chapter" + chapterName, UiPlace::at(0, 60, 1280, 560));
        select.chapters.push_back(chapterPage(page, "Level" + chapterName + "-", chapterName,
                                              SelectLevel::kLevelsPerChapter, 90, 190,
                                              [self](int level) { self->selectLevel(level); }, keys));
        // Pushed in the same order as chapters, so one page number serves both lists.
        // openNextInMenu also takes the size of this list as the number of pages.
        select.levelsStack.push_back(page.gameObject().ref());
        page.gameObject().setActive(c == 0);
    }

    select.nextBtn = UiBuilder::button(body, "BtnNextMap", UiPlace::corner({1.0f, 0.5f}, 64, 120, -8, 30), ">",
                                       [self] {
                                           click();
                                           self->nextMap();
                                       })
                         .gameObject()
                         .ref();
    select.backBtn = UiBuilder::button(body, "BtnBackMap", UiPlace::corner({0.0f, 0.5f}, 64, 120, 8, 30), "<",
                                       [self] {
                                           click();
                                           self->prevMap();
                                       })
                         .gameObject()
                         .ref();
    // The first page is the one shown, and nothing comes before it.
    select.backBtn->setActive(false);
    // Looked up by name below the body, so both arrows must have been built by now. Tab gets them
    // both, with the one for the next page listed first.
    keys.bind(Key::Tab, {buttonBelow(body.gameObject(), "BtnNextMap"), buttonBelow(body.gameObject(), "BtnBackMap")});
    UiBuilder::text(body, "KeysHint", UiPlace::at(40, 588, 1000, 30),
                    "Arrows: level   Enter: open   1 2 3: difficulty   Tab: chapter   Backspace: close", 18,
                    SceneStyle::kHint, TextAlign::MiddleLeft);

    // The text is left empty here; the notifier gets a ref to the content label so that it can be
    // set later.
    GameObject& message = dialog(body, "NotifierSelecmap", "LOCKED", "");
    auto& notifier = message.addComponent<NotifierSelecmap>();
    notifier.content = message.findChild("Panel")->findChild("Content")->getComponent<Text>()->ref<Text>();
    select.notiferPanel = notifier.ref<NotifierSelecmap>();

    Maps maps;
    // While the locked message is shown it takes the keys, so the arrows and Enter do not work the
    // map beneath it.
    keys.covers.push_back(select.notiferPanel->gameObject().ref());
    maps.story = &select;
    maps.storyRoot = &panel.root;
    maps.storyKeys = &keys;
    return maps;
}

void bossMap(Canvas& canvas, Maps& maps) {
    MenuPanel panel = makeMenuPanel(canvas, "SelectLevelBoss", "BOSS BATTLE");
    auto& select = panel.root.addComponent<SelectLevelBoss>();
    MenuKeys& keys = screenKeys(panel.root);
    UiBuilder::image(panel.body, "BgBoss", UiPlace::fill(), "map/boss", SceneStyle::kPanelLight);
    auto& page = UiBuilder::node(panel.body, "BossLevels", UiPlace::at(0, 60, 1280, 560));
    SelectLevelBoss* self = &select;
    // One chapter without pages or difficulties, so it is assigned directly instead of being
    // pushed to a list. The row step of 240 puts the ten levels on rows at y 130 and 370.
    select.chapter = chapterPage(page, "BossLevel", "1", kBossLevels, 130, 240,
                                 [self](int level) { self->selectLevel(level); }, keys);
    UiBuilder::text(panel.body, "KeysHint", UiPlace::at(40, 588, 1000, 30),
                    "Arrows: level   Enter: open   Backspace: close", 18, SceneStyle::kHint, TextAlign::MiddleLeft);
    maps.boss = &select;
    maps.bossRoot = &panel.root;
    maps.bossKeys = &keys;
}

// A row of item slots: a frame with the item's picture and name.
void slotRow(UiParent parent, const std::string& prefix, float y, std::vector<Ref<Image>>& icons,
             std::vector<Ref<Text>>& names) {
    // Frames start at x 40, 200, 360 and 520. The last ends at 670, clear of the pre-play panel's
    // right column at 720.
    for (int i = 0; i < kSlots; ++i) {
        auto& frame = UiBuilder::panel(parent, prefix + std::to_string(i + 1),
                                       UiPlace::at(40 + static_cast<float>(i) * 160, y, 150, 124),
                                       SceneStyle::kPanelLight);
        auto& icon = UiBuilder::image(frame, "Icon", UiPlace::at(35, 6, 80, 80), "");
        auto& label = UiBuilder::text(frame, "Name", UiPlace::at(4, 88, 142, 32), "", 16);
        // An empty slot shows just its frame: picture and name stay hidden until there is an item
        // to show.
        icon.gameObject().setActive(false);
        label.gameObject().setActive(false);
        // Icon and name are pushed as a pair, so one index finds both parts of a slot.
        icons.push_back(icon.ref<Image>());
        names.push_back(label.ref<Text>());
    }
}

PrePlay& prePlayPanel(GameObject& root) {
    // The component comes before the widgets because its fields receive their refs and the button
    // handlers keep a pointer to it.
    auto& pre = root.addComponent<PrePlay>();
    auto& box = UiBuilder::panel(root, "Panel", UiPlace::centered(1120, 660), SceneStyle::kPanel);
    GameObject* self = &root;
    auto& close = UiBuilder::button(box, "BtnClosePrePlay", UiPlace::corner({1, 0}, 64, 64, -8, 8), "X", [self] {
        SoundManager::play("Back");
        self->setActive(false);
    });

    pre.name = UiBuilder::text(box, "Name", UiPlace::at(40, 16, 640, 56), "", 38, SceneStyle::kGold,
                               TextAlign::MiddleLeft)
                   .ref<Text>();
    for (int d = 0; d < 3; ++d) {
        auto& mode = UiBuilder::text(box, std::string("Mode") + kDifficultNames[d], UiPlace::at(720, 20, 200, 48),
                                     kDifficultNames[d], 30, kDifficultColors[d]);
        // The three titles lie on top of each other, so just one may be active. Easy is on at
        // first, as on the story map.
        mode.gameObject().setActive(d == 0);
        pre.modeTitles.push_back(mode.gameObject().ref());
    }
    pre.des = UiBuilder::text(box, "Des", UiPlace::at(40, 80, 640, 90), "", 24, Color::white(), TextAlign::UpperLeft)
                  .ref<Text>();
    UiBuilder::image(box, "GoldIcon", UiPlace::at(40, 180, 40, 40), "ui/gold", SceneStyle::kGold);
    pre.goldBonus = UiBuilder::text(box, "GoldBonus", UiPlace::at(90, 180, 160, 40), "", 28, SceneStyle::kGold,
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
    UiBuilder::text(box, "ExpLabel", UiPlace::at(280, 180, 60, 40), "EXP", 24, SceneStyle::kExp, TextAlign::MiddleLeft);
    pre.expBonus = UiBuilder::text(box, "ExpBonus", UiPlace::at(340, 180, 160, 40), "", 28, SceneStyle::kExp,
                                   TextAlign::MiddleLeft)
                       .ref<Text>();

    UiBuilder::text(box, "ScrollsLabel", UiPlace::at(40, 236, 300, 34), "SCROLLS", 24, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    slotRow(box, "Scroll", 272, pre.scrollIcons, pre.scrollNames);
    UiBuilder::text(box, "MaterialsLabel", UiPlace::at(40, 404, 300, 34), "MATERIALS", 24, SceneStyle::kGold,
                    TextAlign::MiddleLeft);
    slotRow(box, "Material", 440, pre.materialIcons, pre.materialNames);

    auto& top = UiBuilder::panel(box, "TopPlayers", UiPlace::at(720, 80, 360, 380), SceneStyle::kPanelLight);
    UiBuilder::text(top, "Title", UiPlace::at(0, 6, 360, 44), "TOP PLAYERS", 28, SceneStyle::kGold);
    for (int i = 0; i < kTopRows; ++i) {
        // Rows start at y 56, 114, 172, 230 and 288, and the last ends at 340. That leaves the
        // strip from 346 for the offline note.
        const float y = 56.0f + static_cast<float>(i) * 58.0f;
        const std::string n = std::to_string(i + 1);
        UiBuilder::text(top, "Rank" + n, UiPlace::at(10, y, 40, 52), n + ".", 24, SceneStyle::kGold);
        // Names and times are pushed once per row, so index i is rank i + 1 in both lists. Until a
        // name is set the row shows the loading text.
        pre.nameHightScoreTxts.push_back(UiBuilder::text(top, "TopName" + n, UiPlace::at(54, y, 190, 52),
                                                         PrePlay::kLoadingName, 22, Color::white(),
                                                         TextAlign::MiddleLeft)
                                             .ref<Text>());
        pre.timeHightScoreTxts.push_back(UiBuilder::text(top, "TopTime" + n, UiPlace::at(248, y, 104, 52), "", 22,
                                                         Color::white(), TextAlign::MiddleRight)
                                             .ref<Text>());
    }

    auto& offline = UiBuilder::text(top, "OfflineNote", UiPlace::at(10, 346, 340, 28), PrePlay::kOfflineNote, 16,
                                    SceneStyle::kHint);
    offline.gameObject().setActive(false);
    pre.offlineNote = offline.gameObject().ref();

    PrePlay* p = &pre;
    auto& video = UiBuilder::button(box, "BtnWatchVideoStat", UiPlace::at(720, 476, 360, 64), "VIDEO: STAT BONUS",
                                    [p] {
                                        click();
                                        p->watchVideo();
                                    });
    pre.watchVideoBtn = video.gameObject().ref();
    auto& skip = UiBuilder::button(box, "BtnSkipLevel", UiPlace::at(480, 576, 240, 64), "SKIP", [p] {
        click();
        p->onSkipClick(true);
    });
    UiBuilder::image(skip, "Icon", UiPlace::at(12, 12, 40, 40), "ui/skip");
    pre.skipButton = skip.ref<Button>();
    // A greyed SKIP alone does not say what would make it work.
    auto& reason = UiBuilder::text(box, "SkipReason", UiPlace::at(430, 640, 340, 20), PrePlay::kSkipReason, 16,
                                   SceneStyle::kHint);
    reason.gameObject().setActive(false);
    pre.skipReason = reason.gameObject().ref();
    auto& playBtn = UiBuilder::button(box, "BtnPlayLevel", UiPlace::at(780, 576, 300, 64), "PLAY", [p] {
        click();
        p->play();
    });
    UiBuilder::image(playBtn, "Icon", UiPlace::at(12, 12, 40, 40), "ui/energy", SceneStyle::kEnergy);
    // Enter plays, S skips, V asks for the video, Backspace closes.
    auto& keys = root.addComponent<MenuKeys>();
    keys.walkButtons = true;
    keys.home = {playBtn.ref<Button>()};
    keys.bind(Key::Enter, {playBtn.ref<Button>()});
    keys.bind(Key::S, {skip.ref<Button>()});
    keys.bind(Key::V, {video.ref<Button>()});
    keys.bind(Key::Backspace, {close.ref<Button>()});
    UiBuilder::text(box, "KeysHint", UiPlace::at(40, 578, 420, 60), "Enter: play   S: skip   V: video\nBackspace: close", 18,
                    SceneStyle::kHint, TextAlign::MiddleLeft);
    // Uses the same constant as the energy message below, so the price on the button and the one
    // in the message agree.
    UiBuilder::text(playBtn, "Cost", UiPlace::at(200, 0, 90, 64), "-" + std::to_string(PrePlay::kEnergyCost), 24,
                    SceneStyle::kEnergyInk);

    pre.notEnoughtStamina = dialog(root, "NotEnoughtStamina", "NOT ENOUGH ENERGY",
                                   "You need " + std::to_string(PrePlay::kEnergyCost) + " energy to play this level.")
                                .ref();
    pre.notEnoughtSkip = dialog(root, "NotEnoughtSkip", "NO SKIP TICKET", "You need a skip ticket to skip this level.")
                             .ref();
    pre.vidNotReady = dialog(root, "VidNotReady", "VIDEO", TextContent::videoNotReady).ref();

    // The bag warning: OK goes on with the interrupted action, the other way back to the panel.
    auto& warning = UiBuilder::panel(root, "OutSlotItems", UiPlace::fill(), SceneStyle::kDim);
    auto& warnBox = UiBuilder::panel(warning, "Panel", UiPlace::centered(640, 360), SceneStyle::kPanel);
    UiBuilder::text(warnBox, "Title", UiPlace::at(0, 14, 640, 50), "INVENTORY FULL", 32, SceneStyle::kGold);
    // The scene's one full-inventory message belongs to the message layer; this warning shows its text.
    UiBuilder::text(warnBox, "Content", UiPlace::at(40, 76, 560, 160), OutOfSlotItem::textOf(TypeOut::PLAY), 26);
    // The three buttons are 180 wide with centres 210 apart, which leaves 30 between them.
    auto& ok = UiBuilder::button(warnBox, "BtnOkOutSlotItems", UiPlace::centered(180, 64, -210, 120), "OK", [p] {
        click();
        p->onIgnore();
    });
    GameObject* warnObj = &warning.gameObject();
    // Or make room first: the accessories screen opens on the material bag, where slots are bought.
    auto& extend = UiBuilder::button(warnBox, "BtnExtendOutSlotItems", UiPlace::centered(180, 64, 0, 120), "EXTEND",
                                     [warnObj] {
                                         click();
                                         // The warning is put away first, so it is gone even when
                                         // there is no UIController to open the other screen.
                                         warnObj->setActive(false);
                                         if (UIController* c = UIController::Instance()) c->onExtendClickFromPrePlay();
                                     });
    auto& cancel = UiBuilder::button(warnBox, "BtnCancelOutSlotItems", UiPlace::centered(180, 64, 210, 120), "CANCEL",
                                     [warnObj] {
                                         SoundManager::play("Back");
                                         warnObj->setActive(false);
                                     });
    auto& warnKeys = warning.gameObject().addComponent<MenuKeys>();
    warnKeys.walkButtons = true;
    warnKeys.home = {ok.ref<Button>()};
    warnKeys.bind(Key::Enter, {ok.ref<Button>()});
    warnKeys.bind(Key::E, {extend.ref<Button>()});
    warnKeys.bind(Key::Backspace, {cancel.ref<Button>()});
    warning.gameObject().setActive(false);
    pre.outSlotItems = warning.gameObject().ref();
    // Its own messages take the keys while they are shown.
    keys.covers = {pre.notEnoughtStamina, pre.notEnoughtSkip, pre.outSlotItems};

    // Its own loading canvas, above everything, for the level scene.
    auto& loadingCanvas = UiBuilder::canvas("CanvasLoading", kLoadingSortingOrder);
    LoadingScreen loading = buildLoadingScreen(loadingCanvas);
    loading.root.name = "LoadingGamePlay";
    // The helper sits on the loading screen's root, the same object that canvasLoading refers to,
    // and it names the scene to load.
    auto& helper = loading.root.addComponent<LoadingHelper>();
    helper.loadingBar = loading.bar.ref<Image>();
    helper.loadingStatus = loading.status.ref<Text>();
    helper.sceneName = "GamePlay";
    pre.canvasLoading = loading.root.ref();
    // The loading screen counts as a cover too, so no panel key acts while it is shown. This
    // assigns the whole list, so anything pushed before it would be lost; buildLevelSelectScreens
    // adds the result and level-up popups afterwards.
    keys.covers = {pre.notEnoughtStamina, pre.notEnoughtSkip, pre.vidNotReady, pre.outSlotItems, pre.canvasLoading};
    return pre;
}

void profilePanel(Canvas& canvas, RectTransform& menuBar) {
    MenuPanel panel = makeMenuPanel(canvas, "Profile", "PROFILE");
    screenKeys(panel.root);
    auto& box = UiBuilder::panel(panel.body, "Card", UiPlace::centered(760, 540), SceneStyle::kPanel);
    auto& profile = panel.root.addComponent<Profile>();
    struct Row {
        const char* label;
        const char* name;
        Ref<Text>* text;
    };
    // Each row points at the profile's own field, so the loop can store the new text ref straight
    // into the component. That is why the component is added before this table.
    const Row rows[] = {{"Name", "name_txt", &profile.name_txt},
                        {"Playing since", "firstDate_txt", &profile.firstDate_txt},
                        {"Level", "level_txt", &profile.level_txt},
                        {"Experience", "exp_txt", &profile.exp_txt},
                        {"Latest level", "hightesPassLevel_txt", &profile.hightesPassLevel_txt},
                        {"Levels passed", "totalLevel_txt", &profile.totalLevel_txt},
                        {"Stars", "totalStar_txt", &profile.totalStar_txt},
                        {"Monsters killed", "totalKill_txt", &profile.totalKill_txt},
                        {"Best combo", "bestCombo_txt", &profile.bestCombo_txt}};
    float y = 24.0f;
    for (const Row& row : rows) {
        UiBuilder::text(box, std::string(row.name) + "Label", UiPlace::at(50, y, 300, 52), row.label, 26,
                        SceneStyle::kGold, TextAlign::MiddleLeft);
        *row.text = UiBuilder::text(box, row.name, UiPlace::at(360, y, 360, 52), "", 28, Color::white(),
                                    TextAlign::MiddleLeft)
                        .ref<Text>();
        // Nine rows from y 24 in steps of 56: the last starts at 472 and ends at 524, inside the
        // card's 540. A tenth would not fit.
        y += 56.0f;
    }
    addMenuEntry(menuBar, "BtnProfile", "PROFILE", panel.root);
}

}  // namespace

void buildLevelSelectScreens(Canvas& canvas, RectTransform& menuBar) {
    Maps maps = storyMap(canvas);
    bossMap(canvas, maps);

    // Over both maps, which open it.
    auto& prePlayRoot = UiBuilder::panel(canvas, "PrePlay", UiPlace::fill(), SceneStyle::kDim);
    // Hidden before its component comes: the panel fills itself in each time it opens.
    prePlayRoot.gameObject().setActive(false);
    PrePlay& pre = prePlayPanel(prePlayRoot.gameObject());
    // prePlayPanel adds this component, so it can be fetched only after that call.
    MenuKeys& preKeys = *prePlayRoot.gameObject().getComponent<MenuKeys>();
    // Both maps share the one panel, which was built after them so that it lies on top.
    maps.story->prePlay = prePlayRoot.gameObject().ref();
    maps.boss->prePlay = prePlayRoot.gameObject().ref();

    // The menu's own result screen and level-up popup, for a skipped level; no level controller.
    GameResult& result = ResultScreen::build(canvas);
    buildSpecialGift(result);
    LevelUpPopup& levelUp = LevelPopups::levelUp(canvas);
    pre.gameResult = result.ref<GameResult>();

    // Escape stays the home screen's quit key here.
    addResultKeys(result, levelUp, false);
    for (MenuKeys* keys : {maps.storyKeys, maps.bossKeys, &preKeys}) {
        // The panel covers the maps but is left out of its own list, where it would block its own
        // keys as soon as it opened. The result and level-up popups cover all three.
        if (keys != &preKeys) keys->covers.push_back(prePlayRoot.gameObject().ref());
        keys->covers.push_back(result.popup);
        keys->covers.push_back(levelUp.group);
    }
    GameObject* preObj = &prePlayRoot.gameObject();
    // maps is captured by value because the local variable is gone by the time the result screen
    // calls this.
    result.openNextInMenu = [maps, preObj] {
        // Opened again, the panel reads the newly selected level.
        preObj->setActive(false);
        if (GameConfig::numModeGame == 1) {
            maps.bossRoot->setActive(true);
            // selectedlevel counts from 1 and selectLevel from 0, as the level buttons do. The
            // boss map has no pages, so nothing needs turning first.
            maps.boss->selectLevel(DataHolder::selectedlevel - 1);
            return;
        }
        // Done before the page check, so the story map is on screen even when there is no next
        // level to select.
        maps.storyRoot->setActive(true);
        SelectLevel& story = *maps.story;
        // selectedMap and selectedlevel both count from 1. Map 2, level 1 gives index
        // kLevelsPerChapter and so page 1, the second one; map 3, level 1 gives page 2, which is
        // past the two pages built here.
        const int index = (DataHolder::selectedMap - 1) * SelectLevel::kLevelsPerChapter + DataHolder::selectedlevel - 1;
        const int page = index / SelectLevel::kLevelsPerChapter;
        // Past the last chapter there is no next level: the map stays on its page.
        if (page >= static_cast<int>(story.levelsStack.size())) return;
        // The page number must be set before setActiveMap, which shows the page, and the level is
        // selected last, on the page now open.
        story.curLevelStack = page;
        story.setActiveMap();
        story.selectLevel(DataHolder::selectedlevel - 1);
    };

    // Menu entries are added in the order story, boss, profile; the profile's is added inside
    // profilePanel.
    addMenuEntry(menuBar, "BtnStoryMap", "STORY", *maps.storyRoot);
    addMenuEntry(menuBar, "BtnBossMap", "BOSS BATTLE", *maps.bossRoot);
    profilePanel(canvas, menuBar);
}
