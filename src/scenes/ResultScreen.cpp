/*
 * Builds the result screen as one tree and returns its GameResult, which runs it from then on. The
 * root carries GameResult and stays active; under it the hidden shade holds the panel with its
 * groups, figures and buttons, and the star rules. A clip on the shade's StateAnimator fires timed
 * events, which a handler turns into stars, sounds and the release of clicks. Clicks go to
 * GameResult, or to GameManager for the two continue offers. GameResult reaches the widgets
 * through the references set near the end of build, so a new widget needs one there.
 */
#include "scenes/ResultScreen.h"

#include <memory>
#include <string>

#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/ItemEat.h"
#include "level/MaterialItemsEat.h"
#include "level/StarAudio.h"
#include "level/StarNumPopupRerult.h"
#include "level/WinWingFigure.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/RateUs.h"
#include "ui/SoundBank.h"

namespace {

using zb::Color;
using zb::TextAlign;
using zb::UiBuilder;
using zb::UiPlace;

constexpr Color kRedMark = Color::rgba(1.0f, 0.2f, 0.2f);
constexpr Color kLoseTitle = Color::rgba(1.0f, 0.35f, 0.3f);
// When the stars of the opening land, and how long each opening lasts.
constexpr float kStarTimes[] = {0.5f, 0.9f, 1.3f};
// Indexed by the number of stars: entry 0 is the defeat, and entries 1 to 3 leave 0.7 s after
// their last star.
constexpr float kOpeningSeconds[] = {1.0f, 1.2f, 1.6f, 2.0f};

// Takes 1 to 3 stars; more would read past both tables. For two stars the events are star0 at 0 s,
// star1 at 0.5, star2 at 0.9 and activeClick at 1.6, which is also the clip's length. The names
// matter: the handler in build reads the star number from the last character.
zb::StateAnimator::Clip starClip(const char* name, int stars) {
    zb::StateAnimator::Clip c{name, kOpeningSeconds[stars], false, {{0.0f, "star0"}}};
    for (int k = 1; k <= stars; ++k) c.events.push_back({kStarTimes[k - 1], "star" + std::to_string(k)});
    c.events.push_back({kOpeningSeconds[stars], "activeClick"});
    return c;
}

// Three stars in a row, all hidden.
StarNumPopupRerult& starRow(zb::RectTransform& parent, const std::string& name, const UiPlace& place, float size) {
    // The component sits on the row's own node, so the row can be labelled or switched as a whole
    // through it. With size 90 the slots start at 0, 98 and 196 and end at 286, just inside the
    // 288 given; size 44 ends at 148 of 150.
    auto& row = UiBuilder::node(parent, name, place);
    auto& stars = row.gameObject().addComponent<StarNumPopupRerult>();
    // Pointers to the three members let one loop fill them in order: slot 0 goes to star1.
    zb::Ref<zb::GameObject>* slots[] = {&stars.star1, &stars.star2, &stars.star3};
    for (int k = 0; k < 3; ++k) {
        auto& back = UiBuilder::image(row, "Slot" + std::to_string(k + 1),
                                      UiPlace::at(static_cast<float>(k) * (size + 8.0f), 0, size, size), "result/star",
                                      SceneStyle::kBarBack);
        // The lit star is a child that fills the dark slot, so lighting it means switching this
        // child on while the slot stays visible.
        auto& lit = UiBuilder::image(back, "Star", UiPlace::fill(), "result/star", SceneStyle::kGold);
        lit.gameObject().setActive(false);
        *slots[k] = lit.gameObject().ref();
    }
    return stars;
}

// Returns the value text, not the row. The end of build relies on this shape when it takes the
// parent of the time and record values to reach their rows.
zb::Text& labelled(zb::RectTransform& parent, const std::string& name, float y, const std::string& label,
                   Color color = Color::white()) {
    auto& row = UiBuilder::node(parent, name, UiPlace::at(60, y, 440, 42));
    UiBuilder::text(row, "Label", UiPlace::at(0, 0, 200, 42), label, 26, Color::white(), TextAlign::MiddleLeft);
    return UiBuilder::text(row, "Value", UiPlace::at(200, 0, 240, 42), "", 28, color, TextAlign::MiddleLeft);
}

// {1, 0} is the top right corner, and the offsets pull the mark 4 units in from both edges. The
// caller gets the hidden object and passes it on as noteSkill or noteHero.
zb::GameObject& redMark(zb::GameObject& button) {
    auto& mark = UiBuilder::image(button, "Note", UiPlace::corner({1, 0}, 22, 22, -4, 4), "ui/dot", kRedMark);
    mark.gameObject().setActive(false);
    return mark.gameObject();
}

// The timelines are written out in code: wing lasts 0.8 s and raises done exactly at its end,
// while fly lasts 1 s and raises nothing.
std::shared_ptr<zb::SkeletonData> wingTimelines() {
    auto data = std::make_shared<zb::SkeletonData>();
    data->path = "result/winWing";
    zb::SkeletonClip wing;
    wing.name = "wing";
    wing.duration = 0.8f;
    wing.events.push_back({0.8f, "done"});
    zb::SkeletonClip fly;
    fly.name = "fly";
    fly.duration = 1.0f;
    data->animations = {wing, fly};
    return data;
}

}  // namespace

GameResult& ResultScreen::build(zb::Canvas& canvas, GameManager* gameManager) {
    // The sounds are registered before clips are asked for by name further down, such as
    // ResultStar1 or ButtonClick.
    GameResult::registerSounds();
    SoundBank::registerMenuSounds();
    auto& audio = zb::AudioBackend::current();

    // The component stays on an active node: it counts survival time and runs the delayed showing
    // while the screen itself is hidden.
    auto& root = UiBuilder::node(canvas, "GameResult", UiPlace::fill());
    auto& result = root.gameObject().addComponent<GameResult>();
    // Handlers hold this reference instead of a pointer and look it up at each click, so a click
    // that comes after the controller is gone does nothing.
    const auto self = result.ref<GameResult>();
    const auto on = [self](void (GameResult::*fn)()) {
        return [self, fn] {
            if (GameResult* r = self.get()) (r->*fn)();
        };
    };

    // This is the node behind result.popup: switching it shows or hides the whole screen and
    // leaves the root running.
    auto& shade = UiBuilder::panel(root, "Popup", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(1000, 640), SceneStyle::kPanel);
    auto& boxRt = *box.rectTransform();

    // Victory: the title, the winged figure, the three big stars of the opening, the star rows of a
    // boss battle, the gift and the way on.
    auto& win = UiBuilder::node(box, "GroupWin", UiPlace::fill());
    UiBuilder::text(win, "Title", UiPlace::at(0, 14, 1000, 60), "VICTORY", 46, SceneStyle::kGold);
    auto& wingImg = UiBuilder::image(win, "WinWing", UiPlace::at(40, 10, 160, 110), "result/winWing");
    auto& skeleton = wingImg.gameObject().addComponent<zb::SkeletonAnimation>();
    skeleton.setData(wingTimelines());
    // Runs on unscaled time, as the upgrade group and the opening do, so a changed game speed does
    // not hold up the result screen.
    skeleton.unscaledTime = true;
    auto& figure = wingImg.gameObject().addComponent<WinWingFigure>();
    figure.skeleton = skeleton.ref<zb::SkeletonAnimation>();
    auto& bigStars = starRow(*win.getComponent<zb::RectTransform>(), "Stars", UiPlace::at(356, 74, 288, 90), 90);
    // The boss battle's star rows carry their labels, so a story or survival result shows neither.
    auto& starMode = starRow(*win.getComponent<zb::RectTransform>(), "StarMode", UiPlace::at(720, 180, 150, 44), 44);
    // The label hangs to the left of its row: -160 from x 720 puts it at 560 to 710, 10 short of
    // the first star. As a child it is hidden together with the row.
    UiBuilder::text(starMode.gameObject(), "StarLabel", UiPlace::at(-160, 0, 150, 44), "Stars", 26, Color::white(),
                    TextAlign::MiddleLeft);
    auto& recordStars =
        starRow(*win.getComponent<zb::RectTransform>(), "RecordStarMode", UiPlace::at(720, 236, 150, 44), 44);
    UiBuilder::text(recordStars.gameObject(), "RecordStarLabel", UiPlace::at(-160, 0, 150, 44), "Best", 26,
                    Color::white(), TextAlign::MiddleLeft);
    // NEXT and RATE US take the same rectangle, so they are not meant to show together. GameResult
    // gets both objects, as btnNextWin and btnRateWin.
    auto& next = UiBuilder::button(win, "BtnNextWin", UiPlace::at(780, 566, 180, 58), "NEXT", on(&GameResult::btnNext));
    auto& rate = UiBuilder::button(win, "BtnRateWin", UiPlace::at(780, 566, 180, 58), "RATE US", on(&GameResult::btnRateUs));
    auto& gift = UiBuilder::button(win, "BtnGift", UiPlace::at(40, 566, 160, 58), "GIFT", on(&GameResult::btnGift));

    // Defeat: the title and the two continue offers.
    auto& lose = UiBuilder::node(box, "GroupLose", UiPlace::fill());
    UiBuilder::text(lose, "Title", UiPlace::at(0, 14, 1000, 60), "DEFEAT", 46, kLoseTitle);
    // Made without a handler, like the ruby button: both offers belong to GameManager and are
    // connected below.
    auto& video = UiBuilder::button(lose, "BtnWatchVideo", UiPlace::at(600, 170, 320, 64), "CONTINUE");
    UiBuilder::image(video, "Icon", UiPlace::at(12, 12, 40, 40), "icon-video");
    auto& ruby = UiBuilder::button(lose, "BtnRuby", UiPlace::at(600, 250, 320, 64), "");
    UiBuilder::image(ruby, "Icon", UiPlace::at(12, 12, 40, 40), "icon-ruby", SceneStyle::kRuby);
    auto& rubyPrice = UiBuilder::text(ruby, "TxtButtonRuby", UiPlace::at(60, 0, 250, 64), "", 28, SceneStyle::kRubyInk);
    // With no GameManager the two offers stay in the layout, but nothing is subscribed to their
    // clicks.
    if (gameManager) {
        const auto gm = gameManager->ref<GameManager>();
        video.onClick.subscribe([gm] {
            if (GameManager* m = gm.get()) m->watchVideo();
        });
        ruby.onClick.subscribe([gm] {
            if (GameManager* m = gm.get()) m->continueRuby();
        });
    }

    // Figures of the level.
    auto& timeLine = labelled(boxRt, "TimeMode", 170, "Time");
    // The value text starts at x 260 of the panel: 60 for the row plus 200 for the label. Rows are
    // 42 high, so the step of 46 here leaves a gap of 4, and the steps of 44 below leave 2.
    auto& recordLine = labelled(boxRt, "RecordMode", 216, "Record", SceneStyle::kGold);
    auto& gold = labelled(boxRt, "Gold", 280, "Gold", SceneStyle::kGold);
    auto& exp = labelled(boxRt, "Exp", 324, "EXP", SceneStyle::kExp);
    auto& rubies = labelled(boxRt, "Ruby", 368, "Ruby", SceneStyle::kRuby);
    auto& bonus = labelled(boxRt, "Bonus", 412, "Bonus", SceneStyle::kGold);
    auto& level = UiBuilder::text(box, "TxtLevel", UiPlace::at(60, 468, 80, 44), "", 30, SceneStyle::kExp);
    auto& barBack = UiBuilder::image(box, "LevelBar", UiPlace::at(150, 480, 340, 22), "", SceneStyle::kBarBack);
    auto& bar = UiBuilder::image(barBack, "Fill", UiPlace::fill(2), "", SceneStyle::kExp);
    // The fill image itself serves as the level bar: it spans the background less a rim of 2, and
    // its filled share runs sideways.
    bar.type = zb::ImageType::Filled;
    bar.fillMethod = zb::FillMethod::Horizontal;

    // The reward list between its two arrows.
    UiBuilder::button(box, "BtnDragLeft", UiPlace::at(540, 330, 44, 104), "<", on(&GameResult::dragLeft));
    auto& view = UiBuilder::node(box, "Rewards", UiPlace::at(590, 330, 324, 104));
    // Cuts the list to the 324 wide window. Three lines of 96 fit in it; for longer lists the
    // arrows on both sides call dragLeft and dragRight.
    view.gameObject().addComponent<zb::RectMask>();
    auto& list = UiBuilder::node(view, "ScrollParrent", UiPlace::at(0, 2, 324, 100));
    UiBuilder::layout(list, zb::LayoutGroup::Kind::Row, 8.0f);
    UiBuilder::button(box, "BtnDragRight", UiPlace::at(920, 330, 44, 104), ">", on(&GameResult::dragRight));

    // The ways out.
    UiBuilder::button(box, "BtnHome", UiPlace::at(220, 566, 160, 58), "HOME", on(&GameResult::btnLoadSceneHome));
    UiBuilder::button(box, "BtnUpgrade", UiPlace::at(400, 566, 160, 58), "UPGRADE", on(&GameResult::btnUpgrade));
    auto& upgrade = UiBuilder::node(box, "GroupUpgrade", UiPlace::at(520, 494, 360, 62));
    // The two clips carry no events. They give GameResult named states of 0.25 s for opening and
    // closing this pair of buttons.
    auto& upgradeAnim = upgrade.gameObject().addComponent<zb::StateAnimator>();
    upgradeAnim.unscaledTime = true;
    upgradeAnim.addClip({"openUpgrade", 0.25f, false, {}});
    upgradeAnim.addClip({"closeUpgrade", 0.25f, false, {}});
    auto& skills = UiBuilder::button(upgrade, "BtnSkillTree", UiPlace::at(0, 0, 170, 58), "SKILLS",
                                     on(&GameResult::btnSkillTree));
    auto& gear = UiBuilder::button(upgrade, "BtnItemUpgrade", UiPlace::at(186, 0, 170, 58), "GEAR",
                                   on(&GameResult::btnItemUpgrade));

    // The star rules, over everything; a touch shows the next line.
    auto& tutorial = UiBuilder::panel(shade, "PanelTutorial", UiPlace::fill(), Color::rgba(0, 0, 0, 0.45f));
    // The whole dimmed panel is the button, so a touch anywhere on it counts. addResultKeys looks
    // for this Button on the panel itself to bind Enter, so moving it to the box would leave the
    // keys without it.
    auto& tap = tutorial.gameObject().addComponent<zb::Button>();
    tap.targetGraphic = tutorial.ref<zb::Graphic>();
    tap.onClick.subscribe(on(&GameResult::showTutorial));
    auto& tutorialBox =
        UiBuilder::panel(tutorial, "Box", UiPlace::corner({0.5f, 1}, 860, 120, 0, -60), SceneStyle::kPanelLight);
    auto& tutorialText = UiBuilder::text(tutorialBox, "TxtTutorial", UiPlace::fill(16), "", 28);

    // The opening, its sounds and the result sound.
    auto& opening = shade.gameObject().addComponent<zb::StateAnimator>();
    opening.unscaledTime = true;
    opening.addClip(starClip("oneStar", 1));
    opening.addClip(starClip("twoStar", 2));
    opening.addClip(starClip("threeStar", 3));
    // A defeat ends with canClick instead of activeClick, so the handler goes straight to
    // GameResult::enableClick and not through StarAudio.
    opening.addClip({"defeat", kOpeningSeconds[0], false, {{0.0f, "star0"}, {kOpeningSeconds[0], "canClick"}}});
    auto& sound = shade.gameObject().addComponent<zb::AudioSource>();
    auto& stars = shade.gameObject().addComponent<StarAudio>();
    // StarAudio and GameResult are given the same AudioSource, so the star sounds and the victory
    // or defeat sound share one source.
    stars._audio = sound.ref<zb::AudioSource>();
    stars.star1 = audio.clip("ResultStar1");
    stars.star2 = audio.clip("ResultStar2");
    stars.star3 = audio.clip("ResultStar3");
    // The references are looked up at each event, since the parts could be gone by then. Without
    // StarAudio the event is dropped, canClick included.
    opening.onEvent.subscribe([self, s = stars.ref<StarAudio>(), big = bigStars.ref<StarNumPopupRerult>()](
                                  const std::string& event) {
        StarAudio* starAudio = s.get();
        if (!starAudio) return;
        // Accepts "star" plus one character: star2 has size 5, and '2' - '0' gives 2. Each clip
        // begins with star0, so onShow and playAudio must take 0 as well as 1 to 3.
        if (event.rfind("star", 0) == 0 && event.size() == 5) {
            const int k = event[4] - '0';
            if (auto* b = big.get()) b->onShow(k);
            starAudio->playAudio(k);
        } else if (event == "activeClick") {
            starAudio->activeClick();
        } else if (event == "canClick") {
            if (GameResult* r = self.get()) r->enableClick();
        }
    });
    // Clicks get their own source on the root, so they neither share the result sound's source nor
    // depend on the shade being active.
    auto& click = root.gameObject().addComponent<zb::AudioSource>();
    click.clip = audio.clip("ButtonClick");

    // Reward lines.
    result.child = [](zb::GameObject& parent) -> MaterialItemsEat& {
        // GameResult makes its reward lines through these two functions and so needs no knowledge
        // of the layout. Both kinds are 96 square, to fit the list's height of 100.
        auto& line = UiBuilder::panel(parent, "MaterialItemsEat", UiPlace::sized(96, 96), SceneStyle::kPanelLight);
        auto& row = line.gameObject().addComponent<MaterialItemsEat>();
        row.img = UiBuilder::image(line, "Img", UiPlace::fill(8), "").ref<zb::Image>();
        row.numItems = UiBuilder::text(line, "NumItems", UiPlace::at(0, 66, 92, 28), "", 22, Color::white(),
                                       TextAlign::MiddleRight)
                           .ref<zb::Text>();
        return row;
    };
    result.childItem = [](zb::GameObject& parent) -> ItemEat& {
        auto& line = UiBuilder::panel(parent, "ItemEat", UiPlace::sized(96, 96), SceneStyle::kPanelLight);
        auto& row = line.gameObject().addComponent<ItemEat>();
        // The colour image is made first so that it lies behind the item. Inset by 4 it is 88
        // wide; the item, inset by 18, is 60, which leaves a coloured rim of 14.
        row.imgColor = UiBuilder::image(line, "ImgColor", UiPlace::fill(4), "").ref<zb::Image>();
        row.imgItem = UiBuilder::image(line, "ImgItem", UiPlace::fill(18), "").ref<zb::Image>();
        return row;
    };

    // From here the built parts are handed to the controller; a member left out would stay an
    // empty reference.
    result.txtTime = timeLine.ref<zb::Text>();
    result.txtRecord = recordLine.ref<zb::Text>();
    result.txtGold = gold.ref<zb::Text>();
    result.txtExp = exp.ref<zb::Text>();
    result.txtRuby = rubies.ref<zb::Text>();
    result.txtBonus = bonus.ref<zb::Text>();
    result.txtLevel = level.ref<zb::Text>();
    result.txtButtonRuby = rubyPrice.ref<zb::Text>();
    result.txtTutorial = tutorialText.ref<zb::Text>();
    result.levelSlider = bar.ref<zb::Image>();
    result.popup = shade.gameObject().ref();
    result.groupWin = win.gameObject().ref();
    result.groupLose = lose.gameObject().ref();
    result.panelTutorial = tutorial.gameObject().ref();
    result.btnNextWin = next.gameObject().ref();
    result.btnRateWin = rate.gameObject().ref();
    // Takes the animator and not the node, because the group is opened and closed by its clips.
    result.groupUpgrade = upgradeAnim.ref<zb::StateAnimator>();
    // The value's parent is the row made by labelled, so switching timeMode takes the label along
    // with the value. The record row works the same way.
    result.timeMode = timeLine.gameObject().transform().parent()->gameObject().ref();
    result.recordMode = recordLine.gameObject().transform().parent()->gameObject().ref();
    result.starMode = starMode.ref<StarNumPopupRerult>();
    result.recordStarMode = recordStars.ref<StarNumPopupRerult>();
    result.noteSkill = redMark(skills.gameObject()).ref();
    result.noteHero = redMark(gear.gameObject()).ref();
    result.winWing = figure.ref<WinWingFigure>();
    result._animator = opening.ref<zb::StateAnimator>();
    // These three members refer to the Image on the button's own object, not to the Button. The
    // code counts on UiBuilder::button having put one there.
    result.btnWatchVideo = video.gameObject().getComponent<zb::Image>()->ref<zb::Image>();
    result.btnRuby = ruby.gameObject().getComponent<zb::Image>()->ref<zb::Image>();
    result.img_btnGift = gift.gameObject().getComponent<zb::Image>()->ref<zb::Image>();
    result.scrollParrent = list.gameObject().ref();
    result._audio = sound.ref<zb::AudioSource>();
    result.audio_victory = audio.clip("ResultVictory");
    result.audio_defeat = audio.clip("ResultDefeat");
    result._audioClick = click.ref<zb::AudioSource>();
    result.rateLink = RateUs::storeUrl();
    // Without a manager both references stay empty, so GameResult has to work with neither a
    // GameManager nor a background music source.
    if (gameManager) {
        result._gameManager = gameManager->ref<GameManager>();
        result._audioBG = gameManager->bgAudio;
    }

    // The star rules are switched off on their own, so showing the shade later does not bring them
    // up with it.
    tutorial.gameObject().setActive(false);
    shade.gameObject().setActive(false);
    return result;
}
