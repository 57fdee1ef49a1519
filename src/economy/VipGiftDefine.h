#pragma once
#include <string>
#include <vector>

#include "data/DataModel.h"
#include "items/Item.h"

namespace Event {

// The bundle a VIP level can claim once a day.
struct StackGift {
    std::string name;
    std::vector<Common::Item> items;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("items", items);
    }
};

// One gift per VIP level, lowest level first; the levels' purchase thresholds are the hero
// definition's.
class VipGiftDefine : public Record<VipGiftDefine> {
public:
    static constexpr const char* kTypeName = "Event.VipGiftDefine";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr const char* kRemotePath = "vip-gift";
    static constexpr int kLevelCount = 5;

    std::vector<StackGift> stackGifts;

    VipGiftDefine() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("stackGifts", stackGifts);
    }

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath(kRemotePath); }
};

}  // namespace Event
