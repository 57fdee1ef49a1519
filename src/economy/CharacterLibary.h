#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace zb {
class Image;
class RectTransform;
class Text;
}  // namespace zb

// The skill library: every skill of the current hero with its name and description, and a wheel of
// the hero's attacks that turns the chosen one to the top. The wheel turns a little each frame, so
// the player sees it travel; it takes the short way round.
class CharacterLibary : public zb::Component {
public:
    static constexpr float kMaxTurnPerFrame = 10.0f;
    // Degrees of wheel turn per canvas unit dragged.
    static constexpr float kDragDegrees = 0.5f;

    struct WheelStop {
        const char* code;
        float angle;
    };
    // Where the wheel stands for each attack on it, one table per hero, in the order the arrows walk.
    static const std::vector<WheelStop>& wheelStops(int hero);
    static std::optional<float> wheelAngle(int hero, const std::string& code);

    zb::Ref<zb::Text> nameTxt;
    zb::Ref<zb::Text> desTxt;
    zb::Ref<zb::Image> icon;
    zb::Ref<zb::RectTransform> wheel;
    // The attacks' icons round the wheel. They are placed on the ring from the wheel's angle rather
    // than turned with it, so they stay upright and are pressed where they are seen.
    struct RingIcon {
        zb::Ref<zb::RectTransform> rect;
        float angle = 0.0f;  // the wheel's angle that brings this icon to the top
    };
    std::vector<RingIcon> ringIcons;
    float ringRadius = 165.0f;

    // The skill it opens on: the basic attack of the current hero.
    static std::string firstSkill();

    void onEnable() override;
    void update() override;

    // Shows a skill; one on the wheel also becomes the wheel's target.
    void select(const std::string& code);
    // The arrows: the next or previous attack round the wheel.
    void next();
    void prev();
    // A drag turns the wheel by hand; letting go picks the attack nearest the top.
    void dragWheel(float degrees);
    void releaseWheel();

    const std::string& current() const { return current_; }
    float targetAngle() const { return target_; }
    float wheelRotation() const;

    // The signed turn in (-180, 180] that takes `from` to `to` the short way.
    static float shortestTurn(float from, float to);

private:
    void step(int by);
    void setWheelRotation(float degrees);
    void layoutRing();
    std::string current_;
    float target_ = 0.0f;
    bool dragging_ = false;
};
