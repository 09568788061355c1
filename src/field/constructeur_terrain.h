// The one court builder of every mode: lays out the built-in decor the mode's
// rule set picks, with its ground, backdrop, reflections, light, lines and
// shadow overlay, then the gravel its rules ask for. The modes' components
// (BuildScene, BuildSceneTuto, EDecor, MDecors) each run it on their own
// scene values with their rule set.
#pragma once

#include "engine/core/vec.h"
#include "field/champs_terrain.h"
#include "field/regles_terrain.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

struct DecorIntegre;

class ConstructeurTerrain {
 public:
  // `graviers` is null for a mode without gravel.
  ConstructeurTerrain(engine::Engine& engine, ChampsDecor& champs, ChampsGraviers* graviers,
                      const ReglesTerrain& regles)
      : e_(engine), c_(champs), g_(graviers), r_(regles) {}

  void Build();
  void SetGraviers();

 private:
  int ChoisitDecor();
  void Pose(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseSol(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseLignes(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseOmbre(const DecorIntegre& d);
  void Lumiere(const DecorIntegre& d);
  void HorsJeu(const DecorIntegre& d, engine::SceneObject& decors);

  engine::Engine& e_;
  ChampsDecor& c_;
  ChampsGraviers* g_;
  const ReglesTerrain& r_;
};

}  // namespace game
