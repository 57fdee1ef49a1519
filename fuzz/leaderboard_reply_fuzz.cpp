// The leaderboard reply of the web service: any reply is a list of rows or no answer, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "level/PrePlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    if (auto rows = PrePlay::readRows(reply)) {
        for (const auto& row : *rows) (void)PrePlay::timeText(row.time);
    }
    return 0;
}
