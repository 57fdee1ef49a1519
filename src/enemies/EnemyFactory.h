#pragma once
#include <functional>
#include <map>
#include <string>

#include "enemies/EnemyTemplate.h"
#include "platform/core/GameObject.h"

class Enemies;
class ScoreEffect;

// Makes enemy objects from their kind's template: the actor of the kind's behaviour with its body,
// its visual and animation bridge, its attack and skill boxes, its extra parts, sounds and numbers.
class EnemyFactory {
public:
    using Make = std::function<Enemies&(zb::GameObject&)>;

    // A new enemy of that kind in the active scene, active; none (logged) when the kind has no
    // readable template or names an unknown behaviour.
    static Enemies* create(const std::string& code);
    static Enemies* create(const EnemyTemplate& t);

    // The behaviours by the name templates use ("Enemies", "Vorzag", ...).
    static const std::map<std::string, Make>& behaviours();

    // A ring of floating numbers hanging over an actor.
    static ScoreEffect& addNumbers(zb::GameObject& actor, const std::string& name, float height);
    // A trigger box under `parent`, hidden or shown.
    static zb::GameObject& addBox(zb::GameObject& parent, const std::string& name, const HitBoxDef& box,
                                  const std::string& tag, bool active);
};
