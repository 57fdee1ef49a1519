#include "level/SurvivalPopup.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameError.h"
#include "data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/SceneStyle.h"
#include "ui/GiftPopup.h"
#include "ui/LoadingHelper.h"

namespace {
constexpr zb::Color kBoughtGrey = zb::Color::rgba(0.45f, 0.45f, 0.45f, 1.0f);

PlayerData* wallet() {
    DataHolder* hub = DataHolder::Instance();
    return hub ? hub->playerData.get() : nullptr;
}

GiftPopup* giftPopup() { return GiftPopup::ins.get(); }
}  // namespace

bool& SurvivalPopup::flag(int index) {
    switch (index) {
        case 0: return GameConfig::survivalPowerUpAttack;
        case 1: return GameConfig::survivalPowerUpDefense;
        case 2: return GameConfig::survivalPowerUpHp;
        default: return GameConfig::survivalPowerUpExp;
    }
}

bool SurvivalPopup::bought(int index) {
    return index >= 0 && index < kPowerUps && flag(index);
}

void SurvivalPopup::onEnable() {
    for (int i = 0; i < kPowerUps; ++i) {
        if (bought(i)) showBought(i);
    }
}

void SurvivalPopup::showBought(int index) {
    zb::Button* b = btnBuys[static_cast<std::size_t>(index)].get();
    if (!b) return;
    b->interactable = false;
    if (auto* img = b->getComponent<zb::Image>()) img->color = kBoughtGrey;
}

void SurvivalPopup::powerUpClick(int index) {
    if (index < 0 || index >= kPowerUps) return;
    if (auto* t = txtDescription.get()) t->setText(kDescriptions[static_cast<std::size_t>(index)]);
}

void SurvivalPopup::buyPowerUpClick(int index) {
    // Paying again for a power-up already in force would buy nothing.
    if (index < 0 || index >= kPowerUps || bought(index)) return;
    PlayerData* player = wallet();
    if (!player) return;
    if (player->ruby < kPowerUpPrice) {
        if (GiftPopup* popup = giftPopup()) popup->onShowNotRuby();
        return;
    }
    try {
        player->addRuby(-kPowerUpPrice);
    } catch (const GameError& e) {
        zb::Log::error("survival power-up refused: " + e.code());
        if (GiftPopup* popup = giftPopup()) popup->onShowNotRuby();
        return;
    }
    showBought(index);
    flag(index) = true;
}

void SurvivalPopup::play() {
    PlayerData* player = wallet();
    if (!player) return;
    if (player->energy < kRunPrice) {
        if (GiftPopup* popup = giftPopup()) popup->onShowNotEnergy();
        return;
    }
    try {
        player->addEnergy(-kRunPrice);
    } catch (const GameError& e) {
        zb::Log::error("survival run refused: " + e.code());
        if (GiftPopup* popup = giftPopup()) popup->onShowNotEnergy();
        return;
    }
    GameConfig::numModeGame = 2;
    if (auto* loading = canvasLoading.get()) loading->setActive(true);
}

SurvivalPopup& SurvivalPopup::build(zb::Canvas& canvas) {
    using zb::Color;
    using zb::TextAlign;
    using zb::UiBuilder;
    using zb::UiPlace;

    auto& dim = UiBuilder::panel(canvas, "SurvivalPopup", UiPlace::fill(), SceneStyle::kDim);
    auto& popup = dim.gameObject().addComponent<SurvivalPopup>();
    SurvivalPopup* self = &popup;
    auto& panel = UiBuilder::panel(dim, "Panel", UiPlace::centered(920, 540), SceneStyle::kPanel);
    UiBuilder::text(panel, "Title", UiPlace::at(0, 16, 920, 60), "SURVIVAL", 40, SceneStyle::kGold);
    zb::GameObject* dimObj = &dim.gameObject();
    UiBuilder::button(panel, "BtnClose", UiPlace::corner({1, 0}, 64, 64, -12, 12), "X",
                      [dimObj] { dimObj->setActive(false); });

    // Four power-ups in a row: the picture tells what it does, the button under it buys it.
    static const char* kNames[kPowerUps] = {"Attack", "Defense", "Health", "Exp"};
    for (int i = 0; i < kPowerUps; ++i) {
        const float x = 60.0f + static_cast<float>(i) * 205.0f;
        auto& cell = UiBuilder::node(panel, std::string("PowerUp") + kNames[i], UiPlace::at(x, 100, 185, 250));
        UiBuilder::button(cell, "BtnInfo", UiPlace::at(27, 0, 130, 130), "", [self, i] { self->powerUpClick(i); },
                          std::string("survival/") + kNames[i]);
        UiBuilder::text(cell, "Name", UiPlace::at(0, 136, 185, 34), kNames[i], 22);
        auto& buy = UiBuilder::button(cell, "BtnBuy", UiPlace::at(17, 180, 150, 60), "",
                                      [self, i] { self->buyPowerUpClick(i); });
        UiBuilder::image(buy, "Icon", UiPlace::at(12, 12, 36, 36), "ui/ruby", SceneStyle::kRuby);
        UiBuilder::text(buy, "Price", UiPlace::at(52, 0, 90, 60), std::to_string(kPowerUpPrice), 26,
                        SceneStyle::kRubyInk, TextAlign::MiddleLeft);
        popup.btnBuys[static_cast<std::size_t>(i)] = buy.ref<zb::Button>();
    }
    popup.txtDescription = UiBuilder::text(panel, "TxtDescription", UiPlace::at(60, 370, 800, 50),
                                           kDescriptions[0], 28, Color::white())
                               .ref<zb::Text>();

    auto& start = UiBuilder::button(panel, "BtnPlay", UiPlace::corner({0.5f, 1.0f}, 260, 80, 0, -24), "",
                                    [self] { self->play(); });
    UiBuilder::text(start, "Label", UiPlace::at(20, 0, 120, 80), "PLAY", 32, SceneStyle::kInk, TextAlign::MiddleLeft);
    UiBuilder::image(start, "Icon", UiPlace::at(150, 22, 36, 36), "ui/energy", SceneStyle::kEnergy);
    UiBuilder::text(start, "Price", UiPlace::at(190, 0, 60, 80), std::to_string(kRunPrice), 28,
                    SceneStyle::kEnergyInk, TextAlign::MiddleLeft);

    // Its own loading screen, over everything of the menu, for the level scene.
    LoadingScreen screen = buildLoadingScreen(canvas);
    screen.root.name = "SurvivalLoading";
    auto& helper = screen.root.addComponent<LoadingHelper>();
    helper.loadingBar = screen.bar.ref<zb::Image>();
    helper.loadingStatus = screen.status.ref<zb::Text>();
    helper.sceneName = "GamePlay";
    popup.canvasLoading = screen.root.ref();

    dim.gameObject().setActive(false);
    return popup;
}
