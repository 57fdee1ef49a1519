#include "app/DesktopClipboard.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

void installDesktopClipboard() {
    zb::Device::Clipboard clipboard;
    // What is copied may be a backup code: the log says only that it failed, never the text.
    clipboard.write = [](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        zb::Log::error(std::string("the clipboard refused the text: ") + SDL_GetError());
        return false;
    };
    clipboard.read = [] {
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        SDL_free(raw);
        return text;
    };
    zb::Device::setClipboard(std::move(clipboard));
}
