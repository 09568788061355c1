#include "play/marques_viseur.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "play/formes_viseur.h"
#include "play/physique_boules.h"

namespace game {

using engine::Material;
using engine::Mesh;
using engine::SceneObject;
using engine::Vec3;
using P = PhysiqueBoules;

namespace {

constexpr float kCercle = 0.12f;       // the circle's size before the reticle pulses it
constexpr float kCercleCoch = 0.02f;
constexpr float kPiquet = 0.12f;  // height of the pin over the jack's mark

// The jack's mark is as small as the jack: a bold flat ring with four ticks
// round it, so that it reads from the far end of the court.
std::shared_ptr<Mesh> Mire() {
  auto m = FormesViseur::Anneau(false, 0.3f);
  const float r0 = 0.8f, r1 = 3.0f, w = 0.12f;
  for (int i = 0; i < 4; ++i) {
    const float a = engine::kPi / 2 * i, c = std::cos(a), s = std::sin(a);
    auto point = [&](float r, float t) { return Vec3{r * c - t * s, 0, r * s + t * c}; };
    const Vec3 quad[4] = {point(r0, -w), point(r1, -w), point(r0, w), point(r1, w)};
    engine::MeshShapes::AddQuad(*m, quad, {0, 1, 0}, {0, 0}, {1, 1});
  }
  return m;
}
}  // namespace

SceneObject& MarquesViseur::Piece(engine::Engine& e, const char* nom, SceneObject& parent,
                                  std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  SceneObject& o = e.CreateObject(nom, &parent);
  if (mesh) o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material)).castShadows = false;
  return o;
}

// Pointing: a flat circle at the tip of an arrow that starts where the ball
// should land ("vis"). The mark faces the thrower, so the arrow runs along
// its -z; its length is its x scale, its width its y scale.
SceneObject& MarquesViseur::Pointe(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = FormesViseur::Marque({1, 0.95f, 0.6f, 0.85f});
  SceneObject& cercle = Piece(e, "Cercle", root, FormesViseur::Anneau(false), couleur);
  cercle.transform().SetLocalScale({kCercle, 1, kCercle});
  cercle.transform().SetLocalPosition({0, kAuDessus, 0});
  SceneObject& fleche = Piece(e, "Fleche", root, FormesViseur::Fleche(), couleur);
  fleche.transform().SetLocalRotation(engine::Quat::LookRotation({0, 1, 0}, {-1, 0, 0}));
  fleche.transform().SetLocalScale({1, kCercle, 1});
  fleche.transform().SetLocalPosition({0, kAuDessus, 0});
  Piece(e, "Pointe", fleche, nullptr, nullptr).transform().SetLocalPosition({P::kMetresParFleche, 0, 0});
  Piece(e, "vis", root, nullptr, nullptr);
  return root;
}

// Shooting: a circle standing up like a target, and a short arrow.
SceneObject& MarquesViseur::Tir(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = FormesViseur::Marque({1, 0.35f, 0.25f, 0.85f});
  SceneObject& cercle = Piece(e, "Cercle", root, FormesViseur::Anneau(true), couleur);
  cercle.transform().SetLocalScale({kCercle, kCercle, 1});
  cercle.transform().SetLocalPosition({0, P::kRayonBoule, 0});
  SceneObject& fleche = Piece(e, "Fleche", root, FormesViseur::Fleche(), couleur);
  fleche.transform().SetLocalRotation(engine::Quat::LookRotation({0, 1, 0}, {-1, 0, 0}));
  fleche.transform().SetLocalScale({0.5f, kCercle, 1});
  fleche.transform().SetLocalPosition({0, kAuDessus, 0});
  return root;
}

SceneObject& MarquesViseur::Coch(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = FormesViseur::Marque({1, 0.7f, 0.15f, 0.95f});
  SceneObject& cercle = Piece(e, "Cercle", root, Mire(), couleur);
  cercle.transform().SetLocalPosition({0, kAuDessus, 0});
  // Flat marks all but vanish at the far end of the court seen from the
  // throwing circle: a pin stands on this one. Its width follows the pulse.
  Piece(e, "Piquet", cercle, engine::MeshShapes::Cylinder(0.25f, kPiquet, 12), couleur)
      .transform()
      .SetLocalPosition({0, kPiquet / 2, 0});
  root.transform().SetLocalScale({kCercleCoch, 1, kCercleCoch});
  return root;
}

}  // namespace game
