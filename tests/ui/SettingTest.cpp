/*
 * Checks that two volume sliders and the stored volumes agree through a Setting component.
 * Preferences are written before build(), because the stored values must have reached the sliders
 * after the first engine step. From then on a slider move runs save(), which stores both volumes
 * and raises the static change event that the fixture counts.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "support/TestEngine.h"
#include "ui/Setting.h"

using namespace zb;

namespace {

class SettingTest : public zbtest::EngineTest {
protected:
    // The panel as a scene builds it: two sliders that save on every move.
    void build() {
        auto& canvas = UiBuilder::canvas();
        auto& panel = UiBuilder::panel(canvas, "SettingPanel", UiPlace::centered(600, 300), Color::black());
        music = &UiBuilder::slider(panel, "MusicSlider", UiPlace::at(100, 80, 400, 30), 0.5f);
        sound = &UiBuilder::slider(panel, "SoundSlider", UiPlace::at(100, 180, 400, 30), 0.5f);
        setting = &panel.gameObject().addComponent<Setting>();
        setting->musicSlider = music->ref<Slider>();
        setting->soundSlider = sound->ref<Slider>();
        // Both sliders call the same save(), so moving either one writes the two volumes together.
        music->onValueChanged.subscribe([this](float) { setting->save(); });
        sound->onValueChanged.subscribe([this](float) { setting->save(); });
        Setting::onChangeVolume.subscribe([this] { ++announced; });
    }
    Slider* music = nullptr;
    Slider* sound = nullptr;
    Setting* setting = nullptr;
    int announced = 0;
};

}  // namespace

TEST_F(SettingTest, OpeningShowsStoredVolumesWithoutStoringOverThem) {
    prefs().setFloat("MUSIC_VOLUME", 0.2f);
    prefs().setFloat("SOUND_VOLUME", 0.9f);
    build();
    // Loading must not save halfway: with the music slider already at 0.2 and the sound slider
    // still at its initial 0.5, a save would put 0.5 over the stored 0.9.
    engine->step();
    EXPECT_FLOAT_EQ(music->value(), 0.2f);
    EXPECT_FLOAT_EQ(sound->value(), 0.9f);
    EXPECT_FLOAT_EQ(prefs().getFloat("SOUND_VOLUME"), 0.9f);
    EXPECT_EQ(announced, 0);
}

TEST_F(SettingTest, MovingASliderStoresBothAndAnnounces) {
    prefs().setFloat("MUSIC_VOLUME", 0.2f);
    prefs().setFloat("SOUND_VOLUME", 0.9f);
    build();
    engine->step();
    music->setValue(0.7f);
    EXPECT_FLOAT_EQ(prefs().getFloat("MUSIC_VOLUME"), 0.7f);
    EXPECT_FLOAT_EQ(prefs().getFloat("SOUND_VOLUME"), 0.9f);
    EXPECT_EQ(announced, 1);
    sound->setValue(2.0f);  // the slider keeps it in range
    EXPECT_FLOAT_EQ(prefs().getFloat("SOUND_VOLUME"), 1.0f);
    EXPECT_EQ(announced, 2);
    // Stored for the next start.
    restart();
    EXPECT_FLOAT_EQ(prefs().getFloat("MUSIC_VOLUME"), 0.7f);
    EXPECT_FLOAT_EQ(prefs().getFloat("SOUND_VOLUME"), 1.0f);
}
