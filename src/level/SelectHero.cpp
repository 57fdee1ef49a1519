#include "level/SelectHero.h"

#include <string>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LoadingHelper.h"

namespace {
void setShown(zb::Ref<zb::GameObject>& obj, bool shown) {
    if (auto* o = obj.get()) o->setActive(shown);
}
}  // namespace

void SelectHero::start() {
    // Hero 0 is the one chosen until the player picks. A pick made before the first frame (the
    // window's --hero) stands: resetting it here would start the game with the other hero.
    const int hero = current_ == 1 ? 1 : 0;
    current_ = hero;
    show(hero);
    GameSave::numHero = hero;
    if (DataHolder* hub = DataHolder::Instance()) hub->setDataHero();
}

void SelectHero::show(int idHero) {
    setShown(brakkon, idHero == 0);
    setShown(brakkonButtons, idHero == 0);
    setShown(princessDark, idHero == 1);
    setShown(princessDarkButtons, idHero == 1);
}

void SelectHero::selectLevel(int idHero) {
    if (idHero != 0 && idHero != 1) return;
    if (idHero != current_) {
        if (auto* a = _anim.get()) a->play(idHero == 0 ? "brakkonSelect" : "princessDarkSelect");
        show(idHero);
        current_ = idHero;
    }
    GameSave::numHero = idHero;
    if (DataHolder* hub = DataHolder::Instance()) hub->setDataHero();
}

void SelectHero::play() {
    if (load_) return;  // a second press while loading changes nothing
    setShown(loadingObj, true);
    load_ = zb::Engine::current().scenes().loadSceneAsync("MainMenu");
    load_->allowSceneActivation = false;
}

void SelectHero::update() {
    if (load_) LoadingHelper::showLoad(*load_, loadingBar.get(), loadingStatus.get());
}

void SelectHeroAuto::start() {
    setShown(brakkon, GameSave::numHero == 0);
    setShown(princessDark, GameSave::numHero == 1);
}
