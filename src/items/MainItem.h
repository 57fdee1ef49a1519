/*
 * Adds an equipment kind and a list of stat options to the common item definition.
 */
#pragma once
#include <vector>

#include "items/NItem.h"
#include "items/OptionItem.h"

// An equipment definition: its kind and its stat options.
class MainItem : public NItem {
public:
    std::vector<OptionItem> optionItem;

    MainItemType getItemType() const { return static_cast<MainItemType>(itemType_); }
    void setItemType(MainItemType type) { itemType_ = static_cast<int>(type); }

    template <class V>
    void fields(V& v) {
        // The base fields are visited first, so one pass covers the whole definition.
        NItem::fields(v);
        v("itemType", itemType_);
        v("optionItem", optionItem);
    }

private:
    int itemType_ = 0;
};
