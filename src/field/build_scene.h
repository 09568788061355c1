// game/field: the playing fields.
//   BuildScene     lays out the solo match's court when the match starts: one
//                  of the five built-in decors (DecorsIntegres), by the level
//                  to play or the player's choice, then the gravel patches
//                  the profile asks for. It also provides the jack-throw
//                  borders' template "Bordures". The other modes' builders
//                  (BuildSceneTuto, EDecor, MDecors) run the same
//                  ConstructeurTerrain with their own ReglesTerrain.
//   TerrainScene   the court objects a match scene holds for its builder (sun,
//                  court model, gravel, strip, shadow overlay, materials).
//   DecorManager   the custom decor's record and its decor keys.
//
// The court, in the throwing frame: its top at y 0.125, the throwing line at
// z -1.8; balls are thrown from (0, 1, -1.83).
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "field/champs_terrain.h"

namespace engine {
class Engine;
class Texture;
}  // namespace engine

namespace game {

class BuildScene : public engine::Component, public ChampsDecor, public ChampsGraviers {
 public:
  // The two ground kinds that aiming rays hit.
  static constexpr int kCoucheTerrain = 10;
  static constexpr int kCoucheBords = 11;
  // The top of every court.
  static constexpr float kHautSol = 0.125f;
  // The area the match's ground marks cover.
  static constexpr float kDemiLargeur = 2.1f;
  static constexpr float kZLigne = -1.8f;
  static constexpr float kZFond = 8.1f;

  void Build();
  void BuildCustom();
  std::shared_ptr<engine::Texture> LoadPhoto();
  void SetGraviers();

  // The jack-throw borders ("Bordures", tag "bordure"): laths that show the
  // jack zone's limits while the jack is thrown.
  static void RegisterTemplates(engine::Engine& engine);
};

}  // namespace game
