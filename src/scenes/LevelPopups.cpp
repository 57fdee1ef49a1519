/*
 * Builds three pop-ups for the level and the way into it: the level-up notice, the survival offer
 * and the pause menu. Each builder makes the objects, stores references in the pop-up's component,
 * connects the buttons and leaves what is visible switched off. They differ in what gets hidden:
 * level-up hides an inner group and keeps its root active, while the other two switch off the very
 * object that carries the component. The pause menu is also tied to the GameManager, which
 * supplies the music source and receives a reference to the finished pop-up.
 */
#include "scenes/LevelPopups.h"

#include <string>

#include "level/GameManager.h"
#include "level/GamePausePopup.h"
#include "level/LevelUpPopup.h"
#include "level/SurvivalPopup.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneStyle.h"
#include "ui/LoadingHelper.h"
#include "ui/MenuKeys.h"
#include "ui/SoundBank.h"

LevelUpPopup& LevelPopups::levelUp(zb::Canvas& canvas) {
    using zb::Color;
    using zb::TextAlign;
    using zb::UiBuilder;
    using zb::UiPlace;
    // Done first, before the opening sound is fetched by name further down.
    SoundBank::registerMenuSounds();

    // The popup and its animator sit on a node that stays active, so the closing can run on.
    auto& root = UiBuilder::node(canvas, "LevelUpPopup", UiPlace::fill());
    // This is the part that is shown and hidden; it is handed to the pop-up as its group below.
    auto& shade = UiBuilder::panel(root, "Group", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(620, 520), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 16, 620, 60), "LEVEL UP!", 40, SceneStyle::kGold);

    // Builds one "before > after" line and returns its two number texts through the reference
    // parameters, so each call below fills a pair of the pop-up's fields. Both numbers start
    // blank.
    const auto row = [&](const char* name, const char* label, float y, zb::Ref<zb::Text>& before,
                         zb::Ref<zb::Text>& after) {
        auto& r = UiBuilder::node(box, name, UiPlace::at(60, y, 500, 44));
        UiBuilder::text(r, "Label", UiPlace::at(0, 0, 160, 44), label, 26, Color::white(), TextAlign::MiddleLeft);
        before = UiBuilder::text(r, "Before", UiPlace::at(170, 0, 120, 44), "", 26).ref<zb::Text>();
        UiBuilder::text(r, "Arrow", UiPlace::at(290, 0, 60, 44), ">", 26, SceneStyle::kGold);
        after = UiBuilder::text(r, "After", UiPlace::at(350, 0, 120, 44), "", 26, SceneStyle::kExp).ref<zb::Text>();
    };
    auto& popup = root.gameObject().addComponent<LevelUpPopup>();
    // The rows are 50 apart and 44 high, so the last one ends at 284, above the bonus line at 300.
    row("LevelRow", "Level", 90, popup.bef_level, popup.cur_level);
    row("AttackRow", "Attack", 140, popup.bef_att, popup.cur_att);
    row("DefenceRow", "Defence", 190, popup.bef_def, popup.cur_def);
    row("HpRow", "HP", 240, popup.bef_hp, popup.cur_hp);

    auto& bonus = UiBuilder::node(box, "Bonus", UiPlace::at(60, 300, 500, 50));
    UiBuilder::image(bonus, "GoldIcon", UiPlace::at(40, 5, 40, 40), "icon-gold", SceneStyle::kGold);
    popup.coin_bonus = UiBuilder::text(bonus, "CoinBonus", UiPlace::at(90, 0, 150, 50), "", 28, SceneStyle::kGold,
                                       TextAlign::MiddleLeft)
                           .ref<zb::Text>();
    UiBuilder::image(bonus, "RubyIcon", UiPlace::at(270, 5, 40, 40), "icon-ruby", SceneStyle::kRuby);
    popup.ruby_bonus = UiBuilder::text(bonus, "RubyBonus", UiPlace::at(320, 0, 150, 50), "", 28, SceneStyle::kRuby,
                                       TextAlign::MiddleLeft)
                           .ref<zb::Text>();

    // A separate panel, so the news of a skill can be shown or left out without touching the rest.
    // It starts hidden, and the pop-up holds references to the panel and its picture.
    auto& unlock = UiBuilder::panel(box, "UnlockNewSkill", UiPlace::at(160, 360, 300, 80), SceneStyle::kPanelLight);
    UiBuilder::text(unlock, "Label", UiPlace::at(90, 0, 200, 80), "NEW SKILL", 26, SceneStyle::kGold);
    popup.imgUnlockSkill = UiBuilder::image(unlock, "ImgUnlockSkill", UiPlace::at(10, 5, 70, 70), "").ref<zb::Image>();
    popup.unlockNewSkill = unlock.gameObject().ref();

    auto& anim = root.gameObject().addComponent<zb::StateAnimator>();
    // Lets the animation go on even when the game's time scale is at zero.
    anim.unscaledTime = true;
    // Lasts 0.3 seconds and carries no events, unlike the clips of the pause menu, so nothing here
    // is called when it ends.
    anim.addClip({"close", 0.3f, false, {}});
    auto& sound = root.gameObject().addComponent<zb::AudioSource>();
    sound.clip = zb::AudioBackend::current().clip("PopUpOpen");
    popup.group = shade.gameObject().ref();
    popup._animator = anim.ref<zb::StateAnimator>();
    popup._audio = sound.ref<zb::AudioSource>();
    // Makes as many names as levelUnlockSkill has entries, so one index fits all three lists.
    // Index 2, for example, gives "skill-unlock/0/2" and "skill-unlock/1/2".
    for (int i = 0; i < static_cast<int>(popup.levelUnlockSkill.size()); ++i) {
        popup.skills.push_back("skill-unlock/0/" + std::to_string(i));
        popup.skills2.push_back("skill-unlock/1/" + std::to_string(i));
    }
    // Keeps a reference instead of a plain pointer and checks it on each press, so a press after
    // the pop-up is gone does nothing. The button is 60 high around y 260 + 225 = 485, so it ends
    // at 515 in a box of 520.
    UiBuilder::button(box, "BtnClose", UiPlace::centered(200, 60, 0, 225), "OK", [self = popup.ref<LevelUpPopup>()] {
        if (auto* p = self.get()) p->onClose();
    });
    unlock.gameObject().setActive(false);
    // Hides the group but not the root, which would stop the animator along with it.
    shade.gameObject().setActive(false);
    return popup;
}

// Here the component sits on the dimmed panel itself, so closing the pop-up also switches its
// component off.
SurvivalPopup& LevelPopups::survival(zb::Canvas& canvas) {
    using zb::Color;
    using zb::TextAlign;
    using zb::UiBuilder;
    using zb::UiPlace;

    auto& dim = UiBuilder::panel(canvas, "SurvivalPopup", UiPlace::fill(), SceneStyle::kDim);
    auto& popup = dim.gameObject().addComponent<SurvivalPopup>();
    SurvivalPopup* self = &popup;
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(920, 540), SceneStyle::kPanel);
    UiBuilder::text(panel, "Title", UiPlace::at(0, 16, 920, 60), "SURVIVAL", 40, SceneStyle::kGold);
    zb::GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnClose", UiPlace::corner({1, 0}, 64, 64, -12, 12), "X",
                      [dimObj] { dimObj->setActive(false); });

    // Four power-ups in a row: the picture tells what it does, the button under it buys it.
    static const char* kNames[SurvivalPopup::kPowerUps] = {"Attack", "Defense", "Health", "Exp"};
    for (int i = 0; i < SurvivalPopup::kPowerUps; ++i) {
        // The cells start at 60, 265, 470 and 675. With a width of 185 the last ends at 860, which
        // leaves the same 60 on the right as on the left.
        const float x = 60.0f + static_cast<float>(i) * 205.0f;
        auto& cell = UiBuilder::node(panel, std::string("PowerUp") + kNames[i], UiPlace::at(x, 100, 185, 250));
        // The name serves as object name, caption and picture path alike, "survival/Attack" for
        // the first, so changing a word in kNames also changes which picture is looked up. The
        // picture and the button under it pass the same index, one to powerUpClick and the other
        // to buyPowerUpClick.
        UiBuilder::button(cell, "BtnInfo", UiPlace::at(27, 0, 130, 130), "", [self, i] { self->powerUpClick(i); },
                          std::string("survival/") + kNames[i]);
        UiBuilder::text(cell, "Name", UiPlace::at(0, 136, 185, 34), kNames[i], 22);
        auto& buy = UiBuilder::button(cell, "BtnBuy", UiPlace::at(17, 180, 150, 60), "",
                                      [self, i] { self->buyPowerUpClick(i); });
        UiBuilder::image(buy, "Icon", UiPlace::at(12, 12, 36, 36), "ui/ruby", SceneStyle::kRuby);
        // Price and index range come from SurvivalPopup's own constants, so the label follows when
        // the price is changed there.
        UiBuilder::text(buy, "Price", UiPlace::at(52, 0, 90, 60), std::to_string(SurvivalPopup::kPowerUpPrice), 26,
                        SceneStyle::kRubyInk, TextAlign::MiddleLeft);
        // Stored under the index that the press handlers pass, so the pop-up can find the button
        // belonging to a power-up.
        popup.btnBuys[static_cast<std::size_t>(i)] = buy.ref<zb::Button>();
    }
    // Starts with the first power-up's description, so the line is not blank before a picture has
    // been pressed.
    popup.txtDescription = UiBuilder::text(panel, "TxtDescription", UiPlace::at(60, 370, 800, 50),
                                           SurvivalPopup::kDescriptions[0], 28, Color::white())
                               .ref<zb::Text>();

    // Stands at the middle of the lower edge, 24 above it. Its own caption is empty because the
    // word, the energy picture and the price are placed separately on top.
    auto& start = UiBuilder::button(panel, "BtnPlay", UiPlace::corner({0.5f, 1.0f}, 260, 80, 0, -24), "",
                                    [self] { self->play(); });
    UiBuilder::text(start, "Label", UiPlace::at(20, 0, 120, 80), "PLAY", 32, SceneStyle::kInk, TextAlign::MiddleLeft);
    UiBuilder::image(start, "Icon", UiPlace::at(150, 22, 36, 36), "ui/energy", SceneStyle::kEnergy);
    UiBuilder::text(start, "Price", UiPlace::at(190, 0, 60, 80), std::to_string(SurvivalPopup::kRunPrice), 28,
                    SceneStyle::kEnergyInk, TextAlign::MiddleLeft);

    // Its own loading screen, over everything of the menu, for the level scene.
    LoadingScreen screen = buildLoadingScreen(canvas);
    // The loading screen is built on the canvas, not inside the pop-up, so hiding the pop-up does
    // not hide it as well. The new name tells it apart from other loading screens.
    screen.root.name = "SurvivalLoading";
    auto& helper = screen.root.addComponent<LoadingHelper>();
    // The helper gets its bar, its status text and the scene to load here; the pop-up just
    // receives the screen's root.
    helper.loadingBar = screen.bar.ref<zb::Image>();
    helper.loadingStatus = screen.status.ref<zb::Text>();
    helper.sceneName = "GamePlay";
    popup.canvasLoading = screen.root.ref();

    dim.gameObject().setActive(false);
    return popup;
}

// Needs a GameManager whose bgAudio is already set, because it is read once, while the menu is
// built. In return the manager gets a reference to the finished menu.
GamePausePopup& LevelPopups::pause(zb::Canvas& canvas, GameManager& gm) {
    using zb::Color;
    using zb::UiBuilder;
    using zb::UiPlace;
    auto& shade = UiBuilder::panel(canvas, "PopupGamePause", UiPlace::fill(), Color::rgba(0, 0, 0, 0.55f));
    auto& box = UiBuilder::panel(shade, "Panel", UiPlace::centered(560, 470), Color::rgba(0.12f, 0.1f, 0.18f, 0.95f));
    UiBuilder::text(box, "Title", UiPlace::at(0, 20, 560, 60), "PAUSED", 40);
    UiBuilder::text(box, "SoundLabel", UiPlace::at(40, 110, 160, 40), "Sound", 26, Color::white(),
                    zb::TextAlign::MiddleLeft);
    auto& sound = UiBuilder::slider(box, "SliderSound", UiPlace::at(200, 116, 300, 28));
    UiBuilder::text(box, "MusicLabel", UiPlace::at(40, 170, 160, 40), "Music", 26, Color::white(),
                    zb::TextAlign::MiddleLeft);
    auto& music = UiBuilder::slider(box, "SliderMusic", UiPlace::at(200, 176, 300, 28));
    auto& popup = shade.gameObject().addComponent<GamePausePopup>();
    auto& anim = shade.gameObject().addComponent<zb::StateAnimator>();
    // Needed here above all: the closing animation has to run while the game is paused, or its
    // "closed" event would never come.
    anim.unscaledTime = true;
    // The event sits at the very end of the clip, at 0.25 of 0.25 seconds, so the game is paused
    // when the menu has finished opening.
    anim.addClip({"open", 0.25f, false, {{0.25f, "paused"}}});
    // The same the other way round: gameResume is called when the menu has finished closing, not
    // at the press.
    anim.addClip({"close", 0.25f, false, {{0.25f, "closed"}}});
    popup._animator = anim.ref<zb::StateAnimator>();
    popup.sliderSound = sound.ref<zb::Slider>();
    popup.sliderMusic = music.ref<zb::Slider>();
    popup.bgAudio = gm.bgAudio;
    popup._gamemanager = gm.ref<GameManager>();
    // The handlers below share this reference and check it before use, so an event that arrives
    // after the menu is gone is ignored.
    const auto self = popup.ref<GamePausePopup>();
    // Turns the clips' event names into calls. The two names must match those in the clips above
    // exactly; any other name does nothing.
    anim.onEvent.subscribe([self](const std::string& name) {
        GamePausePopup* p = self.get();
        if (!p) return;
        if (name == "paused") p->pauseGame();
        if (name == "closed") p->gameResume();
    });
    // The new value is not passed on. The pop-up has its own references to the sliders, which is
    // why they are set before these handlers are connected.
    sound.onValueChanged.subscribe([self](float) {
        if (auto* p = self.get()) p->onSoundChange();
    });
    music.onValueChanged.subscribe([self](float) {
        if (auto* p = self.get()) p->onMusicChange();
    });
    // Calls btnResume and not gameResume, which is connected here to the "closed" event alone.
    auto& resume = UiBuilder::button(box, "BtnResume", UiPlace::at(140, 228, 280, 62), "RESUME", [self] {
        if (auto* p = self.get()) p->btnResume();
    });
    auto& restart = UiBuilder::button(box, "BtnRestart", UiPlace::at(140, 302, 280, 62), "RESTART", [self] {
        if (auto* p = self.get()) p->btnRestart();
    });
    // Shows the restart cost as an amount taken away, at the right end of the button; a cost of 5
    // would read "-5".
    UiBuilder::text(restart, "Cost", UiPlace::corner({1.0f, 0.5f}, 70, 40, -8, 0),
                    "-" + std::to_string(GamePausePopup::restartCost()), 22, Color::rgba(0.1f, 0.25f, 0.45f), zb::TextAlign::MiddleRight);
    auto& leave = UiBuilder::button(box, "BtnLeave", UiPlace::at(140, 376, 280, 62), "LEAVE LEVEL", [self] {
        if (auto* p = self.get()) p->btnLeave();
    });
    (void)leave;
    // Escape and P reach RESUME through the pause key's own binding; Backspace and the pad's B resume
    // here.
    MenuKeys::forPopup(shade.gameObject(), {resume.ref<zb::Button>()}, {resume.ref<zb::Button>()}, false);
    // Switched off once everything is connected, and then handed to the manager, which needs the
    // reference because the menu starts out hidden.
    shade.gameObject().setActive(false);
    gm.popupGamePause = shade.gameObject().ref();
    return popup;
}
