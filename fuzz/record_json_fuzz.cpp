// The overwrite of a stored record from its JSON text: any text either applies or is refused with a
// RecordError leaving the record as it was, and what applies writes out a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/PlayerData.h"
#include "items/Inventory.h"

namespace {
template <class R>
void overwrite(const std::string& text) {
    R record;
    const std::string before = record.toJson();
    try {
        record.overwriteFromJson(text);
    } catch (const RecordError&) {
        if (record.toJson() != before) std::abort();  // a refused text changed the record
        return;
    }
    R again;
    again.overwriteFromJson(record.toJson());
    if (again.toJson() != record.toJson()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    overwrite<PlayerData>(text);
    overwrite<Inventory>(text);
    return 0;
}
