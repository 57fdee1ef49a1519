#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/render/SdlAudioBackend.h"
#include "support/TestEngine.h"
#include "ui/Setting.h"
#include "ui/SoundBank.h"
#include "ui/SoundManager.h"

namespace fs = std::filesystem;

namespace {

const fs::path kContent = ZB_CONTENT_DIR;
const fs::path kSources = kContent.parent_path() / "src";

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text between the parenthesis opening at `open` and its match.
std::string argumentsAt(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

bool hasTopLevelComma(const std::string& args) {
    int depth = 0;
    for (char c : args) {
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) return true;
    }
    return false;
}

void literalsIn(const std::string& text, std::set<std::string>& out) {
    static const std::regex literal("\"([A-Za-z][A-Za-z0-9_]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.insert((*it)[1]);
}

// Every clip name the game's code asks for: clip lookups by literal (with their fallbacks) and the
// names handed to the sound players. The sound bank itself is left out: it is what is checked.
std::set<std::string> namesInCode() {
    std::set<std::string> names;
    // One-argument lookups and plays; a pickup's sound is its last argument.
    static const std::regex call(R"(\b(clip|clipNamed|playSound|playAudio|playAudioWithRefresh|pickupSound)\()");
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const auto& p = entry.path();
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        const std::string file = p.filename().string();
        if (file.rfind("SoundBank", 0) == 0 || file.rfind("SoundRecipes", 0) == 0) continue;
        const std::string text = slurp(p);
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string fn = (*it)[1];
            const std::string args = argumentsAt(text, static_cast<std::size_t>(it->position() + it->length() - 1));
            if (fn == "pickupSound") {
                literalsIn(args.substr(args.rfind(',') + 1), names);
            } else if (!hasTopLevelComma(args)) {  // an animation's clip("name", seconds) is no sound
                literalsIn(args, names);
            }
        }
    }
    return names;
}

// Every clip name the content files give: the heroes' sound fields and the enemies' audio fields.
std::set<std::string> namesInContent() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kContent / "Heroes")) {
        const auto j = nlohmann::json::parse(slurp(entry.path()));
        for (const auto& [key, value] : j.items()) {
            // The rest are the hero's name and the paths of its timeline and art.
            if (value.is_string() && key != "name" && value.get<std::string>().find('/') == std::string::npos)
                names.insert(value.get<std::string>());
        }
    }
    for (const auto& entry : fs::directory_iterator(kContent / "Enemies")) {
        const auto j = nlohmann::json::parse(slurp(entry.path()));
        for (const auto& [key, value] : j.items()) {
            if (key.rfind("audio", 0) == 0 && value.is_string() && !value.get<std::string>().empty())
                names.insert(value.get<std::string>());
        }
    }
    return names;
}

struct Stats {
    float peak = 0.0f;
    std::size_t clipped = 0;
    bool finite = true;
};

Stats statsOf(const std::vector<float>& s) {
    Stats st;
    for (float v : s) {
        if (!std::isfinite(v)) st.finite = false;
        st.peak = std::max(st.peak, std::abs(v));
        if (std::abs(v) >= 0.999f) ++st.clipped;
    }
    return st;
}

bool isLoop(const std::string& name) {
    const auto& loops = SoundBank::loopNames();
    return std::find(loops.begin(), loops.end(), name) != loops.end();
}

class SoundBankTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = &zb::AudioBackend::installSilent();
        SoundBank::registerAll();
    }
    zb::SilentAudioBackend* audio = nullptr;
};

}  // namespace

TEST_F(SoundBankTest, EveryClipTheCodeAndContentNameIsRegistered) {
    const auto code = namesInCode(), content = namesInContent();
    // The scan itself must see the names it is there to see, or an empty scan would pass.
    for (const char* seen : {"ButtonClick", "BattleMusic1", "DyingOutMusic", "PayGold", "RubyPickup", "Warning1"})
        EXPECT_TRUE(code.count(seen)) << seen << " not found in the code";
    for (const char* seen : {"HeroPunch", "PrincessDie", "EnemyDie", "ProjectileHum"})
        EXPECT_TRUE(content.count(seen)) << seen << " not found in the content";
    for (const auto& name : code) EXPECT_NE(audio->clip(name), nullptr) << "the code names " << name;
    for (const auto& name : content) EXPECT_NE(audio->clip(name), nullptr) << "the content names " << name;
    // The sound players' vocabulary maps to clips of the same names.
    for (const char* name : {"ButtonClick", "PayGold", "PayRuby", "PayPurchaser", "PopUpOpen", "Unlock", "Back"})
        EXPECT_NE(audio->clip(name), nullptr) << name;
    for (const auto& name : SoundBank::loopNames()) EXPECT_NE(audio->clip(name), nullptr) << name;
}

TEST_F(SoundBankTest, RegisteringAgainKeepsTheSameClips) {
    const auto before = audio->clips();
    SoundBank::registerAll();
    SoundBank::registerMenuSounds();
    EXPECT_EQ(audio->clips(), before);
    // A new back end starts empty and gets its own.
    auto& fresh = zb::AudioBackend::installSilent();
    EXPECT_EQ(fresh.clip("ButtonClick"), nullptr);
    SoundBank::registerFightSounds();
    EXPECT_NE(fresh.clip("CoinPickup"), nullptr);
    EXPECT_NE(fresh.clip("BattleMusic2"), nullptr);
}

TEST_F(SoundBankTest, EveryRecipeHasASaneLengthAndLevel) {
    ASSERT_GT(audio->clips().size(), 40u);
    for (const auto& [name, clip] : audio->clips()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(clip->isSynthesised());
        EXPECT_EQ(clip->isSeamlessLoop(), isLoop(name));
        const float d = clip->duration();
        if (isLoop(name)) {
            EXPECT_GE(d, 0.2f);
            EXPECT_LE(d, 30.0f);
        } else {
            // Effects and jingles: short, so a pile of them never muddies the fight.
            EXPECT_GE(d, 0.02f);
            EXPECT_LE(d, 2.5f);
        }
        const auto samples = clip->render();
        const Stats st = statsOf(samples);
        EXPECT_TRUE(st.finite);
        EXPECT_GE(st.peak, 0.05f) << "too quiet to hear";
        EXPECT_LE(st.peak, 0.95f) << "no headroom";
        EXPECT_EQ(st.clipped, 0u);
        // An effect fades out rather than stopping on a click.
        if (!isLoop(name)) {
            EXPECT_LT(std::abs(samples.back()), 0.02f);
        }
    }
}

TEST_F(SoundBankTest, LoopsAreSeamlessAndTheMusicSeveralBarsEachItsOwn) {
    for (const auto& name : SoundBank::loopNames()) {
        SCOPED_TRACE(name);
        const auto s = audio->clip(name)->render();
        // Across the seam the wave moves no more than it does between neighbours inside the loop:
        // no step, no click when it starts over.
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        const auto p99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
        std::nth_element(steps.begin(), p99, steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), std::max(*p99, 0.01f));
    }
    const char* music[] = {"MenuMusic", "BattleMusic1", "BattleMusic2", "BattleMusic3", "BossComing", "DyingOutMusic"};
    std::vector<std::vector<float>> openings;
    for (const char* name : music) {
        const auto clip = audio->clip(name);
        EXPECT_GE(clip->duration(), 8.0f) << name;
        const auto s = clip->render();
        openings.emplace_back(s.begin(), s.begin() + 88200);
    }
    for (std::size_t a = 0; a < openings.size(); ++a) {
        for (std::size_t b = a + 1; b < openings.size(); ++b) EXPECT_NE(openings[a], openings[b]) << music[a] << " " << music[b];
    }
}

TEST_F(SoundBankTest, AFightsWorthOfSoundsMixesWithoutClipping) {
    // Offline through the desktop mixer: the wave's music with a punch chain landing on it.
    zb::SdlAudioBackend mixer(44100);
    const auto play = [&](const char* name, float volume, bool loop = false) {
        ASSERT_NE(audio->clip(name), nullptr) << name;
        mixer.play(audio->clip(name), volume, loop);
    };
    play("BattleMusic3", 1.0f, true);
    play("HeroCombo", 1.0f);
    play("PunchImpact", 1.0f);
    play("EnemyPunch", 1.0f);
    play("EnemyDie", 1.0f);
    play("CoinPickup", 1.0f);
    std::vector<float> out(2 * 44100);
    mixer.mix(out.data(), 44100);
    const Stats st = statsOf(out);
    EXPECT_TRUE(st.finite);
    EXPECT_GT(st.peak, 0.2f);
    // The mixer's clamp is a last resort: a crowded moment may touch it, never sit on it.
    EXPECT_LT(static_cast<double>(st.clipped) / static_cast<double>(out.size()), 0.002);
}

TEST_F(SoundBankTest, MenuMusicFollowsTheMusicVolumeInTheVeryNextBuffer) {
    auto owned = std::make_unique<zb::SdlAudioBackend>(44100);
    zb::SdlAudioBackend& mixer = *owned;
    zb::AudioBackend::install(std::move(owned));
    prefs().setFloat("MUSIC_VOLUME", 1.0f);
    prefs().setFloat("SOUND_VOLUME", 1.0f);
    SoundBank::addMenuPlayer(*zb::GameObject::create("SoundManager"));
    engine->runFrames(1);
    const auto music = zb::AudioBackend::current().clip("MenuMusic");
    ASSERT_NE(music, nullptr);
    const auto expected = music->render();

    constexpr int kFrames = 4096;
    std::vector<float> out(2 * kFrames);
    // The music was prepared off the game thread: it sounds, from its start, once that is done.
    for (int tries = 0; tries < 10000; ++tries) {
        mixer.mix(out.data(), kFrames);
        if (out[0] != 0.0f) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(out[0], 0.0f) << "the menu music never started";
    EXPECT_FLOAT_EQ(out[2 * 100], expected[100]);
    prefs().setFloat("MUSIC_VOLUME", 0.25f);
    Setting::onChangeVolume.raise();
    mixer.mix(out.data(), kFrames);
    for (int i = 0; i < kFrames; i += 97) EXPECT_NEAR(out[2 * static_cast<std::size_t>(i)], expected[kFrames + static_cast<std::size_t>(i)] * 0.25f, 1e-5f);

    // The effect volume applies to the next sound, at the table's factor.
    prefs().setFloat("SOUND_VOLUME", 0.0f);
    Setting::onChangeVolume.raise();
    SoundManager::Instance->playAudio("Unlock");
    prefs().setFloat("MUSIC_VOLUME", 0.0f);
    Setting::onChangeVolume.raise();
    mixer.mix(out.data(), kFrames);
    EXPECT_EQ(statsOf(out).peak, 0.0f);
}
