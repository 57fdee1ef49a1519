#pragma once
#include <functional>
#include <string>

namespace zb {

// The first free name of "<base>", "<base>2", "<base>3", ... so that no older kept copy is overwritten.
inline std::string freeQuarantineName(const std::string& base, const std::function<bool(const std::string&)>& taken) {
    if (!taken(base)) return base;
    for (int n = 2;; ++n) {
        std::string name = base + std::to_string(n);
        if (!taken(name)) return name;
    }
}

}  // namespace zb
