/*
 * Checks which SDL audio drivers are worth trying and how ALSA is judged usable, then opens the
 * real back end to see that it stays quiet. The first two tests use made-up driver lists and
 * temporary files, so they do not depend on the machine's sound hardware; the last one accepts
 * either outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/SdlAudioBackend.h"
#include "platform/render/SdlAudioDrivers.h"
#include "support/TestEngine.h"

using zb::SdlAudioDrivers;

namespace {
const std::vector<std::string> kSdlOrder = {"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
}  // namespace

// disk and dummy are dropped in every case. sndio stays if either ALSA is usable or its server is
// there, so only the row with both false loses it.
TEST(SdlAudioDriversTest, TriesSdlsOrderLessTheDriversThatHaveNothingToPlayOn) {
    struct Case {
        bool alsa, sndioServer;
        std::vector<std::string> tried;
    } cases[] = {
        {true, false, {"pulseaudio", "alsa", "sndio", "pipewire", "dsp"}},
        {false, false, {"pulseaudio", "pipewire", "dsp"}},
        {false, true, {"pulseaudio", "sndio", "pipewire", "dsp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alsa " << c.alsa << ", sndio server " << c.sndioServer);
        EXPECT_EQ(SdlAudioDrivers::toTry(kSdlOrder, c.alsa, c.sndioServer), c.tried);
    }
}

TEST(SdlAudioDriversTest, AlsaCountsAsUsableWithAPlaybackDeviceOrAConfigurationOfItsOwn) {
    zbtest::TempDir tmp;
    const auto dev = tmp.path() / "snd";
    const auto rc = tmp.path() / "asoundrc";
    const auto touch = [](const std::filesystem::path& p) { std::ofstream(p) << ""; };
    EXPECT_FALSE(SdlAudioDrivers::alsaUsable(dev, {rc})) << "no /dev/snd at all, as in a container";
    std::filesystem::create_directories(dev);
    touch(dev / "controlC0");
    touch(dev / "pcmC0D0c");
    touch(dev / "timer");
    // Control and timer nodes do not count, nor does a capture device, whose name ends in c where
    // a playback one ends in p.
    EXPECT_FALSE(SdlAudioDrivers::alsaUsable(dev, {rc})) << "a card that only records";
    touch(dev / "pcmC0D0p");
    EXPECT_TRUE(SdlAudioDrivers::alsaUsable(dev, {rc}));
    // Removed so that the configuration file alone decides the next answer; that file is empty, so
    // its presence is enough.
    std::filesystem::remove(dev / "pcmC0D0p");
    touch(rc);
    EXPECT_TRUE(SdlAudioDrivers::alsaUsable(dev, {rc})) << "the player's own ALSA set-up may name any device";
}

// What a start on this machine prints: a driver that cannot reach a device stays quiet. Where a
// device opens, the game has sound as before.
TEST(SdlAudioDriversTest, OpeningWithoutANamedDriverPrintsNoAlsaErrors) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because changing the environment may invalidate the pointer getenv returned.
    const std::string kept = before ? before : "";
    unsetenv("SDL_AUDIODRIVER");
    testing::internal::CaptureStderr();
    std::string error;
    auto backend = zb::SdlAudioBackend::open(error);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Noted before reset() empties the pointer.
    const bool opened = backend != nullptr;
    backend.reset();
    if (before) setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_TRUE(opened || !error.empty()) << "a silent start says why";
}
