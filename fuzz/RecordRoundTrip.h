#pragma once
// What every record fuzzer checks of a text laid over a fresh record of type R: it applies or is
// refused with a RecordError, never anything worse, and what applies reads back the same. With
// `refusalKeepsRecord`, a refused text must also leave the record as it was.
#include <cstdlib>
#include <string>

#include "data/DataModel.h"

template <class R>
void roundTrip(const std::string& text, bool refusalKeepsRecord) {
    R record;
    const std::string before = record.toJson();
    try {
        record.overwriteFromJson(text);
    } catch (const RecordError&) {
        if (refusalKeepsRecord && record.toJson() != before) std::abort();
        return;
    }
    R again;
    again.overwriteFromJson(record.toJson());
    if (again.toJson() != record.toJson()) std::abort();
}
