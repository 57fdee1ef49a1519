#pragma once
#include <vector>

#include "data/DataModel.h"
#include "items/Item.h"

namespace Event {

// A one-time gift that opens when the hero reaches a level.
struct GrownGift {
    int level = 0;  // the stored hero level (the player sees level + 1)
    Common::Item item;

    template <class V>
    void fields(V& v) {
        v("level", level);
        v("item", item);
    }
};

class GrownGiftDefine : public Record<GrownGiftDefine> {
public:
    static constexpr const char* kTypeName = "Event.GrownGiftDefine";
    static constexpr const char* kDefaultStr = "Main";
    static constexpr const char* kRemotePath = "grown-gift";
    static constexpr int kGiftCount = 3;

    std::vector<GrownGift> growGifts;

    GrownGiftDefine() { str = kDefaultStr; }

    template <class V>
    void fields(V& v) {
        v("growGifts", growGifts);
    }

    void initFirstTime() override {}
    void loadFromFireBase() override { loadFromRemotePath(kRemotePath); }
};

}  // namespace Event
