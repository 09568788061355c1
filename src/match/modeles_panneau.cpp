#include "match/modeles_panneau.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "match/camera_cible.h"
#include "match/piece.h"
#include "play/modele_alerte.h"

namespace game {

using engine::SceneObject;

namespace {

// The coin before the drop's scale of 0.2: 14 cm across once dropped, big
// enough to read from the throwing camera. Its mass makes the flip's impulse
// of 0.5 a 2 m/s toss, up and forward, that lands a metre or so ahead.
struct Piece2 {
  static constexpr float kRayon = 0.35f;
  static constexpr float kEpaisseur = 0.06f;
  static constexpr float kRayonCoeur = 0.23f;
  static constexpr float kMasse = 0.25f;
  static constexpr engine::PhysicsMaterial kSurface{0.8f, 0.8f, 0.05f};
};

std::shared_ptr<engine::Material> Metal(engine::Color couleur, float metallic) {
  auto m = std::make_shared<engine::Material>();
  m->color = couleur;
  m->metallic = metallic;
  m->smoothness = 0.6f;
  return m;
}

SceneObject& BuildPiece(engine::Engine& e) {
  using P = Piece2;
  SceneObject& o = e.CreateObject(ModelesPanneau::kPiece);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Cylinder(P::kRayon, P::kEpaisseur, 48),
                                       Metal({0.93f, 0.76f, 0.35f, 1}, 0.9f));
  engine::Rigidbody& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(P::kMasse);
  rb.SetUseGravity(false);  // held at the drop point until flipped
  engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize({2 * P::kRayon * 0.9f, P::kEpaisseur, 2 * P::kRayon * 0.9f});
  box.SetMaterial(P::kSurface);
  // The silver heart stands proud of both faces; the first one marks "Pile".
  for (float cote : {1.0f, -1.0f}) {
    SceneObject& coeur = e.CreateObject(cote > 0 ? "pile" : "face", &o);
    coeur.transform().SetLocalPosition({0, cote * P::kEpaisseur / 2, 0});
    coeur.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Cylinder(P::kRayonCoeur, 0.012f, 40),
                                             Metal(cote > 0 ? engine::Color{0.86f, 0.87f, 0.9f, 1}
                                                            : engine::Color{0.74f, 0.75f, 0.78f, 1},
                                                   0.35f));  // nickel reads grey, not sky blue
  }
  o.AddComponent<Piece>();
  return o;
}

}  // namespace

void ModelesPanneau::Register(engine::Engine& engine) {
  engine.templates().Register(kPiece, BuildPiece);
  ModeleAlerte::Register(engine, &CameraCible::ZoomOK);
}

}  // namespace game
