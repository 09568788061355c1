// The scene values a court builder works on, shared by the components of
// every mode: what all of them hold, and the gravel that training lacks.
// The scene's builder (TerrainScene) fills them; empty handles are objects
// the scene does not have.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/render/vegetation_kind.h"

namespace engine {
class Material;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

struct ChampsDecor {
  static constexpr int kDecors = 5;

  std::vector<std::shared_ptr<engine::Texture>> FondsClassiques;
  std::shared_ptr<engine::Material> MatLignes;
  std::vector<engine::VegetationKind> _detailPrototypes;  // working copy of a terrain's kinds
  std::vector<engine::Ref<engine::SceneObject>> _Terrains;  // border types 0 to 3, with their VegetationLayers
  std::vector<std::shared_ptr<engine::Texture>> ombre;
  engine::Ref<engine::SceneObject> FondCustom;
  engine::Ref<engine::SceneObject> RefProb;
  std::vector<std::shared_ptr<engine::Material>> TexturesSol;
  std::vector<engine::Ref<engine::SceneObject>> Sols;
  std::vector<engine::Ref<engine::SceneObject>> Bords;
  engine::Ref<engine::SceneObject> DiffuseTrace;
  engine::Ref<engine::SceneObject> Soleil;
  int Decor = 0;
  engine::Ref<engine::SceneObject> Boulodrome2;
  std::shared_ptr<engine::Texture> ombres;
  std::shared_ptr<engine::Texture> ombres2;
  std::array<engine::Color, kDecors> CouleurTrace{};
  engine::Ref<engine::SceneObject> PlaneOmbre;
  float ratio = 1;  // height / width of the custom decor's photo

  // Called on each out-of-play volume as it is laid out, so that the mode
  // can give it its behaviour.
  std::function<void(engine::SceneObject&)> EquipeHorsJeu;
};

struct ChampsGraviers {
  static constexpr int kGraviers = 5;

  std::shared_ptr<engine::Material> CustomGravMat;
  engine::Ref<engine::SceneObject> Graviers;
  std::array<std::shared_ptr<engine::Material>, ChampsDecor::kDecors> GraviersMat;
  std::array<std::shared_ptr<engine::Texture>, kGraviers> texGrav;
  engine::Ref<engine::SceneObject> GraviersCote;
};

}  // namespace game
