#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class ItemInfoInLibary;

// The material library: one entry per material definition, in definition order, a selection mark
// per entry, the view of the selected material and how much one drop of it gives. Opening it
// selects the first entry.
class MatItemManagerLibary : public zb::Component {
public:
    std::vector<zb::Ref<zb::GameObject>> marks;
    zb::Ref<ItemInfoInLibary> info;
    zb::Ref<zb::Text> dropTxt;

    void onEnable() override;
    // Shows material `index`; an index the definitions do not have changes nothing.
    void select(int index);
    int selected() const { return selected_; }

    // "Drops 5 - 12 per find", or one number when the range is a single amount.
    static std::string dropText(int minDrop, int maxDrop);

private:
    int selected_ = -1;
};
