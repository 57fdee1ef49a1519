/*
 * Runs one reusable scroll drop through a showing that ends in expiry or pickup. canEat gates the
 * touch, and expiry_ holds the countdown so that a new showing or a pickup can stop it. Both ends
 * leave the object inactive until the next onShow.
 */
#include "enemies/ItemsDrop.h"

#include "data/GameConfig.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/ScrollItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "ui/SoundVolume.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}
template <class T>
void showPicture(const zb::Ref<T>& img, bool visible) {
    if (auto* i = img.get()) i->gameObject().setActive(visible);
}
}  // namespace

void ItemsDrop::onShow(const std::string& code, float posX) {
    nameItem = code;
    canEat = true;
    const auto& defs = ItemFactory::itemDefine;
    if (const ScrollItem* scroll = defs ? defs->getScrollByCode(code) : nullptr) {
        if (auto* i = imgItem.get()) i->sprite = scroll->productIcon;
        if (auto* i = imgColor.get()) i->sprite = scroll->icon;
    }
    gameObject().setActive(true);
    stopRoutine(expiry_);
    expiry_ = startRoutine(expire());
    const float u = zb::Random::range(-2.0f, 2.0f);
    transform().setPosition({posX + u, 0.1f, 0.0f});
}

zb::Routine ItemsDrop::expire() {
    co_await zb::Wait(kLifetime);
    canEat = false;
    gameObject().setActive(false);
}

void ItemsDrop::onTriggerEnter2D(zb::Collider2D& other) {
    if (!canEat || !other.compareTag("hero")) return;
    // Cleared first, so that another contact during the pickup effect can't raise the same scroll
    // twice.
    canEat = false;
    show(impact, true);
    show(eff, false);
    showPicture(imgItem, false);
    showPicture(imgColor, false);
    taken.raise(nameItem);
    SoundVolume::play(_audio.get());
    // Left running, the countdown would cut the pickup effect short: after a touch at 4.5 seconds
    // the object would vanish at 5.
    stopRoutine(expiry_);
    startRoutine(restoreLater());
}

zb::Routine ItemsDrop::restoreLater() {
    co_await zb::Wait(1.0f);
    // The parts are switched back on before the object goes, since onShow does not do it.
    show(eff, true);
    showPicture(imgItem, true);
    showPicture(imgColor, true);
    show(impact, false);
    gameObject().setActive(false);
}
