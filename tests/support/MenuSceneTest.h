#pragma once
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "data/DataHolder.h"
#include "data/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/device/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace zbtest {

// The game started on the hero choice at a pinned time, and the main menu entered as a player
// does it (hero button, play, loading), with lookups of the loaded objects by name, for the cases
// that drive the menu's screens by pressing their buttons.
class MenuSceneTest : public EngineTest {
protected:
    static constexpr std::time_t kMenuClock = 1798020000;

    void SetUp() override {
        EngineTest::SetUp();
        openGame(kMenuClock);
    }
    // The clock pinned, the scenes registered and the hero choice's first frame, with the home
    // screen's guided tours already seen (their own tests start without this fixture).
    void openGame(std::time_t now) {
        engine->clock().pin(now);
        registerGameScenes(engine->scenes());
        engine->scenes().loadScene("SelectCharacter");
        engine->step();
        zbtest::finishMenuTours();
    }
    // The hero's button and its play button, until the menu is up, then the menu's first frame
    // (the counters draw).
    void enterMenu(int hero = 0) {
        clickButton(find(hero == 0 ? "BtnSelectBrakkon" : "BtnSelectPrincessDark"));
        zb::GameObject* buttons = find(hero == 0 ? "BrakkonButtons" : "PrincessDarkButtons");
        ASSERT_TRUE(buttons && buttons->activeInHierarchy());
        clickButton(buttons->findChild("BtnPlay"));
        ASSERT_TRUE(engine->runUntil([&] { return scene() == "MainMenu"; }, 60));
        engine->step();
    }
    // The name entry's OK, with the name it offers, when the entry is up (a first start asks).
    void acceptOfferedName() {
        zb::GameObject* entry = find("EnterYourName");
        if (!entry || !entry->activeInHierarchy()) return;
        clickButton(entry->findChild("Panel")->findChild("BtnOk"));
        engine->step();
    }

    std::string scene() { return engine->scenes().activeScene().name(); }
    // The first object of that name in the loaded scenes that is not on its way out.
    zb::GameObject* find(const std::string& name) {
        for (auto& o : engine->scenes().allObjects()) {
            if (o->name == name && !o->isDestroyed()) return o.get();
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
    bool shown(const std::string& name) {
        zb::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    static std::string textOf(zb::GameObject* o) {
        zb::Text* t = o ? o->getComponent<zb::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    std::string text(const std::string& name) { return textOf(find(name)); }
    static std::string text(zb::GameObject* o) { return textOf(o); }
    // Clicks as a player would: fails the case when the button is missing, hidden or disabled.
    static void clickButton(zb::GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->getComponent<zb::Button>()->click()) << o->name;
    }
    void click(const std::string& name) {
        zb::GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->getComponent<zb::Button>()->click()) << name;
    }
    // A key pressed and let go, a frame each.
    void tapKey(zb::Key k) {
        engine->input().press(k);
        engine->step();
        engine->input().release(k);
        engine->step();
    }

    DataHolder& hub() { return *DataHolder::Instance(); }
    PlayerData& player() { return *hub().playerData; }
};

}  // namespace zbtest
