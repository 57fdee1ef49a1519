/*
 * Shows a stack of one material where it dropped and, on the hero's touch, adds its number to
 * GameSave::itemsEat. OnShow arms canEat and starts the countdown, and then either the touch or
 * the expiry disarms it. Neither end deactivates the object: both blank the icon and hide the
 * resting effects, which leaves the pickup effect and the number free to play out.
 */
#include "enemies/MaterialItems.h"

#include "data/CustomInt.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "hero/Set_number_show.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/ResourceItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "ui/SoundVolume.h"

namespace {
void show(const zb::Ref<zb::GameObject>& obj, bool visible) {
    if (auto* o = obj.get()) o->setActive(visible);
}
}  // namespace

void MaterialItems::awake() {
    // A reference set beforehand is kept; the lookup just fills in a missing one.
    if (!_audio) {
        if (auto* s = getComponent<zb::AudioSource>()) _audio = s->ref<zb::AudioSource>();
    }
    if (!box) {
        if (auto* c = getComponent<zb::Collider2D>()) box = c->ref<zb::Collider2D>();
    }
}

void MaterialItems::OnShow(int codeMaterial, int number, float posX) {
    code = codeMaterial;
    num = number;
    const auto& defs = ItemFactory::itemDefine;
    res = defs ? defs->getResByCode(ItemFactory::GetItemById(codeMaterial)) : nullptr;
    gameObject().setActive(true);
    const float u = zb::Random::range(-2.0f, 2.0f);
    transform().setPosition({posX + u, -0.3f, 0.0f});
    // Without a matching resource the icon is blank, but the stack can still be taken and is
    // counted by its code.
    if (auto* s = spr.get()) s->sprite = res ? res->icon : "";
    canEat = true;
    show(effect, true);
    show(effectEat, false);
    if (auto* b = box.get()) {
        // After an expiry the trigger was left on, and the hero may be standing in it: off and on
        // again, his touch counts as new for this showing.
        b->setEnabled(false);
        b->setEnabled(true);
    }
    // The countdown of an earlier showing would otherwise end this one too soon.
    stopRoutine(expiry_);
    expiry_ = startRoutine(expire());
}

zb::Routine MaterialItems::expire() {
    co_await zb::Wait(kLifetime);
    if (!canEat) co_return;
    canEat = false;
    show(effect, false);
    show(superEffect, false);
    if (auto* s = spr.get()) s->sprite.clear();
}

void MaterialItems::onTriggerEnter2D(zb::Collider2D& other) {
    if (!canEat || !other.compareTag("hero")) return;
    canEat = false;
    // The trigger stays off after a pickup until the next OnShow turns it on.
    if (auto* b = box.get()) b->setEnabled(false);
    show(effect, false);
    show(superEffect, false);
    show(effectEat, true);
    if (auto* s = spr.get()) s->sprite.clear();
    if (auto* n = setNumber.get()) {
        n->gameObject().setActive(true);
        n->setNumber(num, NumberColor::Green);
    }
    // Ids outside the material table come from a broken definition: counted nowhere.
    if (code >= 1 && code <= static_cast<int>(GameSave::itemsEat.size())) {
        // Codes count from 1 and slots from 0, so code 3 adds to itemsEat[2].
        int& eaten = GameSave::itemsEat[static_cast<std::size_t>(code - 1)];
        eaten = CustomInt::add(eaten, num);
    }
    SoundVolume::play(_audio.get());
    stopRoutine(expiry_);
}
