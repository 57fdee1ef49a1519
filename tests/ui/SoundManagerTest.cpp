/*
 * Drives the two sound players against a silent audio backend that records each start, so the
 * checks read clip names and volumes instead of listening. The fixture registers clips first,
 * because the players' clip fields are filled by looking names up in that backend. Most tests then
 * store volumes, build the menu's sound object and step the engine once, which is when the stored
 * volumes reach the player and the music. After that they call the play methods and compare the
 * newest record, or the music voice still sounding, with the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "support/TestEngine.h"
#include "ui/Setting.h"
#include "ui/SoundManager.h"
#include "ui/SpecialSoundManager.h"

using namespace zb;

namespace {

// Each name serves both as a registered clip and as the argument to playAudio, so a rename has to
// reach both uses.
const std::vector<std::string> kSoundNames{"ButtonClick", "PayGold", "PayRuby", "PayPurchaser",
                                           "PopUpOpen",   "Unlock",  "Back"};

class SoundManagerTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pointer is only borrowed from the backend installed here; whoever installs another
        // one has to take it again.
        audio = &AudioBackend::installSilent();
        for (const auto& n : kSoundNames)
            audio->registerClip(AudioClip::fromSamples(n, std::vector<float>(4410)));
        audio->registerClip(AudioClip::fromSamples("MenuMusic", std::vector<float>(441000)));
    }

    // The menu's sound object as the main menu scene sets it up.
    SoundManager& makeSoundManager() {
        // The clip lookups below need the clips registered already. SoundManager's fields are
        // filled after addComponent, so tests that need volumes or playback call engine->step()
        // afterwards.
        GameObject& obj = *GameObject::create("SoundManager");
        auto& bg = obj.addComponent<AudioSource>();
        bg.clip = audio->clip("MenuMusic");
        bg.loop = true;
        bg.playOnAwake = true;
        // Effects get their own source on a child object, apart from the looping music, so the two
        // volumes can differ.
        auto& fx = GameObject::create("Effects", &obj)->addComponent<AudioSource>();
        auto& sm = obj.addComponent<SoundManager>();
        sm.bgAudioSource = bg.ref<AudioSource>();
        sm.audioSource = fx.ref<AudioSource>();
        sm.buttonClick = audio->clip("ButtonClick");
        sm.payGold = audio->clip("PayGold");
        sm.payRuby = audio->clip("PayRuby");
        sm.payPurchaser = audio->clip("PayPurchaser");
        sm.popUpOpen = audio->clip("PopUpOpen");
        sm.unlock = audio->clip("Unlock");
        sm.back = audio->clip("Back");
        return sm;
    }

    // The latest start, or an empty record when nothing played.
    SilentAudioBackend::Voice last() const {
        const auto* v = audio->lastPlayed();
        return v ? *v : SilentAudioBackend::Voice{};
    }

    // Searches the voices sounding now, not the log of starts, so it shows volume changes made
    // while the music runs. The -1 means no music is sounding and stays distinct from 0, a valid
    // volume for music that runs silently.
    float musicVolume() const {
        for (const auto& v : audio->sounding()) {
            if (v.clip == "MenuMusic") return v.volume;
        }
        return -1.0f;
    }

    SilentAudioBackend* audio = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, FirstStartStoresFullVolumesAndKeepsStoredOnes) {
    struct Case {
        const char* what;
        bool storeMusic, storeSound;
        float music, sound;
        float expectMusic, expectSound;
    } cases[] = {
        {"first start", false, false, 0, 0, 1.0f, 1.0f},
        {"only sound stored", false, true, 0, 0.3f, 1.0f, 0.3f},
        {"both stored, silence kept", true, true, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    // A missing key and a stored 0 must lead to different results: the first row ends at 1.0, the
    // last stays at 0.0. That is why the rows carry flags besides the values.
    for (const auto& c : cases) {
        restart();
        audio = &AudioBackend::installSilent();
        // Only the music is registered again after the restart, since no row plays an effect.
        audio->registerClip(AudioClip::fromSamples("MenuMusic", std::vector<float>(441000)));
        if (c.storeMusic) prefs().setFloat("MUSIC_VOLUME", c.music);
        if (c.storeSound) prefs().setFloat("SOUND_VOLUME", c.sound);
        auto& sm = makeSoundManager();
        engine->step();
        // Checks that the default was really written, which the value read back might not reveal
        // on its own.
        EXPECT_TRUE(prefs().hasKey("MUSIC_VOLUME")) << c.what;
        EXPECT_FLOAT_EQ(prefs().getFloat("MUSIC_VOLUME"), c.expectMusic) << c.what;
        EXPECT_FLOAT_EQ(prefs().getFloat("SOUND_VOLUME"), c.expectSound) << c.what;
        EXPECT_FLOAT_EQ(sm.volume, c.expectSound) << c.what;
        EXPECT_FLOAT_EQ(musicVolume(), c.expectMusic) << c.what;
        EXPECT_FLOAT_EQ(GameConfig::soundVolume, c.expectSound) << c.what;
    }
}

TEST_F(SoundManagerTest, SoundsByNameAtTheirVolumes) {
    prefs().setFloat("SOUND_VOLUME", 0.6f);
    auto& sm = makeSoundManager();
    engine->step();
    // The expected volume is the stored 0.6 times a factor for each sound: ButtonClick 0.8 gives
    // 0.48, PopUpOpen 1.3 gives 0.78, Unlock 2 gives 1.2, and the rest use 1. The 1.2 also shows
    // that the result is not capped at 1.
    struct Case {
        const char* name;
        const char* clip;
        float volume;
    } cases[] = {
        {"ButtonClick", "ButtonClick", 0.48f},
        {"PayGold", "PayGold", 0.6f},
        {"PayRuby", "PayRuby", 0.6f},
        {"PayPurchaser", "PayPurchaser", 0.6f},
        {"PopUpOpen", "PopUpOpen", 0.78f},
        {"Unlock", "Unlock", 1.2f},
        {"Back", "Back", 0.6f},
    };
    for (const auto& c : cases) {
        sm.playAudio(c.name);
        EXPECT_EQ(last().clip, c.clip) << c.name;
        EXPECT_NEAR(last().volume, c.volume, 1e-6f) << c.name;
    }
    // One over another: none cuts the others short.
    for (const auto& n : kSoundNames) EXPECT_TRUE(audio->isSounding(n)) << n;

    // Counted after the seven valid plays, so any start caused by the calls below would change the
    // size. The lower-case name shows that matching is case-sensitive.
    const auto before = audio->played().size();
    for (const char* other : {"buttonclick", "Win", ""}) sm.playAudio(other);
    sm.unlock = nullptr;  // a clip the scene left empty
    sm.playAudio("Unlock");
    EXPECT_EQ(audio->played().size(), before);
}

TEST_F(SoundManagerTest, SilenceStillPlaysAtZero) {
    prefs().setFloat("SOUND_VOLUME", 0.0f);
    auto& sm = makeSoundManager();
    engine->step();
    sm.playAudio("ButtonClick");
    // The count proves a real start; the volume check alone could also be met by the empty record
    // from last().
    EXPECT_EQ(audio->playCount("ButtonClick"), 1);
    EXPECT_EQ(last().clip, "ButtonClick");
    EXPECT_EQ(last().volume, 0.0f);
}

TEST_F(SoundManagerTest, VolumeChangesApplyAtOnce) {
    auto& sm = makeSoundManager();
    engine->step();
    // Nothing was stored beforehand, so the music starts at the default 1.0 and the later 0.25 is
    // a real change.
    ASSERT_FLOAT_EQ(musicVolume(), 1.0f);

    // The settings panel stores and announces; the player follows at once.
    GameObject& panel = *GameObject::create("Setting");
    auto& music = GameObject::create("Music", &panel)->addComponent<Slider>();
    auto& sound = GameObject::create("Sound", &panel)->addComponent<Slider>();
    auto& setting = panel.addComponent<Setting>();
    setting.musicSlider = music.ref<Slider>();
    setting.soundSlider = sound.ref<Slider>();
    // The sliders are moved only after this step, so nothing the panel does on starting can
    // replace the values set below.
    engine->step();
    music.setValue(0.25f);
    sound.setValue(0.5f);
    setting.save();
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(sm.volume, 0.5f);
    // The menus' popups read the tuning values: they follow too.
    EXPECT_FLOAT_EQ(GameConfig::musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(GameConfig::soundVolume, 0.5f);

    // A stored change that was not announced reaches only the refreshing call.
    prefs().setFloat("SOUND_VOLUME", 0.2f);
    // playAudio uses the volume the player already holds, 0.5, while the refreshing call rereads
    // the store and gets 0.2. Back has a factor of 1, so the recorded volume equals the one used.
    sm.playAudio("Back");
    EXPECT_FLOAT_EQ(last().volume, 0.5f);
    sm.playAudioWithRefresh("Back");
    EXPECT_FLOAT_EQ(last().volume, 0.2f);

    // Disabled, it stops listening.
    sm.setEnabled(false);
    music.setValue(0.75f);
    setting.save();
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
    // Saving again after enabling proves that listening resumes; whether enabling alone would
    // catch up is left unchecked.
    sm.setEnabled(true);
    setting.save();
    EXPECT_FLOAT_EQ(musicVolume(), 0.75f);
}

TEST_F(SoundManagerTest, InstanceLivesWithItsObject) {
    EXPECT_FALSE(SoundManager::Instance);
    auto& sm = makeSoundManager();
    // No engine step has run yet, so Instance is already set once the component has been added.
    EXPECT_EQ(SoundManager::Instance.get(), &sm);
    // This ends sm's lifetime too, so the reference must not be used below. Instance turns false
    // without a step.
    GameObject::destroy(&sm.gameObject());
    EXPECT_FALSE(SoundManager::Instance);
}

TEST_F(SoundManagerTest, SoundSpecialShopPlayerReadsTheStoredVolume) {
    EXPECT_EQ(SpecialSoundManager::Instance(), nullptr);
    GameObject& obj = *GameObject::create("ShopSound");
    auto& src = obj.addComponent<AudioSource>();
    auto& ssm = obj.addComponent<SpecialSoundManager>();
    ssm.audioSource = src.ref<AudioSource>();
    ssm.buttonClick = audio->clip("ButtonClick");
    ssm.payGold = audio->clip("PayGold");
    ssm.payRuby = audio->clip("PayRuby");
    ssm.popUpOpen = audio->clip("PopUpOpen");
    ssm.payPurchaser = audio->clip("PayPurchaser");
    obj.setActive(false);
    EXPECT_EQ(SpecialSoundManager::Instance(), &ssm);  // found even while its shop is closed
    obj.setActive(true);

    prefs().setFloat("SOUND_VOLUME", 0.4f);
    // Unlike SoundManager, this player applies no factor: ButtonClick and PopUpOpen are also
    // expected at the plain 0.4. PayPurchaser sounds as ButtonClick even though its own clip is
    // assigned above.
    struct Case {
        const char* name;
        const char* clip;  // nullptr: nothing plays
    } cases[] = {
        {"ButtonClick", "ButtonClick"},
        {"PayGold", "PayGold"},
        {"PayRuby", "PayRuby"},
        {"PopUpOpen", "PopUpOpen"},
        {"PayPurchaser", "ButtonClick"},
        {"Unlock", nullptr},
        {"Back", nullptr},
    };
    for (const auto& c : cases) {
        // Emptying the log for each row lets the size check mean exactly one start, and keeps an
        // earlier row's record from passing as this one's.
        audio->clearPlayed();
        ssm.playAudio(c.name);
        if (!c.clip) {
            EXPECT_TRUE(audio->played().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(audio->played().size(), 1u) << c.name;
        EXPECT_EQ(last().clip, c.clip) << c.name;
        EXPECT_FLOAT_EQ(last().volume, 0.4f) << c.name;
    }
    prefs().setFloat("SOUND_VOLUME", 0.9f);  // read on every call
    ssm.playAudio("PayGold");
    EXPECT_FLOAT_EQ(last().volume, 0.9f);
}
