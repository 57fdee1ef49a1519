#pragma once
#include <string>

// How an option adds its amount.
enum class TypeBonus : int { ADD = 0, PERCENT = 1 };
// The stat an option raises. Only DEF, ATK and HP change a hero's stats.
enum class IncreaTarget : int {
    DEF = 0,
    ATK = 1,
    HP = 2,
    SPEED = 3,
    CRITDAMAGE = 4,
    CRITRATE = 5,
    DAMAGE = 6
};

// One stat option of a main item definition: its amount at level 0 and what each upgrade level adds.
class OptionItem {
public:
    OptionItem() = default;
    OptionItem(float amount, TypeBonus type, IncreaTarget target, float perLevel)
        : value(amount),
          increaPerlevel(perLevel),
          type_(static_cast<int>(type)),
          increTarget_(static_cast<int>(target)) {}

    float value = 0.0f;
    float increaPerlevel = 0.0f;

    template <class V>
    void fields(V& v) {
        v("value", value);
        v("type", type_);
        v("increTarget", increTarget_);
        v("increaPerlevel", increaPerlevel);
    }

    TypeBonus getType() const { return static_cast<TypeBonus>(type_); }
    IncreaTarget getTarget() const { return static_cast<IncreaTarget>(increTarget_); }
    // The amount the stat formulas apply at `curLevel`: the single precision sum, truncated.
    int getValue(int curLevel) const;

    // "Def", "Att", "Hp", "Speed", "Crit Damage"; "" for targets that have no text.
    std::string getTypeString() const;
    // "+8%" or "+8": the amount at `curLevel`, untruncated.
    std::string getOldString(int curLevel) const;
    // The same one level higher, for the upgrade preview.
    std::string getNewString(int curLevel) const;
    std::string getOpDes(int curLevel) const;
    // The option line of the item pop-ups, with the part added by upgrades in green.
    std::string getOpDesRichText(int curLevel) const;

    // A plain decimal text without trailing zeros: 8, 9.5, 0.25.
    static std::string numberText(float v);

private:
    float amountAt(int curLevel) const;
    std::string signedText(float v) const;
    // The part of the amount that upgrades added.
    std::string getBonusString(int curLevel) const;

    int type_ = 0;
    int increTarget_ = 0;
};
