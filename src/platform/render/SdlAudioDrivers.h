#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace zb {

// Which of SDL's audio drivers the game tries, one after another, until one opens a device.
//
// SDL on its own stops at the first driver that starts, and ALSA starts on a machine with no sound
// card, then prints a screenful of library errors when the device will not open: on every start of
// the game. sndio without its server plays through ALSA and prints the same. So those two are tried
// only where they have something to play on, and a driver that starts but opens nothing is followed
// by the next one, not by silence.
struct SdlAudioDrivers {
    // SDL's compiled-in drivers in its order of preference, less "disk" and "dummy" (which SDL
    // itself starts only when asked by name), less "alsa" when `alsaUsable` is false and less
    // "sndio" when neither ALSA nor a sndio server is there.
    static std::vector<std::string> toTry(const std::vector<std::string>& available, bool alsaUsable,
                                          bool sndioServer);

    // True when ALSA may reach a sound device: a playback device node under `devSnd`, or an ALSA
    // configuration of the machine's or the user's own (which may name a device that is not a card).
    static bool alsaUsable(const std::filesystem::path& devSnd, const std::vector<std::filesystem::path>& configs);
    // The same for this machine: /dev/snd, /etc/asound.conf, ~/.asoundrc and the XDG asoundrc.
    static bool alsaUsableHere();
    // A sndio server's socket folder, or a sndio device named in AUDIODEVICE.
    static bool sndioServerHere();
};

}  // namespace zb
