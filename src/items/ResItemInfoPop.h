/*
 * Binds the shared stack pop-up to materials by overriding its lookup by key and its sale request.
 */
#pragma once
#include "items/StackInfoPop.h"

struct ResourceItemInven;

// The pop-up of a material stack.
class ResItemInfoPop : public StackInfoPop {
public:
    void init(const ResourceItemInven& stack);

protected:
    bool findStack(const std::string& key, Stack& out) const override;
    void askToSell(const std::string& key, const std::string& code, int quantity) override;
};
