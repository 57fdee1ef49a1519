#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/art/SpriteArt.h"
#include "data/GameSave.h"
#include "economy/SkillData.h"
#include "economy/SkillDefine.h"
#include "economy/SkillSave.h"
#include "enemies/FightFixture.h"
#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ArtRegistry.h"
#include "platform/ui/Image.h"
#include "render/ArtTarget.h"
#include "scenes/GameScenes.h"

using namespace zbtest;
using zb::Color;

namespace {

class SkillIconTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        registerSpriteArt();
    }
    std::vector<std::string> skillIcons() const {
        std::vector<std::string> out;
        for (const auto& s : hub->skillDefine->skillPassives) out.push_back(s.icon);
        for (const auto& s : hub->skillDefine->skillActives) out.push_back(s.icon);
        return out;
    }
    // The icon as an 80 x 80 picture, at cell `index` of the sheet.
    std::vector<Uint32> draw(const std::string& id, int index) {
        const float x = 10.0f + static_cast<float>(index % 12) * 105.0f, y = 10.0f + static_cast<float>(index / 12) * 120.0f;
        const zb::SpriteArtFn* paint = zb::ArtRegistry::sprite(id);
        EXPECT_NE(paint, nullptr) << id;
        if (paint) (*paint)(zb::SpriteContext{sheet.painter(), id, SDL_FRect{x, y, 80, 80}, Color::white(), 0.0});
        sheet.painter().textCentered(id.substr(id.find('/') + 1), x + 40.0f, y + 95.0f, 11, Color::white());
        sheet.flush();
        return sheet.pixels(static_cast<int>(x), static_cast<int>(y), 80, 80);
    }
    ArtTarget sheet;
};

// The fight's skill buttons and the skills they fire, for each hero.
struct ButtonSkill {
    const char* button;
    const char* brakkon;
    const char* princess;
};
const ButtonSkill kButtons[] = {
    {"BtnSkill1", "FAST-PUNCH", "SLASH-SKILL"},
    {"BtnSkill2", "FAST-SHOOT", "X-SKILL"},
    {"BtnSkill3", "KORUNA", "COMBO-SKILL"},
    {"BtnSkill4", "KENHKHI", "ULTIMATE-SKILL"},
    {"BtnPet", "SUMMON", "SUMMON-PRINCESS"},
};

}  // namespace

// Every skill of both heroes, the dash, the transformation and the locked buttons each look
// different: no two pictures of the set share most of their pixels. The sheet is written when
// ZB_SNAPSHOT_DIR is set.
TEST_F(SkillIconTest, EverySkillAndFightButtonHasAnIconOfItsOwn) {
    ASSERT_TRUE(sheet.ok());
    std::vector<std::string> ids = skillIcons();
    std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size()) << "every skill names an icon id of its own";
    for (const std::string& id : ids) EXPECT_TRUE(spriteart::knowsSkillIcon(id)) << id << " has a mark of its own";
    // The fight's own buttons: dash, transformation, and the locked skill and pet buttons.
    for (const char* own : {"skill/0", "skill/4", "skill/1", "skill/3"}) ids.push_back(own);

    sheet.clear(20, 22, 34);
    std::vector<std::vector<Uint32>> pictures;
    for (int hero : {0, 1}) {
        GameSave::numHero = hero;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The transformation and the locked buttons take the hero's colours and skills.
            const bool heroOwn = ids[i].size() == 7 && ids[i] != "skill/0";
            if (hero == 1 && !heroOwn) continue;
            pictures.push_back(draw(ids[i], static_cast<int>(pictures.size())));
        }
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            long differ = 0;
            for (std::size_t k = 0; k < pictures[a].size(); ++k) differ += pictures[a][k] != pictures[b][k] ? 1 : 0;
            EXPECT_GT(differ, 80 * 80 / 20) << "pictures " << a << " and " << b << " look alike";
        }
    }
    if (const char* out = std::getenv("ZB_SNAPSHOT_DIR")) {
        EXPECT_TRUE(sheet.save(std::filesystem::path(out) / "skill-icons.png"));
    }
}

// A learned skill's button in the fight shows the icon the skill tree and the library show for it;
// the pet and transformation buttons show different pictures.
TEST_F(SkillIconTest, FightButtonsShowTheirSkillsOwnIcons) {
    registerGameScenes(engine->scenes());
    for (int hero : {0, 1}) {
        SCOPED_TRACE(hero);
        GameSave::numHero = hero;
        hub->setDataHero();
        for (const ButtonSkill& b : kButtons) {
            SkillSave* save = hub->skillData->getASkill(hero == 1 ? b.princess : b.brakkon);
            ASSERT_TRUE(save) << b.button;
            save->conditions[SkillSave::kLearned] = 1;
        }
        GameSave::setPrefsInt("theFirstGamePlay", 1);
        GameConfig::numModeGame = 0;
        DataHolder::selectedMap = 1;
        DataHolder::selectedlevel = 1;
        auto load = engine->scenes().loadSceneAsync("GamePlay");
        for (int i = 0; i < 20 && !load->isDone; ++i) engine->step();
        ASSERT_TRUE(load->isDone);
        frames(3);
        const auto picture = [&](const char* button) { return engine->scenes().find(button)->getComponent<zb::Image>()->sprite; };
        for (const ButtonSkill& b : kButtons) {
            const std::string code = hero == 1 ? b.princess : b.brakkon;
            std::string icon;
            for (const auto& s : hub->skillDefine->skillActives) {
                if (s.code == code) icon = s.icon;
            }
            EXPECT_EQ(picture(b.button), icon) << b.button;
        }
        EXPECT_NE(picture("BtnPet"), picture("BtnAwk"));
    }
}
