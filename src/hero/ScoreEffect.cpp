#include "hero/ScoreEffect.h"

#include <algorithm>

#include "platform/core/GameObject.h"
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

    // Every other number floating over the same actor, where it is now.
    struct Shown {
        Set_number_show* display;
        float centre;
    };
    std::vector<Shown> shown;
    const auto gather = [&](const ScoreEffect& effect) {
        for (const auto& ref : effect.txts) {
            Set_number_show* d = ref.get();
            if (!d || d == &fresh || !d->gameObject().activeInHierarchy()) continue;
            const float age = static_cast<float>(std::max(0.0, now - d->raisedAt));
            shown.push_back({d, d->transform().position().y + Set_number_show::riseAt(age)});
        }
    };
    if (const zb::Transform* actor = transform().parent()) {
        for (const zb::Transform* child : actor->children()) {
            if (const auto* effect = child->gameObject().getComponent<ScoreEffect>()) gather(*effect);
        }
    } else {
        gather(*this);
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
