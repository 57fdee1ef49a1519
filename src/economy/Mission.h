#pragma once
#include <string>

#include "economy/Gift.h"

// One daily mission: the progress code it counts, its target and the gift it pays once a day.
struct Mission {
    static constexpr const char* kValueMark = "#VALUE";

    std::string code;
    std::string detail;  // "#VALUE" stands for the target
    std::string icon;
    int number = 0;  // target
    Gift gift;

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("detail", detail);
        v("icon", icon);
        v("number", number);
        v("gift", gift);
    }

    std::string getDetail() const;

    // Every "#VALUE" in text replaced by value.
    static std::string replaceValue(std::string text, int value);
};
