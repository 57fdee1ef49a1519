#pragma once
#include "platform/core/Event.h"
#include "platform/core/Component.h"

namespace zb {
class Text;
class Image;
}  // namespace zb

// A menu counter: its object's name says what it shows ("Gold", "Ruby", "Energy", "Skip", "hp",
// "atk", "def", "nameinbg", "ExpSlider", "Exp"), read from the current hero's profile and redrawn
// on the profile's change events while it is enabled.
class Counter : public zb::Component {
public:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void onGold();
    void onRuby();
    void onEnergy();
    void onSkip();
    void onPlayerStat();
    void onPlayerName();

private:
    bool is(const char* name) const;
    zb::Text* text_ = nullptr;
    zb::Image* image_ = nullptr;
    zb::Event<>::Id subs_[6] = {};
};
