/*
 * Puts the main menu together on one canvas, where what is made later draws over what was made
 * earlier: backdrop, hero, counters and corner buttons first, then the screens, then settings,
 * loading, name entry and messages. buildMainMenu makes the calls in that order, with a local
 * helper for each larger piece. Buttons whose panel does not exist yet capture a shared handle
 * that is assigned further down and read at the click. Some object names are keys that other code
 * depends on, so they are not free to change.
 */
#include "scenes/MainMenuScene.h"

#include <memory>

#include "data/Counter.h"
#include "data/CounterFather.h"
#include "data/DataHolder.h"
#include "data/EnterYourName.h"
#include "platform/core/AppExit.h"
#include "platform/core/Log.h"
#include "data/PlayerData.h"
#include "economy/CountDownEnergy.h"
#include "level/SelectHero.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BackupScreen.h"
#include "scenes/ControlsPanel.h"
#include "scenes/CraftScreen.h"
#include "scenes/InventoryScreen.h"
#include "scenes/LevelSelectScreen.h"
#include "scenes/LoadingScreen.h"
#include "scenes/BlackMarketScreen.h"
#include "scenes/MainMenuController.h"
#include "scenes/ShopScreen.h"
#include "scenes/TreasureScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/MissionScreen.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneStyle.h"
#include "scenes/TourScreen.h"
#include "scenes/UpgradeScreen.h"
#include "scenes/SkillTreeScreen.h"
#include "ui/LoadingHelper.h"
#include "ui/MessageLayer.h"
#include "ui/Setting.h"
#include "ui/SoundBank.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

void click() {
    SoundManager::play("ButtonClick");
}

// A counter text: its object's name is what it shows.
Text& counter(UiParent parent, const char* name, const UiPlace& place, int size, Color color = Color::white(),
              TextAlign align = TextAlign::MiddleLeft) {
    // Left empty because the Counter on the same object supplies the value. The name passed in
    // works as a key, so renaming the object changes what it shows.
    auto& t = UiBuilder::text(parent, name, place, "", size, color, align);
    t.gameObject().addComponent<Counter>();
    return t;
}

// Under the energy counter: the time to the next refill, shown while the bar is below its cap.
void energyRefill(Image& energyBox) {
    auto& label = UiBuilder::text(energyBox, "CountDownText", UiPlace::at(0, 60, 168, 26), "", 20, SceneStyle::kEnergy,
                                  TextAlign::MiddleRight);
    // A child of the countdown, so it appears and disappears with it. It takes the left 94 of the
    // 168 units, which leaves 74 for the right-aligned time.
    UiBuilder::text(label, "Prefix", UiPlace::at(0, 0, 94, 26), "+" + std::to_string(CountDownEnergy::kAmount) + " in",
                    18, SceneStyle::kHint, TextAlign::MiddleRight);
    label.gameObject().setActive(false);
    // The component sits on the box and not on the label, so hiding the label does not deactivate
    // the object that does the counting.
    auto& refill = energyBox.gameObject().addComponent<CountDownEnergy>();
    refill.countDownText = label.ref<Text>();
}

void walletBar(Canvas& canvas) {
    struct Slot {
        const char* name;
        const char* icon;
        Color color;
    };
    const Slot slots[] = {{"Gold", "ui/gold", SceneStyle::kGold},
                          {"Ruby", "ui/ruby", SceneStyle::kRuby},
                          {"Energy", "ui/energy", SceneStyle::kEnergy},
                          {"Skip", "ui/skip", Color::white()}};
    // Hangs from the top right corner. Boxes start 190 apart and are 176 wide, so the fourth spans
    // 570 to 746 and stays inside the 760.
    auto& bar = UiBuilder::node(canvas, "Wallet", UiPlace::corner({1, 0}, 760, 56, -16, 12));
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i) * 190.0f;
        // The box gets a suffixed name such as "GoldBox", because the plain "Gold" is the
        // counter's key inside it.
        auto& box = UiBuilder::panel(bar, std::string(slots[i].name) + "Box", UiPlace::at(x, 0, 176, 56),
                                     SceneStyle::kPanel);
        UiBuilder::image(box, "Icon", UiPlace::at(8, 8, 40, 40), slots[i].icon, slots[i].color);
        counter(box, slots[i].name, UiPlace::at(56, 0, 112, 56), 26, slots[i].color);
        // One side is made a std::string so that the characters are compared; two char pointers
        // would compare addresses.
        if (std::string(slots[i].name) == "Energy") energyRefill(box);
    }
}

void heroCard(Canvas& canvas) {
    auto& card = UiBuilder::panel(canvas, "HeroCard", UiPlace::at(16, 12, 420, 150), SceneStyle::kPanel);
    counter(card, "nameinbg", UiPlace::at(16, 8, 388, 40), 28);
    UiBuilder::panel(card, "ExpBack", UiPlace::at(16, 56, 300, 22), SceneStyle::kBarBack);
    // Lies exactly over ExpBack, so the part of the bar that is not filled shows the darker back.
    // It is a picture, so it gets its Counter directly and not through counter(), which makes
    // texts.
    auto& fill = UiBuilder::image(card, "ExpSlider", UiPlace::at(16, 56, 300, 22), "", SceneStyle::kExp);
    fill.type = ImageType::Filled;
    fill.gameObject().addComponent<Counter>();
    counter(card, "Exp", UiPlace::at(324, 52, 80, 30), 22);
    const char* stats[] = {"hp", "atk", "def"};
    const char* labels[] = {"HP", "ATK", "DEF"};
    for (int i = 0; i < 3; ++i) {
        // Columns are 132 apart: the third starts at 280, its value at 332, and it ends at 412 of
        // the card's 420.
        const float x = 16.0f + static_cast<float>(i) * 132.0f;
        UiBuilder::text(card, std::string(labels[i]) + "Label", UiPlace::at(x, 92, 50, 40), labels[i], 20,
                        SceneStyle::kGold, TextAlign::MiddleLeft);
        counter(card, stats[i], UiPlace::at(x + 52, 92, 80, 40), 22);
    }
}

void heroFigure(Canvas& canvas) {
    auto& stage = UiBuilder::node(canvas, "HeroFigure", UiPlace::centered(360, 420, 0, 40));
    auto& auto_ = stage.gameObject().addComponent<SelectHeroAuto>();
    // Both heroes' pictures fill the same stage and neither is hidden here; SelectHeroAuto gets a
    // handle to each.
    auto& brakkon = UiBuilder::image(stage, "Brakkon", UiPlace::fill(), "hero/brakkon");
    auto& princess = UiBuilder::image(stage, "PrincessDark", UiPlace::fill(), "hero/princess");
    auto_.brakkon = brakkon.gameObject().ref();
    auto_.princessDark = princess.gameObject().ref();
}

// Returns the dimmed full-canvas object, not the inner panel, so showing or hiding it takes the
// whole dialog along. backupRef may still be empty during this call, since it is read when CLOUD
// BACKUP is pressed.
GameObject& settingsPanel(Canvas& canvas, std::shared_ptr<Ref<GameObject>> backupRef) {
    auto& dim = UiBuilder::panel(canvas, "SettingPanel", UiPlace::fill(), SceneStyle::kDim);
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(640, 540), SceneStyle::kPanel);
    UiBuilder::text(panel, "Title", UiPlace::at(0, 16, 640, 60), "SETTINGS", 36, SceneStyle::kGold);
    UiBuilder::text(panel, "MusicLabel", UiPlace::at(40, 110, 160, 36), "Music", 26, Color::white(),
                    TextAlign::MiddleLeft);
    auto& music = UiBuilder::slider(panel, "MusicSlider", UiPlace::at(200, 110, 380, 36));
    UiBuilder::text(panel, "SoundLabel", UiPlace::at(40, 180, 160, 36), "Sound", 26, Color::white(),
                    TextAlign::MiddleLeft);
    auto& sound = UiBuilder::slider(panel, "SoundSlider", UiPlace::at(200, 180, 380, 36));
    // The button handlers below capture this component by reference. It lives on the panel that
    // holds those buttons, so they share one lifetime.
    auto& setting = panel.gameObject().addComponent<Setting>();
    setting.musicSlider = music.ref<Slider>();
    setting.soundSlider = sound.ref<Slider>();
    UiBuilder::text(panel, "ShakeLabel", UiPlace::at(40, 250, 260, 36), "Screen shake", 26, Color::white(),
                    TextAlign::MiddleLeft);
    auto& shake = UiBuilder::button(panel, "BtnShake", UiPlace::at(420, 242, 160, 52), "ON", [&setting] {
        click();
        setting.toggleShake();
    });
    // The caption to update is the button's child named "Text", so this line depends on the name
    // the button builder gives it.
    setting.shakeLabel = shake.gameObject().findChild("Text")->getComponent<Text>()->ref<Text>();
    // Built on the canvas after the settings, not inside them: it draws above them, and hiding the
    // settings does not hide it.
    GameObject& controls = buildControlsPanel(canvas);
    UiBuilder::button(panel, "BtnControls", UiPlace::at(70, 316, 240, 56), "CONTROLS", [&controls] {
        click();
        controls.setActive(true);
    });
    // Closes the program, as the window's close button does; what is set here is kept first.
    UiBuilder::button(panel, "BtnExitGame", UiPlace::at(330, 316, 240, 56), "EXIT GAME", [&setting] {
        click();
        setting.save();
        Log::info("exit game pressed");
        AppExit::request();
    });
    UiBuilder::button(panel, "BtnBackup", UiPlace::at(70, 386, 500, 56), "CLOUD BACKUP", [backupRef] {
        click();
        if (auto* backup = backupRef->get()) backup->setActive(true);
    });
    GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnOk", UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -24), "OK", [&setting, dimObj] {
        click();
        // Saving comes before hiding, so the sliders are still on an active panel when their
        // values are kept.
        setting.save();
        dimObj->setActive(false);
    });
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// Returned visible; the caller hides it. The EnterYourName component is on the dimmed root, the
// same object that is switched on and off.
GameObject& nameEntry(Canvas& canvas) {
    auto& dim = UiBuilder::panel(canvas, "EnterYourName", UiPlace::fill(), SceneStyle::kDim);
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(600, 320), SceneStyle::kPanel);
    UiBuilder::text(panel, "Title", UiPlace::at(0, 20, 600, 60), "WHAT IS YOUR NAME?", 34, SceneStyle::kGold);
    auto& field = UiBuilder::inputField(panel, "InputField", UiPlace::at(60, 110, 480, 64), "Your name", 16);
    auto& entry = dim.gameObject().addComponent<EnterYourName>();
    entry.inputField = field.ref<InputField>();
    GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnOk", UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -28), "OK", [&entry, dimObj] {
        click();
        // The name is handed over first and the panel is hidden next, whatever was typed; this
        // handler does not look at the field itself.
        entry.onOK();
        dimObj->setActive(false);
    });
    return dim.gameObject();
}

GameObject& loadingScreen(Canvas& canvas) {
    LoadingScreen screen = buildLoadingScreen(canvas);
    auto& helper = screen.root.addComponent<LoadingHelper>();
    helper.loadingBar = screen.bar.ref<Image>();
    helper.loadingStatus = screen.status.ref<Text>();
    // The default target, used when HEROES opens this screen. backupScreen replaces it with the
    // scene a restore asks for.
    helper.sceneName = "SelectCharacter";
    return screen.root;
}

// A restore brings the menu back through its own loading screen, so every view rereads the heroes.
// The loading screen is made after it, so it draws over the panel; it is wired when it exists.
GameObject& backupScreen(Canvas& canvas, std::shared_ptr<Ref<GameObject>> loadingRef) {
    // The callback runs long after this function returns, so it holds a share of the handle and
    // looks the screen up at that moment. If the handle is empty or the helper is missing, it does
    // nothing.
    return buildBackupScreen(canvas, [loadingRef](const std::string& sceneName) {
        GameObject* screen = loadingRef->get();
        auto* helper = screen ? screen->getComponent<LoadingHelper>() : nullptr;
        if (!helper) return;
        // The target is set before the screen is shown, so the helper cannot start on the old
        // scene name.
        helper->sceneName = sceneName;
        screen->setActive(true);
    });
}

}  // namespace

void buildMainMenu(Scene& /*scene*/) {
    ensureProcessObjects();
    GameObject::create("CounterFather")->addComponent<CounterFather>();
    SoundBank::addMenuPlayer(*GameObject::create("SoundManager"));

    auto& canvas = UiBuilder::canvas("Canvas");
    UiBuilder::panel(canvas, "Backdrop", UiPlace::fill(), SceneStyle::kBackdrop);
    heroFigure(canvas);
    heroCard(canvas);
    walletBar(canvas);
    // The home screen's own buttons sit under every screen, so they are made first; their panels
    // come later and are wired when they exist.
    auto settingsRef = std::make_shared<Ref<GameObject>>();
    // The lambdas copy the shared pointer, not the handle inside it, so the assignment near the
    // end of this function reaches them too. A plain Ref captured by value here would stay empty
    // for good.
    auto loadingRef = std::make_shared<Ref<GameObject>>();
    UiBuilder::button(canvas, "BtnSetting", UiPlace::corner({1, 1}, 150, 64, -16, -16), "SETTINGS", [settingsRef] {
        click();
        if (auto* panel = settingsRef->get()) panel->setActive(true);
    });
    // The offset of 182 is the SETTINGS button's 150 plus a 16 margin on either side of it. The
    // click opens the loading screen, whose helper leads on to the hero choice.
    UiBuilder::button(canvas, "BtnHeroes", UiPlace::corner({1, 1}, 150, 64, -182, -16), "HEROES", [loadingRef] {
        SoundManager::play("Back");
        if (auto* panel = loadingRef->get()) panel->setActive(true);
    });

    // The screens of the meta game, each opened from the menu bar: one builder call per screen.
    RectTransform& menuBar = makeMenuBar(canvas);
    (void)menuBar;
    // (screens go here)
    buildMenuHome(canvas);
    // The five builders that receive menuBar can add their own entries to it; the four after them
    // get the canvas alone.
    buildInventoryScreen(canvas, menuBar);
    buildUpgradeScreen(canvas, menuBar);
    buildSkillTreeScreen(canvas, menuBar);
    buildCraftScreen(canvas, menuBar);
    buildLevelSelectScreens(canvas, menuBar);
    // Makes its rows from the records DataHolder has at this moment, so they must be in place by
    // now; without them its lists come out empty.
    buildMissionScreen(canvas);
    buildShopScreen(canvas);
    buildBlackMarketScreen(canvas);
    buildTreasureScreen(canvas);
    // Has to follow the last builder that adds to the menu bar, because it moves those buttons
    // into the groups buildMenuHome made. A screen added below this line would miss the
    // rearranging.
    arrangeHome(canvas);

    // The same late wiring as above: the settings are made first so that the backup screen draws
    // over them, and their button finds it through this handle.
    auto backupRef = std::make_shared<Ref<GameObject>>();
    GameObject& settings = settingsPanel(canvas, backupRef);
    *backupRef = backupScreen(canvas, loadingRef).ref();
    // Made after the settings and the backup screen so that it covers both when either leads to a
    // scene change.
    GameObject& loading = loadingScreen(canvas);
    *settingsRef = settings.ref();
    *loadingRef = loading.ref();

    // A hero without a name is asked for one first: the menu's controller shows it.
    nameEntry(canvas).setActive(false);

    // Messages go over everything else.
    MessageLayer messages = MessageLayer::build(canvas);
    // The test store asks above everything, messages included.
    buildTestPurchaseDialog(UiBuilder::canvas("TestPurchaseCanvas", MessageLayer::kSortingOrder + 10));
    // Wires itself to what is already built, so it stays below the screens, the name entry and the
    // messages.
    buildMenuController(canvas, messages, loading);
    coverBackupScreen(canvas.gameObject());
    buildTours(canvas, messages);
}
