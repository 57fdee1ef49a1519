#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/art/SpriteArt.h"
#include "items/ItemEnums.h"
#include "items/ItemRarity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneStyle.h"
#include "scenes/UpgradeMenuFixture.h"
#include "ui/TipController.h"

using namespace zb;

namespace {

constexpr float kReadable = 4.5f;

std::string pathOf(const GameObject& o) {
    std::string path = o.name;
    for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

class LabelContrastTest : public upgtest::MenuTest {
protected:
    void checkLoadedScenes();
    int checked = 0;
    std::vector<std::string> unreadable;
};

// Every label on a button of the hero choice and the built menus, in every colour it is drawn in,
// against the face its button shows at rest.
TEST_F(LabelContrastTest, EveryButtonLabelOfTheMenusReadsOnItsFace) {
    checkLoadedScenes();
    enterMenu();
    checkLoadedScenes();
    EXPECT_GT(checked, 100) << "the menus' buttons were found";
    EXPECT_TRUE(unreadable.empty()) << testing::PrintToString(unreadable);
}

void LabelContrastTest::checkLoadedScenes() {
    // Faces of the map's own buttons as the frame painter draws them: the chosen difficulty and an
    // open level stone are gold like a plain button.
    const std::map<std::string, Color> faces = {{"map/difficulty-on", Color::rgba(1.0f, 0.75f, 0.25f)},
                                                {"map/level", Color::rgba(0.95f, 0.7f, 0.25f)}};
    for (const auto& obj : engine->scenes().allObjects()) {
        const auto* text = obj->getComponent<Text>();
        const Transform* parent = obj->transform().parent();
        const auto* button = parent ? parent->gameObject().getComponent<Button>() : nullptr;
        const auto* face = button ? dynamic_cast<const Image*>(button->targetGraphic.get()) : nullptr;
        if (!text || !face) continue;
        Color back;
        if (face->sprite == "button") {
            back = spriteart::buttonFace(face->color);
        } else if (auto it = faces.find(face->sprite); it != faces.end()) {
            back = it->second;
        } else {
            continue;
        }
        // A label filled in later (a price) is checked in the colour it will be drawn in.
        std::vector<TextRun> runs = text->runs();
        if (runs.empty()) runs.push_back({"(filled in later)", text->color});
        for (const TextRun& run : runs) {
            ++checked;
            const float ratio = contrastRatio(run.color, back);
            if (ratio < kReadable) {
                unreadable.push_back(pathOf(*obj) + " \"" + run.text + "\" " + run.color.toHex() + " on " +
                                     back.toHex() + ": " + std::to_string(ratio));
            }
        }
    }
}

// Coloured words on the dark panels: the rarity names of the item screens and the loading tips.
TEST(TextColourContrastTest, RarityNamesAndTipWordsReadOnTheDarkPanels) {
    const Color backs[] = {SceneStyle::kBackdrop, SceneStyle::kPanel};
    for (int rarity = 0; rarity < ItemEnums::kColorCount; ++rarity) {
        const auto c = ItemRarity::textColor(rarity);
        for (const Color& back : backs) {
            EXPECT_GE(contrastRatio(Color::rgba(c.r, c.g, c.b), back), kReadable) << ItemRarity::label(rarity);
        }
    }
    for (const std::string_view tip : TipController::tips) {
        for (const TextRun& run : Text::parseMarkup(TipController::shown(tip), Color::white())) {
            EXPECT_GE(contrastRatio(run.color, SceneStyle::kBackdrop), kReadable) << run.text;
        }
    }
}

}  // namespace
