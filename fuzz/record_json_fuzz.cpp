// The overwrite of a stored record from its JSON text: any text either applies or is refused with a
// RecordError leaving the record as it was, and what applies writes out a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordRoundTrip.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    roundTrip<PlayerData>(text, true);
    roundTrip<Inventory>(text, true);
    return 0;
}
