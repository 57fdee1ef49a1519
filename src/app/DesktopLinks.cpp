/*
 * Sorts the links the game wants to open by their prefix. A web link goes to the browser given at
 * install, a store link stays in the game with a notice, and anything else is logged and answered
 * with a notice.
 */
#include "app/DesktopLinks.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "ui/NotificationPopup.h"

namespace {

void tell(const std::string& message) {
    if (NotificationPopup* popup = NotificationPopup::instance.get()) {
        popup->onShow(message);
    } else {
        zb::Log::info(message);
    }
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool DesktopLinks::isWebLink(const std::string& url) {
    return startsWith(url, "https://") || startsWith(url, "http://");
}

bool DesktopLinks::openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void DesktopLinks::install(Browser browser) {
    // The opener owns the browser function from here on. An empty one is allowed: web links then
    // fall through to the last notice.
    zb::Device::setUrlOpener([browser = std::move(browser)](const std::string& url) {
        if (isWebLink(url) && browser) {
            if (browser(url)) return;
            zb::Log::error("the desktop could not open " + url);
            tell(kNotOpenedNotice);
            return;
        }
        if (startsWith(url, "market://")) {
            zb::Log::info("store link kept in the game: " + url);
            tell(kStoreNotice);
            return;
        }
        zb::Log::info("link not opened: " + url);
        tell(kNotOpenedNotice);
    });
}
