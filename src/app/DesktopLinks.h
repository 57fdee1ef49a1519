#pragma once
#include <functional>
#include <string>

// The desktop game's link opener. Web links go to the desktop's browser; a phone store link
// ("market://...") has nothing on a desktop to open it, so instead of a silent press the player is
// told where to rate the game.
class DesktopLinks {
public:
    // Hands a web link to the desktop; false when the desktop could not open it.
    using Browser = std::function<bool(const std::string& url)>;

    static constexpr const char* kStoreNotice =
        "The store page opens on a phone. To rate Zorvik Brawl, search for it in your app store.";
    static constexpr const char* kNotOpenedNotice = "This link could not be opened here.";

    // Installs the opener into the device layer; without a browser (headless) no link leaves the game.
    static void install(Browser browser);
    // The desktop's own browser, through SDL.
    static bool openInBrowser(const std::string& url);

    static bool isWebLink(const std::string& url);
};
