#pragma once
#include <vector>

#include "items/ItemInfoInLibary.h"

class MainItem;

// The library's view of an equipment definition: the item view and one line per option, as the
// option reads on a new item. Option lines beyond the item's options are hidden.
class MainItemInfoInLibary : public ItemInfoInLibary {
public:
    std::vector<zb::Ref<zb::Text>> optionTxts;

    void showMainItem(const MainItem& item);
};
