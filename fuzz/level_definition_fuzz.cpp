// A level definition as shipped or stored: any text applies or is refused, never crashes, and what
// applies reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/LevelData.h"
#include "level/SurvivalData.h"

namespace {
template <class R>
void overwrite(const std::string& text) {
    R record;
    try {
        record.overwriteFromJson(text);
    } catch (const RecordError&) {
        return;
    }
    R again;
    again.overwriteFromJson(record.toJson());
    if (again.toJson() != record.toJson()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    overwrite<LevelData>(text);
    overwrite<SurvivalData>(text);
    return 0;
}
