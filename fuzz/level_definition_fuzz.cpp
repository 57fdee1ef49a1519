// A level definition as shipped or stored: any text applies or is refused, never crashes, and what
// applies reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordRoundTrip.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    roundTrip<LevelData>(text, false);
    roundTrip<SurvivalData>(text, false);
    return 0;
}
