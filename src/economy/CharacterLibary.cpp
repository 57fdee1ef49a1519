/*
 * Shows one skill at a time and turns a wheel of attacks until the shown one stands on top.
 * Opening the screen, the arrows and the end of a drag all go through select, which sets the
 * texts, the icon and target_. update then turns the wheel toward target_ by at most
 * kMaxTurnPerFrame a call, and setWheelRotation places the ring icons again after each move.
 * update stands still during a drag, so dragWheel has to be followed by releaseWheel.
 */
#include "economy/CharacterLibary.h"

#include <cmath>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

const std::vector<CharacterLibary::WheelStop>& CharacterLibary::wheelStops(int hero) {
    static const std::vector<WheelStop> brakkon{{"KORUNA", 0.0f},    {"FAST-SHOOT", -60.0f},
                                                {"FAST-PUNCH", -120.0f}, {"SUMMON", -180.0f},
                                                {"TORNADO", -240.0f}, {"KENHKHI", -300.0f}};
    // The same places for the second hero's attacks: third skill on top, the pet opposite, and her
    // basic attack where the first hero's dash sits.
    static const std::vector<WheelStop> princessDark{
        {"COMBO-SKILL", 0.0f},        {"X-SKILL", -60.0f},   {"SLASH-SKILL", -120.0f},
        {"SUMMON-PRINCESS", -180.0f}, {"NORMAL-2", -240.0f}, {"ULTIMATE-SKILL", -300.0f}};
    // Any hero number other than 1 gets the first table. In both, a stop's angle is the wheel
    // rotation that brings it to the top, in steps of 60 degrees.
    return hero == 1 ? princessDark : brakkon;
}

std::optional<float> CharacterLibary::wheelAngle(int hero, const std::string& code) {
    for (const auto& stop : wheelStops(hero)) {
        if (code == stop.code) return stop.angle;
    }
    return std::nullopt;
}

std::string CharacterLibary::firstSkill() {
    DataHolder* hub = DataHolder::Instance();
    if (hub && hub->skillData && !hub->skillData->skillSaves.empty()) {
        return hub->skillData->skillSaves.front().code;
    }
    // Used when no skill is saved. This code is on neither wheel, so selecting it changes the
    // texts but not the wheel's target.
    return "NORMAL-ATK";
}

// Gives the signed turn in the range above -180 up to 180, whatever whole turns the inputs
// contain. From 350 to -300 the difference is -650, fmod leaves -290, and adding 360 gives 70.
float CharacterLibary::shortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float CharacterLibary::wheelRotation() const {
    const zb::RectTransform* w = wheel.get();
    return w ? w->transform().localEulerAngles.z : 0.0f;
}

void CharacterLibary::setWheelRotation(float degrees) {
    if (zb::RectTransform* w = wheel.get()) w->transform().localEulerAngles.z = degrees;
    layoutRing();
}

void CharacterLibary::layoutRing() {
    constexpr float kDegToRad = 3.14159265f / 180.0f;
    const float turned = wheelRotation();
    for (const auto& ringIcon : ringIcons) {
        zb::RectTransform* r = ringIcon.rect.get();
        if (!r) continue;
        // Clockwise from the top of the wheel, on the canvas (y grows downwards).
        const float at = (turned - ringIcon.angle) * kDegToRad;
        // With the wheel at 0 an icon at -60 lies 60 degrees clockwise, at about (0.87, -0.5)
        // times the radius, to the upper right. Turning the wheel to -60 brings it to (0,
        // -radius), the top.
        r->setAnchoredPosition({ringRadius * std::sin(at), -ringRadius * std::cos(at)});
    }
}

void CharacterLibary::onEnable() {
    // A drag cut short by closing the screen would otherwise keep update from turning the wheel.
    dragging_ = false;
    select(firstSkill());
    layoutRing();
}

void CharacterLibary::select(const std::string& code) {
    DataHolder* hub = DataHolder::Instance();
    const Skill* skill = hub && hub->skillDefine ? hub->skillDefine->getSkill(code) : nullptr;
    // An unknown code changes nothing, so the last skill stays current and shown.
    if (!skill) return;
    current_ = code;
    if (zb::Text* t = nameTxt.get()) t->setText(skill->name);
    if (zb::Text* t = desTxt.get()) t->setText(skill->des);
    if (zb::Image* i = icon.get()) i->sprite = skill->icon;
    // A skill that is not on the wheel leaves target_ as it was, and the wheel does not turn for
    // it.
    if (auto angle = wheelAngle(GameSave::numHero, code)) target_ = *angle;
}

void CharacterLibary::update() {
    if (dragging_) return;
    const float now = wheelRotation();
    const float turn = shortestTurn(now, target_);
    if (std::fabs(turn) <= kMaxTurnPerFrame) {
        // Lands on the table's own angle, not on one a whole turn away.
        setWheelRotation(target_);
    } else {
        setWheelRotation(now + (turn > 0.0f ? kMaxTurnPerFrame : -kMaxTurnPerFrame));
    }
}

void CharacterLibary::step(int by) {
    const auto& stops = wheelStops(GameSave::numHero);
    if (stops.empty()) return;
    const int n = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (current_ == stops[static_cast<std::size_t>(i)].code) at = i;
    }
    // From a skill off the wheel the arrows start with the attack on top.
    if (at < 0) {
        at = 0;
        // Looks for the stop nearest to target_, not to the wheel's present rotation, which may
        // still be turning. The direction of the arrow is ignored for this first press, and on a
        // tie the earlier stop stays.
        for (int i = 0; i < n; ++i) {
            const float here = std::fabs(shortestTurn(stops[static_cast<std::size_t>(i)].angle, target_));
            const float best = std::fabs(shortestTurn(stops[static_cast<std::size_t>(at)].angle, target_));
            if (here < best) at = i;
        }
        select(stops[static_cast<std::size_t>(at)].code);
        return;
    }
    // The second modulo handles stepping back from the first stop: with 6 stops, 0 - 1 gives -1,
    // then 5, the last one. Forward from 5 gives 6 % 6, which is 0.
    select(stops[static_cast<std::size_t>(((at + by) % n + n) % n)].code);
}

void CharacterLibary::next() { step(1); }
void CharacterLibary::prev() { step(-1); }

void CharacterLibary::dragWheel(float degrees) {
    dragging_ = true;
    setWheelRotation(wheelRotation() + degrees);
}

void CharacterLibary::releaseWheel() {
    dragging_ = false;
    const auto& stops = wheelStops(GameSave::numHero);
    if (stops.empty()) return;
    const float now = wheelRotation();
    const WheelStop* nearest = &stops.front();
    for (const auto& stop : stops) {
        // Compared as shortest turns, since the rotation may be whole turns away from the table: a
        // wheel at 290 is only 10 degrees from the stop at -60.
        if (std::fabs(shortestTurn(now, stop.angle)) < std::fabs(shortestTurn(now, nearest->angle))) {
            nearest = &stop;
        }
    }
    select(nearest->code);
}
