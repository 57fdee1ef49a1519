/*
 * Works the game's menus through their buttons: it looks objects up by name, presses those that
 * are usable, and reads prices, levels and stars from what the screens hold. Every click goes
 * through press, which then runs a few frames so the screen has followed before the next lookup.
 * The claiming and buying methods open a screen, work through it and close it again, so the button
 * that opens it must be usable when they are called. The wallet is read directly, and a fall in
 * gold or energy is the proof that a purchase or a level start went through.
 */
#include "app/CampaignMenu.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "data/DataHolder.h"
#include "data/DatePassHelper.h"
#include "data/PlayerData.h"
#include "economy/CountDownEnergy.h"
#include "economy/SkillSlotUI.h"
#include "economy/SkillTreeManager.h"
#include "items/CrafItem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/services/AdService.h"
#include "platform/services/LocalAdService.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kSettleFrames = 3;          // a screen follows a press within a frame or two
constexpr int kVideoFrames = 60 * 40;     // a rewarded video runs well under this
constexpr int kCraftFrames = 60 * 5;      // the crafting effect's two seconds, with room
constexpr int kMaxClaimsPerScreen = 100;  // more rewards than a screen can hold: something is wrong

// Null goes in and null comes out, so a failed lookup can be passed straight on; a missing object,
// one without a button and an unusable button all look the same to the caller.
zb::Button* usableButton(zb::GameObject* o) {
    zb::Button* b = o ? o->getComponent<zb::Button>() : nullptr;
    return b && b->isUsable() ? b : nullptr;
}

std::string textOf(zb::GameObject* o) {
    zb::Text* t = o ? o->getComponent<zb::Text>() : nullptr;
    return t ? t->text() : "";
}

// Joins all the digits of the text, so "+12" gives 12 and "1,250" gives 1250; the text must
// therefore hold a single number. -1 means no digits at all or more than nine, the limit that
// keeps std::stoi inside the range of int.
int numberIn(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
}

// Buttons below `root` whose name starts with `prefix`, shown and pressable, in tree order.
void collect(zb::GameObject* root, const std::string& prefix, std::vector<zb::GameObject*>& out) {
    if (!root) return;
    for (zb::Transform* child : root->transform().children()) {
        zb::GameObject& o = child->gameObject();
        // rfind from position 0 can match only at the start of the name. The search goes on below
        // a match too, so nested buttons are also found.
        if (o.name.rfind(prefix, 0) == 0 && usableButton(&o)) out.push_back(&o);
        collect(&o, prefix, out);
    }
}

PlayerData& wallet() { return *DataHolder::Instance()->playerData; }

}  // namespace

// An object active in the hierarchy wins over hidden ones of the same name; only when there is
// none is the first hidden one returned. A result that is not null may therefore be off screen,
// which is why callers that need it shown test activeInHierarchy themselves.
zb::GameObject* CampaignMenu::find(const std::string& name) const {
    zb::GameObject* first = nullptr;
    for (auto& o : engine_.scenes().allObjects()) {
        if (o->name != name || o->isDestroyed()) continue;
        if (o->activeInHierarchy()) return o.get();
        if (!first) first = o.get();
    }
    return first;
}

// Searches depth first and returns the first match, hidden or not, leaving out the parent itself.
// A null parent gives null, so calls can be nested without checking each step.
zb::GameObject* CampaignMenu::under(zb::GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (zb::Transform* child : parent->transform().children()) {
        zb::GameObject& o = child->gameObject();
        if (o.name == name) return &o;
        if (zb::GameObject* deeper = under(&o, name)) return deeper;
    }
    return nullptr;
}

// True says only that the click was accepted, not that anything was paid or opened. When it
// returns false no frames have run, so a failed press costs no game time.
bool CampaignMenu::press(zb::GameObject* o) {
    zb::Button* b = usableButton(o);
    if (!b || !b->click()) return false;
    steps_(kSettleFrames);
    return true;
}

// Messages are dismissed before the screen is looked up. A screen that is already hidden is left
// alone, so calling this twice does no harm.
void CampaignMenu::close(const std::string& root) {
    dismissMessages();
    zb::GameObject* screen = find(root);
    if (screen && screen->activeInHierarchy()) press(under(screen, "BtnClose"));
}

// Takes one message per turn, as another may appear once the first is gone. The limit of ten ends
// the loop even if pressing the button never hides it.
void CampaignMenu::dismissMessages() {
    for (int i = 0; i < 10; ++i) {
        zb::GameObject* ok = find("OkBtn");
        if (!ok || !ok->activeInHierarchy() || !press(ok)) return;
    }
}

bool CampaignMenu::claimDailyGift() {
    if (!press(find("BtnGifts"))) return false;
    press(find("BtnTabDaily"));
    // The result of the tab press is ignored; whether the claim button accepts the click decides
    // the return value.
    const bool paid = press(under(under(find("Gifts"), "DailyPage"), "BtnClaimDaily"));
    close("Gifts");
    return paid;
}

int CampaignMenu::claimVideoGifts() {
    // The wait below watches this service's own screen, so with any other ad service no video is
    // started and the count is 0.
    auto* ads = dynamic_cast<zb::LocalAdService*>(&zb::AdService::current());
    if (!ads || !press(find("BtnGifts"))) return 0;
    press(find("BtnTabVideo"));
    int claimed = 0;
    for (int id = 1; id <= 7; ++id) {
        zb::GameObject* gift = under(find("Gifts"), "Video" + std::to_string(id));
        // A gift whose button is absent or not usable is passed over without being counted.
        if (!press(under(gift, "BtnWatchVideo" + std::to_string(id)))) continue;
        // The house video plays to its end on its own.
        for (int f = 0; f < kVideoFrames && ads->screen().visible; ++f) steps_(1);
        // Once the video has gone, a few more frames let a message come up before it is dismissed.
        steps_(kSettleFrames);
        dismissMessages();
        ++claimed;
    }
    close("Gifts");
    return claimed;
}

int CampaignMenu::claimMissions() {
    if (!press(find("BtnMission"))) return 0;
    int claimed = 0;
    const std::pair<const char*, const char*> tabs[] = {{"BtnTabMissions", "BtnClaimMission_"},
                                                       {"BtnTabAchievements", "BtnClaimAchievement_"}};
    for (const auto& [tab, prefix] : tabs) {
        press(find(tab));
        for (int i = 0; i < kMaxClaimsPerScreen; ++i) {
            // The list is gathered afresh for every claim and only its first button is pressed, so
            // no pointer is kept across a press that may change the screen. A refused press ends
            // the tab, since the same button would come first again.
            std::vector<zb::GameObject*> waiting;
            collect(find("Missions"), prefix, waiting);
            if (waiting.empty() || !press(waiting.front())) break;
            dismissMessages();
            ++claimed;
        }
    }
    close("Missions");
    return claimed;
}

namespace {
const char* const kChestKinds[] = {"Silver", "Golden", "Diamond", "Legendary"};
constexpr int kRevealFrames = 60;  // the lids rise and the rewards appear well within this
}  // namespace

// `ten` selects which reveal panel to expect and which button closes it; it must match the button
// passed in. The panel being shown is the proof that a chest opened, as the press alone can also
// lead to a message.
bool CampaignMenu::openChest(zb::GameObject* screen, const std::string& button, bool ten) {
    zb::GameObject* btn = under(screen, button);
    if (!btn || !btn->activeInHierarchy() || !press(btn)) return false;
    zb::GameObject* reveal = under(screen, ten ? "RevealTen" : "RevealOne");
    if (!reveal || !reveal->activeInHierarchy()) {
        // No room in the inventory, or the keys ran short: the message says so.
        dismissMessages();
        return false;
    }
    // The reveal is given time to play before its close button is pressed.
    steps_(kRevealFrames);
    press(under(reveal, ten ? "BtnCloseRevealTen" : "BtnCloseReveal"));
    return true;
}

int CampaignMenu::claimFreeChests() {
    if (!press(find("BtnTreasure"))) return 0;
    zb::GameObject* screen = find("Treasure");
    int opened = 0;
    for (const char* kind : kChestKinds) {
        if (openChest(screen, std::string("BtnFree") + kind, false)) ++opened;
    }
    close("Treasure");
    return opened;
}

int CampaignMenu::openChestsWithKeys() {
    if (!press(find("BtnTreasure"))) return 0;
    zb::GameObject* screen = find("Treasure");
    int opened = 0;
    for (const char* kind : kChestKinds) {
        for (int i = 0; i < kMaxClaimsPerScreen; ++i) {
            // Each pass tries the ten-chest button first and falls back to the single one; the
            // kind is finished when neither opens. Two passes with ten and three with one return
            // 23. The limit counts passes, not chests.
            if (openChest(screen, std::string("BtnKeyX10") + kind, true)) {
                opened += 10;
            } else if (openChest(screen, std::string("BtnKeyX1") + kind, false)) {
                opened += 1;
            } else {
                break;
            }
        }
    }
    close("Treasure");
    return opened;
}

bool CampaignMenu::upgradeWeakest() {
    if (!press(find("BtnUpgrade"))) return false;
    zb::GameObject* screen = find("ItemUpgrade");
    struct Row {
        const char* tab;
        const char* name;
    };
    const Row rows[] = {{"BtnTabGear", "Armor"},    {"BtnTabGear", "Gloves"}, {"BtnTabGear", "Pants"},
                        {"BtnTabGear", "Shoes"},    {"BtnTabJewelry", "Ring"}, {"BtnTabJewelry", "Amulet"}};
    // The weakest piece the gold can raise: the lowest "+N", the first of them on a tie.
    const Row* pick = nullptr;
    int lowest = INT_MAX;
    for (const Row& r : rows) {
        // The row's tab is opened before the row is read, because a button on a hidden tab would
        // not count as usable.
        press(under(screen, r.tab));
        zb::GameObject* row = under(screen, r.name);
        zb::GameObject* gold = under(row, "BtnGold");
        const int level = numberIn(textOf(under(row, "Level")));
        const int price = numberIn(textOf(under(gold, "Text")));
        // numberIn's -1 for unreadable text is refused here for the level and the price alike, so
        // a row that is missing or shows no price drops out.
        if (!usableButton(gold) || level < 0 || price <= 0 || price > wallet().gold) continue;
        // The strict comparison keeps the earlier row on a tie: Armor at +3, Gloves at +2 and
        // Pants at +2 pick Gloves.
        if (level < lowest) {
            lowest = level;
            pick = &r;
        }
    }
    bool bought = false;
    if (pick) {
        // The survey ended on the last row's tab, so the chosen row's own tab has to be opened
        // again.
        press(under(screen, pick->tab));
        // Gold is noted just before the press, because an accepted click counts as a purchase only
        // if the gold then falls.
        const int gold = wallet().gold;
        bought = press(under(under(screen, pick->name), "BtnGold")) && wallet().gold < gold;
    }
    close("ItemUpgrade");
    return bought;
}

bool CampaignMenu::buyCheapestSkill() {
    if (!press(find("BtnSkills"))) return false;
    zb::GameObject* tree = find("SkillTree");
    SkillTreeManager* manager = tree ? tree->getComponent<SkillTreeManager>() : nullptr;
    bool bought = false;
    if (manager) {
        // Each open slot shown in turn, as a player compares prices; the cheapest the gold covers.
        SkillSlotUI* pick = nullptr;
        int cheapest = INT_MAX;
        for (const auto& ref : manager->slots) {
            SkillSlotUI* slot = ref.get();
            // Pressing a slot selects it, and the price text and gold button, which all slots
            // share, are then read for that slot.
            if (!slot || !slot->gameObject().activeInHierarchy() || !press(&slot->gameObject())) continue;
            const int price = numberIn(manager->goldTxt.get() ? manager->goldTxt->text() : "");
            zb::Button* gold = manager->goldBtn.get();
            if (!gold || !gold->isUsable() || price <= 0 || price > wallet().gold) continue;
            if (price < cheapest) {
                cheapest = price;
                pick = slot;
            }
        }
        // The selection still rests on the last slot compared, so the chosen one is pressed again
        // before buying; otherwise the gold button would act on the wrong skill.
        if (pick && press(&pick->gameObject())) {
            const int gold = wallet().gold;
            bought = press(&manager->goldBtn->gameObject()) && wallet().gold < gold;
        }
    }
    // This message has a button of its own name, which dismissMessages does not look for. If it is
    // not showing, the press does nothing.
    if (tree) press(under(tree, "BtnOkNotEnough"));
    close("SkillTree");
    return bought;
}

int CampaignMenu::craftWhatCan() {
    if (!press(find("BtnCraft"))) return 0;
    zb::GameObject* screen = find("CraftScreen");
    int made = 0;
    for (int i = 0; i < 40; ++i) {
        zb::GameObject* slot = under(under(under(screen, "ScrollList"), "Content"), "Slot" + std::to_string(i));
        // Slots are numbered without gaps, so the first one missing or hidden marks the end of the
        // list.
        if (!slot || !slot->activeInHierarchy()) break;
        if (!press(slot)) continue;
        // Held materials show in green; a short one keeps its own colour.
        bool enough = true;
        for (int r = 0; r < 8; ++r) {
            zb::GameObject* row = under(screen, "Require" + std::to_string(r));
            // A recipe may use fewer than eight rows; the hidden ones are skipped so that they do
            // not count as short.
            if (!row || !row->activeInHierarchy()) continue;
            const std::string number = textOf(under(row, "Number"));
            // The colour is looked for as markup inside the text itself, so a single visible row
            // without it rules the recipe out.
            if (number.find("#28FF00") == std::string::npos) enough = false;
        }
        const int price = numberIn(textOf(under(under(screen, "GoldGroup"), "Price")));
        if (!enough || price < 0 || price > wallet().gold) continue;
        if (!press(under(under(screen, "GoldGroup"), "BtnCraftGold"))) continue;
        CrafItem* crafter = CrafItem::Instance();
        // Waits for the crafter to release its block, up to 300 frames, so that the next press
        // does not fall into a craft still running.
        for (int f = 0; f < kCraftFrames && crafter && crafter->blockCraft; ++f) steps_(1);
        press(under(screen, "BtnOkGetItem"));
        ++made;
        // The list is drawn again after a craft: start over from its top.
        i = -1;
        // As every craft restarts the scan, this is what bounds the whole method: it stops after
        // the 21st craft.
        if (made > 20) break;
    }
    // Closes whichever message is still up; presses on the others simply fail.
    for (const char* ok : {"BtnOkGetItem", "BtnOkNotEnoughGold", "BtnOkNotEnoughRuby", "BtnOkNotEnoughMaterial"}) {
        press(under(screen, ok));
    }
    close("CraftScreen");
    return made;
}

namespace {

// What a player sees of a level button: open (pressable, number shown, no lock) and its stars.
struct LevelLook {
    bool open = false;
    int stars = 0;
};

// Reads each part's own active flag and the button's interactable flag rather than what is on
// screen, so levels on a chapter page not currently shown can be judged too. A missing button or
// number counts as closed, a missing lock as unlocked.
LevelLook look(zb::GameObject* b) {
    LevelLook l;
    if (!b) return l;
    zb::Button* button = b->getComponent<zb::Button>();
    zb::GameObject* lock = b->findChild("Locked");
    zb::GameObject* number = b->findChild("TextLevel");
    l.open = button && button->interactable && number && number->activeSelf() && !(lock && lock->activeSelf());
    for (int k = 1; k <= 3; ++k) {
        zb::GameObject* star = b->findChild("Star" + std::to_string(k));
        l.stars += star && star->activeSelf() ? 1 : 0;
    }
    return l;
}

}  // namespace

namespace {
const char* const kDifficultyButtons[] = {"BtnEasy", "BtnNormal", "BtnHard"};
const char* const kDifficultyWords[] = {"", " normal", " hard"};
}  // namespace

// The difficulty is carried as a suffix of the code: "1-3 hard" gives 2, "1-3 normal" gives 1, and
// a code with neither gives 0.
int CampaignMenu::difficultyOf(const std::string& code) {
    for (int d = 2; d >= 1; --d) {
        const std::string word = kDifficultyWords[d];
        if (code.size() > word.size() && code.compare(code.size() - word.size(), word.size(), word) == 0) return d;
    }
    return 0;
}

// "1-3 hard" becomes "1-3"; without a space find returns npos and substr keeps the whole code.
std::string CampaignMenu::levelOf(const std::string& code) { return code.substr(0, code.find(' ')); }

// `difficulty` indexes the button table, so it must be 0 to 2. Success is judged by the game's
// shared setting and not by the press, so asking for the difficulty already set succeeds even if
// its button refuses the click.
bool CampaignMenu::chooseDifficulty(int difficulty) {
    press(find(kDifficultyButtons[difficulty]));
    // A closed gate answers with a message instead of the map: the player reads it and closes it.
    if (DataHolder::difficult != difficulty) {
        if (zb::GameObject* ok = find("BtnOkNotifierSelecmap"); ok && ok->activeInHierarchy()) press(ok);
        return false;
    }
    return true;
}

// Scans 1-1 to 1-15 and then 2-1 to 2-15 for the first open level without stars, and returns its
// code with the difficulty suffix that startStory later takes apart. An empty result means that
// the map did not open, the difficulty is gated, or no such level is left.
std::string CampaignMenu::nextStoryLevel(int difficulty) {
    if (!press(find("BtnStoryMap"))) return "";
    std::string next;
    if (chooseDifficulty(difficulty)) {
        for (int map = 1; map <= 2 && next.empty(); ++map) {
            for (int level = 1; level <= 15; ++level) {
                const std::string code = std::to_string(map) + "-" + std::to_string(level);
                const LevelLook l = look(find("Level" + code));
                if (l.open && l.stars == 0) {
                    next = code + kDifficultyWords[difficulty];
                    break;
                }
            }
        }
    }
    // The map is left on easy, where the player of the other screens expects it.
    if (difficulty != 0) chooseDifficulty(0);
    close("SelectLevel");
    return next;
}

std::string CampaignMenu::nextBossLevel() {
    if (!press(find("BtnBossMap"))) return "";
    std::string next;
    for (int level = 1; level <= 20; ++level) {
        zb::GameObject* b = find("BossLevel" + std::to_string(level));
        // The first number without a button ends the scan, so fewer than twenty boss levels are
        // fine.
        if (!b) break;
        const LevelLook l = look(b);
        if (l.open && l.stars == 0) {
            next = "b1-" + std::to_string(level);
            break;
        }
    }
    close("SelectLevelBoss");
    return next;
}

// Returns an empty string once the level has started, otherwise the reason. On success the map is
// left as it is; on failure whatever was opened is closed, so the caller can go on with the menu.
std::string CampaignMenu::startFromMap(const std::string& mapButton, const std::string& levelButton, int difficulty) {
    if (!press(find(mapButton))) return "no map";
    if (mapButton == "BtnStoryMap" && !chooseDifficulty(difficulty)) {
        close("SelectLevel");
        return "locked";
    }
    // Taken before the level is chosen, since a later fall below this figure is the only sign of a
    // start.
    const int energy = wallet().energy;
    zb::GameObject* level = find(levelButton);
    // Chapter pages are shown one at a time: turn them until the level's page is on screen.
    // The last page has no next arrow, only the one back.
    for (int page = 0; page < 4 && level && !level->activeInHierarchy(); ++page) {
        // Falling back to the back arrow lets the search reach an earlier page from the last one.
        // Four turns at most, so a page that never appears ends in the locked answer below.
        zb::GameObject* next = find("BtnNextMap");
        press(next && next->activeInHierarchy() ? next : find("BtnBackMap"));
    }
    // The look is checked before the press, so a level showing a lock is refused even if its
    // button would take the click.
    if (!look(level).open || !press(level)) {
        close(mapButton == "BtnStoryMap" ? "SelectLevel" : "SelectLevelBoss");
        return "locked";
    }
    press(find("BtnPlayLevel"));
    // A nearly full bag asks first; the player plays on and sorts the bag later.
    if (zb::GameObject* ok = find("BtnOkOutSlotItems"); ok && ok->activeInHierarchy()) press(ok);
    // Any start that did not take energy is reported as a lack of it, after closing the dialog and
    // then the map beneath it.
    if (wallet().energy < energy) return "";
    press(find("BtnClosePrePlay"));
    close(mapButton == "BtnStoryMap" ? "SelectLevel" : "SelectLevelBoss");
    return "NOT_ENOUGHT_ENERGY";
}

std::string CampaignMenu::startStory(const std::string& code) {
    return startFromMap("BtnStoryMap", "Level" + levelOf(code), difficultyOf(code));
}

std::string CampaignMenu::startBoss(const std::string& code) {
    // Only the part after the last dash names the button: "b1-12" leads to "BossLevel12".
    return startFromMap("BtnBossMap", "BossLevel" + code.substr(code.rfind('-') + 1));
}

std::string CampaignMenu::startSurvival() {
    const int energy = wallet().energy;
    if (!press(find("BtnSurvival"))) return "no popup";
    zb::GameObject* popup = find("SurvivalPopup");
    // The lookup goes through this popup's panel, so a button of the same name on another screen
    // cannot be pressed by mistake.
    press(under(under(popup, "Panel"), "BtnPlay"));
    if (wallet().energy < energy) return "";
    dismissMessages();
    press(under(under(popup, "Panel"), "BtnClose"));
    return "NOT_ENOUGHT_ENERGY";
}

// Returns the seconds the clock was moved, which may be fewer than asked: it stops at the next
// grant, so a longer wait takes repeated calls. With no active timer or a full bar it returns 0
// and the clock stays put.
int CampaignMenu::waitOnHome(int seconds) {
    CountDownEnergy* timer = nullptr;
    for (CountDownEnergy* c : engine_.scenes().findObjectsOfType<CountDownEnergy>()) {
        if (c->isActiveAndEnabled()) timer = c;
    }
    if (!timer || wallet().energy >= CountDownEnergy::kCap) return 0;
    // Nothing else moves on the home screen: the clock goes on to the end of the countdown, and the
    // countdown's end does what it does on screen, the check that grants.
    int elapsed = 0;
    try {
        // If the elapsed time cannot be read, the countdown is taken as just begun and a full
        // period is due.
        elapsed = DatePassHelper::getSecPassed(CountDownEnergy::kKey);
    } catch (const std::exception&) {
        elapsed = 0;
    }
    // Negative elapsed time counts as none, and an overdue countdown is due at once. If the period
    // were 600 and 200 had passed, 400 would be due: a wait of 100 moves the clock by 100 and
    // grants nothing, while a wait of 1000 moves it by 400 and runs the check.
    const int due = std::clamp(CountDownEnergy::kPeriodSeconds - std::max(elapsed, 0), 0, CountDownEnergy::kPeriodSeconds);
    if (due > seconds) {
        engine_.clock().advance(seconds);
        return seconds;
    }
    engine_.clock().advance(due);
    // The check must follow the clock's move, because it is the new time that makes the countdown
    // complete.
    timer->checkEnergy();
    return due;
}
