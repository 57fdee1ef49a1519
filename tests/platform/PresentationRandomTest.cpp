#include <gtest/gtest.h>

#include "enemies/FightFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "ui/TipController.h"

namespace {

// Where the game's generator stands, without moving it.
std::uint64_t peek(const zb::Random& r) {
    zb::Random copy = r;
    return copy.next();
}

}  // namespace

TEST(PresentationRandomTest, PresentationDrawsNeverMoveTheGameSequence) {
    zb::Random game(42);
    zb::Random twin(42);
    zb::Random::restorePresentation();
    const int firstLook = zb::Random::presentationRange(0, 1000);
    for (int i = 0; i < 100; ++i) {
        zb::Random::presentationRange(0, 3);
        zb::Random::presentationRange(-1.0f, 1.0f);
        ASSERT_EQ(game.rangeInt(0, 1000000), twin.rangeInt(0, 1000000)) << i;
    }
    // The presentation sequence starts over with the reset the tests run between cases.
    zb::Random::restorePresentation();
    EXPECT_EQ(zb::Random::presentationRange(0, 1000), firstLook);
}

namespace zbtest {

// The game's own presentation draws: the loading tip, and the hero's cry that is only drawn when
// the voice is free (so it depends on the sound device). Neither may move the fight's draws.
TEST_F(FightTest, TipsAndCriesLeaveTheGameGeneratorWhereItWas) {
    arena();
    auto obj = zb::GameObject::create("Tip");
    auto& text = obj->addComponent<zb::Text>();
    auto& tip = obj->addComponent<TipController>();
    tip.contentTxt = text.ref<zb::Text>();
    const std::uint64_t beforeTip = peek(engine->random());
    engine->step();  // the tip starts
    EXPECT_EQ(text.text().rfind("Tip: ", 0), 0u);
    EXPECT_EQ(peek(engine->random()), beforeTip);

    freezeEnemy();
    zb::AudioSource* voice = hero()._audioSourceHitObj.get();
    ASSERT_NE(voice, nullptr);
    voice->stop();
    zb::Random expected = engine->random();
    expected.rangeInt(0, 100);  // the critical roll is the hit's only game draw
    hero().hit(1);
    EXPECT_EQ(peek(engine->random()), peek(expected));
}

}  // namespace zbtest
