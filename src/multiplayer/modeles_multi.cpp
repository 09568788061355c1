/*
 * Builds the objects of the multiplayer pool in code and registers a builder for each under its
 * template name. Balls and jack share one sphere body builder and then add their own component;
 * the coin is a flat box with two faces, and the zone border is drawn lines with no body. Register
 * must run before the first spawn by one of these names.
 */
#include "multiplayer/modeles_multi.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "field/build_scene.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/piece_multi.h"
#include "play/finitions_boules.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;
using M = ModelesMulti;

namespace {

// Common base of balls and jack. One radius feeds both the mesh and the collider, so what is seen
// is what touches the ground; changing only one would make balls float or sink.
SceneObject& Corps(engine::Engine& e, const char* nom, float rayon, float masse, std::shared_ptr<engine::Material> look,
                   const engine::PhysicsMaterial& surface) {
  SceneObject& o = e.CreateObject(nom);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(rayon, 32, 16), std::move(look));
  auto& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(masse);
  // With gravity off the object stays where it is placed until other code turns gravity on for a
  // throw.
  rb.SetUseGravity(false);
  auto& sc = o.AddComponent<engine::SphereCollider>();
  sc.SetRadius(rayon);
  sc.SetMaterial(surface);
  return o;
}

SceneObject& Boule(engine::Engine& e, const char* nom, std::shared_ptr<engine::Material> acier) {
  SceneObject& o = Corps(e, nom, M::kRayonBoule, PhysiqueBoules::kMasseBoule, std::move(acier), M::kDebut);
  // Applied to balls only: the jack, built by the same Corps, keeps the default inertia scale.
  o.GetComponent<engine::Rigidbody>()->SetInertiaScale(PhysiqueBoules::kInertieBoule);
  o.SetLayer(M::kCoucheBoules);
  o.AddComponent<MBoules>();
  return o;
}

// Makes a new material at each call, so recolouring one coin part leaves the others as they are.
std::shared_ptr<engine::Material> Metal(engine::Color couleur) {
  auto m = std::make_shared<engine::Material>();
  m->color = couleur;
  m->metallic = 0.9f;
  m->smoothness = 0.6f;
  return m;
}

// Brass, with a silver heart standing proud of each face; the first one
// marks tails ("pile").
SceneObject& Euro(engine::Engine& e) {
  SceneObject& o = e.CreateObject(M::kEuro);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Cylinder(M::kRayonEuro, M::kEpaisseurEuro, 32),
                                       Metal({0.83f, 0.69f, 0.32f, 1}));
  auto& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(M::kMasseEuro);
  rb.SetUseGravity(false);
  auto& box = o.AddComponent<engine::BoxCollider>();
  // The box encloses the disc: 0.0232 m on each side and 0.0023 m thick. Its flat faces let the
  // coin come to rest on one side, which a sphere would not.
  box.SetSize({2 * M::kRayonEuro, M::kEpaisseurEuro, 2 * M::kRayonEuro});
  box.SetMaterial(M::kMatEuro);
  for (float cote : {1.0f, -1.0f}) {
    SceneObject& coeur = e.CreateObject(cote > 0 ? "pile" : "face", &o);
    // Each heart is centred on a face, at 0.00115 m above or below the middle, so half of it is
    // sunk in the coin and half shows. As children they turn with the coin.
    coeur.transform().SetLocalPosition({0, cote * M::kEpaisseurEuro / 2, 0});
    coeur.AddComponent<engine::MeshRenderer>(
        engine::MeshShapes::Cylinder(M::kRayonEuro * 0.65f, M::kEpaisseurEuro * 0.3f, 24),
        Metal(cote > 0 ? engine::Color{0.86f, 0.87f, 0.9f, 1} : engine::Color{0.7f, 0.71f, 0.74f, 1}));
  }
  o.AddComponent<PieceMulti>();
  return o;
}

// Three lines on the ground along the jack zone's bounds: both sides and the far end.
SceneObject& Bordure(engine::Engine& e) {
  // The lines lie 3 mm above the ground so that the two surfaces do not flicker through each
  // other.
  constexpr float kLargeur = 0.02f, kHaut = BuildScene::kHautSol + 0.003f;
  constexpr float x0 = BoulesManager::kXMinBouchon, x1 = BoulesManager::kXMaxBouchon;
  constexpr float z0 = BoulesManager::kZMinBouchon, z1 = BoulesManager::kZMaxBouchon;
  SceneObject& o = e.CreateObject(M::kBordure);
  o.SetTag(M::kTagBordure);
  auto craie = std::make_shared<engine::Material>();
  craie->color = {0.97f, 0.95f, 0.88f, 1};
  // Each line is a centre and a size. The sides are centred halfway between z0 and z1 and span
  // that length; the far one does the same between x0 and x1. The bounds come from BoulesManager,
  // so the drawing follows the zone it uses.
  const struct {
    Vec3 centre, taille;
  } lignes[] = {{{x0, kHaut, (z0 + z1) / 2}, {kLargeur, 0.001f, z1 - z0}},
                {{x1, kHaut, (z0 + z1) / 2}, {kLargeur, 0.001f, z1 - z0}},
                {{(x0 + x1) / 2, kHaut, z1}, {x1 - x0, 0.001f, kLargeur}}};
  for (const auto& l : lignes) {
    SceneObject& trait = e.CreateObject("Trait", &o);
    // The lines carry the parent's tag as well, so a search by tag can return a single line and
    // not just the whole border.
    trait.SetTag(M::kTagBordure);
    trait.transform().SetLocalPosition(l.centre);
    // The three lines share one chalk material, so a change of its colour shows on all of them.
    trait.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Box(l.taille), craie).castShadows = false;
  }
  return o;
}

}  // namespace

void ModelesMulti::Register(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  // The finish is asked for inside the builder, when a ball is made, and not at registration.
  t.Register(kBlanche, [](engine::Engine& e) -> SceneObject& { return Boule(e, kBlanche, FinitionsBoules::AcierClair()); });
  t.Register(kNoire, [](engine::Engine& e) -> SceneObject& { return Boule(e, kNoire, FinitionsBoules::AcierSombre()); });
  t.Register(kCoch, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = Corps(e, kCoch, kRayonBouchon, PhysiqueBoules::kMasseLancerBouchon, FinitionsBoules::Buis(e),
                           PhysiqueBoules::kMatBouchon);
    o.AddComponent<MCoch>();
    return o;
  });
  t.Register(kEuro, Euro);
  t.Register(kBordure, Bordure);
}

}  // namespace game
