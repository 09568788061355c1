/*
 * Creates the court objects and stores pointers to them in the fields the court builders read. The
 * public Pose overloads for the matches and the editor only pick the decor fields and, where there
 * are some, the gravel fields; the private Pose does the work for all of them. The tutorial's
 * overload takes a shorter path with just the ambient light, the sun and the court model. Gravel
 * objects are made only when gravel fields are passed, and DecorPerso::Pose runs last on the
 * filled fields.
 */
#include "field/terrain_scene.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "field/build_scene.h"
#include "field/build_scene_tuto.h"
#include "field/creation_terrain.h"
#include "field/decor_perso.h"
#include "field/e_decor.h"
#include "field/m_decors.h"
#include "field/decors_integres.h"
#include "field/materiaux_terrain.h"
#include "field/ressources_decor.h"

namespace game {

using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Sizes are in metres. Values that scale a Plane primitive count in tens, because that mesh is 10
// x 10: 0.09 gives 0.9 m.
struct Valeurs {
  static constexpr Vec3 kSoleil{50, -30, 0};  // the sun of decors 1 to 3: from behind the thrower's left
  static constexpr float kOmbreSoleil = 8;    // shadows this far from the main camera
  static constexpr float kAmbiante = 0.45f;   // how strongly the ambient colour lights
  // The court model: boards around a 4 x 12 m ground whose top is the
  // court's, its root at the ground's centre.
  static constexpr float kDemiLargeur = 2, kZAvant = -4, kZFond = 8;
  // Halfway between -4 and 8, so z = 2. Positions of the model's children are relative to this
  // point.
  static constexpr Vec3 kCentre{0, 0, (kZAvant + kZFond) / 2};
  static constexpr float kPlanche = 0.08f, kHautPlanche = 0.1f;
  // The ground box is centred at 0.08 and 0.09 high: 0.08 + 0.045 = 0.125.
  static constexpr float kSolY = 0.08f, kSolHauteur = 0.09f;  // top at 0.125
  // Gravel patches from the line outward, their top just over the court's.
  static constexpr Vec3 kGraviers[BuildScene::kGraviers] = {
      {-0.6f, 0, 2.6f}, {0.7f, 0, 3.6f}, {-0.3f, 0, 4.6f}, {0.5f, 0, 5.5f}, {-0.7f, 0, 6.3f}};
  static constexpr Vec3 kGravierTaille{0.09f, 1, 0.06f};  // of the 10 x 10 plane
  static constexpr float kGravierEpaisseur = 0.004f;
  // With the scale below, the strip is 0.5 m wide and 12 m long. It covers x from 2.1 to 2.6, just
  // outside the right board, whose outer face is at 2.08, and runs the length of the court.
  static constexpr Vec3 kBande{2.35f, BuildScene::kHautSol + 0.002f, 2.0f};
  static constexpr Vec3 kBandeTaille{0.05f, 1, 1.2f};
  static constexpr Vec3 kOmbre{0, 1.8f, 0};  // over the court model's centre
  // Makes a 7 x 14 m sheet, larger than the 4 x 12 m ground on every side.
  static constexpr Vec3 kOmbreTaille{0.7f, 1, 1.4f};
  // Trace colours: a pressed, darker shade of each ground.
  static constexpr std::array<engine::Color, BuildScene::kDecors> kTraces{
      {{0.45f, 0.37f, 0.27f, 0.4f}, {0.42f, 0.32f, 0.22f, 0.4f}, {0.38f, 0.3f, 0.2f, 0.4f},
       {0.3f, 0.29f, 0.27f, 0.4f}, {0.4f, 0.4f, 0.42f, 0.35f}}};
};

SceneObject& Soleil(engine::Engine& e) {
  SceneObject& soleil = e.CreateObject("Directional Light");
  soleil.transform().SetEulerAngles(Valeurs::kSoleil);
  soleil.AddComponent<engine::Light>().shadowDistance = Valeurs::kOmbreSoleil;
  return soleil;
}

// Children 0-2 the boards, 3 the ground, 4 a log across the front.
SceneObject& Boulodrome2(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& root = e.CreateObject("Boulodrome2");
  root.transform().SetPosition(V::kCentre);
  auto bois = MateriauxTerrain::Bois(e, {0.5f, 2});
  const float longueur = V::kZFond - V::kZAvant;
  // The boards start 2 cm under the court's top and, being 10 cm high, rise 8 cm above it, which
  // leaves no gap at the foot.
  const float t = V::kPlanche, h = V::kHautPlanche, y = BuildScene::kHautSol - 0.02f + h / 2;
  // Half a thickness outside the ground's edge, 2.04, so the board's inner face is flush with it.
  const float x = V::kDemiLargeur + t / 2;
  // Longer than the ground by a thickness at each end, 12.16 m, so the side boards close the back
  // corners.
  const Vec3 cote{t, h, longueur + 2 * t};
  // The order of this list sets the child indexes given above. The back board is at 8 - 2 + 0.04 =
  // 6.04 from the root and 4.16 m wide, reaching both outer faces.
  for (const auto& [nom, position, taille] :
       {std::tuple{"cadre gauche", Vec3{-x, y, 0}, cote}, std::tuple{"cadre droit", Vec3{x, y, 0}, cote},
        std::tuple{"cadre fond", Vec3{0, y, V::kZFond - V::kCentre.z + t / 2}, Vec3{2 * x + t, h, t}}}) {
    SceneObject& planche = engine::Primitives::Create(e, PrimitiveType::Cube, nom, &root, bois, position, taille);
    planche.AddComponent<engine::BoxCollider>().SetMaterial(MateriauxTerrain::kPlanche);
  }
  // Made without a material; this function only fixes its shape, layer and colliders.
  SceneObject& sol = engine::Primitives::Create(e, PrimitiveType::Cube, "sol", &root, nullptr,
                                                {0, V::kSolY, 0}, {2 * V::kDemiLargeur, V::kSolHauteur, longueur});
  sol.SetLayer(BuildScene::kCoucheTerrain);
  sol.AddComponent<engine::BoxCollider>().SetMaterial(MateriauxTerrain::kSol);
  // A second box on the same object that detects contact but stops nothing. At 1.05 times the
  // ground's size it sticks out 0.1 m at each side, 0.3 m at each end and about 2 mm on top, so a
  // ball resting on the solid box is inside it.
  auto& trigger = sol.AddComponent<engine::BoxCollider>();
  trigger.SetSize(Vec3::One() * 1.05f);
  trigger.SetTrigger(true);
  // A log lying across the front of the frame (the builder turns it).
  engine::Primitives::Create(e, PrimitiveType::Cylinder, "rondin", &root, bois,
                             {0, BuildScene::kHautSol + 0.05f, V::kZAvant - V::kCentre.z - 0.1f}, {0.1f, 2.1f, 0.1f});
  return root;
}

// Makes the patches in the order of kGraviers, nearest first; that order is the child order others
// count on.
SceneObject& Graviers(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& groupe = e.CreateObject("Graviers");
  int n = 1;
  for (Vec3 p : V::kGraviers) {
    // Drawn 1 mm above the court, because two surfaces at the same height would flicker.
    SceneObject& g = engine::Primitives::Create(e, PrimitiveType::Plane, "gravier" + std::to_string(n++), &groupe,
                                                nullptr, {p.x, BuildScene::kHautSol + 0.001f, p.z},
                                                V::kGravierTaille);
    g.SetLayer(BuildScene::kCoucheTerrain);
    g.GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto& box = g.AddComponent<engine::BoxCollider>();
    // Collider sizes are multiplied by the object's scale: 10 x 0.09 and 10 x 0.06 give 0.9 x 0.6
    // m, and the thickness is divided by the y scale to stay 4 mm.
    box.SetSize({10, V::kGravierEpaisseur / V::kGravierTaille.y, 10});
    // Lowered by half its thickness so the top of the box lies on the drawn plane, 1 mm over the
    // court, and the rest sinks into the ground. The y scale is 1, so no division is needed.
    box.SetCenter({0, -V::kGravierEpaisseur / 2, 0});
    box.SetMaterial(MateriauxTerrain::kGravillons);
    // Patches start hidden, whatever the gravel setting is.
    g.SetActive(false);
  }
  return groupe;
}

void Ambiante(engine::Engine& e) {
  // An engine without a renderer has no environment to set, and the call then does nothing. The
  // ambient colour itself is left alone.
  if (engine::Renderer* renderer = e.GetSystem<engine::Renderer>()) {
    engine::AmbientLight& ambiante = renderer->environment().ambient;
    ambiante.mode = engine::AmbientMode::Flat;
    ambiante.intensity = Valeurs::kAmbiante;
  }
}

void PoseGraviers(engine::Engine& e, ChampsGraviers& terrain) {
  using V = Valeurs;
  terrain.Graviers = &Graviers(e);
  for (int d = 0; d < ChampsDecor::kDecors; ++d)
    terrain.GraviersMat[d] = e.resources().Load<engine::Material>(e, RessourcesDecor::GravierDecor(d));
  for (int g = 0; g < ChampsGraviers::kGraviers; ++g)
    terrain.texGrav[g] = e.resources().Load<engine::Texture>(e, RessourcesDecor::TextureBande(g));
  // A copy of the shared material, so changing the strip's texture does not alter the "mat/bande"
  // that other loads receive.
  auto bande = std::make_shared<engine::Material>(*e.resources().Load<engine::Material>(e, "mat/bande"));
  SceneObject& cote = engine::Primitives::Create(e, PrimitiveType::Plane, "GraviersCote", nullptr, bande, V::kBande,
                                                 V::kBandeTaille);
  cote.GetComponent<engine::MeshRenderer>()->castShadows = false;
  terrain.GraviersCote = &cote;
}

}  // namespace

void TerrainScene::Register(engine::Engine& engine) {
  RessourcesDecor::Register(engine);
  DecorPerso::Register(engine);
}

void TerrainScene::Pose(engine::Engine& e, BuildScene& terrain) { Pose(e, terrain, &terrain); }
void TerrainScene::Pose(engine::Engine& e, MDecors& terrain) { Pose(e, terrain, &terrain); }
// No gravel fields here: a null pointer skips PoseGraviers and is passed on to DecorPerso.
void TerrainScene::Pose(engine::Engine& e, EDecor& terrain) { Pose(e, terrain, nullptr); }

void TerrainScene::Pose(engine::Engine& e, CreationTerrain& terrain) { Pose(e, terrain.cour, &terrain.graviers); }

void TerrainScene::Pose(engine::Engine& e, BuildSceneTuto& terrain) {
  Ambiante(e);
  Soleil(e);
  terrain.Boulodrome2 = &Boulodrome2(e);
}

void TerrainScene::Pose(engine::Engine& e, ChampsDecor& terrain, ChampsGraviers* graviers) {
  using V = Valeurs;
  Ambiante(e);
  // Before the loads below, so the pictures are drawn together on several threads instead of one
  // by one as each is asked for.
  RessourcesDecor::Prepare(e, RessourcesDecor::DeLaScene());
  terrain.Soleil = &Soleil(e);
  terrain.Boulodrome2 = &Boulodrome2(e);
  // Entry i of the list is ground i, so the order must be kept.
  for (int i = 0; i < DecorPerso::kTexturesSol; ++i)
    terrain.TexturesSol.push_back(e.resources().Load<engine::Material>(e, RessourcesDecor::TextureSol(i)));
  terrain.MatLignes = e.resources().Load<engine::Material>(e, "mat/lignesBlanches");
  terrain.CouleurTrace = V::kTraces;

  auto ombre = std::make_shared<engine::Material>();
  // Cutout drops the texels whose alpha is under 0.38, which lets light through the gaps of the
  // foliage; a plain opaque sheet would shade the whole court.
  ombre->renderMode = engine::RenderMode::Cutout;
  ombre->alphaCutoff = 0.38f;
  // Over the court model's centre, but not under it: the custom court hides
  // the model and still shows its overlay.
  SceneObject& dessus = e.CreateObject("Ombrage");
  dessus.transform().SetPosition(V::kCentre);
  SceneObject& plan = engine::Primitives::Create(e, PrimitiveType::Plane, "PlaneOmbre", &dessus, ombre, V::kOmbre,
                                                 V::kOmbreTaille);
  // The sheet itself is not seen, it only casts its shadow on the court below.
  plan.GetComponent<engine::MeshRenderer>()->shadowsOnly = true;
  plan.SetActive(false);
  terrain.PlaneOmbre = &plan;
  terrain.ombres = e.resources().Load<engine::Texture>(e, "tex/ombres");
  terrain.ombres2 = e.resources().Load<engine::Texture>(e, "tex/ombres2");
  // Before DecorPerso::Pose, which is given the same gravel fields and so finds them filled.
  if (graviers) PoseGraviers(e, *graviers);
  DecorPerso::Pose(e, terrain, graviers);
}

}  // namespace game
