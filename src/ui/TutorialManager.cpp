/*
 * Runs one tour at a time. offer picks it through setType, and StartTutorial opens it at step 1.
 * showStep raises the element and subscribes to its button; the click calls nextStep, which undoes
 * the highlight before it moves on or calls finish. currentType, currentSteps and curStepID say
 * where the tour stands, and the static isTutorialing keeps offer from starting a second one.
 * update adds the keys: Backspace skips, Enter clicks the step's button.
 */
#include "ui/TutorialManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

const char* nameOf(TutorialType t) {
    switch (t) {
        case TutorialType::START: return "START";
        case TutorialType::UPGRADE: return "UPGRADE";
        case TutorialType::SKILL: return "SKILL";
        case TutorialType::ACESSORIES: return "ACESSORIES";
        case TutorialType::SHOP_EVENT: return "SHOP_EVENT";
        case TutorialType::MISSION_VIDGIFT: return "MISSION_VIDGIFT";
        case TutorialType::EVENT: return "EVENT";
        case TutorialType::NONE: break;
    }
    return "NONE";
}

constexpr float kMessageW = 560.0f;
constexpr float kMessageH = 160.0f;  // the text and the SKIP TOUR button under it
constexpr float kFingerSize = 56.0f;
constexpr float kGap = 12.0f;

}  // namespace

void TutorialManager::awake() { ins = ref<TutorialManager>(); }

void TutorialManager::start() { startRoutine(readyNextFrame()); }

zb::Routine TutorialManager::readyNextFrame() {
    co_await zb::NextFrame{};
    if (menuReady) menuReady();
}

// The shared state is cleared only by the manager that ins points to, so an older one destroyed
// late does not end the tour of its successor.
void TutorialManager::onDestroy() {
    if (ins.get() == this) {
        ins.reset();
        isTutorialing = false;
    }
}

std::vector<TutorialManager::Step>* TutorialManager::stepsOf(TutorialType type) {
    switch (type) {
        case TutorialType::START: return &starterSteps;
        case TutorialType::UPGRADE: return &upgradeSteps;
        case TutorialType::SKILL: return &skillSteps;
        case TutorialType::SHOP_EVENT: return &shopSteps;
        case TutorialType::ACESSORIES: return &accessoriSteps;
        case TutorialType::MISSION_VIDGIFT: return &missionVidGiftSteps;
        default: return nullptr;
    }
}

// A refused index leaves currentType as it was, so a caller has to clear it first to tell a
// refusal from a choice.
void TutorialManager::setType(int index) {
    if (!tutorialData || index < 0 || index > 5) return;
    const auto& entries = tutorialData->tutorials;
    if (static_cast<std::size_t>(index) >= entries.size()) return;
    if (entries[static_cast<std::size_t>(index)].status != TutorialData::kNotDone) return;
    static constexpr TutorialType kByIndex[] = {TutorialType::START,  TutorialType::SHOP_EVENT,
                                                TutorialType::UPGRADE, TutorialType::SKILL,
                                                TutorialType::ACESSORIES, TutorialType::MISSION_VIDGIFT};
    // Without a heroLevel callback the skill tour counts as not reached; level index 1 is refused,
    // 2 passes.
    if (index == 3 && (!heroLevel || heroLevel() < 2)) return;
    currentType = kByIndex[index];
}

void TutorialManager::offer(int index) {
    if (isTutorialing) return;
    // Cleared because setType keeps the old value on refusal, and StartTutorial would then start
    // that tour.
    currentType = TutorialType::NONE;
    setType(index);
    if (currentType != TutorialType::NONE) StartTutorial();
}

void TutorialManager::StartTutorial() {
    if (currentType == TutorialType::NONE) {
        isTutorialing = false;
        return;
    }
    // Points into one of the member lists, so that list must not be resized or replaced while its
    // tour runs.
    currentSteps = stepsOf(currentType);
    // Element 0 is not shown, so a list needs two elements to have one real step.
    if (!currentSteps || currentSteps->size() < 2) {
        zb::Log::error(std::string("tutorial ") + nameOf(currentType) + ": no steps; tour skipped");
        currentType = TutorialType::NONE;
        isTutorialing = false;
        return;
    }
    curStepID = 1;
    isTutorialing = true;
    showStep();
}

bool TutorialManager::usable(const Step& step) const {
    const zb::GameObject* o = step.higtLightObj.get();
    const zb::Button* b = step.button.get();
    return o && o->activeInHierarchy() && b && b->gameObject().activeInHierarchy();
}

// Needs a step that passed usable, since the element is dereferenced unchecked. With the fallback
// rectangle (x 540, y 300, 200 by 60), 300 is not under 56 + 160 + 24 = 240, so everything goes
// above: the finger at x 640 - 28 = 612, y 300 - 56 - 6 = 238, and the message at x 360, y 238 -
// 160 - 6 = 72.
void TutorialManager::place(const Step& step) {
    const auto* target = step.higtLightObj->getComponent<zb::RectTransform>();
    const zb::Rect r = target ? target->worldRect() : zb::Rect{540, 300, 200, 60};
    // The finger points down at the element from above, or up from below near the top of the screen.
    const bool below = r.y < kFingerSize + kMessageH + 2 * kGap;
    zb::Vec2 fingerAt = step.fingerPos;
    // Only (0, 0) means automatic; a position with a single zero coordinate is used as given.
    if (fingerAt.x == 0.0f && fingerAt.y == 0.0f) {
        fingerAt = {r.center().x - kFingerSize / 2, below ? r.bottom() + kGap / 2 : r.y - kFingerSize - kGap / 2};
    }
    zb::Vec2 messageAt = step.messagePos;
    if (messageAt.x == 0.0f && messageAt.y == 0.0f) {
        // Keeps the message 16 units inside a 1280-wide screen, so its left edge stays between 16
        // and 704.
        const float x = std::clamp(r.center().x - kMessageW / 2, 16.0f, 1280.0f - 16.0f - kMessageW);
        messageAt = {x, below ? fingerAt.y + kFingerSize + kGap / 2 : fingerAt.y - kMessageH - kGap / 2};
    }
    if (zb::Text* f = finger.get()) {
        f->setText(below ? "\xE2\x96\xB2" : "\xE2\x96\xBC");  // up or down pointing triangle
        zb::UiPlace::at(fingerAt.x, fingerAt.y, kFingerSize, kFingerSize).applyTo(*f->getComponent<zb::RectTransform>());
    }
    if (zb::GameObject* m = messageObj.get()) {
        if (auto* rt = m->getComponent<zb::RectTransform>()) {
            zb::UiPlace::at(messageAt.x, messageAt.y, kMessageW, kMessageH).applyTo(*rt);
            m->transform().localScale = {step.scale.x, step.scale.y, 1.0f};
        }
    }
}

// Expects currentSteps to be set and curStepID to be within the list; StartTutorial and nextStep
// see to that.
void TutorialManager::showStep() {
    Step& step = (*currentSteps)[static_cast<std::size_t>(curStepID)];
    // This way out bypasses finish, so the tour stays not done in the record and can be offered
    // again.
    if (!usable(step)) {
        zb::Log::error(std::string("tutorial ") + nameOf(currentType) + ": the element of step " +
                       std::to_string(curStepID) + " is missing or hidden; tour skipped");
        if (zb::GameObject* c = canvasTutorial.get()) c->setActive(false);
        isTutorialing = false;
        currentType = TutorialType::NONE;
        currentSteps = nullptr;
        return;
    }
    if (zb::GameObject* c = canvasTutorial.get()) c->setActive(true);
    shownFrame_ = zb::Time::frameCount();
    if (zb::Text* t = messageTxt.get()) t->setText(step.content);
    place(step);
    // Drawn, and so pressed, above the dimming: a canvas layer of its own.
    zb::GameObject& raised = *step.higtLightObj;
    zb::Canvas* layer = raised.getComponent<zb::Canvas>();
    // A canvas already on the element is reused, including one added by an earlier tour, as
    // undoHighlight leaves the component in place.
    if (!layer) {
        layer = &raised.addComponent<zb::Canvas>();
        step.canvas = layer->ref<zb::Canvas>();
    }
    layer->overrideSorting = true;
    layer->sortingOrder = kRaisedOrder;
    if (zb::GameObject* p = step.tutPanel.get()) p->setActive(true);
    zb::Button& b = *step.button;
    // Saved before the button is forced on, so that undoHighlight can give back a disabled state.
    step.cachedButtonStatus = b.interactable;
    b.interactable = true;
    const auto self = ref<TutorialManager>();
    // The click leads through nextStep to undoHighlight, so this handler unsubscribes itself while
    // the click is still being handled.
    step.onBtnClick = b.onClick.subscribe([self] {
        if (TutorialManager* m = self.get(); m && m->isTutorialing) m->nextStep();
    });
}

// Finds the step through currentSteps and curStepID, so it must run before either changes. Outside
// a tour it does nothing.
void TutorialManager::undoHighlight() {
    if (!currentSteps || curStepID < 1 || curStepID >= static_cast<int>(currentSteps->size())) return;
    Step& step = (*currentSteps)[static_cast<std::size_t>(curStepID)];
    if (zb::GameObject* o = step.higtLightObj.get()) {
        if (auto* layer = o->getComponent<zb::Canvas>()) {
            // A canvas the element had of its own keeps it; the tour's layer only stops being one.
            layer->overrideSorting = false;
        }
    }
    if (zb::GameObject* p = step.tutPanel.get()) p->setActive(false);
    if (zb::Button* b = step.button.get()) {
        b->onClick.unsubscribe(step.onBtnClick);
        b->interactable = step.cachedButtonStatus;
    }
    step.onBtnClick = 0;
}

void TutorialManager::nextStep() {
    undoHighlight();
    // With a list of four, steps 1 to 3 are shown; leaving step 3 gives 3 + 1 >= 4 and finishes.
    if (curStepID + 1 >= static_cast<int>(currentSteps->size())) {
        finish(false);
        return;
    }
    ++curStepID;
    showStep();
}

void TutorialManager::skip() {
    if (!isTutorialing) return;
    undoHighlight();
    finish(true);
}

void TutorialManager::finish(bool skipped) {
    // Copied because currentType is reset before the record and the log need it. The state is
    // cleared ahead of the callbacks, so one of them can already offer another tour.
    const TutorialType type = currentType;
    if (zb::GameObject* c = canvasTutorial.get()) c->setActive(false);
    isTutorialing = false;
    currentSteps = nullptr;
    currentType = TutorialType::NONE;
    if (tutorialData) tutorialData->setTutorial(type, TutorialData::kDone);
    zb::Log::info(std::string("tutorial ") + nameOf(type) + (skipped ? " skipped" : " done"));
    // Runs after a skipped upgrade tour as well as a completed one.
    if (type == TutorialType::UPGRADE && showStarterPack) showStarterPack();
    if (returnChecks) returnChecks();
}

// A step shown in frame 100 takes keys from frame 101 on.
void TutorialManager::update() {
    // The key that brought the step up (the name entry's Enter) must not press the step's button too.
    if (!isTutorialing || !currentSteps || zb::Time::frameCount() == shownFrame_) return;
    for (const auto& c : keyCovers) {
        if (const auto* o = c.get(); o && o->activeInHierarchy()) return;
    }
    const zb::Input& input = zb::Engine::current().input();
    // Backspace is tested first, so pressing both keys in one frame skips the tour without
    // clicking the button.
    if (input.keyDown(zb::Key::Backspace)) {
        skip();
    } else if (input.keyDown(zb::Key::Enter)) {
        if (zb::Button* b = (*currentSteps)[static_cast<std::size_t>(curStepID)].button.get()) b->click();
    }
}
