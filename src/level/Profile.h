#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zb {
class Text;
}  // namespace zb

// The player profile panel: the current hero's name, first day, level and experience, and the
// progress the story records show. Redrawn each time it opens.
class Profile : public zb::Component {
public:
    static constexpr int kDifficulties = 3;
    static constexpr int kMaps = 4;
    static constexpr int kLevelsPerMap = 15;
    static constexpr const char* kNoLevel = "---";

    zb::Ref<zb::Text> name_txt;
    zb::Ref<zb::Text> firstDate_txt;
    zb::Ref<zb::Text> level_txt;
    zb::Ref<zb::Text> exp_txt;
    zb::Ref<zb::Text> hightesPassLevel_txt;
    zb::Ref<zb::Text> totalLevel_txt;
    zb::Ref<zb::Text> totalStar_txt;
    zb::Ref<zb::Text> totalKill_txt;
    zb::Ref<zb::Text> bestCombo_txt;

    void onEnable() override;
    void refresh();

    // The name of the last story record met scanning difficulties, then maps, then levels; "---"
    // without any.
    static std::string latestLevel();
    // The stars of every difficulty's records, each difficulty counted up to its first level
    // without a record.
    static int totalStars();
};
