#include "hero/ScoreEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

void ScoreEffect::show(int num, NumberColor color) {
    if (txts.empty()) return;
    if (auto* display = txts.front().get()) {
        display->setNumber(num, color);
        // Re-enabling restarts the pop-up of a display that is still on screen.
        auto& obj = display->gameObject();
        obj.setActive(false);
        obj.setActive(true);
        stackOver(*display);
    }
    std::rotate(txts.begin(), txts.begin() + 1, txts.end());
}

void ScoreEffect::stackOver(Set_number_show& fresh) {
    side_ = -side_;
    const double now = zb::Time::time();
    fresh.raisedAt = now;
    fresh.drift = side_ * Set_number_show::kDriftSpeed;
    fresh.large = gameObject().name.find("Critical") != std::string::npos;
    fresh.transform().localPosition = {side_ * kSideStart, 0.0f, 0.0f};

    // Every other number floating in the same column, where it is now: this actor's own, its
    // critical row's, and those of any actor standing in the same spot (two enemies caught by one
    // blow show their numbers side by side in a stack, not one on the other).
    struct Shown {
        Set_number_show* display;
        float centre;
    };
    std::vector<Shown> shown;
    if (zb::Engine::exists()) {
        const float x = fresh.transform().position().x;
        for (Set_number_show* d : zb::Engine::current().scenes().findObjectsOfType<Set_number_show>()) {
            // Only numbers some actor raised: pickups and the HUD count with these displays too.
            const zb::Transform* holder = d->transform().parent();
            if (d == &fresh || !holder || !holder->gameObject().getComponent<ScoreEffect>()) continue;
            const float age = static_cast<float>(std::max(0.0, now - d->raisedAt));
            const zb::Vec3 at = d->transform().position();
            if (std::fabs(at.x + d->drift * age - x) > kColumnWidth) continue;
            shown.push_back({d, at.y + Set_number_show::riseAt(age)});
        }
    }
    // The new one keeps its place; those it would cover move up, each clear of the one below, so
    // the older a number the higher it sits (and, rising faster, the further it pulls ahead).
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.centre < b.centre; });
    float top = fresh.transform().position().y + fresh.height() * 0.5f;
    for (const Shown& s : shown) {
        const float half = s.display->height() * 0.5f;
        const float lift = top - (s.centre - half);
        if (lift > 0.0f) s.display->transform().localPosition.y += lift;
        top = std::max(top, s.centre + std::max(lift, 0.0f) + half);
    }
}
