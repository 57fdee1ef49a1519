#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MainItemInfoInLibary;

// The equipment library: a fixed list of item codes, a selection mark per entry and the view of the
// selected definition. Opening it selects the first entry.
class MainItemManagerLibary : public zb::Component {
public:
    std::vector<std::string> codes;
    std::vector<zb::Ref<zb::GameObject>> marks;
    zb::Ref<MainItemInfoInLibary> info;

    void onEnable() override;
    // Shows entry `index`; an index outside the list, or a code without a definition, changes nothing.
    void select(int index);
    int selected() const { return selected_; }

private:
    int selected_ = -1;
};
