#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "enemies/EnemyTemplate.h"
#include "hero/HeroTemplate.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Content.h"
#include "support/TestEngine.h"

namespace {

using zb::SkeletonClip;
using zb::SkeletonData;

// The shipped fight data, read through the loaders the game uses.
class FightContentTest : public zbtest::EngineTest {
protected:
    std::shared_ptr<const SkeletonData> timeline(const std::string& path) {
        auto data = SkeletonData::load(path);
        EXPECT_TRUE(data) << path << " does not load";
        return data;
    }

    std::optional<nlohmann::json> json(const std::string& path) {
        auto text = engine->content().loadText(path);
        if (!text) return std::nullopt;
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    }

    // Loaders log what they repair (an event past the clip's end, a clip authored twice): the
    // content ships without any.
    void expectNoAuthoringSlips() {
        for (const auto& line : engine->log().lines()) {
            EXPECT_FALSE(line.error) << line.text;
        }
    }
};

std::vector<std::string> eventNames(const SkeletonClip& c) {
    std::vector<std::string> names;
    for (const auto& e : c.events) names.push_back(e.name);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : " ") + n;
    return s;
}

// True when `wanted` appears in `events` in this order (other events may come between).
bool inOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
    auto it = events.begin();
    for (const auto& w : wanted) {
        it = std::find(it, events.end(), w);
        if (it == events.end()) return false;
        ++it;
    }
    return true;
}

// The time of the first event of a name, or a negative value when it has none.
float timeOf(const SkeletonClip& c, const std::string& name) {
    for (const auto& e : c.events) {
        if (e.name == name) return e.time;
    }
    return -1.0f;
}

const std::vector<std::string> kHeroes = {"Brakkon", "PrincessDark"};

}  // namespace

TEST_F(FightContentTest, HeroClipsCarryTheEventsTheHeroActsOn) {
    struct Case {
        const char* clip;
        std::vector<std::string> events;  // in this order, others may come between
    };
    const std::vector<Case> cases = {
        {"idle", {}},
        {"move", {}},
        {"punch1", {"box_enable", "box_disable", "done"}},
        {"punch2", {"box_enable", "box_disable", "done"}},
        {"punch3", {"box_enable", "box_disable", "done"}},
        {"punchCombo", {"cant_move", "box_enable", "box_disable", "box_land", "can_move", "done"}},
        {"skill1", {"cant_move", "can_move", "done"}},
        {"skill3", {"cant_move", "can_move", "done"}},
        {"skill2", {"cant_move", "set_position", "can_move", "reset_position", "done"}},
        {"skill4", {"cant_move", "set_position", "can_move", "reset_position", "done"}},
        {"awk", {"cant_move", "can_move", "done"}},
        {"jump", {"start", "done"}},
        {"hit", {"done"}},
        {"start", {"start", "done"}},
        {"sortRotation", {"rotation_start", "rotation_end", "start", "done"}},
        {"longRotation", {"rotation_start", "rotation_end", "done"}},
        {"dead", {}},
        {"dash", {"rotation_start", "rotation_end", "done"}},
    };
    const std::set<std::string> understood = {"done",          "start",        "box_enable",   "box_disable",
                                              "rotation_start", "rotation_end", "box_land",     "can_move",
                                              "cant_move",      "set_position", "reset_position"};
    for (const auto& hero : kHeroes) {
        auto data = timeline("Anim/" + hero);
        if (!data) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(hero + ":" + c.clip);
            const SkeletonClip* clip = data->find(c.clip);
            ASSERT_TRUE(clip) << "missing clip";
            EXPECT_GT(clip->duration, 0.0f);
            const auto names = eventNames(*clip);
            EXPECT_TRUE(inOrder(names, c.events)) << "authored: " << joined(names);
            for (const auto& n : names) EXPECT_TRUE(understood.count(n)) << n << " is heard by nobody";
            // "done" hands the hero back to idle or the next action, so whatever a clip keeps
            // after it never fires.
            if (std::count(names.begin(), names.end(), "done") != 0) {
                EXPECT_EQ(names.back(), "done") << "authored: " << joined(names);
            }
            if (c.events.empty()) {
                EXPECT_TRUE(names.empty()) << "a looped pose fires every pass";
            }
        }

        // A held attack button chains punch1, punch2, punch1, punch3 and the finisher.
        const auto length = [&](const char* name) {
            const SkeletonClip* clip = data->find(name);
            return clip ? clip->duration : 0.0f;
        };
        const float chain =
            2.0f * length("punch1") + length("punch2") + length("punch3") + length("punchCombo");
        EXPECT_GE(chain, 1.7f) << hero;
        EXPECT_LE(chain, 2.4f) << hero;
        // The dash ends its spin as its 0.3 s slide ends, and hands over only after it.
        if (const SkeletonClip* dash = data->find("dash")) {
            EXPECT_NEAR(timeOf(*dash, "rotation_end"), 0.3f, 0.02f) << hero;
            EXPECT_LT(timeOf(*dash, "done"), dash->duration) << hero << ": the dash plays looped";
        }
    }
    expectNoAuthoringSlips();
}

TEST_F(FightContentTest, RootCurvesLiftAndLandTheBody) {
    struct Case {
        std::string path;
        const char* clip;
        float minPeakY;
        float endX, endY;  // where the body is when the clip ends
    };
    std::vector<Case> cases;
    for (const auto& hero : kHeroes) {
        cases.push_back({"Anim/" + hero, "jump", 1.5f, 0.0f, 0.0f});
        cases.push_back({"Anim/" + hero, "sortRotation", 1.2f, 0.0f, 0.0f});
    }
    // The pet starts 10 units behind the hero and ends beside its head.
    cases.push_back({"Anim/Pet", "fly", 2.0f, 9.0f, 2.5f});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + ":" + c.clip);
        auto data = timeline(c.path);
        if (!data) continue;
        const SkeletonClip* clip = data->find(c.clip);
        ASSERT_TRUE(clip);
        float peak = 0.0f;
        for (int f = 0; f <= static_cast<int>(std::ceil(clip->duration * 60.0f)); ++f) {
            peak = std::max(peak, clip->rootAt(f / 60.0).y);
        }
        EXPECT_GE(peak, c.minPeakY);
        const zb::Vec2 end = clip->rootAt(clip->duration);
        EXPECT_NEAR(end.x, c.endX, 0.5f);
        EXPECT_NEAR(end.y, c.endY, c.endY == 0.0f ? 1e-4f : 0.5f);
        if (std::string(c.clip) == "jump") {
            EXPECT_NEAR(clip->rootAt(0.0).y, 0.0f, 1e-4f) << "a jump leaves from the ground";
            EXPECT_NEAR(clip->rootAt(clip->duration / 2).y, peak, 0.3f) << "the top is at the middle";
        }
    }
    auto pet = timeline("Anim/Pet");
    ASSERT_TRUE(pet);
    ASSERT_TRUE(pet->find("fly"));
    EXPECT_EQ(eventNames(*pet->find("fly")), std::vector<std::string>{"done"});
    ASSERT_TRUE(pet->find("attack"));
    EXPECT_TRUE(pet->find("attack")->events.empty()) << "the beam pose loops";
    expectNoAuthoringSlips();
}

TEST_F(FightContentTest, SkillEffectsPulseTheirBoxAndHideAsTheSkillEnds) {
    struct Case {
        const char* effect;
        const char* heroClip;  // the skill it is shown with
    };
    const std::vector<Case> cases = {
        {"fakeMutilAtt", "skill1"},
        {"fakeSkill3", "skill3"},
        {"fakeKoruna", "skill2"},
        {"fakeCircle", "skill4"},
    };
    for (const auto& hero : kHeroes) {
        auto effects = timeline("Anim/" + hero + "Effects");
        auto body = timeline("Anim/" + hero);
        if (!effects || !body) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(hero + ":" + c.effect);
            const SkeletonClip* clip = effects->find(c.effect);
            ASSERT_TRUE(clip) << "missing clip";
            const auto names = eventNames(*clip);
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names.back(), "effect_done") << "authored: " << joined(names);
            // Pulses alternate on and off, each one a fresh hit, and the box is off when it hides.
            int pulses = 0;
            bool on = false;
            for (const auto& n : names) {
                if (n == "box_enable") {
                    EXPECT_FALSE(on) << "switched on twice: " << joined(names);
                    on = true;
                    ++pulses;
                } else if (n == "box_disable") {
                    EXPECT_TRUE(on) << "switched off while off: " << joined(names);
                    on = false;
                } else {
                    EXPECT_EQ(n, "effect_done");
                }
            }
            EXPECT_FALSE(on) << "left on when the effect hides";
            EXPECT_GE(pulses, 1);
            if (const SkeletonClip* skill = body->find(c.heroClip)) {
                EXPECT_NEAR(clip->duration, skill->duration, 0.3f) << "shown with " << c.heroClip;
            }
        }
    }
    expectNoAuthoringSlips();
}

namespace {

// The member names of a record, as its field list spells them.
struct MemberNames {
    std::set<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.insert(name);
    }
};

template <class T>
std::set<std::string> membersOf() {
    T t;
    MemberNames v;
    t.fields(v);
    return v.names;
}

}  // namespace

TEST_F(FightContentTest, EveryEnemyTemplateBuildsAnEnemyThatCanHitTheHero) {
    const std::filesystem::path folder = engine->content().root() / "Enemies";
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    }
    std::sort(codes.begin(), codes.end());
    for (const char* ordinary :
         {"Grubber", "Skulk", "Ratchet", "Cleaver", "Hulkin", "Stinger", "Scrapjaw", "Rustguard"}) {
        EXPECT_TRUE(std::binary_search(codes.begin(), codes.end(), ordinary)) << ordinary << " has no template";
    }

    std::set<std::string> recorded;
    if (auto records = json("Records/EnemiesDefineMain")) {
        for (const auto& k : (*records)["list"]) recorded.insert(k.value("_name", ""));
    }
    ASSERT_FALSE(recorded.empty());

    const auto templateMembers = membersOf<EnemyTemplate>();
    const auto boxMembers = membersOf<HitBoxDef>();
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        const auto raw = json(EnemyTemplate::resourcePath(code));
        ASSERT_TRUE(raw && raw->is_object()) << "not JSON";
        // An unknown member is silently ignored by the loader: a misspelt one keeps its default.
        for (const auto& [key, value] : raw->items()) {
            EXPECT_TRUE(templateMembers.count(key)) << key << " is no template member";
            if (value.is_object()) {
                for (const auto& [boxKey, unused] : value.items()) {
                    EXPECT_TRUE(boxMembers.count(boxKey)) << key << "." << boxKey << " is no box member";
                }
            }
        }

        const auto t = EnemyTemplate::load(code);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->code, code);
        EXPECT_TRUE(recorded.count(t->code)) << "no stats in the enemy record";
        EXPECT_GT(t->speed, 0.0f);
        EXPECT_GT(t->scale, 0.0f);
        // Each life narrows the band by up to 0.5 at both ends; it must never close.
        EXPECT_GT(t->distanceMax - t->distanceMin, 1.0f)
            << "band " << t->distanceMin << " .. " << t->distanceMax;

        auto data = timeline(t->timeline);
        if (!data) continue;
        std::vector<std::string> used = {t->idle, t->move, t->attack, t->die, t->hit};
        // The skill clips only matter to kinds that name them.
        for (const char* key : {"skill", "skill2", "skill3"}) {
            if (raw->contains(key)) used.push_back(raw->at(key).get<std::string>());
        }
        for (const auto& name : used) EXPECT_TRUE(data->find(name)) << "no clip " << name;

        if (const SkeletonClip* attack = data->find(t->attack)) {
            const float on = timeOf(*attack, "box_enable");
            const float off = timeOf(*attack, "box_disable");
            const float done = timeOf(*attack, "done");
            EXPECT_GE(on, 0.0f) << joined(eventNames(*attack));
            EXPECT_LT(on, off) << joined(eventNames(*attack));
            EXPECT_LT(off, done) << joined(eventNames(*attack));
            EXPECT_LT(attack->duration, t->timeDelayAttack) << "the next attack would cut this one off";
        }
        if (const SkeletonClip* hit = data->find(t->hit)) {
            EXPECT_EQ(timeOf(*hit, "done"), hit->duration) << "a hit enemy must come back to fight";
        }

        if (t->attackBox.w > 0.0f) {
            // The box hangs under the scaled drawing, so its reach in the world is scaled too.
            // Anywhere in the band, it has to cover the hero's whole body (1 wide, on the feet).
            const auto& b = t->attackBox;
            EXPECT_LT(b.x, 0.0f) << "enemies face left";
            const float farEdge = t->scale * (std::fabs(b.x) + b.w / 2);
            const float nearEdge = t->scale * (std::fabs(b.x) - b.w / 2);
            EXPECT_GE(farEdge, t->distanceMax + 0.5f - 1e-4f) << "misses the hero at the far end of the band";
            EXPECT_LE(nearEdge, t->distanceMin + 0.5f + 1e-4f) << "misses the hero at the near end of the band";
            const float bottom = t->scale * (b.y - b.h / 2);
            const float top = t->scale * (b.y + b.h / 2);
            EXPECT_LT(bottom, 2.0f) << "passes over a standing hero";
            EXPECT_GT(top, 0.0f) << "passes under a standing hero";
        }
    }
    expectNoAuthoringSlips();
}

// An enemy stands still once the hero is inside its band. When the hero is held at an arena's end
// (the enemies come in through doors beyond it), the enemy can stop anywhere in the band outside, so
// the band's far end must lie within the shorter punch of the two heroes, or the hero is beaten by
// an enemy it can never touch. Stinger and Vrask are made to strike from outside a punch.
TEST_F(FightContentTest, EveryCloseFighterCanBePunchedFromTheFarEndOfItsBand) {
    float punch = 1.0e9f;
    for (const auto& name : kHeroes) {
        const auto hero = HeroTemplate::load(name);
        ASSERT_TRUE(hero) << name;
        punch = std::min(punch, std::fabs(hero->punchBox.x) + hero->punchBox.w / 2);
    }
    // The auto player, like a thumb, keeps a little inside the reach.
    constexpr float kInside = 0.2f;
    for (const auto& entry : std::filesystem::directory_iterator(engine->content().root() / "Enemies")) {
        const std::string code = entry.path().stem().string();
        if (entry.path().extension() != ".json" || code == "Stinger" || code == "Vrask") continue;
        const auto t = EnemyTemplate::load(code);
        ASSERT_TRUE(t) << code;
        EXPECT_LE(t->distanceMax, punch + t->body.w / 2 - kInside + 1e-4f)
            << code << " can strike from " << t->distanceMax << " where a punch reaches " << punch + t->body.w / 2;
    }
}

TEST_F(FightContentTest, SkillButtonsHaveSevenCooldowns) {
    const auto j = json("Fight/SkillButtons");
    ASSERT_TRUE(j);
    ASSERT_TRUE(j->contains("cooldowns"));
    const auto& cd = (*j)["cooldowns"];
    ASSERT_TRUE(cd.is_array());
    ASSERT_EQ(cd.size(), 7u) << "dash, skill1, skill2, pet, transformation, skill3, skill4";
    for (const auto& v : cd) {
        ASSERT_TRUE(v.is_number());
        EXPECT_GT(v.get<float>(), 0.0f);
    }
    // The transformation lasts 15.7 s; a shorter cooldown would let it be renewed while it runs.
    EXPECT_GT(cd[4].get<float>(), 15.7f);
}
