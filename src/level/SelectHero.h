#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace zb {
class Image;
class Text;
class StateAnimator;
}  // namespace zb

// The hero choice: picks hero 0 or 1 (pointing the data hub at its records) and loads the main
// menu behind a progress bar.
class SelectHero : public zb::Component {
public:
    zb::Ref<zb::Image> loadingBar;
    zb::Ref<zb::Text> loadingStatus;
    zb::Ref<zb::GameObject> loadingObj;
    zb::Ref<zb::StateAnimator> _anim;
    zb::Ref<zb::GameObject> brakkon;
    zb::Ref<zb::GameObject> princessDark;
    zb::Ref<zb::GameObject> brakkonButtons;
    zb::Ref<zb::GameObject> princessDarkButtons;

    void start() override;
    void update() override;

    void selectLevel(int idHero);
    void play();
    int currentHero() const { return current_; }

private:
    void show(int idHero);
    int current_ = -1;
    std::shared_ptr<zb::SceneLoad> load_;
};

// Shows the figure of the current hero and hides the other.
class SelectHeroAuto : public zb::Component {
public:
    zb::Ref<zb::GameObject> brakkon;
    zb::Ref<zb::GameObject> princessDark;
    void start() override;
};
