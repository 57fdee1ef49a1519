#pragma once

namespace zb {
class Scene;
}

// The hero choice: the first scene, which also makes the objects that live for the whole run.
void buildSelectCharacter(zb::Scene& scene);
