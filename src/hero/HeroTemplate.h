#pragma once
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemyTemplate.h"

// One skill effect of a hero: the object a skill shows, its hit box and the damage tag it carries.
struct HeroSkillDef {
    std::string name;  // fakeMutilAtt, fakeSkill3, fakeKoruna or fakeCircle
    std::string tag;   // skill1 ... skill4
    HitBoxDef box;
    // The box flies off straight ahead instead of staying with the hero.
    bool projectile = false;
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("tag", tag);
        v("box", box);
        v("projectile", projectile);
    }
};

// One hero's fight presentation: its timelines, boxes (authored facing right) and clip names.
struct HeroTemplate {
    std::string name;
    std::string timeline;
    std::string effects;
    std::string art;
    HitBoxDef body{1.0f, 2.0f, 0.0f, 1.0f};
    HitBoxDef punchBox;
    HitBoxDef landBox;
    HitBoxDef rotationBox;
    std::vector<HeroSkillDef> skills;
    std::string skill1, skill2, skill3, skill4, attack, jump, rotationSort, combo, hit1, hit2, hit3, die, awk, start;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("timeline", timeline);
        v("effects", effects);
        v("art", art);
        v("body", body);
        v("punchBox", punchBox);
        v("landBox", landBox);
        v("rotationBox", rotationBox);
        v("skills", skills);
        v("skill1", skill1);
        v("skill2", skill2);
        v("skill3", skill3);
        v("skill4", skill4);
        v("attack", attack);
        v("jump", jump);
        v("rotationSort", rotationSort);
        v("combo", combo);
        v("hit1", hit1);
        v("hit2", hit2);
        v("hit3", hit3);
        v("die", die);
        v("awk", awk);
        v("start", start);
    }

    // content/Heroes/<name>.json, or none (logged).
    static std::optional<HeroTemplate> load(const std::string& heroName);
};
