#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/art/WorldArt.h"
#include "enemies/EnemyFactory.h"
#include "enemies/FightFixture.h"
#include "hero/ScoreEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshRenderer.h"
#include "platform/core/SceneManager.h"
#include "platform/render/WorldRenderer.h"
#include "render/ArtTarget.h"

using namespace zbtest;

namespace {

// Numbers over a frozen enemy, drawn on their own: each number is given its own colour so its
// digits can be told from the others' pixels, and where two numbers' digits share a spot they
// overlap.
class FloatingNumberTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        registerWorldArt();
        arena({.enemyX = 8.0f});
        hero().setEnabled(false);
        freezeEnemy();
    }
    struct Box {
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        bool empty() const { return x0 > x1; }
        bool meets(const Box& o) const { return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    };
    // The box of each colour's digits in the world as drawn now, numbers only.
    std::vector<Box> digitBoxes(const std::vector<SDL_Color>& colours) {
        for (const auto& obj : engine->scenes().allObjects()) {
            if (auto* r = obj->getComponent<zb::MeshRenderer>(); r && r->art != "number") r->setEnabled(false);
        }
        target.clear();
        zb::WorldRenderer::draw(target.painter());
        target.flush();
        std::vector<Box> boxes(colours.size());
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const SDL_Color p = target.at(x, y);
                for (std::size_t i = 0; i < colours.size(); ++i) {
                    const SDL_Color c = colours[i];
                    if (std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 24) continue;
                    Box& b = boxes[i];
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
            }
        }
        return boxes;
    }
    // Checks every few frames while the numbers are fully shown (they fade out after that); the
    // boxes at the first and the last look.
    std::pair<std::vector<Box>, std::vector<Box>> expectApartFor(const std::vector<SDL_Color>& colours, const std::string& what) {
        std::vector<Box> first, last;
        for (int f = 0; f <= 25; f += 5) {
            last = digitBoxes(colours);
            if (f == 0) first = last;
            for (std::size_t i = 0; i < last.size(); ++i) {
                EXPECT_FALSE(last[i].empty()) << what << ": number " << i << " is drawn at frame " << f;
                for (std::size_t j = i + 1; j < last.size(); ++j) {
                    EXPECT_FALSE(last[i].meets(last[j])) << what << ": numbers " << i << " and " << j << " meet at frame " << f;
                }
            }
            frames(5);
        }
        return {first, last};
    }
    ArtTarget target;
};

constexpr SDL_Color kWhite{255, 255, 255, 255}, kGold{255, 209, 51, 255}, kGreen{89, 255, 102, 255},
    kPink{255, 115, 217, 255}, kRed{255, 64, 51, 255};

}  // namespace

TEST_F(FloatingNumberTest, NumbersRaisedInOneFrameOverOneTargetNeverOverlap) {
    ASSERT_TRUE(target.ok());
    ScoreEffect& numbers = *enemy().hitEffect;
    numbers.show(111, NumberColor::Normal);
    numbers.show(222, NumberColor::Gold);
    expectApartFor({kWhite, kGold}, "two in one frame");
}

TEST_F(FloatingNumberTest, AFlurryOfHitsAndACriticalStackAndDriftApart) {
    ASSERT_TRUE(target.ok());
    ScoreEffect& numbers = *enemy().hitEffect;
    // Four hits a few frames apart, the last with a critical beside it in the other row.
    numbers.show(111, NumberColor::Normal);
    frames(3);
    numbers.show(222, NumberColor::Green);
    frames(3);
    numbers.show(333, NumberColor::Pink);
    enemy().oneHitEffect->show(444, NumberColor::Red);
    const auto [first, last] = expectApartFor({kWhite, kGreen, kPink, kRed}, "flurry");
    // The older the number, the higher it sits, and the stack spreads out as it rises.
    const auto gap = [](const Box& upper, const Box& lower) { return lower.y0 - upper.y1; };
    EXPECT_GT(gap(first[1], first[2]), 0);
    EXPECT_GT(gap(first[0], first[1]), 0);
    EXPECT_GT(gap(last[0], last[2]), gap(first[0], first[2]));
    // Consecutive numbers drift to opposite sides.
    const auto centre = [](const Box& b) { return (b.x0 + b.x1) / 2; };
    EXPECT_GT(std::abs(centre(last[1]) - centre(last[2])), std::abs(centre(first[1]) - centre(first[2])));
}

TEST_F(FloatingNumberTest, TwoEnemiesInOneSpotShowTheirNumbersApart) {
    ASSERT_TRUE(target.ok());
    // A second enemy on top of the first, both caught by one blow: a critical on one, a plain hit
    // on the other.
    Enemies* other = EnemyFactory::create("Grubber");
    ASSERT_TRUE(other);
    other->transform().localPosition = enemy().transform().localPosition;
    other->setEnabled(false);
    engine->step();
    enemy().oneHitEffect->show(218, NumberColor::Red);
    other->hitEffect->show(144, NumberColor::Normal);
    expectApartFor({kRed, kWhite}, "two enemies");
}

TEST_F(FloatingNumberTest, APickupsCountNearbyIsNotPushedAside) {
    // A ruby's count is a number display too, but no actor raised it: it stays where it is.
    auto pickup = zb::GameObject::create("RubyCount");
    auto& count = pickup->addComponent<Set_number_show>();
    const zb::Vec3 at = enemy().hitEffect->gameObject().transform().position();
    pickup->transform().localPosition = at;
    engine->step();
    enemy().hitEffect->show(50, NumberColor::Normal);
    EXPECT_EQ(count.transform().localPosition.y, at.y);
}
