#include "enemies/VraskOverride.h"

#include <algorithm>

#include "enemies/EnemyTemplate.h"
#include "enemies/VraskSkill.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/MeshRenderer.h"
#include "platform/physics/Collider2D.h"

namespace {
// The template part the shot is made from: its box is the shot's size and where it hangs at the
// hand, facing left.
const char* const kShotPart = "shot";
constexpr int kShotDrawOrder = 10;
}  // namespace

void VraskOverride::attack() {
    Enemies::attack();
    startRoutine(throwLater());
}

zb::Routine VraskOverride::throwLater() {
    co_await zb::Wait(kThrowDelay);
    zb::GameObject* holder = objSkill.get();
    if (!holder || isDie || blocked()) co_return;
    // Hidden first, so a shot still out is taken back and the new one starts over at the hand.
    holder->setActive(false);
    holder->transform().setPosition(transform().position());
    holder->setActive(true);
}

void VraskOverride::wire(const EnemyTemplate& t) {
    zb::GameObject* shot = findPart(kShotPart);
    const auto def = std::find_if(t.parts.begin(), t.parts.end(),
                                  [](const EnemyPartDef& p) { return p.name == kShotPart; });
    if (!shot || def == t.parts.end()) {
        zb::Log::error("enemy " + t.code + " has no part \"" + kShotPart + "\" to throw");
        return;
    }
    auto holder = zb::GameObject::create(t.code + "Shot");
    holder->setActive(false);
    shot->transform().setParent(&holder->transform());
    shot->transform().localPosition = {};
    shot->setActive(true);

    // Out in the world the shot no longer takes the drawing's scale, so its numbers are scaled here.
    const HitBoxDef& b = def->box;
    const float s = t.scale;
    if (auto* c = shot->getComponent<zb::Collider2D>()) c->setBox({b.w * s, b.h * s});
    auto& audio = shot->addComponent<zb::AudioSource>();
    audio.ignoreTimeScale = false;
    auto look = zb::GameObject::create("Shot", shot);
    auto& lookArt = look->addComponent<zb::MeshRenderer>();
    lookArt.art = "fx/" + t.code + "/shot";
    lookArt.sortingOrder = kShotDrawOrder;
    auto burst = zb::GameObject::create("Impact", shot);
    auto& burstArt = burst->addComponent<zb::MeshRenderer>();
    burstArt.art = "fx/" + t.code + "/impact";
    burstArt.sortingOrder = kShotDrawOrder;
    burst->setActive(false);

    auto& skill = shot->addComponent<VraskSkill>();
    skill.parrent = ref<Enemies>();
    skill.holder = holder;
    skill.obj = look;
    skill.impact = burst;
    skill.posLeft = {b.x * s, b.y * s, 0.0f};
    skill.posRight = {-b.x * s, b.y * s, 0.0f};
    skill._audio = audio.ref<zb::AudioSource>();
    auto& sounds = zb::AudioBackend::current();
    skill.audio_loop = sounds.clip(t.audioSkill);
    skill.audio_impact = sounds.clip("PunchImpact");
    objSkill = holder;
}

void VraskOverride::onDestroy() {
    zb::GameObject::destroy(objSkill.get());
}
