/*
 * Builds the pieces that a custom decor can choose from: the background plane, the reflection
 * probe, and for each border type a ground, a border and, for the types that grow plants, a field
 * of vegetation. Register must run first, since it files under names the builders of the pictures
 * and materials that Pose then loads. Pose creates the pieces switched off and appends them to the
 * lists of ChampsDecor, where the position in the list is the border, ground or shadow number.
 * Showing one of them is left to whoever holds those lists. Materials that may be recoloured are
 * copied first, so that a change stays on one object.
 */
#include "field/decor_perso.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/primitives.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/vegetation_layers.h"
#include "field/build_scene.h"
#include "field/champs_terrain.h"
#include "field/materiaux_terrain.h"
#include "field/peinture_decors.h"
#include "field/peinture_vegetation.h"
#include "field/pose_fond.h"
#include "field/ressources_decor.h"

namespace game {

using engine::Color;
using engine::Material;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;
using Plante = PeintureVegetation::Plante;

namespace {

struct Valeurs {
  // The classic backgrounds stand at z 27.83.
  static constexpr Vec3 kParentFond{0, 0, 27.83f - PoseFond::kProfondeur};
  // The depth taken off the parent is given back here, so the plane stands at z 27.83 whatever
  // kProfondeur is, while its parent serves as the pivot.
  static constexpr Vec3 kFond{0, 3.4f, PoseFond::kProfondeur};  // under its parent
  static constexpr Vec3 kSonde{0, 0, 3};
  // The ground block and the court's edges below describe the same rectangle and must change
  // together: 4.05 across gives 2.025 on either side, and 11.62 long around z 2.039 runs from
  // about -3.77 to 7.85.
  static constexpr Vec3 kSol{0, 0.08f, 2.039f};
  static constexpr Vec3 kSolEchelle{4.05f, 0.09f, 11.62f};
  static constexpr float kTriggerSol = 1.05f;
  // The court's edges, and the middle of its length.
  static constexpr float kBordX = 2.025f, kAvant = -3.77f, kFond_ = 7.85f;
  // These come to a middle at z 2.04 and a length of 11.62, which the border pieces are laid out
  // from.
  static constexpr float kMilieuZ = (kAvant + kFond_) / 2, kLongueur = kFond_ - kAvant;
  // The plants are rooted 12 mm below the ground's top, so their feet do not show.
  static constexpr Vec3 kTerrain{0, BuildScene::kHautSol - 0.012f, 4};
  static constexpr engine::Vec2 kTerrainTaille{14, 24};
  static constexpr int kPlante = 128;  // plant picture pixels
  static constexpr int kOmbre = 512;
};

// A kind as the scene holds it: its picture, sizes, how thick it grows and where.
struct Espece {
  Plante plante;
  float hMin, hMax, lMin, lMax;
  float parM2;
  // These four do not reach the engine's plant kind: Terrain hands them in this order to
  // PeintureVegetation::Zone, which shapes the density picture.
  float pres, loin, fond, taches;
};

// Border types 0 to 3: the hedge's meadow, the lawn, by the logs, by the planks.
const std::array<std::vector<Espece>, DecorPerso::kTerrains> kEspeces{{
    {{Plante::Herbe, 0.25f, 0.3f, 0.25f, 0.3f, 30, 0.55f, 2, 0.3f, 0.5f},
     {Plante::HerbeHaute, 0.25f, 0.3f, 0.25f, 0.3f, 14, 0.6f, 3, 0.2f, 0.6f},
     {Plante::Trefle, 0.1f, 0.2f, 0.1f, 0.2f, 18, 0.5f, 1.5f, 0.4f, 0.5f},
     {Plante::Herbe, 0.25f, 0.3f, 0.25f, 0.3f, 10, 1, 4, 0.2f, 0.4f},
     {Plante::Lavande, 0.3f, 0.6f, 0.3f, 0.6f, 3, 0.7f, 3, 0.1f, 0.8f},
     {Plante::Fougere, 0.3f, 0.6f, 0.3f, 0.6f, 2, 1, 4, 0.1f, 0.8f},
     {Plante::Fleurs, 0.3f, 0.6f, 0.3f, 0.6f, 4, 0.6f, 3, 0.1f, 0.7f}},
    {{Plante::Herbe, 0.05f, 0.2f, 0.05f, 0.2f, 45, 0.12f, 0.6f, 0.7f, 0.3f},
     {Plante::HerbeHaute, 0.2f, 0.4f, 0.2f, 0.4f, 6, 1.5f, 5, 0.1f, 0.7f}},
    {{Plante::Herbe, 0.3f, 0.6f, 0.3f, 0.6f, 20, 0.3f, 2, 0.3f, 0.5f},
     {Plante::Epis, 0.4f, 1, 0.4f, 1, 4, 0.6f, 3, 0.1f, 0.7f},
     {Plante::Fougere, 0.4f, 0.4f, 0.4f, 0.7f, 2, 0.6f, 3, 0.1f, 0.8f}},
    {{Plante::Buisson, 0.5f, 1, 0.5f, 1, 1.5f, 0.9f, 4, 0.1f, 0.8f},
     {Plante::Herbe, 0.3f, 0.5f, 0.3f, 0.5f, 24, 0.3f, 2, 0.3f, 0.5f},
     {Plante::Fleurs, 0.5f, 1, 0.5f, 1, 3, 0.6f, 3, 0.1f, 0.7f}},
}};

// Every plant named in kEspeces must also be listed here, because Register and Pose go through
// this list: a plant missing from it would have no picture registered under its path.
constexpr std::array<Plante, 8> kPlantes{Plante::Herbe,   Plante::HerbeHaute, Plante::Trefle, Plante::Fleurs,
                                         Plante::Fougere, Plante::Lavande,    Plante::Epis,   Plante::Buisson};

// The path carries the enum's number, so reordering Plante renames the pictures; Register and
// Terrain both build the path here and stay in step.
std::string CheminPlante(Plante p) { return "tex/plante" + std::to_string(static_cast<int>(p)); }
// The names count from 1 while the index counts from 0: index 0 is tex/ombrePerso1, the overlay
// that a decor calls shadow type 1, type 0 being none.
std::string CheminOmbre(int i) { return "tex/ombrePerso" + std::to_string(i + 1); }

// Painting is skipped when the engine does not draw: a 1 by 1 image stands in, so loading still
// yields a texture and the scene is built the same way.
template <typename Dessin>
std::shared_ptr<engine::Texture> Peinte(engine::Engine& e, Dessin dessin) {
  return std::make_shared<engine::Texture>(engine::Renderer::Draws(e) ? dessin() : engine::Image(1, 1));
}

// Loaded materials are shared by name. A copy lets one object be recoloured without changing the
// others.
std::shared_ptr<Material> Propre(const std::shared_ptr<Material>& m) { return std::make_shared<Material>(*m); }

// Each call adds one more collider, so an object can carry a solid box and a trigger together, as
// the ground does.
void Boite(SceneObject& o, Vec3 taille, bool trigger, const engine::PhysicsMaterial& m = {}) {
  engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize(taille);
  box.SetTrigger(trigger);
  box.SetMaterial(m);
}

SceneObject& Piece(engine::Engine& e, PrimitiveType type, const char* nom, SceneObject& parent,
                   std::shared_ptr<Material> m, Vec3 position, Vec3 echelle, bool solide) {
  SceneObject& o = engine::Primitives::Create(e, type, nom, &parent, std::move(m), position, echelle);
  // The box is in the piece's own units and scales with it. A cylinder is 2 units tall before
  // scaling, hence the 2; a log therefore collides as a square beam, not as a round one.
  if (solide) Boite(o, type == PrimitiveType::Cylinder ? Vec3{1, 2, 1} : Vec3::One(), false, MateriauxTerrain::kPlanche);
  return o;
}

// The three sides of the court, left, right and back, as pieces `largeur`
// across and `haut` high whose inner edges lie `ecart` outside the court.
void TroisCotes(engine::Engine& e, SceneObject& parent, PrimitiveType type, const std::shared_ptr<Material>& m,
                float largeur, float haut, float y, float ecart, bool solide) {
  using V = Valeurs;
  // x and zFond are the middles of the pieces. For the hedge, 0.3 across and 0.3 out, x is 2.025 +
  // 0.3 + 0.15 = 2.475 and zFond is 8.3.
  const float x = V::kBordX + ecart + largeur / 2, zFond = V::kFond_ + ecart + largeur / 2;
  if (type == PrimitiveType::Cylinder) {
    // Cylinders stand along y and are 2 units tall, so the scale is half the wanted length and a
    // quarter turn lays them down, along z for the sides and along x for the back. `haut` is not
    // used here, the thickness being `largeur` both ways.
    SceneObject& g = Piece(e, type, "gauche", parent, m, {-x, y, V::kMilieuZ}, {largeur, V::kLongueur / 2, largeur}, solide);
    g.transform().SetEulerAngles({90, 0, 0});
    SceneObject& d = Piece(e, type, "droite", parent, m, {x, y, V::kMilieuZ}, {largeur, V::kLongueur / 2, largeur}, solide);
    d.transform().SetEulerAngles({90, 0, 0});
    // The back log reaches the outer edges of the side logs: with 0.16 across and 0.01 out, x is
    // 2.115 and the half length 2.195.
    SceneObject& f = Piece(e, type, "fond", parent, m, {0, y, zFond}, {largeur, x + largeur / 2, largeur}, solide);
    f.transform().SetEulerAngles({0, 0, 90});
    return;
  }
  // The sides run `ecart` past both ends of the court, which brings them exactly to the inner face
  // of the back piece. For the hedge they end at z 8.15, where the back piece, centred on 8.3 and
  // 0.3 thick, begins. The back piece spans the full outer width, 5.25, and so closes the corners
  // without overlap.
  Piece(e, type, "gauche", parent, m, {-x, y, V::kMilieuZ}, {largeur, haut, V::kLongueur + 2 * ecart}, solide);
  Piece(e, type, "droite", parent, m, {x, y, V::kMilieuZ}, {largeur, haut, V::kLongueur + 2 * ecart}, solide);
  Piece(e, type, "fond", parent, m, {0, y, zFond}, {2 * x + largeur, haut, largeur}, solide);
}

// Border types 0 to 4, their pieces under one object each.
SceneObject& Bordure(engine::Engine& e, int type) {
  // `type` must be 0 to 4, since it picks the name before the switch is reached; the default case
  // is type 4.
  const char* noms[] = {"BordHaie", "BordPelouse", "BordRondins", "BordPlanches", "BordLignes"};
  SceneObject& bord = e.CreateObject(noms[type]);
  const float haut = BuildScene::kHautSol;
  switch (type) {
    case 0:
      // Centred 0.12 above the ground and 0.34 high, the hedge starts 0.05 below the ground's top,
      // so no gap shows under it.
      TroisCotes(e, bord, PrimitiveType::Cube, e.resources().Load<Material>(e, "mat/haie"), 0.3f, 0.34f, haut + 0.12f,
                 0.3f, true);
      break;
    case 1:
      // A lawn around a stone curb.
      TroisCotes(e, bord, PrimitiveType::Cube, e.resources().Load<Material>(e, "mat/pelouse"), 3, 0.02f,
                 haut - 0.014f, 0.1f, false);
      // The curb fills the 0.1 left between the court and the lawn. It is solid and rises 0.045
      // above the ground, while the lawn is only a surface, its top 0.004 below the ground's.
      TroisCotes(e, bord, PrimitiveType::Cube, e.resources().Load<Material>(e, "mat/bordure"), 0.1f, 0.07f,
                 haut + 0.01f, 0, true);
      break;
    case 2:
      // The height is passed as 0 because logs take their thickness from the width.
      TroisCotes(e, bord, PrimitiveType::Cylinder, MateriauxTerrain::Bois(e, {1, 6}), 0.16f, 0, haut + 0.03f, 0.01f,
                 true);
      break;
    case 3:
      TroisCotes(e, bord, PrimitiveType::Cube, MateriauxTerrain::Bois(e, {0.3f, 6}), 0.04f, 0.14f, haut + 0.03f,
                 0.01f, true);
      break;
    default: {
      // Painted lines: the back line and, as its children 0 and 1, the sides.
      auto m = e.resources().Load<Material>(e, "mat/lignes");
      // The strips are 0.001 thick, so this height leaves their underside 0.0002 above the ground;
      // lying level with it, the two surfaces would flicker.
      const float y = haut + 0.0007f;
      bord.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Box({4.06f, 0.001f, 0.15f}), Propre(m));
      bord.transform().SetPosition({0, y, 7.88f});
      // The left side is created first and so becomes child 0, the right one child 1. Each strip
      // has its own material copy, so recolouring the lines has to go through all three.
      for (float x : {-1.98f, 1.98f}) {
        SceneObject& cote = e.CreateObject(x < 0 ? "ligne gauche" : "ligne droite", &bord);
        cote.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Box({0.11f, 0.001f, 11.8f}), Propre(m));
        cote.transform().SetPosition({x, y, 1.93f});
      }
      // The strips are paint, so they must not throw a shadow on the ground just under them.
      for (auto* r : bord.GetComponentsInChildren<engine::MeshRenderer>()) r->castShadows = false;
    }
  }
  return bord;
}

SceneObject& Sol(engine::Engine& e, int type, const std::shared_ptr<Material>& m) {
  using V = Valeurs;
  SceneObject& o = engine::Primitives::Create(e, PrimitiveType::Cube, "SolPerso" + std::to_string(type), nullptr,
                                              Propre(m), V::kSol, V::kSolEchelle);
  o.SetLayer(BuildScene::kCoucheTerrain);
  Boite(o, Vec3::One(), false, MateriauxTerrain::kSol);
  // The trigger is 5 percent larger than the solid box, about 2 mm above the surface and 0.1
  // beyond each side. An object resting on the ground is thus inside it, which a trigger of equal
  // size would not ensure.
  Boite(o, Vec3::One() * V::kTriggerSol, true);
  auto* r = o.GetComponent<engine::MeshRenderer>();
  r->castShadows = false;
  r->reflectionProbes = false;
  return o;
}

// The vegetation is a child of its border, so switching the border switches both. `type` indexes
// kEspeces and must stay below kTerrains.
SceneObject& Terrain(engine::Engine& e, int type, SceneObject& bord) {
  using V = Valeurs;
  SceneObject& o = e.CreateObject("Terrain" + std::to_string(type), &bord);
  o.transform().SetPosition(V::kTerrain);
  engine::VegetationLayers& v = o.AddComponent<engine::VegetationLayers>();
  v.size = V::kTerrainTaille;
  // A fixed seed for each type keeps the plants in the same places from one run to the next.
  v.seed = 101u + static_cast<unsigned>(type);
  std::vector<engine::VegetationKind> kinds;
  unsigned n = 0;
  for (const Espece& s : kEspeces[static_cast<std::size_t>(type)]) {
    engine::VegetationKind k;
    k.texture = e.resources().Load<engine::Texture>(e, CheminPlante(s.plante));
    k.minHeight = s.hMin;
    k.maxHeight = s.hMax;
    k.minWidth = s.lMin;
    k.maxWidth = s.lMax;
    k.perSquareMetre = s.parM2;
    // The last value is the seed, 31 times the type plus the kind's rank. In type 0 the two Herbe
    // entries get 0 and 3, so they share a picture but grow in different patches. Seeds stay
    // distinct between types as long as a type has no more than 31 kinds.
    const PeintureVegetation::Zone zone{{V::kTerrain.x, V::kTerrain.z}, V::kTerrainTaille, s.pres, s.loin, s.fond,
                                        s.taches, 31u * static_cast<unsigned>(type) + n++};
    // 56 by 96 over 14 by 24 metres gives four pixels to the metre in both directions; a new
    // kTerrainTaille calls for a new picture size.
    k.density = std::make_shared<engine::Image>(PeintureVegetation::Densite(zone, 56, 96));
    kinds.push_back(std::move(k));
  }
  v.SetKinds(std::move(kinds));
  return o;
}

}  // namespace

// Only files the builders; they run when a name is loaded. That is why the loop variables are
// captured by value: the loops are over by then.
void DecorPerso::Register(engine::Engine& engine) {
  using V = Valeurs;
  for (Plante p : kPlantes)
    engine.resources().Register<engine::Texture>(CheminPlante(p), [p](engine::Engine& e) {
      auto t = Peinte(e, [p] { return PeintureVegetation::Dessine(p, V::kPlante, 7u + static_cast<unsigned>(p)); });
      // Clamping keeps the filtering at a plant's edge from picking up pixels of the opposite
      // edge.
      t->wrap = engine::TextureWrap::Clamp;
      return t;
    });
  for (int i = 0; i < kOmbres; ++i)
    engine.resources().Register<engine::Texture>(CheminOmbre(i), [i](engine::Engine& e) {
      return Peinte(e, [i] {
        // Overlays 0 and 1 are foliage with different settings and seeds, 2 and 3 the two variants
        // of the pergola.
        return i < 2 ? PeintureDecors::Feuillage(V::kOmbre, i == 0 ? 0.5f : 0.35f, 21u + static_cast<unsigned>(i))
                     : PeintureVegetation::Pergola(V::kOmbre, i == 3);
      });
    });
  engine.resources().Register<Material>("mat/haie", [](engine::Engine& e) {
    return MateriauxTerrain::Sable(e, {0.22f, 0.36f, 0.16f}, 0.05f,
                                   MateriauxTerrain::Style({0.24f, 0.4f, 0.17f}, {0.1f, 0.2f, 0.07f},
                                                           {0.36f, 0.52f, 0.24f}, 0.9f, 81),
                                   256, {2, 12});
  });
  engine.resources().Register<Material>("mat/pelouse", [](engine::Engine& e) {
    return MateriauxTerrain::Sable(e, {0.3f, 0.46f, 0.2f}, 0.05f,
                                   MateriauxTerrain::Style({0.32f, 0.48f, 0.2f}, {0.2f, 0.34f, 0.12f},
                                                           {0.42f, 0.58f, 0.28f}, 0.05f, 82),
                                   256, {3, 12});
  });
  engine.resources().Register<Material>("mat/bordure", [](engine::Engine& e) {
    return MateriauxTerrain::Sable(e, {0.78f, 0.76f, 0.72f}, 0.2f,
                                   MateriauxTerrain::Style({0.8f, 0.78f, 0.74f}, {0.6f, 0.58f, 0.55f},
                                                           {0.9f, 0.88f, 0.85f}, 0.3f, 83),
                                   128, {1, 20});
  });
}

// Appends to the lists of `t`, so it is meant to run once on a given one: a second call would add
// every border again behind the first. `graviers` may be null for a scene without gravel.
void DecorPerso::Pose(engine::Engine& e, ChampsDecor& t, ChampsGraviers* graviers) {
  using V = Valeurs;
  // All the names are handed to Prepare in one go, ahead of the loads below. A picture added to
  // Register belongs in this list too.
  std::vector<std::string> images{"mat/haie", "mat/pelouse", "mat/bordure"};
  for (Plante p : kPlantes) images.push_back(CheminPlante(p));
  for (int i = 0; i < kOmbres; ++i) images.push_back(CheminOmbre(i));
  RessourcesDecor::Prepare(e, images);

  SceneObject& parent = e.CreateObject("FondParent");
  parent.transform().SetPosition(V::kParentFond);
  auto fond = RessourcesDecor::FondAPeindre(e, 1);
  SceneObject& plan = engine::Primitives::Create(e, PrimitiveType::Plane, "FondCustom", &parent, fond, V::kFond);
  plan.GetComponent<engine::MeshRenderer>()->castShadows = false;
  plan.SetActive(false);
  t.FondCustom = &plan;
  // Background 1 comes from the plane's own material and the loop adds the rest, so background n
  // sits at index n - 1, matching the decor's texture numbers that start at 0.
  t.FondsClassiques.push_back(fond->mainTexture);
  for (int n = 2; n <= PeintureDecors::kFonds; ++n)
    t.FondsClassiques.push_back(RessourcesDecor::FondAPeindre(e, n)->mainTexture);

  SceneObject& sonde = e.CreateObject("RefProb");
  sonde.transform().SetPosition(V::kSonde);
  engine::ReflectionProbe& probe = sonde.AddComponent<engine::ReflectionProbe>();
  probe.cubemap = e.resources().Load<engine::CubeMap>(e, "sky/skyTab1");
  sonde.SetActive(false);
  t.RefProb = &sonde;

  // Grounds already in the list are kept and only the missing ones are loaded: with two present,
  // loading starts at number 2.
  while (static_cast<int>(t.TexturesSol.size()) < kTexturesSol)
    t.TexturesSol.push_back(
        e.resources().Load<Material>(e, RessourcesDecor::TextureSol(static_cast<int>(t.TexturesSol.size()))));
  for (int b = 0; b < kBordures; ++b) {
    // Every ground starts with a copy of texture 2, the editor's default ground, so the list above
    // must be filled first.
    SceneObject& sol = Sol(e, b, t.TexturesSol[2]);
    SceneObject& bord = Bordure(e, b);
    // The last border type, the painted lines, grows nothing, so _Terrains is shorter than Sols
    // and Bords and must not be indexed with every border number.
    if (b < kTerrains) t._Terrains.push_back(&Terrain(e, b, bord));
    sol.SetActive(false);
    bord.SetActive(false);
    t.Sols.push_back(&sol);
    t.Bords.push_back(&bord);
  }
  for (int i = 0; i < kOmbres; ++i) t.ombre.push_back(e.resources().Load<engine::Texture>(e, CheminOmbre(i)));

  if (graviers) {
    // The copy keeps the built-in gravel as it is, and white is a neutral starting tint for the
    // decor's own gravel colour.
    graviers->CustomGravMat = Propre(e.resources().Load<Material>(e, RessourcesDecor::GravierDecor(0)));
    graviers->CustomGravMat->color = {1, 1, 1, 1};
  }
}

}  // namespace game
