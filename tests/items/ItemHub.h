#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace itemtest {

// A data hub holding the shipped item definitions, a fresh inventory and a current hero, for the
// operations that pay or grant through the hub.
class HubTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = &zb::GameObject::create("DataHolder")->addComponent<DataHolder>();
        if (!hub->mainItemsDefine) hub->mainItemsDefine = std::make_shared<MainItemsDefine>();
        ASSERT_TRUE(hub->mainItemsDefine->loadShipped());
        if (!hub->nItemDefine) hub->nItemDefine = std::make_shared<NItemDefine>();
        ASSERT_TRUE(hub->nItemDefine->loadShipped());
        ItemFactory::init(hub->mainItemsDefine);
        hub->inventory = std::make_shared<Inventory>();
        if (!hub->playerData) {
            if (!hub->brakkon_playerData) hub->brakkon_playerData = std::make_shared<PlayerData>();
            hub->playerData = hub->brakkon_playerData;
        }
        ASSERT_EQ(DataHolder::Instance(), hub);
    }
    Inventory& inv() { return *hub->inventory; }
    PlayerData& player() { return *hub->playerData; }

    DataHolder* hub = nullptr;
};

}  // namespace itemtest
