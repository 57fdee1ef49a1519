#include "app/art/HeroPalette.h"
#include "app/art/WorldArt.h"

using zb::Color;

namespace art {

namespace {

// Brakkon: a broad brawler in a red jacket with blue gloves, pads and headband, and a short beard;
// the princess: a slight figure in violet with long dark hair, a golden crown, a cape and a blade.
// Told apart by build, colour and weapon at a glance; the menus draw them from the same palettes.
Look brakkon() {
    const HeroPalette& c = kBrakkonPalette;
    Look l;
    l.height = 2.05f;
    l.bulk = 1.35f;
    l.headSize = 0.95f;
    l.skin = c.skin;
    l.top = c.jacket;
    l.bottom = c.trousers;
    l.accent = c.trim;
    l.dark = c.hair;
    l.eye = c.eyes;
    l.head = Look::Head::Hair;
    l.gear = Look::Gear::Gloves;
    l.pads = true;
    l.headband = true;
    l.beard = true;
    l.aura = c.aura;
    return l;
}

Look princess() {
    const HeroPalette& c = kPrincessPalette;
    Look l;
    l.height = 1.95f;
    l.bulk = 0.85f;
    l.headSize = 1.0f;
    l.legShare = 0.48f;
    l.skin = c.skin;
    l.top = c.jacket;
    l.bottom = c.trousers;
    l.accent = c.trim;
    l.dark = c.hair;
    l.eye = c.eyes;
    l.head = Look::Head::Crown;
    l.gear = Look::Gear::Blade;
    l.skirt = true;
    l.cape = true;
    l.aura = c.aura;
    return l;
}

}  // namespace

const Look& heroLook(int hero) {
    static const Look kBrakkon = brakkon();
    static const Look kPrincess = princess();
    return hero == 1 ? kPrincess : kBrakkon;
}

namespace {

void paintHero(const zb::ArtContext& ctx) {
    const bool isPrincess = ctx.art.find("Princess") != std::string::npos;
    const Look& look = heroLook(isPrincess ? 1 : 0);
    paintFighter(ctx, isPrincess ? "hero/Princess" : "hero/Brakkon", look, ctx.anim, 1.0f, 1.2f);
}

// The pet: a small green sky-drake, wings beating as it flies, its eye lit while it fires.
void paintPet(const zb::ArtContext& ctx) {
    const Frame f = frameOf(ctx);
    zb::Painter& p = ctx.painter;
    const auto t = static_cast<float>(ctx.time);
    const bool firing = ctx.anim == "attack";
    const float flap = std::sin(t * (firing ? 18.0f : 12.0f));
    const Color body = Color::rgba(0.25f, 0.75f, 0.45f), belly = Color::rgba(0.8f, 0.95f, 0.6f),
                wing = Color::rgba(0.15f, 0.55f, 0.4f, 0.9f);
    poly(p, f, {{-0.1f, 0.15f}, {0.15f, 0.15f}, {-0.5f, 0.6f + 0.45f * flap}}, wing);
    limb(p, f, {-0.3f, 0.0f}, {-0.8f, -0.15f + 0.1f * std::sin(t * 5.0f)}, 0.12f, body);
    blob(p, f, {0.0f, 0.0f}, 0.38f, 0.26f, body);
    blob(p, f, {0.05f, -0.08f}, 0.25f, 0.12f, belly);
    blob(p, f, {0.38f, 0.15f}, 0.2f, 0.18f, body);
    blob(p, f, {0.46f, 0.19f}, 0.06f, 0.06f, firing ? Color::rgba(1, 1, 0.5f) : Color::rgba(0.1f, 0.1f, 0.1f));
    poly(p, f, {{0.0f, 0.15f}, {0.25f, 0.15f}, {0.2f, 0.7f + 0.4f * flap}}, shade(wing, 1.2f));
}

}  // namespace

void registerHeroArt() {
    zb::ArtRegistry::addWorld("hero/", paintHero);
    zb::ArtRegistry::addWorld("pet", paintPet);
}

}  // namespace art
