#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerHandler.h"

namespace zb {
class RectTransform;
class Text;
}  // namespace zb

// Who owns the fight's screen: a finger or a mouse press on the play area brings the touch controls up (the movement
// pad, attack, jump and the skill arc) and they fade a few seconds after the last touch; a key or a
// pad turns them into a compact row of skill buttons along the bottom edge, each showing its key,
// so the play area stays the fight's. The guided first fight points at the touch controls, so they
// stay up while its panel is shown. It sits on a clear picture under the whole HUD, so a press that
// lands on no other widget is a press on the play area.
class TouchControls : public zb::Component, public zb::PointerHandler {
public:
    static constexpr float kIdleSeconds = 4.0f;
    static constexpr float kFadeSeconds = 0.25f;  // the "Hide" look's length
    static constexpr float kCompactSize = 64.0f;
    static constexpr float kCompactGap = 8.0f;
    static constexpr float kCompactBottom = 12.0f;

    struct SkillButton {
        zb::Ref<zb::RectTransform> rect;
        std::string name;  // the object name the key bindings press
        zb::Ref<zb::GameObject> keyPlate;
        zb::Ref<zb::Text> keyText;
        // The touch layout, as the scene built it.
        zb::Vec2 anchorMin, anchorMax, pivot, size, position;
    };

    // Hidden while keys are in use.
    std::vector<zb::Ref<zb::GameObject>> touchOnly;
    // In the compact row's order, left to right.
    std::vector<SkillButton> skills;
    // While it is shown the touch layout stays.
    zb::Ref<zb::GameObject> tutorialPanel;

    // Records the touch layout of a skill button and gives it its key plate.
    void addSkill(zb::RectTransform& button);

    bool touchMode() const { return touch_; }
    void useTouch();
    void useKeys();
    // The key names on the plates follow the player's mapping.
    void refreshKeys();
    // The first key bound to the button of that name, "" when none; its pad control instead for a pad.
    static std::string keyFor(const std::string& buttonName, zb::InputDevice device = zb::InputDevice::Keyboard);
    // A key name short enough for a plate: "Left Shift" reads "LShift", "Keypad 1" "KP1".
    static std::string plateLabel(const std::string& keyName);

    void onPointerDown(const zb::PointerEventData& e) override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void apply();
    bool keyPressedThisFrame() const;

    bool touch_ = false;
    bool fading_ = false;
    float idle_ = 0.0f;
    std::uint64_t bindingsSub_ = 0;
    // The plates name this device's controls: the one last pressed with.
    zb::InputDevice shownDevice_ = zb::InputDevice::Keyboard;
};
