#include "scenes/TourScreen.h"

#include <string>
#include <vector>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "economy/ChestManager.h"
#include "economy/SkillTreeManager.h"
#include "items/CrafItem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/MenuPanel.h"
#include "scenes/SceneStyle.h"
#include "ui/MenuKeys.h"
#include "ui/MessageLayer.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

using namespace zb;

namespace {

using Step = TutorialManager::Step;

// One step as authored: what it says, and the button it lights, looked up below a screen.
struct StepText {
    const char* screen;  // nullptr: anywhere in the menu
    const char* button;
    const char* content;
};

// The first object below `parent` whose name starts with `prefix`, depth first.
GameObject* firstNamed(GameObject& parent, const std::string& prefix) {
    for (Transform* t : parent.transform().children()) {
        GameObject& o = t->gameObject();
        if (o.name.rfind(prefix, 0) == 0) return &o;
        if (GameObject* found = firstNamed(o, prefix)) return found;
    }
    return nullptr;
}

// A name ending in "*" stands for the first element whose name starts with the rest (the skill
// tree's slots are named after the hero's own skills).
GameObject* element(GameObject& where, const std::string& name) {
    if (!name.empty() && name.back() == '*') return firstNamed(where, name.substr(0, name.size() - 1));
    return findBelow(where, name);
}

// Element 0 is never shown; it holds the list's place.
std::vector<Step> steps(GameObject& root, std::initializer_list<StepText> texts) {
    std::vector<Step> list(1);
    for (const StepText& t : texts) {
        GameObject* where = t.screen ? findBelow(root, t.screen) : &root;
        Step s;
        s.content = t.content;
        GameObject* b = where ? element(*where, t.button) : nullptr;
        if (Button* button = b ? b->getComponent<Button>() : nullptr) {
            s.higtLightObj = b->ref();
            s.button = button->ref<Button>();
        } else {
            // Shown to the player as a skipped tour; the log names what went missing.
            Log::error(std::string("tutorial step: no ") + t.button + " in the menu");
        }
        list.push_back(std::move(s));
    }
    return list;
}

void writeTours(TutorialManager& tours, GameObject& root) {
    tours.starterSteps = steps(root, {
        {"HomePlay", "BtnStoryMap", "Welcome, hero! Your story starts here: press PLAY to open the map."},
        {"SelectLevel", "Level1-1", "This is the first level. Press it to see what it takes."},
        {"PrePlay", "BtnPlayLevel", "A level costs energy. Press PLAY: the first fight shows you the controls."},
    });
    tours.upgradeSteps = steps(root, {
        {"MenuBar", "BtnUpgrade", "Gold from your fights makes your gear stronger. Open UPGRADE."},
        {"ItemUpgrade", "BtnTabJewelry", "Gear and jewelry have a tab each. Pick an item on a tab to upgrade it."},
        {"ItemUpgrade", "BtnClose", "Come back whenever you have gold to spend."},
    });
    tours.skillSteps = steps(root, {
        {"MenuBar", "BtnSkills", "Your hero has grown: new skills wait. Open SKILLS."},
        {"SkillTree", "Slot_*", "Press a skill to see what it does and what it costs to learn."},
        {"SkillTree", "BtnClose", "Learn skills with gold or ruby: pick your own way through the tree."},
    });
    tours.accessoriSteps = steps(root, {
        {"Accessories", "BtnTabInventory", "Your accessories: crafting, the inventory and clothes. Open the INVENTORY."},
        {"Inventory", "BtnClose", "Items and materials you win land here. Close it to go on."},
        {"Accessories", "BtnTabCraft", "In CRAFT, recipe scrolls and materials become new items."},
    });
    tours.shopSteps = steps(root, {
        {"Shop", "BtnTabRuby", "Ruby opens chests, refills energy and pays the black market. Packs are on the RUBY tab."},
        {"Shop", "BtnTabBundles", "FOR RUBY trades ruby for energy and for skip tickets, which finish a level at once."},
        {"Shop", "BtnClose", "Every purchase fills the VIP bar; each VIP level has a gift to claim every day."},
    });
    tours.missionVidGiftSteps = steps(root, {
        {"Missions", "BtnTabMissions", "Daily missions pay ruby and start again every day."},
        {"Missions", "BtnTabAchievements", "Achievements reward what you do over the whole game."},
        {"Missions", "BtnClose", "The red dot on MISSIONS tells you when a reward is ready."},
    });
}

// The dimming layer: over every screen, under the messages.
void tourLayer(Canvas& canvas, TutorialManager& tours) {
    auto& layer = UiBuilder::node(canvas, "TutorialCanvas", UiPlace::fill());
    auto& own = layer.gameObject().addComponent<Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = TutorialManager::kSortingOrder;
    UiBuilder::panel(layer, "TutorialDim", UiPlace::fill(), SceneStyle::kDim);
    auto& box = UiBuilder::panel(layer, "TutorialMessage", UiPlace::at(360, 300, 560, 160), SceneStyle::kPanelLight);
    tours.messageTxt = UiBuilder::text(box, "Content", UiPlace::at(12, 8, 536, 92), "", 22).ref<Text>();
    tours.messageObj = box.gameObject().ref();
    tours.finger = UiBuilder::text(layer, "Finger", UiPlace::at(0, 0, 56, 56), "", 52, SceneStyle::kGold).ref<Text>();
    TutorialManager* self = &tours;
    // Inside the message box, which the tour keeps clear of the lit button: a corner of the screen
    // would cover some home screen button.
    UiBuilder::button(box, "BtnSkipTour", UiPlace::at(560 - 12 - 200, 160 - 8 - 48, 200, 48), "SKIP TOUR", [self] {
        self->skip();
    });
    // Over the key hints of the screens under it, which do not apply while the tour runs.
    auto& strip = UiBuilder::panel(layer, "TourHintStrip", UiPlace::at(0, 688, 1280, 32), SceneStyle::kBackdrop);
    UiBuilder::text(strip, "TourHint", UiPlace::at(16, 4, 1248, 24),
                    "Enter: press the lit button   Backspace: skip the tour", 17, SceneStyle::kHint,
                    TextAlign::MiddleCenter);
    tours.canvasTutorial = layer.gameObject().ref();
    layer.gameObject().setActive(false);
}

bool anyShown(const std::vector<Ref<GameObject>>& panels) {
    for (const auto& p : panels) {
        if (const auto* o = p.get(); o && o->activeInHierarchy()) return true;
    }
    return false;
}

// Runs after the button's own action, so the screen it opens is up when the tour looks for it.
void offerOnPress(GameObject& root, const char* group, const char* button, TutorialManager& tours, int index) {
    GameObject* g = findBelow(root, group);
    Ref<Button> b = g ? buttonBelow(*g, button) : Ref<Button>();
    if (!b.get()) {
        Log::error(std::string("tutorial: no ") + button + " to offer its tour");
        return;
    }
    const auto self = tours.ref<TutorialManager>();
    b->onClick.subscribe([self, index] {
        if (TutorialManager* t = self.get()) t->offer(index);
    });
}

}  // namespace

void buildTours(Canvas& canvas, const MessageLayer& messages) {
    GameObject& root = canvas.gameObject();
    auto& tours = GameObject::create("TutorialManager")->addComponent<TutorialManager>();
    tourLayer(canvas, tours);
    writeTours(tours, root);

    DataHolder* hub = DataHolder::Instance();
    if (hub) tours.tutorialData = hub->tutorialData;
    tours.heroLevel = [] {
        DataHolder* h = DataHolder::Instance();
        return h && h->playerData ? h->playerData->level : 0;
    };
    tours.showStarterPack = [] {
        if (UIController* c = UIController::Instance()) c->showStarterPack();
    };
    tours.returnChecks = [] {
        if (UIController* c = UIController::Instance()) c->checkRate();
    };
    SkillTreeManager::isTutorialing = [] { return TutorialManager::isTutorialing; };
    CrafItem::isTutorialing = [] { return TutorialManager::isTutorialing; };
    ChestManager::isTutorialing = [] { return TutorialManager::isTutorialing; };

    // What may be open as the menu comes up: a tour waits for a plain home screen.
    std::vector<Ref<GameObject>> blockers;
    for (const char* name : {"EnterYourName", "PrePlay", "SelectLevel", "SelectLevelBoss", "SkillTree", "ItemUpgrade",
                             "Accessories", "ThreeRuby", "StarterPack"}) {
        if (GameObject* o = findBelow(root, name)) blockers.push_back(o->ref());
    }
    const auto self = tours.ref<TutorialManager>();
    tours.menuReady = [self, blockers] {
        TutorialManager* t = self.get();
        if (!t || anyShown(blockers)) return;
        t->offer(0);
        DataHolder* h = DataHolder::Instance();
        if (h && h->playerData && h->playerData->totalLevelPassed > 0) t->offer(2);
        t->offer(3);
    };
    // A first start asks for the name first; the welcome tour follows its OK.
    if (GameObject* name = findBelow(root, "EnterYourName")) {
        if (Ref<Button> ok = buttonBelow(*name, "BtnOk"); ok.get()) {
            ok->onClick.subscribe([self] {
                if (TutorialManager* t = self.get(); t && t->menuReady) t->menuReady();
            });
        }
    }
    offerOnPress(root, "MenuBar", "BtnAccessories", tours, 4);
    offerOnPress(root, "HomeShops", "BtnShop", tours, 1);
    offerOnPress(root, "HomeColumn", "BtnMission", tours, 5);

    // The tour's keys stand aside under a message, which is drawn over it.
    if (OutOfSlotItem* full = messages.outOfSlot.get()) tours.keyCovers.push_back(full->gameObject().ref());
    if (NotificationPopup* note = messages.notification.get()) tours.keyCovers.push_back(note->gameObject().ref());
    if (QuitApp* quit = messages.quitApp.get()) tours.keyCovers.push_back(quit->gameObject().ref());
    if (RateUs* rate = messages.rateUs.get()) {
        if (GameObject* prompt = rate->gameObject().findChild("Prompt")) tours.keyCovers.push_back(prompt->ref());
    }
    // The home screen's and every screen's keys stand aside under the tour, but not a message's own:
    // under both, nothing would answer the keys and a player without a mouse could not go on.
    const auto inMessage = [&tours](const GameObject& obj) {
        for (const Transform* t = &obj.transform(); t; t = t->parent()) {
            for (const auto& m : tours.keyCovers) {
                if (m.get() == &t->gameObject()) return true;
            }
        }
        return false;
    };
    for (MenuKeys* keys : Engine::current().scenes().findObjectsOfType<MenuKeys>(true)) {
        if (!inMessage(keys->gameObject())) keys->covers.push_back(tours.canvasTutorial);
    }
}
