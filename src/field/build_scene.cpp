#include "field/build_scene.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/procedural_sky.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "field/materiaux_terrain.h"
#include "profile/progression.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The plain court's values.
struct Valeurs {
  static constexpr float kLongueur = BuildScene::kZFond - BuildScene::kZLigne;
  static constexpr float kZCentre = (BuildScene::kZFond + BuildScene::kZLigne) / 2;
  static constexpr float kEpaisseurPlanche = 0.08f;
  static constexpr float kHauteurPlanche = 0.1f;
  static constexpr float kLargeurAllee = 1.5f;   // the fine-gravel path around the boards
  static constexpr float kHauteurHorsJeu = 12;   // above the highest lob
  static constexpr float kHauteurLigne = 0.3f;   // behind the line: under the ball in hand
  static constexpr Vec3 kSoleil{-0.45f, 0.62f, -0.5f};  // toward the sun
  static constexpr Vec3 kSonde{0, 0.12f, 5};
  static constexpr int kCoucheBoules = 13;
  // Where the five gravel patches lie, from the line outward.
  static constexpr Vec3 kGraviers[BuildScene::kGraviers] = {
      {-0.6f, 0, 2.6f}, {0.7f, 0, 3.6f}, {-0.3f, 0, 4.6f}, {0.5f, 0, 5.5f}, {-0.7f, 0, 6.3f}};
  static constexpr engine::PhysicsMaterial kSol{0.6f, 0.6f, 0, engine::PhysicsCombine::Average,
                                                engine::PhysicsCombine::Average};
  static constexpr engine::PhysicsMaterial kPlanche{0.5f, 0.5f, 0.35f, engine::PhysicsCombine::Average,
                                                    engine::PhysicsCombine::Average};
  // The laths that show the jack zone.
  static constexpr float kZoneGauche = -1.018f, kZoneDroite = 1.11f, kZoneFond = 6.89f;
};

SceneObject& Piece(engine::Engine& e, const char* name, SceneObject* parent, std::shared_ptr<engine::Mesh> mesh,
                   std::shared_ptr<engine::Material> material, Vec3 position) {
  SceneObject& o = e.CreateObject(name, parent);
  o.transform().SetPosition(position);
  if (mesh) o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

engine::BoxCollider& Boite(SceneObject& o, Vec3 taille, Vec3 centre, const engine::PhysicsMaterial& m) {
  engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize(taille);
  box.SetCenter(centre);
  box.SetMaterial(m);
  return box;
}

SceneObject& BuildBordures(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& root = e.CreateObject("Bordures");
  root.SetTag("bordure");
  auto bois = MateriauxTerrain::Bois(e, {0.2f, 4});
  const float l = 0.03f, h = 0.01f;
  const float longueur = V::kZoneFond - BuildScene::kZLigne;
  const float zMilieu = (V::kZoneFond + BuildScene::kZLigne) / 2;
  auto cote = engine::MeshShapes::Box({l, h, longueur});
  Piece(e, "latte gauche", &root, cote, bois, {V::kZoneGauche - l / 2, h / 2, zMilieu});
  Piece(e, "latte droite", &root, cote, bois, {V::kZoneDroite + l / 2, h / 2, zMilieu});
  Piece(e, "latte fond", &root, engine::MeshShapes::Box({V::kZoneDroite - V::kZoneGauche + 2 * l, h, l}), bois,
        {(V::kZoneGauche + V::kZoneDroite) / 2, h / 2, V::kZoneFond + l / 2});
  return root;
}

}  // namespace

void BuildScene::RegisterTemplates(engine::Engine& engine) { engine.templates().Register("Bordures", BuildBordures); }

void BuildScene::Build() {
  if (terrain_) return;
  engine::Log::Info("BuildScene decor ", Progression::Decor, " level ", Progression::Level);
  Terrain();
  Ciel();
}

void BuildScene::Terrain() {
  using V = Valeurs;
  engine::Engine& e = engine();
  SceneObject& root = e.CreateObject("Terrain");
  terrain_ = &root;

  // The court: gravel, layer 10, its top at y = 0.
  SceneObject& court = Piece(e, "TerrainGravier", &root, engine::MeshShapes::Plane(2 * kDemiLargeur, V::kLongueur + 1),
                             MateriauxTerrain::Gravier(e, {2 * kDemiLargeur, V::kLongueur + 1}),
                             {0, 0, V::kZCentre - 0.5f});
  court.SetLayer(kCoucheTerrain);
  Boite(court, {2 * kDemiLargeur, 1, V::kLongueur + 1}, {0, -0.5f, 0}, V::kSol);

  // The path of fine gravel around the boards, layer 11; the gravel patches
  // wear the same fine gravel.
  auto gravillons = MateriauxTerrain::Gravillons(e);
  const float cote = kDemiLargeur + V::kEpaisseurPlanche;
  const float largeurAllee = 2 * (cote + V::kLargeurAllee);
  const float longueurAllee = V::kLongueur + V::kEpaisseurPlanche + V::kLargeurAllee + 1;
  SceneObject& allee = Piece(e, "Allee", &root, engine::MeshShapes::Plane(largeurAllee, longueurAllee),
                             gravillons, {0, -0.002f, V::kZCentre - 0.5f + V::kLargeurAllee / 2});
  allee.SetLayer(kCoucheBords);
  Boite(allee, {largeurAllee, 1, longueurAllee}, {0, -0.5f, 0}, V::kSol);  // just under the court's top
  Piece(e, "Herbe", &root, engine::MeshShapes::Plane(300, 300), MateriauxTerrain::Herbe(e), {0, -0.02f, 5});

  // Wooden boards on three sides; the ground volume over the court.
  auto bois = MateriauxTerrain::Bois(e, {0.5f, 2});
  const float t = V::kEpaisseurPlanche, h = V::kHauteurPlanche;
  auto planche = engine::MeshShapes::Box({t, h, V::kLongueur + 2 * t});
  for (float x : {-cote + t / 2, cote - t / 2}) {
    SceneObject& p = Piece(e, x < 0 ? "planche gauche" : "planche droite", &root, planche, bois, {x, h / 2, V::kZCentre + t / 2});
    Boite(p, {t, h, V::kLongueur + 2 * t}, {}, V::kPlanche);
  }
  SceneObject& fond = Piece(e, "planche fond", &root, engine::MeshShapes::Box({2 * cote, h, t}), bois,
                            {0, h / 2, kZFond + t / 2});
  Boite(fond, {2 * cote, h, t}, {}, V::kPlanche);

  SceneObject& sol = Piece(e, "sol", &root, nullptr, nullptr, {0, 0, V::kZCentre});
  Boite(sol, {2 * kDemiLargeur, 0.14f, V::kLongueur}, {0, -0.05f, 0}, V::kSol).SetTrigger(true);

  // Out of play: beyond the boards, and behind the throwing line near the ground.
  const float large = 12;
  HorsJeu("HorsJeuGauche", {-cote - large / 2, V::kHauteurHorsJeu / 2 - 1, 6}, {large, V::kHauteurHorsJeu, 20});
  HorsJeu("HorsJeuDroite", {cote + large / 2, V::kHauteurHorsJeu / 2 - 1, 6}, {large, V::kHauteurHorsJeu, 20});
  HorsJeu("HorsJeuFond", {0, V::kHauteurHorsJeu / 2 - 1, kZFond + t + large / 2}, {2 * cote, V::kHauteurHorsJeu, large});
  HorsJeu("HorsJeuLigne", {0, (V::kHauteurLigne - 1) / 2, kZLigne - large / 2}, {2 * cote, V::kHauteurLigne + 1, large});

  // Gravel patches, shown by SetGraviers.
  graviers_.clear();
  for (Vec3 p : V::kGraviers) {
    SceneObject& g = Piece(e, "gravier", &root, engine::MeshShapes::Plane(0.9f, 0.6f), gravillons, {p.x, 0.002f, p.z});
    g.SetActive(false);
    graviers_.emplace_back(&g);
  }
  SceneObject& bande = Piece(e, "bande graviers", &root, engine::MeshShapes::Plane(0.35f, V::kLongueur), gravillons,
                             {kDemiLargeur - 0.2f, 0.002f, V::kZCentre});
  bande.SetActive(false);
  bande_ = &bande;
}

void BuildScene::HorsJeu(const char* name, Vec3 centre, Vec3 taille) {
  SceneObject& o = engine().CreateObject(name, terrain_.get());
  o.transform().SetPosition(centre);
  Boite(o, taille, {}, {}).SetTrigger(true);
  if (EquipeHorsJeu) EquipeHorsJeu(o);
}

void BuildScene::Ciel() {
  using V = Valeurs;
  engine::Engine& e = engine();
  if (engine::Renderer* renderer = e.GetSystem<engine::Renderer>()) {
    engine::ProceduralSky sky;
    sky.sunDirection = V::kSoleil;
    renderer->environment().sky = sky.BuildCubeMap(128);
  }
  SceneObject& soleil = e.CreateObject("Directional Light", terrain_.get());
  soleil.transform().SetRotation(engine::Quat::LookRotation(-V::kSoleil));
  soleil.AddComponent<engine::Light>().shadowDistance = 8;
  // The steel balls reflect the court around them; they move, so they are left out.
  SceneObject& sonde = e.CreateObject("Reflection Probe", terrain_.get());
  sonde.transform().SetPosition(V::kSonde);
  engine::ReflectionProbe& probe = sonde.AddComponent<engine::ReflectionProbe>();
  probe.captureScene = true;
  probe.cullingMask = ~(1u << V::kCoucheBoules);
}

void BuildScene::SetGraviers() {
  const int grav = Progression::Grav;
  for (int i = 0; i < static_cast<int>(graviers_.size()); ++i)
    if (graviers_[i]) graviers_[i]->SetActive(i >= kGraviers - grav);
  if (bande_) bande_->SetActive(grav > 0);
}

}  // namespace game
