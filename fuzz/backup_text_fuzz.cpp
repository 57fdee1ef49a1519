// A cloud backup's text as the web service hands it back: it splits into two profile texts that
// join back into exactly what came in, or it is refused; never a crash, never a lost byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/BackupText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parts = BackupText::split(text);
    if (!parts) return 0;
    if (text.size() > BackupText::kMaxSize || parts->first.empty() || parts->second.empty()) std::abort();
    if (parts->first + "&" + parts->second != text) std::abort();
    return 0;
}
