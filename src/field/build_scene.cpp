/*
 * Builds the solo court and registers the template of the laths round the jack zone. Each building
 * call makes a temporary ConstructeurTerrain with the Solo rules and passes this object in, so
 * nothing stays in the builder between calls.
 */
#include "field/build_scene.h"

#include "engine/core/engine.h"
#include "engine/render/primitives.h"
#include "field/constructeur_terrain.h"
#include "field/materiaux_terrain.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The laths that show the jack zone.
constexpr float kZoneGauche = -1.018f, kZoneDroite = 1.11f, kZoneFond = 6.89f;

SceneObject& BuildBordures(engine::Engine& e) {
  SceneObject& root = e.CreateObject("Bordures");
  root.SetTag("bordure");
  auto bois = MateriauxTerrain::Bois(e, {0.2f, 4});
  // y is the lath's centre: 0.125 + 0.01 / 2 = 0.13 rests its underside on the court.
  const float l = 0.03f, h = 0.01f, y = BuildScene::kHautSol + h / 2;
  const float longueur = kZoneFond - BuildScene::kZLigne;
  const float zMilieu = (kZoneFond + BuildScene::kZLigne) / 2;
  const Vec3 cote{l, h, longueur};
  // Shifted out by half a width so that the inner face lies on the limit: centre -1.033 for a
  // limit of -1.018.
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte gauche", &root, bois, {kZoneGauche - l / 2, y, zMilieu}, cote);
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte droite", &root, bois, {kZoneDroite + l / 2, y, zMilieu}, cote);
  // Two lath widths longer than the zone is wide, 2.128 + 0.06 = 2.188, to close both corners.
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte fond", &root, bois, {(kZoneGauche + kZoneDroite) / 2, y, kZoneFond + l / 2},
                             {kZoneDroite - kZoneGauche + 2 * l, h, l});
  return root;
}

}  // namespace

void BuildScene::RegisterTemplates(engine::Engine& engine) { engine.templates().Register("Bordures", BuildBordures); }

void BuildScene::Build() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Solo()).Build(); }

void BuildScene::BuildCustom() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Solo()).BuildCustom(); }

std::shared_ptr<engine::Texture> BuildScene::LoadPhoto() {
  return ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Solo()).LoadPhoto();
}

void BuildScene::SetGraviers() { ConstructeurTerrain(engine(), *this, this, ReglesTerrain::Solo()).SetGraviers(); }

}  // namespace game
