#include "app/WindowRun.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/DesktopClipboard.h"
#include "app/DesktopLinks.h"
#include "app/art/SpriteArt.h"
#include "app/art/WorldArt.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "level/AutoPlayer.h"
#include "level/GameManager.h"
#include "level/GameResult.h"
#include "level/PrePlay.h"
#include "level/SelectHero.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/AppExit.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputBindings.h"
#include "platform/core/Log.h"
#include "platform/services/SandboxPurchaseService.h"
#include "platform/core/SceneLookup.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/HouseAdOverlay.h"
#include "platform/render/SdlAudioBackend.h"
#include "platform/render/SdlInput.h"
#include "platform/render/SdlWindow.h"
#include "platform/render/WorldRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiInput.h"
#include "scenes/GameScenes.h"
#include "services/YFB.h"
#include "ui/ControlSettings.h"
#include "ui/Setting.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// "VmRSS" or "VmHWM" of this process, in kB (0 where /proc is missing).
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

std::string sceneName(zb::Engine& engine) { return engine.scenes().activeScene().name(); }

// The auto player in the window: picks the hero, pays for the level through the story map's
// pre-play panel and hands the fight to the auto player, one step of that a frame; it is done when
// the result screen can be clicked.
class WindowBot {
public:
    explicit WindowBot(const AppOptions& o) : o_(o) {}

    // Before each drawn frame. True once the level has ended.
    bool drive(zb::Engine& engine) {
        const std::string scene = sceneName(engine);
        if (scene == "SelectCharacter" && !chose_) {
            if (auto* select = engine.scenes().findObjectOfType<SelectHero>()) {
                select->selectLevel(o_.hero);
                select->play();
                chose_ = true;
            }
        } else if (scene == "MainMenu" && chose_ && !paid_) {
            if (auto* pre = engine.scenes().findObjectOfType<PrePlay>(true)) {
                int map = 1;
                int level = 1;
                std::sscanf(o_.level.c_str(), "%d-%d", &map, &level);
                DataHolder::selectedMap = map;
                DataHolder::selectedlevel = level;
                DataHolder::difficult = o_.difficulty;
                GameConfig::numModeGame = 0;
                pre->play();
                if (!pre->lastRefusal.empty()) {
                    refusal = pre->lastRefusal;
                    return true;
                }
                paid_ = true;
            }
        } else if (scene == "GamePlay") {
            GameManager* gm = gameManager_.get(engine.scenes());
            if (gm && gm != attached_) {
                // The first-play fight restarts as the real level: each level scene gets its player.
                AutoPlayer* bot = gm->getComponent<AutoPlayer>();
                if (!bot) {
                    bot = &gm->gameObject().addComponent<AutoPlayer>();
                    bot->gm = gm->ref<GameManager>();
                }
                bot->setEnabled(true);
                attached_ = gm;
            }
            inLevel = attached_ != nullptr;
            GameResult* result = GameResult::ins.get();
            if (result && result->can_click && result->popup && result->popup->activeInHierarchy()) {
                win = result->groupWin && result->groupWin->activeSelf();
                stars = result->numStar;
                return true;
            }
        }
        return false;
    }

    bool inLevel = false;
    bool win = false;
    int stars = 0;
    std::string refusal;

private:
    const AppOptions& o_;
    bool chose_ = false;
    bool paid_ = false;
    GameManager* attached_ = nullptr;
    zb::SceneLookup<GameManager> gameManager_;
};

}  // namespace

std::unique_ptr<WindowGame> WindowGame::open(const AppOptions& options, std::string& error) {
    std::unique_ptr<WindowGame> game(new WindowGame());
    zb::WindowOptions wo;
    wo.fullscreen = options.fullscreen.value_or(false);
    game->window_ = zb::SdlWindow::open(wo, error);
    if (!game->window_) return nullptr;
    // Something on screen before the engine, the store and the content load.
    game->window_->beginFrame();
    game->window_->present();
    game->firstPresent_ = Clock::now();
    game->firstPresentUnixMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();

    zb::EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.serverUrl = options.serverUrl;
    eo.seed = options.seed;
    game->engine_ = std::make_unique<zb::Engine>(eo);
    zb::AppExit::restoreInitialValues();
    zb::Engine& engine = *game->engine_;
    zb::Log::info("start (window, " + game->window_->rendererName() + "): data in " + options.dataDir.string() +
                  (options.serverUrl.empty() ? ", offline" : ", server " + options.serverUrl));
    DataHolder::devKeys = options.dev;
    // Purchases on the desktop go to the offline test store, set as the command line says.
    zb::PurchaseService::installSandbox().outcome = sandboxOutcome(options.testStore);

    // The remembered full-screen choice, unless the command line said otherwise.
    auto& prefs = engine.prefs();
    if (!options.fullscreen) game->window_->setFullscreen(prefs.getInt("FULLSCREEN") == 1);

    std::string audioError;
    if (auto backend = zb::SdlAudioBackend::open(audioError)) {
        zb::AudioBackend::install(std::move(backend));
        game->audioStatus_ = "sound on";
    } else {
        zb::AudioBackend::installSilent();
        game->audioStatus_ = "silent: " + audioError;
        zb::Log::info("no sound: " + audioError);
    }

    Setting::applyStoredShake(prefs);
    zb::InputBindings::get().setDefaults(ControlSettings::defaultBindings());
    zb::InputBindings::get().load(prefs);
    game->input_ = std::make_unique<zb::SdlInput>(game->window_.get());
    game->input_->stickLeftAction = ControlSettings::kMoveLeft;
    game->input_->stickRightAction = ControlSettings::kMoveRight;
    game->input_->stickUpAction = ControlSettings::kJump;
    game->adOverlay_ = std::make_unique<zb::HouseAdOverlay>(game->window_.get());

    // Hidden or unfocused, the game's clock stops through the social-login facade, as on a phone.
    game->loop_.visibilityChanged = [input = game->input_.get()](bool shown) {
        if (!shown) input->releaseAll();
        if (YFB* fb = YFB::ins.get()) fb->onHideUnity(shown);
    };

    DesktopLinks::install(&DesktopLinks::openInBrowser);
    installDesktopClipboard();
    registerSpriteArt();
    registerWorldArt();
    registerGameScenes(engine.scenes());
    engine.scenes().loadScene("SelectCharacter");
    game->last_ = Clock::now();
    game->lastInput_ = game->last_;
    return game;
}

WindowGame::~WindowGame() {
    if (engine_ && window_) engine_->prefs().setInt("FULLSCREEN", window_->isFullscreen() ? 1 : 0);
    adOverlay_.reset();
    input_.reset();
    engine_.reset();
    // The sound device goes before SDL does.
    zb::AudioBackend::installSilent();
    window_.reset();
}

void WindowGame::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: loop_.setShown(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: loop_.setShown(true); break;
        case SDL_WINDOWEVENT_LEAVE:
            if (zb::UiInput* ui = zb::UiInput::find(); ui && !ui->isPointerDown()) ui->pointerLeave();
            break;
        default: break;
    }
}

bool WindowGame::frame(const std::function<void()>& beforePresent) {
    input_->beginFrame();
    // An ad coming up takes the input from the game: nothing held before it stays held under it.
    const bool adUp = zb::HouseAdOverlay::showing() != nullptr;
    if (adUp && !adWasUp_) input_->releaseAll();
    adWasUp_ = adUp;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
        } else if (e.type == SDL_WINDOWEVENT) {
            handleWindowEvent(e.window);
        } else if (adOverlay_->handle(e) || input_->handle(e)) {
            lastInput_ = Clock::now();
        }
    }
    const auto now = Clock::now();
    // A menu nobody touches for a while draws eight frames a second: the clock still steps at
    // 1/60 s, the tweens only look less smooth until the next touch. Levels and ads (their countdown
    // and bar move) always draw at full rate.
    const bool idle = std::chrono::duration<double>(now - lastInput_).count() > kIdleAfterSeconds &&
                      engine_->scenes().activeScene().name() != "GamePlay" && !adUp;
    window_->setFramePeriod(idle ? kIdleFramePeriod : zb::SdlWindow::kFramePeriod);
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    const int steps = fixedSteps_ ? *fixedSteps_ : loop_.advance(elapsed);
    for (int i = 0; i < steps; ++i) engine_->step();
    // A screen faster than 60 Hz draws some frames with no step: what their events saved (a key
    // binding, a volume) is written with the frame all the same.
    if (steps == 0) engine_->prefs().commit();
    drawFrame();
    if (beforePresent) beforePresent();
    // Minimised, nobody sees the frames: draw a few a second only.
    if (!loop_.shown() && (SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_MINIMIZED)) SDL_Delay(100);
    window_->present();
    ++frames_;
    // The game's Exit leaves by the same way as the window's close button.
    if (zb::AppExit::requested()) quit_ = true;
    return !quit_;
}

void WindowGame::drawFrame() {
    window_->beginFrame();
    zb::WorldRenderer::draw(window_->painter());
    zb::CanvasRenderer::draw(window_->painter());
    zb::HouseAdOverlay::draw(window_->painter());
}

int runWindow(const AppOptions& options) {
    const auto started = Clock::now();
    if (options.bot && options.mode != "story") {
        std::fputs("zorvik: in the window the auto player plays story levels; use --headless for boss and survival\n",
                   stderr);
        return 2;
    }
    if (!options.clicks.empty()) std::fputs("zorvik: --click presses buttons in --headless runs only\n", stderr);
    std::string error;
    auto game = WindowGame::open(options, error);
    if (!game) {
        std::fprintf(stderr, "zorvik: %s (try --headless)\n", error.c_str());
        return 1;
    }
    zb::Engine& engine = game->engine();

    bool heroPicked = !options.heroGiven;
    std::unique_ptr<WindowBot> bot = options.bot ? std::make_unique<WindowBot>(options) : nullptr;
    std::vector<double> work;
    std::vector<double> presents;
    std::vector<double> intervals;
    // CPU use is taken after the start has settled and the menu has gone idle (no input for a few
    // seconds), to the end of the run.
    constexpr double kSettleMs = 5000.0;
    bool settled = false;
    double cpuAtSettle = 0.0;
    Clock::time_point wallAtSettle{};
    bool settledInMenu = false;
    bool botDone = false;
    auto lastPresent = Clock::now();
    int code = 0;
    bool screenshotTaken = false;

    for (;;) {
        const auto frameStart = Clock::now();
        if (bot) {
            if (bot->drive(engine)) {
                botDone = true;
            }
        } else if (!heroPicked && sceneName(engine) == "SelectCharacter") {
            // --hero picks as a player would and goes on to the main menu.
            if (auto* select = engine.scenes().findObjectOfType<SelectHero>()) {
                select->selectLevel(options.hero);
                select->play();
                heroPicked = true;
            }
        }
        if (botDone) break;
        const bool last = options.frames && game->framesDrawn() + 1 >= *options.frames;
        double workMs = 0.0;
        const bool open = game->frame([&] {
            workMs = msBetween(frameStart, Clock::now());
            if (last && !options.screenshot.empty()) {
                std::string why;
                if (!game->window().savePng(options.screenshot, why)) {
                    std::fprintf(stderr, "zorvik: screenshot failed: %s\n", why.c_str());
                    code = 1;
                }
                screenshotTaken = true;
            }
        });
        const auto presented = Clock::now();
        if (!bot || bot->inLevel) {
            work.push_back(workMs);
            presents.push_back(game->window().lastPresentMs());
            intervals.push_back(msBetween(lastPresent, presented));
        }
        lastPresent = presented;
        if (!settled && msBetween(game->firstPresent(), presented) >= kSettleMs) {
            settled = true;
            cpuAtSettle = cpuSeconds();
            wallAtSettle = presented;
            settledInMenu = sceneName(engine) == "MainMenu";
        }
        if (!open || last) break;
    }
    if (!options.screenshot.empty() && !screenshotTaken) {
        std::fputs("zorvik: the window closed before the screenshot\n", stderr);
        code = 1;
    }

    const auto end = Clock::now();
    if (bot) {
        std::printf("{\"level\":\"%s\",\"hero\":%d,\"win\":%s,\"stars\":%d,%s\"frames\":%lld,\"frame_ms_p50\":%.2f,"
                    "\"frame_ms_p99\":%.2f,\"present_ms_p50\":%.2f,\"present_ms_p99\":%.2f,\"interval_ms_p50\":%.2f,"
                    "\"interval_ms_p99\":%.2f,\"dropped_steps\":%lld}\n",
                    options.level.c_str(), options.hero, bot->win ? "true" : "false", bot->stars,
                    bot->refusal.empty() ? "" : ("\"refused\":\"" + bot->refusal + "\",").c_str(),
                    static_cast<long long>(work.size()), percentile(work, 0.5), percentile(work, 0.99),
                    percentile(presents, 0.5), percentile(presents, 0.99), percentile(intervals, 0.5),
                    percentile(intervals, 0.99), game->loop().droppedSteps());
        if (!bot->refusal.empty()) code = 3;
    }
    if (options.stats) {
        const bool idleMenu = settledInMenu && sceneName(engine) == "MainMenu";
        const double idleCpu =
            idleMenu ? 100.0 * (cpuSeconds() - cpuAtSettle) / std::max(1e-6, msBetween(wallAtSettle, end) / 1000.0)
                     : -1.0;
        std::printf("{\"scene\":\"%s\",\"frames\":%lld,\"first_present_unix_ms\":%.1f,\"window_ms_from_start\":%.1f,"
                    "\"rss_kb\":%ld,\"peak_rss_kb\":%ld,\"idle_menu_cpu_pct\":%.1f,\"renderer\":\"%s\",\"vsync\":%s,"
                    "\"audio\":\"%s\"}\n",
                    sceneName(engine).c_str(), game->framesDrawn(), game->firstPresentUnixMs(),
                    msBetween(started, game->firstPresent()),
                    statusKb("VmRSS"), statusKb("VmHWM"), idleCpu, game->window().rendererName().c_str(),
                    game->window().vsyncActive() ? "true" : "false", game->audioStatus().c_str());
    }
    std::fflush(stdout);
    return code;
}
