// The fight's sounds: swings, hits, cries, skills, bosses, the pet and the level's cues. Effects are
// short and start hard, so they land on the frame of the hit.
#include "platform/audio/AudioBackend.h"
#include "ui/SoundBank.h"
#include "ui/SoundRecipes.h"

namespace SoundBank {

using namespace SoundRecipes;

namespace {

// Air moved by a fist or a blade: band-limited noise swelling and dying.
Recipe swing(float start, float dur, float low, float high, float gain) {
    return {tone(Wave::Noise, 1, 1, start, dur, gain).attack(dur * 0.35f).release(dur * 0.6f).highpass(low).lowpass(high)};
}

// The body of a hit: a falling sine.
Tone thump(float start, float from, float to, float dur, float gain) {
    return tone(Wave::Sine, from, to, start, dur, gain).attack(0.001f).decay(dur * 0.35f).pitchGlide();
}

// The snap on top of a hit.
Tone crack(float start, float gain) {
    return tone(Wave::Noise, 1, 1, start, 0.02f, gain).attack(0.0005f).highpass(2500).decay(0.006f);
}

Recipe impact(float start, float weight, float gain) {
    return {thump(start, 190 / weight, 55 / weight, 0.13f * weight, gain),
            tone(Wave::Noise, 1, 1, start, 0.07f * weight, gain * 0.6f).attack(0.0008f).lowpass(2200 / weight).decay(0.025f * weight),
            crack(start, gain * 0.45f)};
}

// A voice: a buzzing fold of the throat with a tremble, sliding from `from` to `to`.
Recipe cry(float from, float to, float dur, float gain, float brightness) {
    return {tone(Wave::Square, from, to, 0, dur, gain).duty(0.35f).pitchGlide().vibrato(7.5f, 0.35f).lowpass(brightness).attack(0.01f).release(dur * 0.45f),
            tone(Wave::Saw, from * 1.005f, to * 1.005f, 0, dur, gain * 0.4f).pitchGlide().lowpass(brightness * 0.6f).attack(0.015f).release(dur * 0.5f),
            tone(Wave::Noise, 1, 1, 0, dur * 0.5f, gain * 0.25f).lowpass(1500).highpass(300).attack(0.005f).release(dur * 0.3f)};
}

// A cry that falls away, then the body on the floor.
Recipe death(float from, float to, float dur, float gain, float brightness) {
    Recipe r = cry(from, to, dur, gain, brightness);
    append(r, impact(dur * 0.85f, 1.6f, gain * 1.4f));
    return r;
}

Recipe explosion(float start, float size, float gain) {
    return {thump(start, 110 / size, 28, 0.9f * size, gain),
            tone(Wave::Noise, 1, 1, start, 0.9f * size, gain * 0.7f).attack(0.002f).lowpass(900).decay(0.25f * size),
            tone(Wave::Noise, 1, 1, start, 0.3f, gain * 0.35f).attack(0.001f).highpass(1500).decay(0.06f),
            crack(start, gain * 0.5f)};
}

// A beam or a bolt: a pulse sweeping in pitch with a buzz on it.
Recipe zap(float start, float from, float to, float dur, float gain) {
    return {tone(Wave::Square, from, to, start, dur, gain).duty(0.2f).pitchGlide().vibrato(28, 0.7f).lowpass(6000).release(dur * 0.4f),
            tone(Wave::Sine, from * 2, to * 2, start, dur, gain * 0.4f).pitchGlide().release(dur * 0.5f)};
}

// A beep for the level's countdown: a pulse with a sine under it.
Recipe beep(float start, int note, float dur, float gain) {
    const float f = noteHz(note);
    return {tone(Wave::Square, f, f, start, dur, gain * 0.45f).duty(0.5f).lowpass(5000).release(0.02f).attack(0.002f),
            tone(Wave::Sine, f, f, start, dur, gain).release(0.03f).attack(0.002f)};
}

// A brass-like stab: detuned saws through a closing filter.
Recipe stab(float start, const std::vector<int>& notes, float dur, float gain) {
    Recipe r;
    for (int n : notes) {
        const float f = noteHz(n);
        r.push_back(tone(Wave::Saw, f, f, start, dur, gain).attack(0.01f).decay(dur * 0.5f).lowpass(2600));
        r.push_back(tone(Wave::Saw, f * 1.006f, f * 1.006f, start, dur, gain * 0.6f).attack(0.015f).decay(dur * 0.5f).lowpass(1800));
    }
    return r;
}

Recipe heroPunch() {
    Recipe r = swing(0, 0.09f, 500, 3200, 0.4f);
    r.push_back(thump(0.015f, 240, 110, 0.08f, 0.22f));
    return r;
}

Recipe heroSlash() {
    Recipe r = swing(0, 0.12f, 2200, 9000, 0.42f);
    r.push_back(tone(Wave::Saw, 1700, 650, 0, 0.1f, 0.06f).pitchGlide().lowpass(3500));
    r.push_back(tone(Wave::Sine, 3150, 3100, 0.02f, 0.12f, 0.05f).decay(0.04f));
    return r;
}

// The chain's finisher: the biggest punch the hero has.
Recipe heroCombo() {
    Recipe r = swing(0, 0.08f, 400, 2500, 0.35f);
    append(r, impact(0.06f, 1.5f, 0.5f));
    r.push_back(tone(Wave::Noise, 1, 1, 0.06f, 0.25f, 0.12f).highpass(4000).decay(0.07f));
    return r;
}

Recipe heroSpin() {
    Recipe r = swing(0, 0.18f, 400, 1600, 0.3f);
    append(r, swing(0.14f, 0.2f, 900, 4500, 0.3f));
    r.push_back(tone(Wave::Saw, 250, 700, 0, 0.18f, 0.05f).pitchGlide().lowpass(1800).attack(0.05f));
    r.push_back(tone(Wave::Saw, 700, 300, 0.16f, 0.18f, 0.05f).pitchGlide().lowpass(1800));
    return r;
}

// The hero ready to fight: a quick bugle and a shout.
Recipe heroStart() {
    Recipe r = chime({67, 72, 76, 79}, 0.07f, Wave::Square, 0.1f, 1.8f);
    r.push_back(tone(Wave::Saw, 190, 260, 0.05f, 0.25f, 0.1f).pitchGlide().vibrato(6, 0.3f).lowpass(1800).attack(0.02f));
    return r;
}

// Awakening: power rising to a bright chord.
Recipe heroAwk() {
    Recipe r{tone(Wave::Saw, 110, 880, 0, 0.75f, 0.14f).pitchGlide().lowpass(2500).attack(0.2f).release(0.2f),
             tone(Wave::Noise, 1, 1, 0, 0.8f, 0.08f).highpass(5000).attack(0.5f).release(0.3f)};
    append(r, chime({72, 76, 79, 84, 88, 91}, 0.06f, Wave::Square, 0.07f, 3.0f), 0.45f);
    append(r, impact(0.75f, 1.8f, 0.4f));
    return r;
}

// Several blows in a row: each skill of the chain lands its own hit.
Recipe flurry(int hits, float gap, float low, float high) {
    Recipe r;
    for (int i = 0; i < hits; ++i) {
        const float at = static_cast<float>(i) * gap;
        append(r, swing(at, gap * 0.9f, low, high, 0.3f));
        append(r, impact(at + gap * 0.5f, 0.9f, 0.3f));
    }
    return r;
}

Recipe footsteps() {
    // Two soft scuffs a stride apart; the loop is exactly the stride.
    return {tone(Wave::Noise, 1, 1, 0.0f, 0.05f, 0.4f).attack(0.002f).lowpass(700).decay(0.015f),
            tone(Wave::Noise, 1, 1, 0.18f, 0.05f, 0.34f).attack(0.002f).lowpass(650).decay(0.015f)};
}

// The pet's beam and a thrown shot's flight: steady tones whose cycles, and whose wobble, fit the
// loop a whole number of times. No filters on them: a filter settling at the loop's start would
// tick at every turn.
Recipe petLaser() {
    return {tone(Wave::Triangle, 600, 600, 0, 0.5f, 0.12f).vibrato(8, 0.15f).attack(0).release(0),
            tone(Wave::Triangle, 302, 302, 0, 0.5f, 0.05f).attack(0).release(0),
            tone(Wave::Sine, 1200, 1200, 0, 0.5f, 0.07f).attack(0).release(0)};
}

Recipe projectileHum() {
    return {tone(Wave::Triangle, 220, 220, 0, 0.25f, 0.12f).vibrato(12, 0.5f).attack(0).release(0),
            tone(Wave::Sine, 440, 440, 0, 0.25f, 0.06f).attack(0).release(0)};
}

}  // namespace

void registerFightClips() {
    auto& audio = zb::AudioBackend::current();
    const auto add = [&](const char* name, Recipe recipe) { audio.registerClip(zb::AudioClip::synth(name, std::move(recipe))); };
    const auto loop = [&](const char* name, Recipe recipe, double seconds) {
        audio.registerClip(zb::AudioClip::synthLoop(name, std::move(recipe), seconds));
    };

    // The heroes.
    add("HeroPunch", heroPunch());
    add("HeroSlash", heroSlash());
    add("HeroCombo", heroCombo());
    add("HeroJump", {tone(Wave::Square, 280, 720, 0, 0.13f, 0.14f).duty(0.25f).pitchGlide().lowpass(3000),
                     tone(Wave::Noise, 1, 1, 0, 0.06f, 0.08f).highpass(1500).decay(0.02f)});
    add("HeroSpin", heroSpin());
    add("HeroStart", heroStart());
    add("HeroAwk", heroAwk());
    add("HeroHurt1", cry(260, 170, 0.17f, 0.2f, 1800));
    add("HeroHurt2", cry(230, 150, 0.2f, 0.2f, 1600));
    add("HeroHurt3", cry(290, 200, 0.15f, 0.2f, 2000));
    add("HeroDie", death(250, 70, 0.9f, 0.22f, 1600));
    add("PrincessHurt1", cry(640, 450, 0.16f, 0.16f, 3200));
    add("PrincessHurt2", cry(590, 400, 0.19f, 0.16f, 3000));
    add("PrincessHurt3", cry(700, 500, 0.14f, 0.16f, 3400));
    add("PrincessDie", death(660, 190, 1.0f, 0.17f, 3000));
    add("PunchImpact", impact(0, 1.0f, 0.45f));
    loop("Footsteps", footsteps(), 0.36);

    // The heroes' skills, heavier down the tree.
    add("BrakkonSkill1", flurry(4, 0.09f, 400, 2500));
    {
        Recipe r = zap(0, 900, 180, 0.35f, 0.14f);
        append(r, impact(0.05f, 1.2f, 0.35f));
        add("BrakkonSkill2", std::move(r));
    }
    {
        Recipe r{tone(Wave::Saw, 180, 1100, 0, 0.6f, 0.12f).pitchGlide().lowpass(2200).attack(0.3f).release(0.05f),
                 tone(Wave::Noise, 1, 1, 0, 0.6f, 0.1f).lowpass(500).attack(0.4f).release(0.05f)};
        append(r, explosion(0.6f, 0.9f, 0.45f));
        add("BrakkonSkill3", std::move(r));
    }
    {
        Recipe r = swing(0, 0.3f, 200, 1200, 0.3f);
        append(r, explosion(0.25f, 1.2f, 0.5f));
        add("BrakkonSkill4", std::move(r));
    }
    add("PrincessSkill1", flurry(3, 0.1f, 2200, 9000));
    {
        Recipe r = zap(0, 700, 1900, 0.4f, 0.12f);
        r.push_back(tone(Wave::Noise, 1, 1, 0.1f, 0.35f, 0.06f).highpass(7000).decay(0.1f));
        add("PrincessSkill2", std::move(r));
    }
    {
        Recipe r = chime({81, 84, 88, 93, 96}, 0.06f, Wave::Triangle, 0.15f, 3.0f);
        r.push_back(tone(Wave::Noise, 1, 1, 0, 0.5f, 0.05f).highpass(7000).attack(0.1f).release(0.3f));
        add("PrincessSkill3", std::move(r));
    }
    {
        Recipe r{tone(Wave::Saw, 140, 1500, 0, 1.1f, 0.12f).pitchGlide().lowpass(3000).vibrato(9, 0.4f).attack(0.2f).release(0.3f),
                 tone(Wave::Noise, 1, 1, 0.2f, 1.0f, 0.1f).lowpass(1200).attack(0.3f).release(0.4f)};
        append(r, explosion(0.9f, 0.8f, 0.45f));
        add("PrincessSkill4", std::move(r));
    }

    // The enemies: lighter hits than the hero's, and voices lower and rougher.
    {
        Recipe r = swing(0, 0.08f, 300, 1800, 0.3f);
        append(r, impact(0.05f, 1.15f, 0.35f));
        add("EnemyPunch", std::move(r));
    }
    {
        Recipe r = swing(0, 0.14f, 2800, 8000, 0.35f);
        r.push_back(tone(Wave::Sine, 2480, 2400, 0.04f, 0.16f, 0.05f).decay(0.05f).vibrato(18, 0.15f));
        add("EnemySlash", std::move(r));
    }
    add("EnemyDie", death(190, 55, 0.55f, 0.22f, 1100));
    // Small ones squeal, heavy ones bellow.
    add("EnemyDieSmall", death(420, 160, 0.4f, 0.18f, 2600));
    add("EnemyDieBig", death(130, 42, 0.75f, 0.24f, 900));
    // A boss hits like a hammer and goes down with a bang.
    {
        Recipe r = swing(0, 0.1f, 200, 1400, 0.3f);
        append(r, impact(0.07f, 1.6f, 0.45f));
        add("BossPunch", std::move(r));
    }
    {
        Recipe r = swing(0, 0.18f, 1800, 7000, 0.35f);
        append(r, impact(0.1f, 1.3f, 0.3f));
        r.push_back(tone(Wave::Sine, 1650, 1600, 0.08f, 0.3f, 0.05f).decay(0.1f).vibrato(14, 0.2f));
        add("BossSlash", std::move(r));
    }
    {
        Recipe r = cry(120, 45, 1.0f, 0.22f, 1100);
        append(r, explosion(0.8f, 0.8f, 0.45f));
        add("BossDie", std::move(r));
    }
    add("EnemySkill", {tone(Wave::Saw, 120, 60, 0, 0.5f, 0.22f).pitchGlide().vibrato(9, 0.6f).lowpass(1400),
                       tone(Wave::Noise, 1, 1, 0, 0.45f, 0.16f).lowpass(700).attack(0.05f).release(0.2f)});
    {
        Recipe r = cry(110, 62, 1.1f, 0.26f, 1300);
        r.push_back(tone(Wave::Noise, 1, 1, 0, 1.0f, 0.14f).lowpass(1400).highpass(150).attack(0.05f).release(0.5f));
        r.push_back(tone(Wave::Sine, 55, 45, 0, 1.1f, 0.25f).attack(0.05f).release(0.5f));
        add("BossRoar", std::move(r));
    }
    add("BossExplosion", explosion(0, 1.0f, 0.55f));
    add("BossLaser", zap(0, 1800, 300, 0.3f, 0.16f));
    loop("ProjectileHum", projectileHum(), 0.25);

    // The pet.
    {
        Recipe r = chime({79, 83, 86, 91}, 0.07f, Wave::Sine, 0.22f, 2.0f);
        r.back().vibratoHz = 9;
        r.back().vibratoDepth = 0.5f;
        add("PetCall", std::move(r));
    }
    loop("PetLaser", petLaser(), 0.5);

    // The level's cues: the waves' start, the survival countdown (three, two, one: each a step
    // higher, so a player can count without reading) and the new round.
    {
        Recipe r = stab(0, {48, 55, 60, 64}, 0.55f, 0.055f);
        append(r, snare(0, 0.25f));
        append(r, kick(0, 0.4f));
        r.push_back(tone(Wave::Noise, 1, 1, 0, 0.6f, 0.07f).highpass(5000).decay(0.2f));
        add("WaveStart", std::move(r));
    }
    add("Warning3", beep(0, 81, 0.14f, 0.3f));
    add("Warning2", beep(0, 85, 0.14f, 0.3f));
    {
        Recipe r = beep(0, 88, 0.1f, 0.3f);
        append(r, beep(0.13f, 88, 0.22f, 0.3f));
        add("Warning1", std::move(r));
    }
    {
        Recipe r;
        for (int i = 0; i < 6; ++i) append(r, tom(static_cast<float>(i) * 0.07f, 200.0f - 12.0f * static_cast<float>(i), 0.25f));
        append(r, stab(0.45f, {50, 57, 62, 66}, 0.6f, 0.05f));
        append(r, kick(0.45f, 0.45f));
        add("RoundStart", std::move(r));
    }
}

}  // namespace SoundBank
