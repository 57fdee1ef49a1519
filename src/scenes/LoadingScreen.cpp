/*
 * Lays out a full-screen loading view from back to front, hides it, and hands back the parts that
 * change while loading. The caller shows the root and updates the bar and status through the
 * returned references, which point into the canvas's objects and hold only while those exist.
 */
#include "scenes/LoadingScreen.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/SceneStyle.h"
#include "ui/TipController.h"

using namespace zb;

LoadingScreen buildLoadingScreen(Canvas& canvas) {
    auto& loading = UiBuilder::panel(canvas, "Loading", UiPlace::fill(), SceneStyle::kBackdrop);
    // The wait shows whose game this is: its name over a band, the way the hero choice opens.
    UiBuilder::panel(loading, "TitleBand", UiPlace::at(0, 150, 1280, 170), SceneStyle::kPanel);
    UiBuilder::text(loading, "Title", UiPlace::at(0, 168, 1280, 100), kGameTitle, 80, SceneStyle::kGold);
    UiBuilder::text(loading, "Subtitle", UiPlace::at(0, 262, 1280, 40), "Get ready to brawl", 26, SceneStyle::kHint);
    UiBuilder::panel(loading, "BarBack", UiPlace::at(240, 600, 800, 28), SceneStyle::kBarBack);
    auto& bar = UiBuilder::image(loading, "LoadingBar", UiPlace::at(240, 600, 800, 28), "", SceneStyle::kExp);
    // Filled makes the fill amount decide how much of the bar is drawn over its backing; zero
    // matches the starting status text.
    bar.type = ImageType::Filled;
    bar.setFillAmount(0.0f);
    auto& status = UiBuilder::text(loading, "LoadingStatus", UiPlace::at(240, 560, 800, 36), "Loading 0%", 26);
    auto& tip = UiBuilder::text(loading, "Tip", UiPlace::at(140, 460, 1000, 70), "", 24);
    // The controller sits on the text's own object and is given that text to write to.
    tip.gameObject().addComponent<TipController>().contentTxt = tip.ref<Text>();
    loading.gameObject().setActive(false);
    return {loading.gameObject(), bar, status};
}
