#pragma once
#include <vector>

#include "data/DataModel.h"
#include "items/Item.h"

namespace Event {

// The daily gift calendar: one reward per day, claimed in order over 28 days of play.
class DailyGiftDefine : public Record<DailyGiftDefine> {
public:
    static constexpr const char* kTypeName = "Event.DailyGiftDefine";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr const char* kRemotePath = "daily-gift";
    static constexpr int kDayCount = 28;

    std::vector<Common::Item> items;

    DailyGiftDefine() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("items", items);
    }

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath(kRemotePath); }
};

}  // namespace Event
