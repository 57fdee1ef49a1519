#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "ui/TutorialData.h"

namespace zb {
class Button;
class Canvas;
class Text;
}  // namespace zb

// The home screen's guided tours. A tour dims the menu, raises one element after another above the
// dimming with a message and a pointing finger, and goes on when the player presses the raised
// button (which also does what it always does). Each tour runs once: finished or skipped, it is
// marked done in the tours record for good. A step whose element is gone or hidden (a screen
// changed) ends the tour with a log line instead of leaving the menu dimmed.
class TutorialManager : public zb::Component {
public:
    struct Step {
        std::string content;
        zb::Ref<zb::GameObject> higtLightObj;
        // Where the message and the finger go; left at zero they are placed beside the element.
        zb::Vec2 messagePos{};
        zb::Vec2 fingerPos{};
        zb::Vec2 skilPos{};
        zb::Vec2 scale{1.0f, 1.0f};
        zb::Ref<zb::Button> button;
        zb::Ref<zb::GameObject> tutPanel;
        // Working values while the step is shown.
        zb::Ref<zb::Canvas> canvas;
        zb::Event<>::Id onBtnClick = 0;
        bool cachedButtonStatus = true;
    };

    // Over the menu, under the message layer; the raised element goes just above the dimming.
    static constexpr int kSortingOrder = 90;
    static constexpr int kRaisedOrder = kSortingOrder + 5;

    static inline zb::Ref<TutorialManager> ins;
    static inline bool isTutorialing = false;

    // Element 0 of every list is never shown.
    std::vector<Step> starterSteps, upgradeSteps, skillSteps, shopSteps, accessoriSteps, missionVidGiftSteps;
    std::vector<Step>* currentSteps = nullptr;
    int curStepID = 0;
    TutorialType currentType = TutorialType::NONE;

    zb::Ref<zb::GameObject> canvasTutorial;
    zb::Ref<zb::Text> messageTxt;
    zb::Ref<zb::GameObject> messageObj;
    zb::Ref<zb::Text> finger;

    // Handed in by the menu: the tours record, the current hero's level index, the starter pack offer
    // (after the upgrade tour) and the menu's return checks (rate prompt, three-ruby bonus).
    std::shared_ptr<TutorialData> tutorialData;
    std::function<int()> heroLevel;
    std::function<void()> showStarterPack;
    std::function<void()> returnChecks;
    // While one of these is shown the keys belong to it (a message over the tour).
    std::vector<zb::Ref<zb::GameObject>> keyCovers;
    // Run a frame after the menu started, once its controller has opened what it opens: the menu
    // offers the tours of that moment.
    std::function<void()> menuReady;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Index 0 START, 1 SHOP_EVENT, 2 UPGRADE, 3 SKILL (from level index 2), 4 ACESSORIES,
    // 5 MISSION_VIDGIFT: chosen when that tour is not done yet; otherwise nothing changes.
    void setType(int index);
    void StartTutorial();
    void nextStep();
    void skip();

    // setType and StartTutorial together, unless a tour is running already: the menu's moments.
    void offer(int index);

    static void restoreInitialValues() {
        ins.reset();
        isTutorialing = false;
    }

private:
    std::vector<Step>* stepsOf(TutorialType type);
    void showStep();
    void undoHighlight();
    void finish(bool skipped);
    void place(const Step& step);
    // The step's element and button can be pointed at and pressed.
    bool usable(const Step& step) const;
    zb::Routine readyNextFrame();
    std::int64_t shownFrame_ = -1;
};
