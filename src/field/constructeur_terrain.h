// The one court builder of every mode: lays out the built-in decor the mode's
// rule set picks, with its ground, backdrop, reflections, light, lines and
// shadow overlay, or the player's custom decor on the scene's custom-court
// objects (DecorPerso), then the gravel its rules ask for. The modes' components
// (BuildScene, BuildSceneTuto, EDecor, MDecors) each run it on their own
// scene values with their rule set.
#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "field/champs_terrain.h"
#include "field/regles_terrain.h"

namespace engine {
class Engine;
class SceneObject;
class Texture;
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
  // The player's custom decor from its stored keys and "/photo.png".
  void BuildCustom();
  // What surrounds a custom court: the court model hidden, the ground
  // around it, the out-of-play volumes and the sky, those of decor 0.
  void Entoure();
  // "/photo.png" of the app data folder; none when it is missing, does not
  // decode or is over 8192 pixels on a side.
  std::shared_ptr<engine::Texture> LoadPhoto();

 private:
  int ChoisitDecor();
  void Pose(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseSol(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseLignes(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseOmbre(const DecorIntegre& d);
  void Lumiere(const DecorIntegre& d);
  void HorsJeu(const DecorIntegre& d, engine::SceneObject& decors);
  void Alentours(engine::SceneObject& decors, int decor);
  void PoseFondPerso(int texFond, engine::Color teinte, float tail, float rot, float hor, float ver, int quart);
  void PoseSolPerso(int tb, int texSol, engine::Color couleur, float echelle);
  void PoseVegetation(int tb, engine::Color couleur, float densite, float vent, float hauteur);

  engine::Engine& e_;
  ChampsDecor& c_;
  ChampsGraviers* g_;
  const ReglesTerrain& r_;
};

}  // namespace game
