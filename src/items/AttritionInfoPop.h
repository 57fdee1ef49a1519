#pragma once
#include "items/StackInfoPop.h"

struct AttritionItemInven;

// The pop-up of a consumable stack (chest keys).
class AttritionInfoPop : public StackInfoPop {
public:
    void init(const AttritionItemInven& stack);

protected:
    bool findStack(const std::string& key, Stack& out) const override;
    void askToSell(const std::string& key, const std::string& code, int quantity) override;
};
