// game/field: the playing field of the solo match.
//   BuildScene  lays out the court when the match starts: for now one plain
//               court (gravel on the aiming layers, the ground volume "sol",
//               wooden boards, the out-of-play volumes, sky and light) and the
//               gravel patches the profile asks for. It also provides the
//               jack-throw borders' template "Bordures".
//   DecorManager the custom decor's record and its decor keys.
//
// The court, in the throwing frame: the playing area runs from the throwing
// line (z -1.8) to the back board (z 8.1) and 4.2 m across; balls are thrown
// from (0, 1, -1.83).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class BuildScene : public engine::Component {
 public:
  // The two ground kinds that aiming rays hit.
  static constexpr int kCoucheTerrain = 10;
  static constexpr int kCoucheBords = 11;

  static constexpr float kDemiLargeur = 2.1f;
  static constexpr float kZLigne = -1.8f;
  static constexpr float kZFond = 8.1f;
  static constexpr int kGraviers = 5;

  // Called on each out-of-play volume as it is laid out, so that the match
  // can give it its behaviour.
  std::function<void(engine::SceneObject&)> EquipeHorsJeu;

  void Build();
  void SetGraviers();

  // The jack-throw borders ("Bordures", tag "bordure"): laths that show the
  // jack zone's limits while the jack is thrown.
  static void RegisterTemplates(engine::Engine& engine);

 private:
  void Terrain();
  void HorsJeu(const char* name, engine::Vec3 centre, engine::Vec3 taille);
  void Ciel();

  engine::Ref<engine::SceneObject> terrain_;
  std::vector<engine::Ref<engine::SceneObject>> graviers_;
  engine::Ref<engine::SceneObject> bande_;
};

}  // namespace game
