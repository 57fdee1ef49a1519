#pragma once
#include <string>

#include "platform/core/Component.h"

namespace zb {
class InputField;
}

// The name entry panel: proposes "Guest" and five digits, selected in a focused field so typing
// replaces it, and on OK names the current hero with what the player typed, or with the proposal
// when the field was left empty.
class EnterYourName : public zb::Component {
public:
    zb::Ref<zb::InputField> inputField;

    void start() override;
    void onOK();
    const std::string& proposal() const { return proposal_; }

private:
    std::string proposal_;
};
