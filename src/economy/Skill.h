#pragma once
#include <string>
#include <vector>

// One skill of a hero's tree as authored: never stored, never changed while the game runs. Levels
// run from 0 to 10; a price string lists the cost of going from level i to i + 1 for i = 0 to 9.
class Skill {
public:
    static constexpr int kMaxLevel = 10;
    // Replaced in `detailSkill` by the value of the level shown.
    static constexpr const char* kValueMark = "#VALUE";
    static constexpr const char* kValueColor = "<color=#33FF00FF>";

    Skill() = default;
    Skill(const Skill&) = default;
    Skill& operator=(const Skill&) = default;
    virtual ~Skill() = default;

    std::string name;
    std::string code;
    std::string icon;
    std::string des;
    int goldUp = 0;
    int rubyUp = 0;
    std::string detailSkill;
    int levelReq = 0;  // stored hero level at which upgrades open (shown one higher)
    std::string skillReq;
    std::vector<std::string> inGroupSkills;
    std::vector<std::string> nextSkill;
    std::string goldUpgrades;
    std::string rubyUpgrades;

    virtual std::string getDetailSkill(int level) const = 0;

    // Price of the level after curLevel, or -1 when there is none: at the top level, with no price
    // string, or when the entry is missing, not a number or negative (a negative price would pay
    // the player for the level).
    int getGoldNextLevel(int curLevel) const { return priceAt(goldUpgrades, curLevel); }
    int getRubyNextLevel(int curLevel) const { return priceAt(rubyUpgrades, curLevel); }
    bool isUnlock(int heroLevel) const { return levelReq <= heroLevel; }
    // The same for the selected hero of the data hub; false without one.
    bool isUnlock() const;

    static int priceAt(const std::string& prices, int curLevel);
    static std::string replaceValue(std::string text, const std::string& value);

protected:
    template <class V>
    void skillFields(V& v) {
        v("name", name);
        v("code", code);
        v("icon", icon);
        v("des", des);
        v("goldUp", goldUp);
        v("rubyUp", rubyUp);
        v("detailSkill", detailSkill);
        v("levelReq", levelReq);
        v("skillReq", skillReq);
        v("inGroupSkills", inGroupSkills);
        v("nextSkill", nextSkill);
        v("goldUpgrades", goldUpgrades);
        v("rubyUpgrades", rubyUpgrades);
    }
    // Entry `level` of a per-level array; 0 for a level the array does not hold.
    static int entryAt(const std::vector<int>& values, int level);
};
