/*
 * Routes a run to the window, campaign, replay or bot runner, and otherwise plays a headless
 * session itself. That session builds the engine, sets up purchases and links, registers scenes
 * and art, and loads the hero choice. From there one step lambda advances the engine and the frame
 * count together through the hero pick, the frame budget and the clicks. It ends with an optional
 * canvas snapshot and one JSON line on stdout; a button that cannot be pressed or a failed
 * snapshot goes to stderr with exit code 1.
 */
#include "app/GameRun.h"

#include <cstdio>

#include "app/BotRun.h"
#include "app/CampaignRecord.h"
#include "app/CampaignRun.h"
#include "app/DesktopLinks.h"
#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "app/WindowRun.h"

#include "data/DataHolder.h"
#include "level/SelectHero.h"
#include "platform/core/AppExit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/SandboxPurchaseService.h"
#include "platform/render/CanvasSnapshot.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"

int runGame(const AppOptions& options) {
    if (!options.headless) return runWindow(options);
    // The first match wins: campaign days come before a replay, and a replay before the bot, so a
    // replay file given along with the bot option is replayed.
    if (options.campaignDays) return runCampaign(options);
    if (!options.replay.empty()) {
        return CampaignRecord::holdsCampaign(options.replay) ? runCampaignReplay(options) : runReplay(options);
    }
    if (options.bot) return runBot(options);
    zb::EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.serverUrl = options.serverUrl;
    eo.seed = options.seed;
    zb::Engine engine(eo);
    zb::Log::info("start: data in " + options.dataDir.string() +
                  (options.serverUrl.empty() ? ", offline" : ", server " + options.serverUrl));
    DataHolder::devKeys = options.dev;
    // Purchases on the desktop go to the offline test store, set as the command line says.
    zb::PurchaseService::installSandbox().outcome = sandboxOutcome(options.testStore);
    // Headless, no link leaves the game; the player is still told what a store link would do.
    DesktopLinks::install(nullptr);

    registerGameScenes(engine.scenes());
    registerSpriteArt();
    registerWorldArt();
    engine.scenes().loadScene("SelectCharacter");
    int frames = 0;
    const int budget = options.frames.value_or(60);
    zb::AppExit::restoreInitialValues();
    auto step = [&] {
        engine.step();
        ++frames;
    };
    step();

    // Reaching the menu may use up to 600 frames more than the budget. With the default of 60, a
    // menu reached at frame 200 leaves the budget loop below nothing to do.
    if (options.heroGiven) {
        // Pick the hero as a player would and go on to the main menu.
        if (auto* select = engine.scenes().findObjectOfType<SelectHero>()) {
            select->selectLevel(options.hero);
            select->play();
        }
        while (frames < budget + 600 && engine.scenes().activeScene().name() != "MainMenu") step();
    }
    while (frames < budget && !zb::AppExit::requested()) step();

    for (const auto& name : options.clicks) {
        zb::Button* button = nullptr;
        for (auto& obj : engine.scenes().allObjects()) {
            // An active object of that name without a Button does not end the search.
            if (obj->name == name && obj->activeInHierarchy()) button = obj->getComponent<zb::Button>();
            if (button) break;
        }
        if (!button || !button->click()) {
            std::fprintf(stderr, "zorvik: no button %s to press\n", name.c_str());
            return 1;
        }
        // These frames come on top of the budget: two clicks add 60.
        for (int i = 0; i < 30; ++i) step();
        // The game's own Exit ends the run as it closes the window.
        if (zb::AppExit::requested()) {
            zb::Log::info("exit: asked from the game");
            break;
        }
    }

    if (!options.screenshot.empty()) {
        std::string error;
        if (!zb::writeCanvasSnapshot(options.screenshot, error)) {
            std::fprintf(stderr, "zorvik: screenshot failed: %s\n", error.c_str());
            return 1;
        }
    }

    std::printf("{\"scene\":\"%s\",\"frames\":%d,\"hero\":%d}\n", engine.scenes().activeScene().name().c_str(),
                frames, DataHolder::Instance() && DataHolder::Instance()->playerData ? options.hero : -1);
    return 0;
}
