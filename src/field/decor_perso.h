// The custom court's objects a match scene holds, made by one builder for
// every mode's scene (and the editor's preview): the background plane
// "FondCustom" under its parent, the reflection probe "RefProb", a ground and
// a border per border type (vegetation hedge, lawn, logs, planks, painted
// lines), the vegetation terrains of border types 0 to 3 (7, 2, 3 and 3
// kinds), the four shadow overlays, the five classic backgrounds, the ground
// list and the custom gravel. All of it starts hidden; BuildCustom shows
// what the decor asks for.
#pragma once

namespace engine {
class Engine;
}

namespace game {

struct ChampsDecor;
struct ChampsGraviers;

class DecorPerso {
 public:
  DecorPerso() = delete;

  static constexpr int kBordures = 5;
  static constexpr int kTerrains = 4;
  static constexpr int kOmbres = 4;
  static constexpr int kTexturesSol = 6;

  static void Register(engine::Engine& engine);
  // `graviers` null: a scene without gravel.
  static void Pose(engine::Engine& engine, ChampsDecor& terrain, ChampsGraviers* graviers);
};

}  // namespace game
