#include "economy/MissionDefine.h"

#include "platform/store/ContentLoad.h"

const Mission* MissionDefine::getMission(const std::string& code) const {
    for (const auto& m : missions) {
        if (m.code == code) return &m;
    }
    return nullptr;
}

bool MissionDefine::load() { return zb::loadContentInto(*this, kContentPath); }
