/*
 * Opens links, moves text to and from a clipboard and reports the application identifier, with
 * link and clipboard state shared by the whole process.
 */
#include "platform/device/Device.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"

namespace zb {

namespace {

bool isPlainLink(const std::string& url) {
    if (url.empty()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, a signed char would make bytes from 0x80 up negative, and they would
        // be refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace

bool Device::openUrl(const std::string& url) {
    if (!isPlainLink(url)) {
        Log::error("refused to open a malformed link");
        return false;
    }
    lastUrl_ = url;
    ++openedCount_;
    if (!opener_) return false;
    opener_(url);
    return true;
}

bool Device::copyText(const std::string& text) {
    // pasteText falls back to keptText_ only when no reader is installed, so a writer and a reader
    // must be installed together for a paste to find the copy.
    if (clipboard_.write) return clipboard_.write(text);
    keptText_ = text;
    return true;
}

std::string Device::pasteText() { return clipboard_.read ? clipboard_.read() : keptText_; }

const std::string& Device::applicationId() { return DeviceClock::get().applicationId; }

void Device::restoreInitialValues() {
    opener_ = nullptr;
    lastUrl_.clear();
    openedCount_ = 0;
    clipboard_ = {};
    keptText_.clear();
}

}  // namespace zb
