// The music: eight-bar loops, each with its own key, tempo and beat. The waves climb in tempo and
// density, the boss plods in half time, the dying-out track ticks like a clock. Every loop is cut
// to a whole number of bars and rendered as a seamless loop, so tails ring on over the seam.
#include "platform/audio/AudioBackend.h"
#include "ui/SoundBank.h"
#include "ui/SoundRecipes.h"

namespace SoundBank {

using namespace SoundRecipes;

namespace {

// Note numbers for the bass's octave.
constexpr int A1 = 33, B1 = 35, C2 = 36, Db2 = 37, D2 = 38, E2 = 40, F2 = 41, Fs2 = 42, G2 = 43, Ab2 = 44, Bb1 = 34,
              Cs2 = 37;

using Chord = Score::Chord;

// Calm and open: the menus are where a player reads.
Score menu() {
    Score s(92, {{A1, true}, {F2, false}, {C2, false}, {G2, false}, {A1, true}, {F2, false, true}, {G2, false}, {E2, false, true}});
    s.pad(2, Wave::Triangle, 0.045f, 1600);
    s.bass("r-------f---o---", Wave::Triangle, 0.2f, 900);
    s.arp("0.1.2.4.3.2.1.2.", 3, Wave::Square, 0.035f, 2200);
    s.drums("k.......k.k.....", "", 0.5f);
    s.drums("....s.......s..s", "....s.......s.ss", 0.6f);
    s.drums("..h...h...h...h.", "", 0.7f);
    s.melody(0, {76, 74, 72, 69, 72, 74, 76, 79, 76, 74, 71},
             "x-----x-x-------x-----x-x-------x-----x---x-----x-------x-------", Wave::Triangle, 0.06f, 3000);
    // The answer ends on the leading note, which the loop's first bar resolves.
    s.melody(4, {76, 77, 76, 72, 69, 72, 71, 74, 79, 68},
             "x-----x-x-------x-----x-x-------x-----x---x-----x---------------", Wave::Triangle, 0.06f, 3000);
    return s;
}

// Wave one: straight eighths, E minor, a hero's march.
Score battle1() {
    Score s(132, {{E2}, {C2, false}, {D2, false}, {E2}, {E2}, {C2, false}, {D2, false}, {B1, false, true}});
    s.pad(2, Wave::Saw, 0.022f, 1400);
    s.bass("r.ror.r.r.ror.fo", Wave::Saw, 0.16f, 800);
    s.arp("0.2.1.2.0.2.1.2.", 3, Wave::Square, 0.03f, 2600);
    s.drums("K.....K.K.......", "K.....K.K...K.K.", 0.8f);
    s.drums("....S.......S...", "....S.......S.SS", 0.8f);
    s.drums("h.h.h.h.h.h.h.h.", "", 0.8f);
    s.melody(4, {71, 74, 76, 79, 78, 76, 76, 72, 67, 69, 74, 78, 81, 78, 74, 75, 78},
             "x-x-x---x-x-x---x---x---x-------x-x-x---x-x-x---x-----------x---", Wave::Square, 0.05f, 3200);
    return s;
}

// Wave two: syncopated, D minor, the hats in sixteenths.
Score battle2() {
    Score s(140, {{D2}, {Bb1, false}, {C2, false}, {A1, false, true}, {D2}, {Bb1, false}, {G2}, {A1, false, true}});
    s.pad(2, Wave::Saw, 0.02f, 1500);
    s.bass("r..r..o.r..r..f.", Wave::Square, 0.14f, 700);
    s.arp("0..1..2.3..2..1.", 3, Wave::Square, 0.032f, 3000);
    s.drums("K..K..K...K.K...", "K..K..K...K.K.K.", 0.8f);
    s.drums("....S.......S..s", "....S.....S.SSSS", 0.8f);
    s.drums("hhhhhhhhhhhhhhhh", "", 0.55f);
    s.melody(0, {74, 77, 76, 74, 72, 70, 74, 72, 70, 69},
             "x--x--x---x-x---x--x--x---x-x---................................", Wave::Triangle, 0.06f, 3500);
    s.melody(4, {81, 79, 77, 76, 74, 74, 77, 74, 70, 74, 79, 74, 70},
             "x--x--x---x-x---x--x--x---x-x---x--x--x---------................", Wave::Triangle, 0.06f, 3500);
    return s;
}

// Wave three: fastest and busiest, F sharp minor, a running arpeggio.
Score battle3() {
    Score s(150, {{Fs2}, {D2, false}, {E2, false}, {Cs2, false, true}, {Fs2}, {D2, false}, {E2, false}, {Cs2, false, true}});
    s.pad(2, Wave::Saw, 0.02f, 1800);
    s.bass("rrorrrorrrorrfro", Wave::Saw, 0.12f, 900);
    s.arp("0120312031203120", 3, Wave::Square, 0.026f, 3200);
    s.drums("K.K...K.K.K...K.", "K.K...K.K.K.K.KK", 0.8f);
    s.drums("....S.......S...", "....S...S.S.SSSS", 0.8f);
    s.drums("..o...o...o...o.", "", 0.8f);
    s.melody(4, {78, 81, 83, 85, 83, 81, 78, 81, 78, 81, 83, 83, 85, 88, 86, 85, 83, 80, 80, 77},
             "x-x-x-x---x-x-x-x-------x-x-x---x-x-x-x---x-x-x-x-----------x---", Wave::Square, 0.045f, 3500);
    return s;
}

// The boss: half time, C minor with a flat second, toms and a low ground bass.
Score boss() {
    Score s(112, {{C2}, {Db2, false}, {C2}, {G2, false, true}, {C2}, {Ab2, false}, {Db2, false}, {G2, false, true}});
    s.pad(1, Wave::Saw, 0.028f, 1000);
    s.bass("r-------r---f-b-", Wave::Saw, 0.15f, 600);
    s.arp("0...0...2...1...", 3, Wave::Square, 0.03f, 1800);
    s.drums("K.......K.K.....", "K.......K.K.K.K.", 0.75f);
    s.drums("........S.......", "........S...TTtt", 0.75f);
    s.drums("t.......T...t.t.", "", 0.55f);
    s.drums("h.h.h.h.h.h.h.h.", "", 0.5f);
    s.melody(0, {60, 63, 67, 68, 65, 61},
             "x-------x---x---x-------x---x---................................", Wave::Square, 0.05f, 2200);
    s.melody(4, {72, 70, 67, 68, 72, 75, 73, 72, 68, 67},
             "x-------x---x---x-------x---x---x-------x---x---x---------------", Wave::Square, 0.05f, 2400);
    return s;
}

// Time running out: fast, four on the floor, a semitone see-saw and an alarm on top.
Score dyingOut() {
    Score s(168, {{B1}, {C2, false}, {B1}, {C2, false}, {B1}, {C2, false}, {G2, false}, {Fs2, false, true}});
    s.pad(2, Wave::Saw, 0.018f, 1400);
    s.bass("rorororororororo", Wave::Saw, 0.13f, 850);
    s.arp("4.3.4.3.4.3.4.3.", 3, Wave::Square, 0.03f, 3500);
    s.drums("K...K...K...K...", "K...K...K...K.K.", 0.8f);
    s.drums("....S.......S...", "....S...S.SSSSSS", 0.75f);
    s.drums("hhhhhhhhhhhhhhhh", "", 0.6f);
    return s;
}

}  // namespace

void registerMusicClips() {
    auto& audio = zb::AudioBackend::current();
    // Each loop's level, so the busier ones peak no higher than the calm one and leave the effects
    // room on top.
    const auto add = [&](const char* name, const Score& s, float level) {
        Recipe tones = s.tones();
        for (Tone& t : tones) t.gain *= level;
        audio.registerClip(zb::AudioClip::synthLoop(name, std::move(tones), s.length()));
    };
    add("MenuMusic", menu(), 1.0f);
    add("BattleMusic1", battle1(), 0.85f);
    add("BattleMusic2", battle2(), 0.8f);
    add("BattleMusic3", battle3(), 0.8f);
    add("BossComing", boss(), 0.7f);
    add("DyingOutMusic", dyingOut(), 0.8f);
}

}  // namespace SoundBank
