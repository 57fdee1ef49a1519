#include "scenes/PickupPools.h"

#include <string>

#include "enemies/EnemyFactory.h"
#include "enemies/ItemsDrop.h"
#include "enemies/MaterialItems.h"
#include "enemies/RubyEat.h"
#include "hero/ScoreEffect.h"
#include "hero/Set_number_show.h"
#include "level/GameManager.h"
#include "level/PickupSounds.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

namespace PickupPools {

namespace {

// Pickups float over the ground and the actors' feet: drawn in front of both.
constexpr int kPickupOrder = 20;

zb::GameObject& child(zb::GameObject& parent, const std::string& name, const std::string& art, bool shown,
                      int order = kPickupOrder) {
    auto obj = zb::GameObject::create(name, &parent);
    auto& renderer = obj->addComponent<zb::MeshRenderer>();
    renderer.art = art;
    renderer.sortingOrder = order;
    obj->setActive(shown);
    return *obj;
}

// A picture the drop fills in from the item's definition. It lives in the world, not on a canvas,
// so it must never take pointers meant for the HUD.
zb::Image& picture(zb::GameObject& parent, const std::string& name) {
    auto obj = zb::GameObject::create(name, &parent);
    auto& img = obj->addComponent<zb::Image>();
    img.raycastTarget = false;
    return img;
}

zb::AudioSource& pickupSound(zb::GameObject& obj, const char* clip) {
    auto& sound = obj.addComponent<zb::AudioSource>();
    sound.clip = zb::AudioBackend::current().clip(clip);
    return sound;
}

Set_number_show& number(zb::GameObject& obj) {
    return *EnemyFactory::addNumbers(obj, "Number", 0.8f).txts.front();
}

zb::GameObject& holder(const char* name) {
    auto obj = zb::GameObject::create(name);
    return *obj;
}

}  // namespace

void addRubies(GameManager& gm, int count) {
    PickupSounds::registerAll();
    zb::GameObject& pool = holder("Rubies");
    for (int i = 0; i < count; ++i) {
        auto obj = zb::GameObject::create("Ruby" + std::to_string(i), &pool);
        // A gem about 0.8 units across: at 2.8 its lowest point clears a standing hero's head, so only a
        // jump reaches it; on the ground at -0.3 it meets the hero's feet.
        obj->addComponent<zb::Collider2D>().setCircle(0.4f);
        // The ruby takes its sound from its own object, so the source comes first.
        pickupSound(*obj, "RubyPickup");
        auto& ruby = obj->addComponent<RubyEat>();
        ruby.eff = child(*obj, "Glow", "fx/rubyGlow", true, kPickupOrder - 1).ref();
        ruby._sprite = child(*obj, "Sprite", "ruby", true).ref();
        ruby.effImpact = child(*obj, "Impact", "fx/rubyImpact", false, kPickupOrder + 1).ref();
        ruby.number = number(*obj).ref<Set_number_show>();
        obj->setActive(false);
        gm._rubies.push_back(ruby.ref<RubyEat>());
    }
}

void addScrollDrops(GameManager& gm, int count) {
    PickupSounds::registerAll();
    zb::GameObject& pool = holder("ScrollDrops");
    for (int i = 0; i < count; ++i) {
        auto obj = zb::GameObject::create("ScrollDrop" + std::to_string(i), &pool);
        obj->addComponent<zb::Collider2D>().setBox({0.9f, 0.9f});
        auto& sound = pickupSound(*obj, "ItemPickup");
        auto& drop = obj->addComponent<ItemsDrop>();
        drop._audio = sound.ref<zb::AudioSource>();
        drop.eff = child(*obj, "Glow", "fx/scrollGlow", true, kPickupOrder - 1).ref();
        auto& visual = child(*obj, "Visual", "scroll", true);
        // The rarity frame under the picture of what the scroll makes.
        drop.imgColor = picture(visual, "Frame").ref<zb::Image>();
        drop.imgItem = picture(visual, "Item").ref<zb::Image>();
        drop.impact = child(*obj, "Impact", "fx/itemImpact", false, kPickupOrder + 1).ref();
        obj->setActive(false);
        gm.attachDrop(drop);
        gm._itemsDrop.push_back(drop.ref<ItemsDrop>());
    }
}

void addMaterialDrops(GameManager& gm, int count) {
    PickupSounds::registerAll();
    zb::GameObject& pool = holder("MaterialDrops");
    for (int i = 0; i < count; ++i) {
        auto obj = zb::GameObject::create("MaterialDrop" + std::to_string(i), &pool);
        // The drop finds its trigger and sound on its own object.
        obj->addComponent<zb::Collider2D>().setCircle(0.4f);
        pickupSound(*obj, "ItemPickup");
        auto& material = obj->addComponent<MaterialItems>();
        material.effect = child(*obj, "Glow", "fx/materialGlow", true, kPickupOrder - 1).ref();
        material.superEffect = child(*obj, "SuperGlow", "fx/materialSuperGlow", true, kPickupOrder - 2).ref();
        auto& visual = child(*obj, "Visual", "material", true);
        material.spr = picture(visual, "Icon").ref<zb::Image>();
        material.effectEat = child(*obj, "Impact", "fx/itemImpact", false, kPickupOrder + 1).ref();
        material.setNumber = number(*obj).ref<Set_number_show>();
        obj->setActive(false);
        gm._materials.push_back(material.ref<MaterialItems>());
    }
}

}  // namespace PickupPools
