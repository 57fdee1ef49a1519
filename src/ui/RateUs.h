#pragma once
#include <string>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Component.h"

// The rate prompt. Its "rateOpen" and "rateClose" animations bring the panel in and out.
class RateUs : public zb::Component {
public:
    static inline const std::string kStorePrefix = "market://details?id=";

    // Set when created; empty once it is gone.
    static inline zb::Ref<RateUs> ins;

    zb::Ref<zb::StateAnimator> anim;

    void awake() override;

    // Offers the prompt unless the player has already rated.
    void onShow();
    void onShowEveryWhere();
    // Remembers the rating in the profile, opens the game's store page and closes.
    void btnRate();
    void btbnLater();

    static std::string storeUrl();

private:
    void play(const std::string& state);
};
