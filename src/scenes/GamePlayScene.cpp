/*
 * Builds the playable level: scenery, hero, controller, touch controls, clock, banners, tutorial
 * and popups. The shared fight pieces come from FightArenaBuilder, and the helpers here add what a
 * full level needs around them. GameManager is the hub: helpers store references to their widgets
 * in its fields, and buttons call back into it through weak references. Some helpers look up by
 * name what earlier ones made, or read fields they filled, so the order in buildGamePlay has to be
 * kept. The HUD and the popups live on two separate canvases.
 */
#include "scenes/GamePlayScene.h"

#include <string>

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "enemies/BossInfo.h"
#include "enemies/EnemiesPooling.h"
#include "enemies/EnemyFactory.h"
#include "hero/Hero.h"
#include "hero/HeroFactory.h"
#include "level/BackgroundControl.h"
#include "level/BoxGameStart.h"
#include "level/CameraFollow.h"
#include "level/FightSounds.h"
#include "level/GameManager.h"
#include "level/GamePausePopup.h"
#include "level/GameResult.h"
#include "level/AutoPlayer.h"
#include "level/LevelUpPopup.h"
#include "level/MoveController.h"
#include "level/Timer.h"
#include "level/FightClock.h"
#include "level/TouchControls.h"
#include "level/WalkCue.h"
#include "platform/anim/StateAnimator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/FightArena.h"
#include "scenes/PickupPools.h"
#include "level/RoundSurvival.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneStyle.h"
#include "scenes/SpecialGiftScreen.h"
#include "ui/MessageLayer.h"
#include "ui/SoundBank.h"
#include "ui/TutorialGamePlay.h"
#include "ui/MenuKeys.h"
#include "ui/NotificationPopup.h"
#include "scenes/MenuPanel.h"
#include "scenes/ResultKeys.h"
#include "platform/ui/SortingOverride.h"
#include "hero/ButtonTimeCountDown.h"
#include "scenes/ResultScreen.h"
#include "scenes/LevelPopups.h"

using namespace zb;

namespace {

// Used for the start box and for the hand that points at it, so both move together. The hero is
// created at x 2, which leaves 7 units to walk to it.
constexpr float kStartBoxX = 9.0f;

// Makes a plain picture in the world at a given draw order. It returns a weak reference, which is
// the form the controllers store.
Ref<GameObject> prop(const std::string& name, const std::string& art, Vec3 at, int order, bool active = true,
                     GameObject* parent = nullptr) {
    auto obj = GameObject::create(name, parent);
    obj->transform().localPosition = at;
    auto& r = obj->addComponent<MeshRenderer>();
    r.art = art;
    r.sortingOrder = order;
    obj->setActive(active);
    return obj->ref();
}

// The two maps' scenery along the 80-unit strip; the background control shows the selected one.
// It sorts far below every actor: a resting Grian draws at -100 and must stay in front of it.
constexpr int kSkyOrder = -1000, kFarOrder = -900, kGroundOrder = -800;

void addScenery() {
    auto holder = GameObject::create("Background");
    auto& control = holder->addComponent<BackgroundControl>();
    // Both maps are built, all of it hidden, and sorted into bg1 and bg2. Which of them is seen is
    // decided by BackgroundControl alone.
    for (int map = 1; map <= 2; ++map) {
        const std::string base = "bg/map" + std::to_string(map);
        auto& list = map == 1 ? control.bg1 : control.bg2;
        list.push_back(prop("Sky" + std::to_string(map), base + "/sky", {36, 6, 0}, kSkyOrder, false));
        for (int part = 0; part < 4; ++part) {
            // Far and ground pictures repeat every 28 units, at x -6, 22, 50 and 78, while the sky
            // is a single picture at x 36.
            const float x = -6.0f + static_cast<float>(part) * 28.0f;
            list.push_back(prop("Far" + std::to_string(map) + "_" + std::to_string(part), base + "/far", {x, 3, 0},
                                kFarOrder, false));
            list.push_back(prop("Ground" + std::to_string(map) + "_" + std::to_string(part), base + "/ground",
                                {x, -1, 0}, kGroundOrder, false));
        }
    }
    // BackgroundControl reads the selection when it wakes: it was made before the scenery.
    control.awake();
}

// Has to run before addTutorial, which copies gm.hand into the tutorial; run later, the tutorial
// would be left with an empty reference.
void addStartBox(GameManager& gm) {
    auto box = GameObject::create(BoxGameStart::kName);
    box->transform().localPosition = {kStartBoxX, 0.0f, 0.0f};
    // The box is 4 high and centred at 2, so it stands on the ground from y 0 to 4.
    box->addComponent<Collider2D>().setBox({1.2f, 4.0f}, {0.0f, 2.0f});
    auto& boxArt = box->addComponent<MeshRenderer>();
    boxArt.art = "startBox";
    boxArt.sortingOrder = -300;  // on the floor, behind whoever walks through it
    box->addComponent<BoxGameStart>()._gameManager = gm.ref<GameManager>();
    gm.boxGameStart = box->ref();
    gm.hand = prop("Hand", "hint/hand", {kStartBoxX - 1.5f, 2.2f, 0.0f}, 20, false);
}

// The touch controls fade out with the "Hide" look when they rest.
void fades(GameObject& obj) {
    auto& a = obj.addComponent<StateAnimator>();
    // The clip's length is the constant of TouchControls itself, so the picture's fade and the
    // control's own timing cannot drift apart.
    a.addClip({"Hide", TouchControls::kFadeSeconds, false, {}});
    a.addClip({"idle", 0.0f, false, {}});
}

// Needs the skill buttons from addGameManager, since it takes them out of btnTimeCountDowns, and
// must run before addTutorial, which looks up the pad and the buttons by the names given here.
void addControls(Canvas& canvas, GameManager& gm) {
    const auto ref = gm.ref<GameManager>();
    // The movement pad, bottom left: its frame and two halves with the knob.
    auto& pad = UiBuilder::image(canvas, "MovePad", UiPlace::corner({0, 1}, 240, 120, 40, -40), "pad/frame",
                                 Color::rgba(1, 1, 1, 0.35f));
    auto& frame = pad.gameObject().addComponent<MoveController>();
    // The same component plays two parts: on the frame it gets this flag and the margins, on the
    // two halves the controller and a side. All three are given the same knob.
    frame.isObjPardding = true;
    frame.marginLeft = 40.0f;
    // The pad is 120 high and stands 40 above the bottom, so 160 is the distance from the screen's
    // bottom to the pad's top edge. Change it together with the pad's size or place.
    frame.marginBottom = 160.0f;
    auto& knob = UiBuilder::image(pad, "Knob", UiPlace::centered(70, 70), "pad/knob");
    // The pad moves the knob's place, which its rect holds, not its picture.
    const auto knobRect = knob.gameObject().getComponent<RectTransform>()->ref<RectTransform>();
    frame.circleSprite = knobRect;
    const char* names[2] = {"BtnLeft", "BtnRight"};
    // The halves split the 240-wide pad at 120 and are fully clear, so the frame and the knob show
    // through while the halves take the touches.
    for (int i = 0; i < 2; ++i) {
        auto& half = UiBuilder::image(pad, names[i], UiPlace::at(i == 0 ? 0.0f : 120.0f, 0, 120, 120), "",
                                      Color::rgba(1, 1, 1, 0.0f));
        auto& c = half.gameObject().addComponent<MoveController>();
        c._gameManager = ref;
        c.isButtonLeft = i == 0;
        c.circleSprite = knobRect;
    }
    // The touch surface: clear, under every other widget of the HUD.
    auto& area = UiBuilder::image(canvas, "PlayArea", UiPlace::fill(), "", Color::rgba(0, 0, 0, 0));
    // The area is made after the HUD and would lie over it and catch its touches. Moved to first
    // place among its siblings, it gets what the widgets above it leave.
    area.gameObject().transform().setAsFirstSibling();
    auto& touch = area.gameObject().addComponent<TouchControls>();
    fades(pad.gameObject());
    touch.touchOnly.push_back(pad.gameObject().ref());
    // Makes a button that acts on both press and release. The two actions are GameManager member
    // functions, called through the weak reference, so a late release after the controller is gone
    // does nothing. The label also picks the picture, as in "button/ATTACK", and the button joins
    // the group that fades with the touch controls.
    const auto hold = [&](const char* name, const UiPlace& place, const char* label, auto down, auto up) {
        auto& b = UiBuilder::image(canvas, name, place, std::string("button/") + label);
        UiBuilder::text(b, "Text", UiPlace::fill(), label, 26);
        auto& h = b.gameObject().addComponent<HoldButton>();
        h.onPress.subscribe([ref, down] {
            if (GameManager* m = ref.get()) (m->*down)();
        });
        h.onRelease.subscribe([ref, up] {
            if (GameManager* m = ref.get()) (m->*up)();
        });
        fades(b.gameObject());
        touch.touchOnly.push_back(b.gameObject().ref());
    };
    hold("BtnAttack", UiPlace::corner({1, 1}, 130, 130, -40, -40), "ATTACK", &GameManager::attackDown,
         &GameManager::attackUp);
    hold("BtnJump", UiPlace::corner({1, 1}, 100, 100, -60, -190), "JUMP", &GameManager::jump, &GameManager::jumpUp);
    // The compact row reads like the keyboard: dash, the four skills, then pet and transformation.
    for (int i : {GameManager::kBtnDash, GameManager::kBtnSkill1, GameManager::kBtnSkill2, GameManager::kBtnSkill3,
                  GameManager::kBtnSkill4, GameManager::kBtnPet, GameManager::kBtnAwk}) {
        // A slot without a countdown is passed over, so the row closes up instead of failing.
        if (auto* cd = gm.btnTimeCountDowns[static_cast<std::size_t>(i)].get()) {
            if (auto* rt = cd->gameObject().getComponent<RectTransform>()) touch.addSkill(*rt);
        }
    }
    UiBuilder::button(canvas, "BtnPause", UiPlace::corner({1, 0}, 64, 64, -16, 16), "II", [ref] {
        if (GameManager* m = ref.get()) m->openPopupGamePause();
    });
    // The auto player rides along switched off; the AUTO button hands the hero to it and back.
    auto& bot = gm.gameObject().addComponent<AutoPlayer>();
    bot.gm = ref;
    // The component is added to the controller's own object and would otherwise start steering the
    // hero at once.
    bot.setEnabled(false);
    auto& autoButton = UiBuilder::button(canvas, "BtnAuto", UiPlace::corner({1, 0}, 150, 64, -96, 16), "AUTO");
    const auto botRef = bot.ref<AutoPlayer>();
    const auto label = autoButton.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    // The one place that switches the auto player, so that its state and the button's label stay
    // in step. Both the button and the carried-over setting below go through it.
    const auto setAuto = [botRef, label](bool on) {
        AutoPlayer* b = botRef.get();
        if (!b) return;
        b->setEnabled(on);
        if (auto* t = label.get()) t->setText(on ? "AUTO ON" : "AUTO");
    };
    autoButton.onClick.subscribe([botRef, ref, setAuto] {
        AutoPlayer* b = botRef.get();
        if (!b) return;
        // Flips what the auto player really is, not a remembered flag, so the button stays right
        // even if something else switched it.
        setAuto(!b->enabled());
        // The first-play fight hands its AUTO on to the real level that follows it.
        if (GameManager* m = ref.get(); m && !m->tutorialDone) TutorialGamePlay::autoKept = b->enabled();
    });
    // The setting is static because it has to survive the change of scene. It is cleared as it is
    // read, so it counts for one level and does not switch AUTO on again in later ones.
    if (gm.tutorialDone && TutorialGamePlay::autoKept) {
        TutorialGamePlay::autoKept = false;
        setAuto(true);
    }
}

// Must run before addBanners, which finds the clock here by the names "TimePlate" and "TxtTime".
// Renaming either would leave the survival clock without its round banner.
void addTimer(Canvas& canvas, GameManager& gm) {
    // A dark plate under big figures: the clock decides the stars and must read at a glance.
    auto& plate = UiBuilder::image(canvas, "TimePlate", UiPlace::corner({0.5f, 0}, 180, 58, 0, 10), "",
                                   Color::rgba(0.05f, 0.06f, 0.12f, 0.8f));
    auto& text = UiBuilder::text(plate, "TxtTime", UiPlace::fill(), "3: 0", 44);
    auto& blink = text.gameObject().addComponent<StateAnimator>();
    // The blinking clip needs a resting one beside it, so that the figures have a state to go back
    // to when the warning ends.
    blink.addClip({"blink", 0.5f, true, {}});
    blink.addClip({"idle", 0.0f, false, {}});
    auto& timer = text.gameObject().addComponent<Timer>();
    timer.txtTime = text.ref<Text>();
    timer.txtBlink = blink.ref<StateAnimator>();
    gm.attachTimer(timer);
    // Sits just right of the plate: the plate reaches 90 from the middle, the icon starts at 124 -
    // 24 = 100. Both are centred at a height of 39, as 10 + 58 / 2 and 15 + 48 / 2 show.
    auto& warn = UiBuilder::image(canvas, "TimeOut", UiPlace::corner({0.5f, 0}, 48, 48, 124, 15), "icon/timeOut");
    warn.gameObject().setActive(false);
    timer.timeOut = warn.gameObject().ref();

    // Timer and FightClock share one text object and the same label, so a change to its place or
    // font affects both.
    auto& clock = text.gameObject().addComponent<FightClock>();
    clock._gameManager = gm.ref<GameManager>();
    clock.txtTime = text.ref<Text>();
    auto& info = UiBuilder::image(canvas, "SurvivalInfo", UiPlace::corner({1, 0}, 300, 40, -16, 90), "",
                                  Color::rgba(0.05f, 0.06f, 0.12f, 0.7f));
    clock.txtRound = UiBuilder::text(info, "TxtRound", UiPlace::fill(), "ROUND 1", 22, SceneStyle::kGold).ref<Text>();
    clock.survivalInfo = info.gameObject().ref();
    info.gameObject().setActive(false);
}

// Under the top strip, clear of the touch controls: big, pulsing, with the key that does it.
void addWalkCue(Canvas& canvas, GameManager& gm) {
    auto& cue = UiBuilder::node(canvas, "WalkCue", UiPlace::corner({0.5f, 0}, 520, 110, 0, 200));
    UiBuilder::text(cue, "TxtWalk", UiPlace::at(0, 0, 520, 64), "WALK RIGHT  ->", 52, SceneStyle::kGold);
    auto& keys = UiBuilder::text(cue, "TxtKeys", UiPlace::at(0, 66, 520, 40), "", 28);
    auto& pulse = cue.gameObject().addComponent<StateAnimator>();
    pulse.addClip({"cuePulse", 0.8f, true, {}});
    // The component goes on the canvas and not on the cue: the cue is switched off below, and a
    // component on a hidden object would not run to bring it back.
    auto& walk = canvas.gameObject().addComponent<WalkCue>();
    walk._gameManager = gm.ref<GameManager>();
    walk.cue = cue.gameObject().ref();
    walk.txtKeys = keys.ref<Text>();
    cue.gameObject().setActive(false);
}

void addBanners(Canvas& canvas, GameManager& gm) {
    // The wave-progress panel with its marker.
    auto& map = UiBuilder::image(canvas, "MapTurn", UiPlace::corner({0.5f, 0}, 420, 36, 0, 80), "mapTurn");
    auto& marker = UiBuilder::image(map, "Point", UiPlace::at(0, 0, 36, 36), "mapTurn/point");
    auto& points = marker.gameObject().addComponent<StateAnimator>();
    // One clip for each of the marker's four stops. The controller reaches them through
    // pointAnimator, so the names must match the ones it plays.
    for (const char* s : {"point1", "point2", "point3", "point4"}) points.addClip({s, 0.5f, false, {}});
    gm.pointAnimator = points.ref<StateAnimator>();
    gm.mapTurnUI = map.gameObject().ref();
    gm.mapTurnObj = map.gameObject().ref();
    // A boss's panel takes this panel's place when it comes.
    if (BossInfo* info = BossInfo::instance()) info->UI_Map = map.gameObject().ref();

    auto& warning = UiBuilder::text(canvas, "WarningBoss", UiPlace::centered(900, 120, 0, -120), "WARNING! BOSS", 72,
                                    Color::rgba(1, 0.2f, 0.2f, 1));
    warning.gameObject().setActive(false);
    gm.warningBoss = warning.gameObject().ref();

    auto& round = RoundSurvival::build(canvas);
    gm.roundAnim = round.gameObject().ref();
    GameObject* plate = canvas.gameObject().findChild("TimePlate");
    // Steps down by name and stops at the first missing part, leaving the clock's banner unset
    // instead of failing.
    GameObject* time = plate ? plate->findChild("TxtTime") : nullptr;
    if (auto* clock = time ? time->getComponent<FightClock>() : nullptr) clock->roundBanner = round.ref<RoundSurvival>();

    auto& next = UiBuilder::text(canvas, "TxtTimeSurvival", UiPlace::centered(900, 60, 0, -60), "", 36);
    auto& light = next.gameObject().addComponent<StateAnimator>();
    light.addClip({"txtSurvivalLight", 0.5f, false, {}});
    next.gameObject().setActive(false);
    gm.txtTimeSurvival = next.ref<Text>();
    gm.txtTimeSurvivalAnim = light.ref<StateAnimator>();
}

// Left active on purpose, unlike the other panels: it covers the scene from the first frame until
// the controller hides it. The bar is emptied here because loading starts from nothing, and the
// tip waits hidden for the controller to show it.
void addLoadingCover(Canvas& canvas, GameManager& gm) {
    auto& cover = UiBuilder::panel(canvas, "LoadFake", UiPlace::fill(), SceneStyle::kBackdrop);
    auto& back = UiBuilder::image(cover, "LoadingBack", UiPlace::corner({0.5f, 1}, 700, 24, 0, -80), "",
                                  SceneStyle::kBarBack);
    auto& bar = UiBuilder::image(back, "LoadingBar", UiPlace::fill(2), "", SceneStyle::kExp);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
    auto& status = UiBuilder::text(cover, "LoadingStatus", UiPlace::corner({0.5f, 1}, 700, 40, 0, -110), "", 24);
    auto& tip = UiBuilder::text(cover, "TipLoading", UiPlace::corner({0.5f, 1}, 1000, 40, 0, -160),
                                "Tip: hold attack to run the whole punch chain.", 22);
    tip.gameObject().setActive(false);
    gm.loadFake = cover.gameObject().ref();
    gm.loadingBar = bar.ref<Image>();
    gm.loadingStatus = status.ref<Text>();
    gm.tipLoading = tip.gameObject().ref();
}

void addSounds(GameManager& gm) {
    auto& audio = AudioBackend::current();
    // The click gets a source of its own on a child, so it can sound while the controller's
    // effects source is playing something else. The other sounds are handed over as bare clips.
    auto click = GameObject::create("ClickSound", &gm.gameObject());
    auto& source = click->addComponent<AudioSource>();
    source.clip = audio.clip("ButtonClick");
    gm._audioClick = source.ref<AudioSource>();
    gm.ui_start = audio.clip("WaveStart");
    gm.audioWarning1 = audio.clip("Warning1");
    gm.audioWarning2 = audio.clip("Warning2");
    gm.audioWarning3 = audio.clip("Warning3");
    gm.audioRound = audio.clip("RoundStart");
    // The skill buttons' pictures once learned: each skill's own icon, as the skill tree shows it
    // (by picture index: skills 1 to 4, an unused one, the pet).
    gm.spr_button = {"skill/fast-punch", "skill/fast-shoot", "skill/koruna", "skill/kenhkhi", "skill/tornado", "skill/summon"};
    // Holds the same six places as the list above, so a picture index means the same skill in
    // both: index 0 is the first skill and index 5 the pet. New pictures must keep that order.
    gm.spr_button2 = {"skill/slash-skill", "skill/x-skill",  "skill/combo-skill",
                      "skill/ultimate-skill", "skill/normal-2", "skill/summon-princess"};
}

// The guided first fight's panel, over the controls it points at.
void addTutorial(Canvas& canvas, GameManager& gm) {
    // Goes on the HUD canvas rather than the popup canvas, because it points at HUD widgets and
    // lifts them above its own dim.
    auto& dim = UiBuilder::panel(canvas, "TutorialGroup", UiPlace::fill(), Color::rgba(0, 0, 0, 0.5f));
    // The text keeps above the NEXT button's strip, so a long step never runs under it.
    auto& box = UiBuilder::panel(dim, "Message", UiPlace::centered(760, 200, 0, -120), SceneStyle::kPanel);
    // The text ends at 12 + 112 = 124, and the 56-high NEXT button starts at 200 - 12 - 56 = 132,
    // which leaves 8 between them. A taller text needs a taller box.
    auto& text = UiBuilder::text(box, "TxtContent", UiPlace::at(16, 12, 728, 112), "", 28);
    auto& anim = dim.gameObject().addComponent<StateAnimator>();
    for (const char* s : {"tutorialGP", "ttgp1", "ttgp2", "ttgp3", "ttgp4", "ttgp5", "ttgp6", "ttgp7"}) {
        anim.addClip({s, 0.4f, false, {}});
    }
    auto& tutorial = dim.gameObject().addComponent<TutorialGamePlay>();
    tutorial.txtContent = text.ref<Text>();
    tutorial._animator = anim.ref<StateAnimator>();
    tutorial.handGamePlay = gm.hand;
    tutorial.panel = dim.gameObject().ref();
    // Adds a SortingOverride to a HUD widget so the tutorial can raise it over the dim. The name
    // must match the one the widget was made with; a wrong name gives an empty reference, and that
    // widget simply is not raised.
    const auto raise = [&canvas](const std::string& name) {
        GameObject* obj = canvas.gameObject().findChild(name);
        return obj ? obj->addComponent<SortingOverride>().ref<SortingOverride>() : Ref<SortingOverride>();
    };
    tutorial.joystick = raise("MovePad");
    tutorial.btnAtt = raise("BtnAttack");
    tutorial.btnJump = raise("BtnJump");
    tutorial.btnSkill1 = raise("BtnSkill1");
    tutorial.btnSkill2 = raise("BtnSkill2");
    tutorial.btnSkill3 = raise("BtnSkill3");
    tutorial.btnDragon = raise("BtnPet");
    tutorial.AWK = raise("BtnAwk");
    const auto self = tutorial.ref<TutorialGamePlay>();
    UiBuilder::button(box, "BtnContinue", UiPlace::corner({1, 1}, 200, 56, -12, -12), "NEXT", [self] {
        if (auto* t = self.get()) t->touchToContinue();
    });
    UiBuilder::button(dim, "BtnSkip", UiPlace::corner({1, 0}, 140, 56, -100, 16), "SKIP", [self] {
        if (auto* t = self.get()) t->skip();
    });
    // Hidden once all is wired, until the controller shows it through tutorialGroup.
    dim.gameObject().setActive(false);
    gm.tutorialGroup = dim.gameObject().ref();
}

// NEXT under the cursor, Enter goes on; the "Are you ready?" message over it takes the keys first.
void addTutorialKeys(GameManager& gm, const MessageLayer& messages) {
    GameObject* group = gm.tutorialGroup.get();
    if (!group) return;
    // Runs after both the tutorial and the message layer exist. The message is listed as lying
    // over the panel, so that Enter does not move the tutorial on behind it.
    MenuKeys& keys = MenuKeys::forPopup(*group, {buttonBelow(*group, "BtnContinue")}, {}, false);
    if (NotificationPopup* note = messages.notification.get()) keys.covers.push_back(note->gameObject().ref());
}

}  // namespace

void buildGamePlay(Scene& /*scene*/) {
    ensureProcessObjects();
    SoundBank::registerMenuSounds();
    FightSounds::registerAll();
    // Made if no pool is there yet, since the rest of the game reaches it through its single
    // instance.
    if (!EnemiesPooling::instance()) GameObject::create("EnemiesPooling")->addComponent<EnemiesPooling>();

    addScenery();
    FightArenaBuilder::addGround();
    // The hero comes before the controller, so its level values are read before the intro changes
    // the first-play fight's skill damages.
    Hero& hero = HeroFactory::create(2.0f);

    auto& canvas = UiBuilder::canvas("FightHud");
    FightArenaBuilder::addHud(canvas);
    GameManager& gm = FightArenaBuilder::addGameManager(canvas.gameObject());
    gm.attachHero(hero);
    FightArenaBuilder::addDoors(gm, -5.5f, 22.5f);
    // The gates stand ready at the same places as in the arena but start hidden. The pet's copies
    // taken later refer to the same objects, so it sees them when they are shown.
    gm.doorLeft->setActive(false);
    gm.doorRight->setActive(false);
    auto& cam = FightArenaBuilder::addCamera();
    cam.target = hero.gameObject().ref();
    gm.cam = cam.ref<CameraFollow>();
    gm.camAnimator = cam.gameObject().getComponent<StateAnimator>()->ref<StateAnimator>();
    addStartBox(gm);
    // The level's pools are larger than the arena's: 40 coins, 6 rubies and 8 materials against
    // 30, 4 and 6, with 2 scroll drops in both.
    FightArenaBuilder::addCoins(40);
    PickupPools::addRubies(gm, 6);
    PickupPools::addScrollDrops(gm, 2);
    PickupPools::addMaterialDrops(gm, 8);
    FightArenaBuilder::addPet(gm);
    addSounds(gm);

    addControls(canvas, gm);
    addTimer(canvas, gm);
    addBanners(canvas, gm);
    addWalkCue(canvas, gm);
    addTutorial(canvas, gm);
    if (auto* area = canvas.gameObject().findChild("PlayArea")) {
        // Set here and not in addControls because tutorialGroup is still empty until addTutorial
        // has run, while addTutorial in turn needs the controls.
        area->getComponent<TouchControls>()->tutorialPanel = gm.tutorialGroup;
    }
    auto& popups = UiBuilder::canvas("GamePlayPopups", 50);
    LevelPopups::pause(popups, gm);
    GameResult& result = ResultScreen::build(popups, &gm);
    buildSpecialGift(result);
    LevelUpPopup& levelUp = LevelPopups::levelUp(popups);
    // Added after the pause, result and level-up panels, so it lies over them on the popup canvas
    // while the level loads.
    addLoadingCover(popups, gm);
    // Comes after the cover, so a message can still be seen over it. The result also carries the
    // notification that addTutorialKeys needs below.
    MessageLayer messages = MessageLayer::build(popups);
    // In a level Escape is free to go back: the pause key stands aside under a result screen.
    addResultKeys(result, levelUp, true);
    addTutorialKeys(gm, messages);
}
