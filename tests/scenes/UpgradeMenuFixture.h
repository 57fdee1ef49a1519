#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "items/Inventory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace upgtest {

// The main menu entered as a player does (hero choice, play, loading), with lookups by object name
// under a screen, so rows that repeat their children's names can be told apart.
class MenuTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->clock().pin(1798020000);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        zbtest::finishMenuTours();
    }
    void enterMenu(int hero = 0) {
        press(root(hero == 0 ? "BtnSelectBrakkon" : "BtnSelectPrincessDark"));
        zb::GameObject* buttons = root(hero == 0 ? "BrakkonButtons" : "PrincessDarkButtons");
        ASSERT_NE(buttons, nullptr);
        press(buttons->findChild("BtnPlay"));
        ASSERT_TRUE(engine->runUntil([&] { return engine->scenes().activeScene().name() == "MainMenu"; }, 60));
        engine->step();
    }
    // The first object of that name in the loaded scenes.
    zb::GameObject* root(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name) return o.get();
        }
        return nullptr;
    }
    // The first object of that name below `parent`, depth first.
    static zb::GameObject* under(zb::GameObject* parent, const std::string& name) {
        if (!parent) return nullptr;
        for (zb::Transform* child : parent->transform().children()) {
            zb::GameObject& o = child->gameObject();
            if (o.name == name) return &o;
            if (zb::GameObject* deeper = under(&o, name)) return deeper;
        }
        return nullptr;
    }
    static std::string textOf(zb::GameObject* o) {
        zb::Text* t = o ? o->getComponent<zb::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static bool shown(zb::GameObject* o) { return o && o->activeInHierarchy(); }
    // Clicks as a player would; false when the button is hidden or not interactable.
    static bool press(zb::GameObject* o) {
        EXPECT_NE(o, nullptr);
        zb::Button* b = o ? o->getComponent<zb::Button>() : nullptr;
        return b && b->click();
    }
    // A stored record's JSON, as any client of the save would read it.
    nlohmann::json stored(const std::string& key) {
        const std::string text = engine->prefs().getString(key);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
    nlohmann::json storedPlayer() { return stored(hub().playerData->storageKey()); }
    nlohmann::json storedMainItem(const std::string& key) {
        const nlohmann::json inventory = stored(hub().inventory->storageKey());
        for (const auto& item : inventory["mainItems"]) {
            if (item["key"] == key) return item;
        }
        return {};
    }
    // Makes the engine's next draw in [0, 101) come out as `draw`.
    void seedNextRoll(int draw) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine->random().setSeed(seed);
            if (engine->random().rangeInt(0, 101) == draw) {
                engine->random().setSeed(seed);
                return;
            }
        }
    }
    DataHolder& hub() { return *DataHolder::Instance(); }
};

}  // namespace upgtest
