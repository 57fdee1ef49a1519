#pragma once
#include <string>

// One owned item or stack: the code of its definition and a key no other entry ever had
// (code + "|" + a number from the family's counter).
struct ItemInven {
    std::string code;
    std::string key;

    // The definition code in a key or code text: what comes before the first "|".
    static std::string baseCode(const std::string& codeOrKey) {
        return codeOrKey.substr(0, codeOrKey.find('|'));
    }

    template <class V>
    void fields(V& v) {
        v("code", code);
        v("key", key);
    }
};
