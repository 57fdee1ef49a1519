/*
 * Narrows SDL's list of audio drivers to those with something to play on, judging ALSA and sndio
 * by files and environment variables alone, so that no driver is started to find out. The two
 * probes of this machine supply the flags that the filter takes as plain arguments.
 */
#include "platform/render/SdlAudioDrivers.h"

#include <cstdlib>
#include <system_error>

namespace zb {

std::vector<std::string> SdlAudioDrivers::toTry(const std::vector<std::string>& available, bool alsaUsable,
                                                bool sndioServer) {
    // The order of `available` is kept, so SDL's preference still decides which driver comes
    // first.
    std::vector<std::string> out;
    for (const std::string& name : available) {
        if (name == "disk" || name == "dummy") continue;
        if (name == "alsa" && !alsaUsable) continue;
        if (name == "sndio" && !alsaUsable && !sndioServer) continue;
        out.push_back(name);
    }
    return out;
}

bool SdlAudioDrivers::alsaUsable(const std::filesystem::path& devSnd,
                                 const std::vector<std::filesystem::path>& configs) {
    std::error_code ec;
    for (const auto& config : configs) {
        // Errors land in `ec`, so a path that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::exists(config, ec)) return true;
    }
    // Playback devices are "pcmC<card>D<device>p"; capture ones end in "c".
    for (std::filesystem::directory_iterator it(devSnd, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "pcmC0D0p" passes and "pcmC0D0c" does not; the prefix test also ensures back() never
        // sees an empty name.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}

bool SdlAudioDrivers::alsaUsableHere() {
    std::vector<std::filesystem::path> configs = {"/etc/asound.conf"};
    const char* home = std::getenv("HOME");
    if (home && *home) configs.push_back(std::filesystem::path(home) / ".asoundrc");
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
        // A set XDG_CONFIG_HOME replaces ~/.config and is not searched beside it.
        configs.push_back(std::filesystem::path(xdg) / "alsa" / "asoundrc");
    } else if (home && *home) {
        configs.push_back(std::filesystem::path(home) / ".config" / "alsa" / "asoundrc");
    }
    return alsaUsable("/dev/snd", configs);
}

bool SdlAudioDrivers::sndioServerHere() {
    const char* device = std::getenv("AUDIODEVICE");
    std::error_code ec;
    return (device && *device) || std::filesystem::is_directory("/tmp/sndio", ec);
}

}  // namespace zb
