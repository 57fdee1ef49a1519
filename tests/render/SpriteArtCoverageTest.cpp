/*
 * Gathers picture ids into one set, from the images of three loaded scenes and from the JSON
 * content, then checks that the sprite art registers a painter for each. Gathering comes first;
 * the registry is emptied and refilled only afterwards, just before the lookups.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/art/SpriteArt.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "platform/core/Engine.h"
#include "platform/render/ArtRegistry.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "support/TestEngine.h"

namespace {

// Every picture id a player can meet: those on the built scenes' images (shown or not) and those the
// content names for items, skills, missions and rewards, which screens put on their images later.
class SpriteArtCoverageTest : public zbtest::EngineTest {
protected:
    void collectScene() {
        for (auto& obj : engine->scenes().allObjects()) {
            if (auto* img = obj->getComponent<zb::Image>(); img && !img->sprite.empty()) ids.insert(img->sprite);
        }
    }
    void load(const std::string& scene) {
        auto op = engine->scenes().loadSceneAsync(scene);
        ASSERT_TRUE(op);
        for (int i = 0; i < 30 && !op->isDone; ++i) engine->step();
        ASSERT_TRUE(op->isDone) << scene;
        engine->step();
        collectScene();
    }
    // Array elements keep the key of their array, so both strings in {"icons": ["a", "b"]} are
    // taken, while an object inside an array goes by its own keys.
    void collectContent(const nlohmann::json& j, const std::string& key = "") {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) collectContent(it.value(), it.key());
        } else if (j.is_array()) {
            for (const auto& v : j) collectContent(v, key);
        } else if (j.is_string() && (key.find("icon") != std::string::npos || key.find("Icon") != std::string::npos)) {
            if (!j.get<std::string>().empty()) ids.insert(j.get<std::string>());
        }
    }
    std::set<std::string> ids;
};

}  // namespace

TEST_F(SpriteArtCoverageTest, EveryPictureTheGameShowsHasAPainter) {
    registerGameScenes(engine->scenes());
    load("SelectCharacter");
    load("MainMenu");
    GameSave::setPrefsInt("theFirstGamePlay", 1);
    load("GamePlay");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZB_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions off, a file that does not parse comes back as a discarded value and is
        // skipped.
        const auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_discarded()) collectContent(j);
    }
    // An empty set would pass the painter check without testing anything.
    ASSERT_GT(ids.size(), 50u) << "the scenes and content were not read";

    // Painters registered earlier must not answer for an id that registerSpriteArt() lacks.
    zb::ArtRegistry::clear();
    registerSpriteArt();
    // Collects all the ids without a painter, so one failure lists them together.
    std::string missing;
    for (const auto& id : ids) {
        if (!zb::ArtRegistry::sprite(id)) missing += id + " ";
    }
    EXPECT_EQ(missing, "");
}
