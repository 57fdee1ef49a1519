/*
 * Builds the hero choice and hands it to SelectHero. The two heroes are numbered 0 and 1, and that
 * number ties together the look table, the stage, the choice button and the id given to
 * selectLevel. A choice button or arrow key picks the hero, and a PLAY button calls play.
 * SelectHero receives the stages, button groups, animator and loading widgets as references before
 * the function ends.
 */
#include "scenes/SelectCharacterScene.h"

#include <vector>

#include "level/SelectHero.h"
#include "platform/anim/StateAnimator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/LoadingScreen.h"
#include "scenes/MenuPanel.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneStyle.h"
#include "ui/SoundBank.h"
#include "ui/MenuKeys.h"
#include "ui/SoundManager.h"

using namespace zb;

namespace {

// The object text names both the stage node and, after BtnSelect, the choice button, so it must
// differ between heroes.
struct HeroLook {
    const char* object;
    const char* title;
    const char* figure;
    const char* blurb;
    Color accent;
};

constexpr HeroLook kHeroes[2] = {
    {"Brakkon", "BRAKKON", "hero/brakkon", "Heavy fists and a hide like stone.\nHits hard, takes more.",
     Color::rgba(0.95f, 0.55f, 0.20f)},
    {"PrincessDark", "PRINCESS DARK", "hero/princess",
     "A swift blade from the shadow court.\nFast combos, sharp skills.", Color::rgba(0.65f, 0.40f, 0.95f)},
};

// The chosen hero on the stage: figure, name, blurb.
GameObject& heroStage(Canvas& canvas, const HeroLook& look) {
    auto& stage = UiBuilder::node(canvas, look.object, UiPlace::centered(520, 460, 0, 10));
    // Made first so that it lies behind the figure and the texts.
    UiBuilder::panel(stage, "Glow", UiPlace::fill(), look.accent.withAlpha(0.18f));
    UiBuilder::image(stage, "Figure", UiPlace::at(130, 20, 260, 300), look.figure);
    UiBuilder::text(stage, "Name", UiPlace::at(0, 330, 520, 50), look.title, 40, look.accent);
    UiBuilder::text(stage, "Blurb", UiPlace::at(0, 385, 520, 70), look.blurb, 22);
    return stage.gameObject();
}

}  // namespace

void buildSelectCharacter(Scene& /*scene*/) {
    ensureProcessObjects();
    SoundBank::addMenuPlayer(*GameObject::create("SoundManager"));

    auto& canvas = UiBuilder::canvas("Canvas");
    UiBuilder::panel(canvas, "Backdrop", UiPlace::fill(), SceneStyle::kBackdrop);
    UiBuilder::text(canvas, "Title", UiPlace::at(0, 24, 1280, 80), "ZORVIK BRAWL", 64, SceneStyle::kGold);
    UiBuilder::text(canvas, "Subtitle", UiPlace::at(0, 100, 1280, 36), "Choose your hero", 28);

    auto& select = GameObject::create("SelectHero")->addComponent<SelectHero>();
    auto& anim = GameObject::create("HeroAnim")->addComponent<StateAnimator>();
    anim.unscaledTime = true;
    anim.addClip({"brakkonSelect", 0.4f, false, {}});
    anim.addClip({"princessDarkSelect", 0.4f, false, {}});
    select._anim = anim.ref<StateAnimator>();

    // Both stages take the same centred place and lie on top of each other; SelectHero holds both,
    // so that it can switch between them.
    GameObject& stage0 = heroStage(canvas, kHeroes[0]);
    GameObject& stage1 = heroStage(canvas, kHeroes[1]);
    select.brakkon = stage0.ref();
    select.princessDark = stage1.ref();

    // Each hero's own buttons: start with that hero.
    auto playButtons = [&](const char* name) -> GameObject& {
        auto& group = UiBuilder::node(canvas, name, UiPlace::corner({0.5f, 1.0f}, 300, 80, 0, -40));
        // Both PLAY buttons call the same play, which takes no id: the hero comes from what
        // SelectHero has chosen. The lambda holds select by reference, so the component must live
        // as long as the button.
        UiBuilder::button(group, "BtnPlay", UiPlace::fill(), "PLAY", [&select] {
            SoundManager::play("ButtonClick");
            select.play();
        });
        return group.gameObject();
    };
    select.brakkonButtons = playButtons("BrakkonButtons").ref();
    select.princessDarkButtons = playButtons("PrincessDarkButtons").ref();

    // The two choices, left and right of the stage.
    std::vector<Ref<Button>> choices;
    for (int id = 0; id < 2; ++id) {
        const HeroLook& look = kHeroes[id];
        // The right button mirrors the left: 1280 - 60 - 260 = 960, so it ends 60 from the edge.
        // The 520 wide stage spans 380 to 900, which leaves 60 between it and either button.
        const float x = id == 0 ? 60.0f : 1280.0f - 60.0f - 260.0f;
        auto& b = UiBuilder::button(canvas, std::string("BtnSelect") + look.object, UiPlace::at(x, 300, 260, 110),
                                    look.title, [&select, id] {
                                        SoundManager::play("ButtonClick");
                                        select.selectLevel(id);
                                    });
        b.gameObject().getComponent<Image>()->color = look.accent.withAlpha(0.85f);
        choices.push_back(b.ref<Button>());
    }

    // The loading screen, shown by play.
    LoadingScreen loading = buildLoadingScreen(canvas);
    // The loading screen is the last thing made on this canvas, so it lies over the stages and
    // buttons.
    select.loadingBar = loading.bar.ref<Image>();
    select.loadingStatus = loading.status.ref<Text>();
    select.loadingObj = loading.root.ref();

    // Keys: Left and Right choose the hero on that side, Enter (in the frame: the chosen hero's
    // PLAY) starts; nothing while the loading screen is up.
    auto& keys = select.gameObject().addComponent<MenuKeys>();
    // choices was filled in id order, so entry 0 is the button on the left.
    keys.bind(Key::Left, {choices[0]});
    keys.bind(Key::Right, {choices[1]});
    for (const Ref<GameObject>& group : {select.brakkonButtons, select.princessDarkButtons}) {
        if (GameObject* g = group.get()) keys.cursor.push_back(buttonBelow(*g, "BtnPlay"));
    }
    keys.covers = {loading.root.ref()};
}
