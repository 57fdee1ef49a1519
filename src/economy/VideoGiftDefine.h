#pragma once
#include <string>
#include <vector>

#include "economy/Gift.h"

// The seven video gifts of a day, in claiming order, with the line the gift message shows for each.
struct VideoGiftDefine {
    static constexpr const char* kContentPath = "Defs/VideoGiftDefine";

    std::vector<Gift> gifts;
    std::vector<std::string> texts;

    template <class V>
    void fields(V& v) {
        v("gifts", gifts);
        v("texts", texts);
    }

    // Reads the authored set; false (and logged) when the file is missing or unreadable.
    bool load();
};
