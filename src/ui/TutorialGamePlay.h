#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class SortingOverride;
class StateAnimator;
class Text;
}  // namespace zb

// The guided first fight: eight panels that point at the controls one by one, then "Are you
// ready?", then the fight with the clock running.
class TutorialGamePlay : public zb::Component {
public:
    static constexpr int kLastStep = 7;
    static constexpr int kRaised = 10;
    // AUTO as the player left it in the first-play fight, for the real level that follows.
    static inline bool autoKept = false;
    static void restoreInitialValues() { autoKept = false; }

    zb::Ref<zb::Text> txtContent;
    zb::Ref<zb::StateAnimator> _animator;
    zb::Ref<zb::SortingOverride> joystick, btnAtt, btnJump, btnSkill1, btnSkill2, btnSkill3, btnDragon, AWK;
    int count = 0;
    zb::Ref<zb::GameObject> handGamePlay;
    // The panel that takes the touches (hidden by ready()).
    zb::Ref<zb::GameObject> panel;

    void touchToContinue();
    void skip();
    void ready();
    void start() override;

    // The texts of the panels, in order.
    static const std::vector<std::string>& texts();

private:
    void showStep(int step);
    std::vector<zb::SortingOverride*> raisedBy(int step) const;
    std::vector<zb::SortingOverride*> raised_;
};
