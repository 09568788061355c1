// game/field: the playing fields.
//   BuildScene     lays out the solo match's court when the match starts: one
//                  of the five built-in decors (DecorsIntegres), by the level
//                  to play or the player's choice, then the gravel patches
//                  the profile asks for. It also provides the jack-throw
//                  borders' template "Bordures".
//   TerrainScene   the court objects a match scene holds for BuildScene (sun,
//                  court model, gravel, strip, shadow overlay, materials).
//   DecorManager   the custom decor's record and its decor keys.
//
// The court, in the throwing frame: its top at y 0.125, the throwing line at
// z -1.8; balls are thrown from (0, 1, -1.83).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class Material;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

struct DecorIntegre;

class BuildScene : public engine::Component {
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
  static constexpr int kGraviers = 5;
  static constexpr int kDecors = 5;

  // Scene values (TerrainScene sets them).
  std::shared_ptr<engine::Material> CustomGravMat;
  std::shared_ptr<engine::Material> MatLignes;
  engine::Ref<engine::SceneObject> FondCustom;
  engine::Ref<engine::SceneObject> RefProb;
  std::vector<std::shared_ptr<engine::Material>> TexturesSol;
  std::vector<engine::Ref<engine::SceneObject>> Sols;
  std::vector<engine::Ref<engine::SceneObject>> Bords;
  engine::Ref<engine::SceneObject> Graviers;
  engine::Ref<engine::SceneObject> DiffuseTrace;
  engine::Ref<engine::SceneObject> Soleil;
  int Decor = 0;
  engine::Ref<engine::SceneObject> Boulodrome2;
  std::shared_ptr<engine::Texture> ombres;
  std::shared_ptr<engine::Texture> ombres2;
  std::array<std::shared_ptr<engine::Material>, kDecors> GraviersMat;
  std::array<engine::Color, kDecors> CouleurTrace;
  std::array<std::shared_ptr<engine::Texture>, kGraviers> texGrav;
  engine::Ref<engine::SceneObject> GraviersCote;
  engine::Ref<engine::SceneObject> PlaneOmbre;

  // Called on each out-of-play volume as it is laid out, so that the match
  // can give it its behaviour.
  std::function<void(engine::SceneObject&)> EquipeHorsJeu;

  void Build();
  void SetGraviers();

  // The jack-throw borders ("Bordures", tag "bordure"): laths that show the
  // jack zone's limits while the jack is thrown.
  static void RegisterTemplates(engine::Engine& engine);

 private:
  int ChoisitDecor();
  void Pose(const DecorIntegre& d, engine::SceneObject& decors);
  void PoseSol(const DecorIntegre& d, engine::SceneObject& decors);
  void Lumiere(const DecorIntegre& d);
  void HorsJeu(const DecorIntegre& d, engine::SceneObject& decors);

  engine::Color CouleurGravLisandre;
  engine::Color CouleurGravCorvanne;
};

}  // namespace game
