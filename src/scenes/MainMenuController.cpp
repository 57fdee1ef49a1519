#include "scenes/MainMenuController.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "economy/AccessoriesNotifier.h"
#include "economy/EventNotifier.h"
#include "economy/MissionNotifer.h"
#include "economy/PackageSlot.h"
#include "economy/ShopDefine.h"
#include "items/SlotItem.h"
#include "level/SelectLevel.h"
#include "level/SurvivalPopup.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/GiftScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/LoadingHelper.h"
#include "ui/MenuKeys.h"
#include "ui/MessageLayer.h"
#include "ui/SoundManager.h"
#include "ui/UIController.h"
#include "scenes/LevelPopups.h"

using namespace zb;

namespace {

constexpr Color kRed = Color::rgba(1.0f, 0.1f, 0.1f);
constexpr Color kGrey = Color::rgba(0.6f, 0.6f, 0.65f);
// The home screen: the hero's screens down the left, modes and rewards down the right, one large
// PLAY under the hero and the profile, hero choice and settings in the bottom corner.
constexpr float kHomeEntryWidth = 220.0f;
constexpr float kHomeEntryHeight = 50.0f;
constexpr float kHeadingHeight = 24.0f;
constexpr float kGroupTop = 200.0f;
constexpr float kRewardsTop = 346.0f;
constexpr float kRightColumnX = 1280.0f - 16.0f - kHomeEntryWidth;
constexpr float kPlayWidth = 300.0f;
constexpr float kPlayHeight = 88.0f;

// The starter pack shows every reward of the package side by side.
constexpr float kRewardWidth = 150.0f;
constexpr float kRewardGap = 16.0f;

void click() {
    SoundManager::play("ButtonClick");
}

void back() {
    SoundManager::play("Back");
}

// Runs `f` on the menu's controller when the player presses; the controller comes later in the build.
template <class F>
std::function<void()> onController(F f) {
    return [f] {
        click();
        if (UIController* c = UIController::Instance()) f(*c);
    };
}

// A screen built before the controller, by its object's name; a renamed one is logged, not fatal.
GameObject* child(GameObject* parent, const std::string& name) {
    GameObject* found = parent ? parent->findChild(name) : nullptr;
    if (!found) Log::error("main menu: no " + name + " for the controller");
    return found;
}

Ref<GameObject> refOf(GameObject* o) { return o ? o->ref() : Ref<GameObject>(); }

template <class T>
Ref<T> componentRef(GameObject* o) {
    T* c = o ? o->getComponent<T>() : nullptr;
    return c ? c->template ref<T>() : Ref<T>();
}

void redNote(GameObject& button, Notifier& badge, Ref<Text>& counterTxt) {
    auto& note = UiBuilder::image(button, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot", kRed);
    counterTxt = UiBuilder::text(note, "Counter", UiPlace::fill(), "0", 20).ref<Text>();
    note.gameObject().setActive(false);
    badge.redNote = note.gameObject().ref();
}

GameObject& threeRubyPanel(Canvas& canvas) {
    auto& dim = UiBuilder::panel(canvas, "ThreeRuby", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(560, 340), SceneStyle::kPanel);
    UiBuilder::text(box, "Title", UiPlace::at(0, 16, 560, 56), "WELCOME BACK", 34, SceneStyle::kGold);
    UiBuilder::image(box, "Icon", UiPlace::at(180, 96, 80, 80), "ui/ruby", SceneStyle::kRuby);
    UiBuilder::text(box, "Amount", UiPlace::at(270, 96, 140, 80), "+" + std::to_string(UIController::kBonusRuby), 48,
                    SceneStyle::kRuby, TextAlign::MiddleLeft);
    UiBuilder::text(box, "Content", UiPlace::at(20, 186, 520, 44), "A bonus for coming back from the fight.", 24);
    GameObject* self = &dim.gameObject();
    UiBuilder::button(box, "BtnOkThreeRuby", UiPlace::corner({0.5f, 1.0f}, 200, 64, 0, -20), "OK", [self] {
        click();
        self->setActive(false);
    });
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

Common::SlotItem& rewardView(GameObject& row, int index) {
    const float x = static_cast<float>(index) * (kRewardWidth + kRewardGap);
    auto& cell = UiBuilder::panel(row, "Reward" + std::to_string(index + 1), UiPlace::at(x, 0, kRewardWidth, 170),
                                  SceneStyle::kPanelLight);
    auto& view = cell.gameObject().addComponent<Common::SlotItem>();
    view.icon = UiBuilder::image(cell, "Icon", UiPlace::at(35, 8, 80, 80), "").ref<Image>();
    view.amountTxt = UiBuilder::text(cell, "Amount", UiPlace::at(0, 92, kRewardWidth, 36), "", 26).ref<Text>();
    view.nameTxt = UiBuilder::text(cell, "Name", UiPlace::at(4, 128, kRewardWidth - 8, 36), "", 18, SceneStyle::kGold)
                       .ref<Text>();
    return view;
}

GameObject& starterPackPanel(Canvas& canvas) {
    auto& dim = UiBuilder::panel(canvas, "StarterPack", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(dim, "Panel", UiPlace::centered(900, 520), SceneStyle::kPanel);
    GameObject* self = &dim.gameObject();
    UiBuilder::button(box, "BtnCloseStarterPack", UiPlace::corner({1, 0}, 64, 64, -8, 8), "X", [self] {
        back();
        self->setActive(false);
    });
    auto& slot = dim.gameObject().addComponent<PackageSlot>();
    slot.packageName = Shop::ShopDefine::kPackageNames[0];
    // The package's title picture has no painter yet; the title says it in words.
    UiBuilder::text(box, "Title", UiPlace::at(40, 20, 680, 64), "STARTER PACK", 40, SceneStyle::kGold,
                    TextAlign::MiddleLeft);

    // Up to the carousel's widest package: four rewards across, centred.
    auto& row = UiBuilder::node(box, "Rewards", UiPlace::at(128, 110, 4 * kRewardWidth + 3 * kRewardGap, 170));
    GameObject* rowObj = &row.gameObject();
    slot.makeItemView = [rowObj](int index) -> Common::SlotItem& { return rewardView(*rowObj, index); };

    slot.saleTxt = UiBuilder::text(box, "Sale", UiPlace::at(40, 300, 220, 90), "", 28, SceneStyle::kRuby).ref<Text>();
    UiBuilder::text(box, "PriceLabel", UiPlace::at(300, 300, 180, 40), "Instead of", 22, kGrey, TextAlign::MiddleLeft);
    slot.priceTxt =
        UiBuilder::text(box, "Price", UiPlace::at(300, 340, 180, 44), "", 30, kGrey, TextAlign::MiddleLeft).ref<Text>();
    UiBuilder::text(box, "RealPriceLabel", UiPlace::at(520, 300, 180, 40), "Only", 22, Color::white(),
                    TextAlign::MiddleLeft);
    slot.realPriceTxt = UiBuilder::text(box, "RealPrice", UiPlace::at(520, 336, 200, 52), "", 40, SceneStyle::kGold,
                                        TextAlign::MiddleLeft)
                            .ref<Text>();
    PackageSlot* pack = &slot;
    auto& buy = UiBuilder::button(box, "BtnBuyStarterPack", UiPlace::corner({0.5f, 1.0f}, 320, 72, 0, -24), "BUY",
                                  [pack] {
                                      click();
                                      pack->buy();
                                  });
    slot.buyBtn = buy.ref<Button>();
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

// Whatever can open over the home screen: the panels of every canvas, built hidden, and the
// popups of the message layer.
std::vector<Ref<GameObject>> panelsOverHome() {
    std::vector<Ref<GameObject>> covers;
    for (const Canvas* canvas : Engine::current().scenes().findObjectsOfType<Canvas>(true)) {
        for (Transform* t : canvas->transform().children()) {
            GameObject& o = t->gameObject();
            if (!o.activeSelf()) covers.push_back(o.ref());
        }
    }
    return covers;
}

// Whether the object is one of the covers or lies under one.
bool underAny(GameObject& obj, const std::vector<Ref<GameObject>>& covers) {
    for (Transform* t = &obj.transform(); t; t = t->parent()) {
        for (const auto& c : covers) {
            if (c.get() == &t->gameObject()) return true;
        }
    }
    return false;
}

GameObject& homeEntry(RectTransform& column, const std::string& name, const std::string& label,
                      std::function<void()> onClick) {
    return UiBuilder::button(column, name, UiPlace::sized(kHomeEntryWidth, kHomeEntryHeight), label,
                             std::move(onClick))
        .gameObject();
}

// A group of the home screen: a quiet heading over a column (or row) of buttons.
RectTransform& homeGroup(Canvas& canvas, const std::string& name, const char* heading, const UiPlace& place,
                         LayoutGroup::Kind kind) {
    if (heading) {
        UiBuilder::text(canvas, name + "Heading", UiPlace::at(place.position.x, place.position.y - kHeadingHeight,
                                                            kHomeEntryWidth, kHeadingHeight),
                        heading, 18, SceneStyle::kHint, TextAlign::MiddleLeft);
    }
    auto& group = UiBuilder::node(canvas, name, place);
    UiBuilder::layout(group, kind, kind == LayoutGroup::Kind::Row ? 10.0f : 6.0f);
    return group;
}

// Moves a button built elsewhere into a home group, at the end, at the given size.
void moveInto(GameObject& root, const std::string& name, RectTransform& group, const UiPlace& place) {
    GameObject* button = findBelow(root, name);
    if (!button) {
        Log::error("main menu: no " + name + " for the home screen");
        return;
    }
    button->transform().setParent(&group.transform());
    if (auto* rt = button->getComponent<RectTransform>()) place.applyTo(*rt);
}

}  // namespace

void buildMenuHome(Canvas& canvas) {
    // Made before every screen, so the screens draw above the home screen's groups; the buttons the
    // screens bring are moved into them once every screen is built (arrangeHome).
    homeGroup(canvas, "HomeModes", "MODES", UiPlace::at(kRightColumnX, kGroupTop, kHomeEntryWidth, 106),
              LayoutGroup::Kind::Column);
    UiBuilder::node(canvas, "HomePlay", UiPlace::at(490, 598, kPlayWidth, kPlayHeight));
    // The menu bar, made before this, holds the hero's screens.
    UiBuilder::text(canvas, "MenuBarHeading",
                    UiPlace::at(16, kGroupTop - kHeadingHeight, kHomeEntryWidth, kHeadingHeight), "HERO", 18,
                    SceneStyle::kHint, TextAlign::MiddleLeft);
    homeGroup(canvas, "HomeMore", nullptr, UiPlace::corner({1, 1}, 3 * 140 + 2 * 10, 56, -16, -34),
              LayoutGroup::Kind::Row);
    auto& column = homeGroup(canvas, "HomeColumn", "REWARDS",
                             UiPlace::at(kRightColumnX, kRewardsTop, kHomeEntryWidth, 162), LayoutGroup::Kind::Column);
    GameObject* canvasObj = &canvas.gameObject();
    GameObject& accessoriesEntry =
        homeEntry(column, "BtnAccessories", "ACCESSORIES", onController([](UIController& c) { c.openAccessories(); }));
    auto& accessoriesNote =
        UiBuilder::image(accessoriesEntry, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot", kRed);
    accessoriesNote.gameObject().setActive(false);
    accessoriesEntry.addComponent<AccessoriesNotifier>().redNote = accessoriesNote.gameObject().ref();
    if (GameObject* modes = findBelow(*canvasObj, "HomeModes")) {
        homeEntry(*modes->getComponent<RectTransform>(), "BtnSurvival", "SURVIVAL [S]",
                  onController([](UIController& c) { c.openSurvival(); }));
    }
    // The missions screen is built after this column, so it draws above it: found when pressed.
    GameObject& mission = homeEntry(column, "BtnMission", "MISSIONS [M]", [canvasObj] {
        click();
        if (GameObject* screen = findBelow(*canvasObj, "Missions")) screen->setActive(true);
    });
    if (GameObject* label = mission.findChild("Text")) label->getComponent<Text>()->fontSize = 22;
    auto& missionBadge = mission.addComponent<MissionNotifer>();
    redNote(mission, missionBadge, missionBadge.counterTxt);
    GameObject& gifts = homeEntry(column, "BtnGifts", "GIFTS [G]", {});
    auto& giftsNote = UiBuilder::image(gifts, "RedNote", UiPlace::corner({1, 0}, 34, 34, 8, -8), "ui/dot", kRed);
    giftsNote.gameObject().setActive(false);
    gifts.addComponent<EventNotifier>().redNote = giftsNote.gameObject().ref();
    GameObject& starter =
        homeEntry(column, "BtnStarterPack", "STARTER PACK", onController([](UIController& c) { c.showStarterPack(); }));
    // The longest label of the column: a size smaller keeps it inside its button.
    if (GameObject* label = starter.findChild("Text")) label->getComponent<Text>()->fontSize = 22;
    // The shops in the bottom-left corner, matching the profile row on the right; their screens are
    // built after this row, so they are found when pressed.
    auto& shops = homeGroup(canvas, "HomeShops", "SHOPS", UiPlace::at(16, 630, 3 * 140 + 2 * 10, 56),
                            LayoutGroup::Kind::Row);
    const auto openScreen = [canvasObj](const char* screen) {
        return [canvasObj, screen] {
            click();
            if (GameObject* s = findBelow(*canvasObj, screen)) s->setActive(true);
        };
    };
    UiBuilder::button(shops, "BtnShop", UiPlace::sized(140, 56), "SHOP", openScreen("Shop"));
    UiBuilder::button(shops, "BtnBlackMarket", UiPlace::sized(140, 56), "MARKET", openScreen("BlackMarket"));
    auto& treasure = UiBuilder::button(shops, "BtnTreasure", UiPlace::sized(140, 56), "TREASURE",
                                       onController([](UIController& c) { c.onOpenTabTreasure(); }));
    if (GameObject* label = treasure.gameObject().findChild("Text")) label->getComponent<Text>()->fontSize = 22;
    auto& treasureNote = UiBuilder::image(treasure, "RedNote", UiPlace::corner({1, 0}, 30, 30, 8, -8), "ui/dot", kRed);
    treasureNote.gameObject().setActive(false);
    treasure.gameObject().addComponent<TreasureNotifier>().redNote = treasureNote.gameObject().ref();
    UiBuilder::text(canvas, "HomeKeysHint", UiPlace::at(16, 692, 790, 24),
                    "Enter: story  B: boss  S: survival  M G I H U L K C P A O R T: screens  Esc: quit", 17,
                    SceneStyle::kHint, TextAlign::MiddleCenter);
    // Over the home screen's hint, so made after it.
    GameObject& giftScreen = buildGiftScreen(canvas);
    gifts.getComponent<Button>()->onClick.subscribe([screen = &giftScreen] {
        click();
        screen->setActive(true);
    });

    MenuPanel panel = makeMenuPanel(canvas, "Accessories", UIController::kTitleAccessories);
    struct Tile {
        const char* name;
        const char* label;
        const char* icon;
        void (UIController::*open)();
    };
    const Tile tiles[] = {{"BtnTabTreasure", "TREASURE", "ui/key", &UIController::onOpenTabTreasure},
                          {"BtnTabCraft", "CRAFT", "ui/craft", &UIController::onOpenTabCraft},
                          {"BtnTabInventory", "INVENTORY", "ui/inventory", &UIController::onOpenTabInventory},
                          {"BtnTabCloth", "CLOTHES", "ui/clothes", &UIController::onOpenTabCloth}};
    constexpr float kTile = 270.0f;
    auto& row = UiBuilder::node(panel.body, "Tabs", UiPlace::centered(4 * kTile + 3 * 30, 320));
    UiBuilder::layout(row, LayoutGroup::Kind::Row, 30.0f);
    for (const Tile& tile : tiles) {
        auto& b = UiBuilder::button(row, tile.name, UiPlace::sized(kTile, 320), "",
                                    onController([open = tile.open](UIController& c) { (c.*open)(); }));
        UiBuilder::image(b, "Icon", UiPlace::centered(140, 140, 0, -40), tile.icon);
        UiBuilder::text(b, "Label", UiPlace::at(0, 230, kTile, 60), tile.label, 32, Color::black());
    }
    if (GameObject* tile = findBelow(row.gameObject(), "BtnTabTreasure")) {
        auto& note = UiBuilder::image(*tile, "RedNote", UiPlace::corner({1, 0}, 40, 40, -10, 10), "ui/dot", kRed);
        note.gameObject().setActive(false);
        tile->addComponent<TreasureNotifier>().redNote = note.gameObject().ref();
    }
}

void arrangeHome(Canvas& canvas) {
    GameObject& root = canvas.gameObject();
    auto* bar = findBelow(root, "MenuBar");
    auto* play = findBelow(root, "HomePlay");
    auto* modes = findBelow(root, "HomeModes");
    auto* more = findBelow(root, "HomeMore");
    if (!bar || !play || !modes || !more) {
        Log::error("main menu: the home screen's groups are missing");
        return;
    }
    RectTransform& heroGroup = *bar->getComponent<RectTransform>();
    UiPlace::at(16, kGroupTop, kHomeEntryWidth, 392).applyTo(heroGroup);
    const UiPlace entry = UiPlace::sized(kHomeEntryWidth, kHomeEntryHeight);
    // Accessories opens the hero's craft, inventory and clothes pages: it belongs with them.
    moveInto(root, "BtnAccessories", heroGroup, entry);

    // The story is what most presses are for: one large button under the hero.
    moveInto(root, "BtnStoryMap", *play->getComponent<RectTransform>(), UiPlace::fill());
    if (GameObject* story = findBelow(*play, "BtnStoryMap")) {
        if (GameObject* label = story->findChild("Text")) {
            auto* text = label->getComponent<Text>();
            text->setText("PLAY");
            text->fontSize = 40;
            UiPlace::at(0, 4, kPlayWidth, 58).applyTo(*label->getComponent<RectTransform>());
        }
        UiBuilder::text(*story, "Caption", UiPlace::at(0, 54, kPlayWidth, 26), "STORY  [Enter]", 18,
                        SceneStyle::kInk);
    }

    // Boss battles beside survival, the other ways to fight; the boss button goes first.
    RectTransform& modeGroup = *modes->getComponent<RectTransform>();
    GameObject* survival = findBelow(*modes, "BtnSurvival");
    moveInto(root, "BtnBossMap", modeGroup, entry);
    if (survival) survival->transform().setParent(&modeGroup.transform());

    RectTransform& moreGroup = *more->getComponent<RectTransform>();
    for (const char* name : {"BtnProfile", "BtnHeroes", "BtnSetting"}) {
        moveInto(root, name, moreGroup, UiPlace::sized(140, 56));
    }
}

void buildMenuController(Canvas& canvas, const MessageLayer& messages, GameObject& loading) {
    GameObject& root = canvas.gameObject();
    auto& controller = GameObject::create("UIController")->addComponent<UIController>();

    GameObject* accessories = child(&root, "Accessories");
    GameObject* inventory = child(&root, "Inventory");
    controller.accessories = refOf(accessories);
    controller.title = componentRef<Text>(child(child(accessories, "TitleBar"), "Title"));
    controller.tabTreasure = refOf(child(&root, "Treasure"));
    controller.tabCraft = refOf(child(&root, "CraftScreen"));
    controller.tabInventory = refOf(inventory);
    controller.tabCloth = refOf(child(&root, "ItemUpgrade"));
    controller.materialTab = componentRef<Button>(child(child(inventory, "Body"), "TabMaterials"));
    controller.itemUpgrade = controller.tabCloth;
    controller.upgradePopup = controller.tabCloth;
    controller.skillTree = refOf(child(&root, "SkillTree"));
    controller.selectLevel = componentRef<SelectLevel>(child(&root, "SelectLevel"));
    controller.selectLevelBoss = componentRef<SelectLevelBoss>(child(&root, "SelectLevelBoss"));
    controller.prePlay = refOf(child(&root, "PrePlay"));
    controller.enterYourName = refOf(child(&root, "EnterYourName"));
    controller.outSlotItem = messages.outOfSlot;
    if (QuitApp* quit = messages.quitApp.get()) {
        controller.quitApp = quit->gameObject().ref();
        // Quitting goes back to the hero choice through the menu's own loading screen, never
        // through one of the loading screens that start a level.
        quit->loading = componentRef<LoadingHelper>(&loading);
    }

    SurvivalPopup& survival = LevelPopups::survival(canvas);
    controller.survivalPopup = survival.gameObject().ref();
    controller.starterPack = starterPackPanel(canvas).ref();
    controller.threeRuby = threeRubyPanel(canvas).ref();

    // The home screen's own panels: the arrows walk their buttons, Enter presses the one in the frame,
    // Backspace closes (the name entry waits for its OK: Backspace there edits the name).
    const std::tuple<const char*, const char*, const char*> panels[] = {
        {"EnterYourName", "BtnOk", nullptr},          {"ThreeRuby", "BtnOkThreeRuby", "BtnOkThreeRuby"},
        {"StarterPack", nullptr, "BtnCloseStarterPack"}, {"SettingPanel", "BtnOk", "BtnOk"},
        {"ControlsPanel", "BtnOk", "BtnOk"}};
    for (const auto& [name, home, back] : panels) {
        GameObject* panel = child(&root, name);
        if (!panel || panel->getComponent<MenuKeys>()) continue;
        std::vector<Ref<Button>> homes, backs;
        if (home) homes.push_back(buttonBelow(*panel, home));
        if (back) backs.push_back(buttonBelow(*panel, back));
        MenuKeys::forPopup(*panel, homes, backs, false);
    }
    // The accessories screen's pages open over it: while one is shown its keys are the page's.
    if (auto* keys = accessories ? accessories->getComponent<MenuKeys>() : nullptr) {
        for (const auto* page : {&controller.tabTreasure, &controller.tabCraft, &controller.tabInventory,
                                 &controller.tabCloth}) {
            keys->covers.push_back(*page);
        }
    }
    if (GameObject* settings = child(&root, "SettingPanel")) {
        // Its CONTROLS page goes over it.
        if (auto* keys = settings->getComponent<MenuKeys>()) keys->covers.push_back(refOf(child(&root, "ControlsPanel")));
    }

    // Keys: S opens survival from the home screen, never through a screen or message over it; in
    // the popup Enter plays and Backspace closes, as on the other menu panels.
    const auto covers = panelsOverHome();
    // The messages go over every screen, so no screen's keys act under them.
    std::vector<Ref<GameObject>> messageCovers;
    if (OutOfSlotItem* full = messages.outOfSlot.get()) messageCovers.push_back(full->gameObject().ref());
    if (NotificationPopup* note = messages.notification.get()) messageCovers.push_back(note->gameObject().ref());
    if (QuitApp* quit = messages.quitApp.get()) messageCovers.push_back(quit->gameObject().ref());
    // The test store's confirm dialog is drawn over every screen of the menu.
    for (const auto& obj : Engine::current().scenes().allObjects()) {
        if (obj->name == "TestPurchase") messageCovers.push_back(obj->ref());
    }
    // The rate prompt's object stays up for its animation; its panel is what shows.
    if (RateUs* rate = messages.rateUs.get()) messageCovers.push_back(refOf(rate->gameObject().findChild("Prompt")));
    for (MenuKeys* keys : Engine::current().scenes().findObjectsOfType<MenuKeys>(true)) {
        if (!underAny(keys->gameObject(), messageCovers)) {
            keys->covers.insert(keys->covers.end(), messageCovers.begin(), messageCovers.end());
        }
    }
    if (GameObject* gifts = child(&root, "Gifts")) {
        std::vector<Ref<GameObject>> giftCovers = messageCovers;
        giftCovers.push_back(controller.enterYourName);
        coverGiftScreen(*gifts, giftCovers);
        if (auto* keys = gifts->getComponent<MenuKeys>()) keys->covers.push_back(controller.enterYourName);
    }
    if (GameObject* column = child(&root, "HomeColumn")) {
        auto& homeKeys = column->addComponent<MenuKeys>();
        // Looked up in the home screen's own groups: screens have buttons of their own names.
        const auto home = [&root](const char* name) {
            for (const char* group : {"MenuBar", "HomePlay", "HomeModes", "HomeColumn", "HomeMore", "HomeShops"}) {
                GameObject* g = findBelow(root, group);
                if (Ref<Button> b = g ? buttonBelow(*g, name) : Ref<Button>(); b.get()) return b;
            }
            return Ref<Button>();
        };
        homeKeys.bind(Key::S, {home("BtnSurvival")});
        homeKeys.bind(Key::A, {home("BtnAccessories")});
        homeKeys.bind(Key::G, {home("BtnGifts")});
        homeKeys.bind(Key::M, {home("BtnMission")});
        // The screens, each on the first letter a player would try.
        const std::pair<Key, const char*> entries[] = {
            {Key::B, "BtnBossMap"},  {Key::I, "BtnInventory"},
            {Key::H, "BtnHero"},         {Key::U, "BtnUpgrade"},  {Key::L, "BtnLibrary"},
            {Key::K, "BtnSkills"},       {Key::C, "BtnCraft"},    {Key::P, "BtnProfile"},
            {Key::O, "BtnShop"},         {Key::R, "BtnBlackMarket"}, {Key::T, "BtnTreasure"}};
        for (const auto& [key, name] : entries) {
            if (Ref<Button> b = home(name); b.get()) homeKeys.bind(key, {b});
        }
        // The arrows walk every button of the home screen by position; the cursor starts on STORY, so
        // Enter opens the story map until the player moves it.
        homeKeys.byPosition = true;
        if (Ref<Button> story = home("BtnStoryMap"); story.get()) homeKeys.home = {story};
        std::function<void(GameObject&)> addButtons = [&](GameObject& o) {
            for (Transform* t : o.transform().children()) {
                if (auto* b = t->gameObject().getComponent<Button>()) homeKeys.cursor.push_back(b->ref<Button>());
                addButtons(t->gameObject());
            }
        };
        // Every group of the home screen, profile, heroes and settings included.
        for (const char* group : {"MenuBar", "HomePlay", "HomeModes", "HomeColumn", "HomeMore", "HomeShops"}) {
            if (GameObject* g = findBelow(root, group)) addButtons(*g);
        }
        homeKeys.covers = covers;
    }
    auto& survivalKeys = survival.gameObject().addComponent<MenuKeys>();
    survivalKeys.walkButtons = true;
    if (GameObject* survivalPanel = survival.gameObject().findChild("Panel")) {
        survivalKeys.home = {buttonBelow(*survivalPanel, "BtnPlay")};
        survivalKeys.bind(Key::Enter, {buttonBelow(*survivalPanel, "BtnPlay")});
        survivalKeys.bind(Key::Backspace, {buttonBelow(*survivalPanel, "BtnClose")});
    }
    for (const auto& cover : covers) {
        if (cover.get() != &survival.gameObject()) survivalKeys.covers.push_back(cover);
    }

    // Drawn over the home screen's column and the screens when it is due at start.
    if (GameObject* name = controller.enterYourName.get()) name->transform().setParent(name->transform().parent());
}
