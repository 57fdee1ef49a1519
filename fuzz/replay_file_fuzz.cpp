// The replay file reader: any text is read or refused with a reason, and a file it reads writes out
// a text that reads back to the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReplayFile file;
    std::string error;
    if (!ReplayFile::fromText(text, file, error)) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    ReplayFile again;
    if (!ReplayFile::fromText(file.toText(), again, error) || again.toText() != file.toText()) std::abort();
    return 0;
}
