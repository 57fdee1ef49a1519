/*
 * Checks how records turn into JSON text, how they are read back and under which key they are
 * stored. Small record types made for the test list their members in one fields() method, which
 * serves both writing and reading. The cases then follow a record through its life: the first run
 * that fills and stores it, later loads that just read, partial overwrites, and texts that are
 * refused without touching the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataModel.h"
#include "level/LevelData.h"
#include "level/SurvivalData.h"
#include "platform/store/PrefStore.h"
#include "support/TestEngine.h"

namespace {

// A plain nested value with no key of its own; it is stored inside the record that holds it.
// Having no constructor, it can be filled from braces such as {"RING", 2}.
struct Slot {
    std::string code = "EMPTY";
    int level = 0;
    // Takes any visitor, so one list of names and members does for both directions.
    template <class V>
    void fields(V& v) {
        v("code", code);
        v("level", level);
    }
};

// A profile-like record with every kind of member.
class Profile : public Record<Profile> {
public:
    // The first part of the storage key; str is the second.
    static constexpr const char* kTypeName = "Profile";
    // Shared by all Profile objects, since the tests load through several of them. SetUp() sets it
    // back to zero, or counts would run on from one test to the next.
    static inline int firstRuns = 0;

    std::string name;
    int gold = 5;
    float rate = 0.1f;
    double growth = 2.5;
    bool vip = false;
    std::vector<int> gifts{-1, -1, -1};
    Slot armor;
    std::vector<Slot> bag;

    // The order of these calls is the order in the JSON text, and a member left out here would be
    // neither written nor read.
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("gold", gold);
        v("rate", rate);
        v("growth", growth);
        v("vip", vip);
        v("gifts", gifts);
        v("armor", armor);
        v("bag", bag);
    }
    void initFirstTime() override {
        ++firstRuns;
        // Differs from the default of 5, so a first run can be told from a record that was merely
        // constructed.
        gold = 1000;
    }
    // Stands for a record that lives on the device and has no remote form.
    void loadFromFireBase() override { remoteNotSupported(); }
};

namespace Shop {
class ShopDefine : public Record<ShopDefine> {
public:
    static constexpr const char* kTypeName = "Shop.ShopDefine";
    int price = 3;
    template <class V>
    void fields(V& v) {
        v("price", price);
    }
    void initFirstTime() override {}
    void loadFromFireBase() override {}
};
}  // namespace Shop

class DataModelTest : public zbtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Profile::firstRuns = 0;
    }
    Profile make(const std::string& s = "Brakkon") {
        Profile p;
        p.str = s;
        return p;
    }
};

}  // namespace

TEST_F(DataModelTest, KeysAreTypeNameThenStr) {
    struct Case {
        std::string key, expected;
    };
    Shop::ShopDefine shop;
    shop.str = "Main";
    LevelData story;
    // A level takes its key from code and the survival record has a fixed one, so their str must
    // not show up in the keys. A code starting with "b" also leads to the boss path on the remote
    // side.
    story.str = "ignored";
    story.code = "1-15";
    LevelData boss;
    boss.code = "b1-3";
    SurvivalData survival;
    survival.str = "ignored";
    for (auto c : {Case{make().storageKey(), "ProfileBrakkon"}, Case{shop.storageKey(), "Shop.ShopDefineMain"},
                   Case{story.storageKey(), "LevelData1-15"}, Case{boss.storageKey(), "LevelDatab1-3"},
                   Case{survival.storageKey(), "survivalModeData"}, Case{story.remotePath(), "level-define/1-15"},
                   Case{boss.remotePath(), "level-boss-battle-define/b1-3"}}) {
        EXPECT_EQ(c.key, c.expected);
    }
    // Saves through the records themselves, to show that save() writes under the same keys that
    // storageKey() reports.
    shop.save();
    story.save();
    survival.save();
    EXPECT_TRUE(prefs().hasKey("Shop.ShopDefineMain"));
    EXPECT_TRUE(prefs().hasKey("LevelData1-15"));
    EXPECT_TRUE(prefs().hasKey("survivalModeData"));
}

TEST_F(DataModelTest, JsonFormHasStrFirstThenMembersInOrder) {
    auto p = make();
    p.bag.push_back({"RING", 2});
    // The rate is the float 0.1f; widened to double and printed in full it would read
    // 0.10000000149 and so on, so "0.1" shows that floats are written in their own precision.
    EXPECT_EQ(p.toJson(),
              R"({"str":"Brakkon","name":"","gold":5,"rate":0.1,"growth":2.5,"vip":false,"gifts":[-1,-1,-1],)"
              R"("armor":{"code":"EMPTY","level":0},"bag":[{"code":"RING","level":2}]})");
}

TEST_F(DataModelTest, FirstRunStoresAndSecondLoadReadsWithoutWriting) {
    auto p = make();
    p.loadFromPref();
    EXPECT_EQ(Profile::firstRuns, 1);
    EXPECT_EQ(prefs().getString("ProfileBrakkon"), p.toJson());

    // Shorter than what save() would write, so a load that wrote the record back would change this
    // text and be noticed.
    prefs().setString("ProfileBrakkon", R"({"str":"Brakkon","gold":77})");
    auto again = make();
    again.loadFromPref();
    EXPECT_EQ(Profile::firstRuns, 1);
    EXPECT_EQ(again.gold, 77);
    EXPECT_EQ(prefs().getString("ProfileBrakkon"), R"({"str":"Brakkon","gold":77})");  // nothing saved

    prefs().setString("ProfileBrakkon", "");  // an empty text is a first run again
    make().loadFromPref();
    EXPECT_EQ(Profile::firstRuns, 2);
}

TEST_F(DataModelTest, OverwriteAssignsOnlyPresentMembers) {
    auto p = make();
    // Values unlike the defaults, so that a member being kept can be told from one being reset.
    p.gold = 9;
    p.name = "kept";
    p.bag = {{"A", 1}, {"B", 2}};
    p.armor = {"ARMOR", 4};
    // An array is replaced whole (new elements start from their defaults); a nested record member by
    // member; unknown members are ignored; integral floats read as ints.
    p.overwriteFromJson(R"({"gold":12.0,"gifts":[3],"armor":{"level":7},"bag":[{"level":5}],"unknown":[1,2]})");
    EXPECT_EQ(p.gold, 12);
    EXPECT_EQ(p.name, "kept");
    EXPECT_EQ(p.gifts, std::vector<int>{3});
    EXPECT_EQ(p.armor.code, "ARMOR");
    EXPECT_EQ(p.armor.level, 7);
    ASSERT_EQ(p.bag.size(), 1u);
    EXPECT_EQ(p.bag[0].code, "EMPTY");
    EXPECT_EQ(p.bag[0].level, 5);
}

TEST_F(DataModelTest, WrongTypedMemberLeavesTheRecordUnchanged) {
    // Some texts have a good member ahead of the bad one, such as gold 1 before a name of 5.
    // Assigning while reading would leave that gold behind, so the text has to be checked as a
    // whole first. 4294967296 is 2^32, which plain narrowing would turn into 0.
    const std::vector<std::string> bad = {
        R"({"gold":1,"name":5})",            // number for a string
        R"({"gold":"many"})",                // string for an int
        R"({"gold":1.5})",                   // fraction for an int
        R"({"gold":4294967296})",            // out of int range
        R"({"vip":1})",                      // number for a bool
        R"({"gifts":[1,"x"]})",              // bad array element
        R"({"gold":2,"armor":{"level":"x"}})",  // bad nested member, after a good one
        R"({"bag":[{"code":1}]})",
        R"([1,2])",
        R"({"gold":)",
        "",
    };
    for (auto& text : bad) {
        SCOPED_TRACE(text);
        // A fresh record for each text, so that one case cannot hide a change made by another.
        auto p = make();
        const std::string before = p.toJson();
        EXPECT_THROW(p.overwriteFromJson(text), RecordError);
        EXPECT_EQ(p.toJson(), before);
    }
}

TEST_F(DataModelTest, CorruptStoredTextIsKeptAndReportedNeverOverwritten) {
    prefs().setString("ProfileBrakkon", "{broken");
    auto p = make();
    EXPECT_THROW(p.loadFromPref(), RecordError);
    EXPECT_EQ(prefs().getString("ProfileBrakkon.corrupt"), "{broken");
    EXPECT_TRUE(engine->log().contains("ProfileBrakkon"));
    // Broken text is not a first run: filling in and saving starting values here would replace the
    // player's data.
    EXPECT_EQ(Profile::firstRuns, 0);

    // Valid JSON this time, but with a text where an int belongs; it gets the same treatment as
    // broken JSON.
    prefs().setString("ProfileBrakkon", R"({"gold":"x"})");
    EXPECT_THROW(make().loadFromPref(), RecordError);
    EXPECT_EQ(prefs().getString("ProfileBrakkon.corrupt"), "{broken");  // the first copy survives
    EXPECT_EQ(prefs().getString("ProfileBrakkon.corrupt2"), R"({"gold":"x"})");
}

TEST_F(DataModelTest, TwoRecordsWithOneStrShareAKey) {
    auto a = make("Same");
    auto b = make("Same");
    a.gold = 1;
    b.gold = 2;
    a.save();
    b.save();
    auto c = make("Same");
    c.loadFromPref();
    // Both records write to "ProfileSame", so the later save, with gold 2, replaces the earlier
    // one.
    EXPECT_EQ(c.gold, 2);
}

TEST_F(DataModelTest, LoadFromJsonByMemberAndPath) {
    const std::string doc = R"({"shop":{"price":8},"deep":{"a":{"b":{"price":11}}}})";
    Shop::ShopDefine s;
    s.loadFromJson(doc, std::string("shop"));
    EXPECT_EQ(s.price, 8);
    // str is empty, so the key is the type name alone. The row exists without a call to save(), so
    // loading from JSON also stores the record.
    EXPECT_EQ(prefs().getString("Shop.ShopDefine"), R"({"str":"","price":8})");
    // Several names are followed inward one by one: deep, then a, then b, where the price is 11.
    s.loadFromJson(doc, std::vector<std::string>{"deep", "a", "b"});
    EXPECT_EQ(s.price, 11);
    s.loadFromJson(R"({"price":4})");
    EXPECT_EQ(s.price, 4);
    // A missing member is an error rather than an empty record, and the price from the last good
    // load stays.
    EXPECT_THROW(s.loadFromJson(doc, std::string("missing")), RecordError);
    EXPECT_EQ(s.price, 4);
}

TEST_F(DataModelTest, FloatsRoundTripInShortestForm) {
    auto p = make();
    p.rate = 0.3f;
    p.growth = 1.0 / 3.0;
    p.save();
    auto q = make();
    q.loadFromPref();
    // Exact equality on purpose: the shortest text that names a float or double must read back as
    // the very same value.
    EXPECT_EQ(q.rate, 0.3f);
    EXPECT_EQ(q.growth, 1.0 / 3.0);
    EXPECT_NE(p.toJson().find("\"rate\":0.3,"), std::string::npos);
}

TEST_F(DataModelTest, SurvivalNestedListsRoundTrip) {
    SurvivalData s;
    s._survivalRound.resize(2);
    // Two turns in the first round, each with one list of three texts; the second round has a boss
    // and no turns. That covers a full and an empty list at the same depth.
    s._survivalRound[0]._survivalTurn = {{{"E1", "3", "2"}}, {{"E2", "1", "1"}}};
    s._survivalRound[1].boss = {"B1", "1", "5"};
    s.loadFromPref();  // first run stores the shipped values
    SurvivalData back;
    // Starts with no rounds, so whatever it holds afterwards was read from the stored text.
    back.loadFromPref();
    EXPECT_TRUE(back.sameValues(s));
    EXPECT_EQ(back._survivalRound[0]._survivalTurn[1].turnData[0], "E2");
}
