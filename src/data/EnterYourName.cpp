#include "data/EnterYourName.h"

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/Random.h"
#include "platform/ui/InputField.h"

void EnterYourName::start() {
    proposal_ = "Guest";
    // Each digit is drawn from [0, 9): a 9 never appears.
    for (int i = 0; i < 5; ++i) proposal_ += static_cast<char>('0' + zb::Random::range(0, 9));
    if (auto* field = inputField.get()) {
        field->setText(proposal_);
        // Ready to type: the offered name is selected, so the first letter replaces it.
        field->activate();
    }
}

void EnterYourName::onOK() {
    DataHolder* hub = DataHolder::Instance();
    if (!hub || !hub->playerData) return;
    const std::string typed = inputField ? inputField->text() : std::string();
    hub->playerData->setName(typed.empty() ? proposal_ : typed);
}
