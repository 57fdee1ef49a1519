#pragma once
#include <functional>
#include <string>

namespace zb {

// Device services that reach outside the game: opening a link in the platform's own handler, and
// the application's identifier. Links go to an installed opener (the desktop game installs one that
// hands the address to the desktop); with none, as headless and in tests, the link is only recorded.
// An address is never handed to a shell.
class Device {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // Hands the link to the opener; false when it was refused (empty, or carrying control characters
    // or spaces, which no link we build has) or there is no opener. Every accepted link is recorded.
    static bool openUrl(const std::string& url);
    // The last link accepted by openUrl, and how many were.
    static const std::string& lastOpenedUrl() { return lastUrl_; }
    static int openedUrlCount() { return openedCount_; }

    static void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    // The clipboard. The desktop game installs the window's; without one (headless, tests) the text
    // is kept inside the process, so copy and paste still meet.
    struct Clipboard {
        std::function<bool(const std::string&)> write;
        std::function<std::string()> read;
    };
    // False when the installed clipboard refused the text.
    static bool copyText(const std::string& text);
    static std::string pasteText();
    static void setClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

    // The running engine's application identifier.
    static const std::string& applicationId();

    static void restoreInitialValues();

private:
    static inline UrlOpener opener_;
    static inline std::string lastUrl_;
    static inline int openedCount_ = 0;
    static inline Clipboard clipboard_;
    static inline std::string keptText_;
};

}  // namespace zb
