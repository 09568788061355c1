#include "play/marques_viseur.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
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
constexpr float kLargeurFleche = 0.25f;  // times the arrow's y scale
constexpr float kAuDessus = 0.004f;      // marks float just above the ground they are put on
constexpr float kPiquet = 0.12f;         // height of the pin over the jack's mark

// A flat ring of outer diameter 1 facing +y (flat) or -z (standing, toward
// a viewer in front of it), `r0` its inner radius.
std::shared_ptr<Mesh> Anneau(bool debout, float r0 = 0.42f) {
  auto m = std::make_shared<Mesh>();
  const int n = 48;
  const float r1 = 0.5f;
  const Vec3 normal = debout ? Vec3{0, 0, -1} : Vec3{0, 1, 0};
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * engine::kPi * i / n, a1 = 2 * engine::kPi * (i + 1) / n;
    auto point = [&](float r, float a) {
      return debout ? Vec3{r * std::cos(a), r * std::sin(a), 0} : Vec3{r * std::cos(a), 0, r * std::sin(a)};
    };
    const Vec3 quad[4] = {point(r0, a0), point(r0, a1), point(r1, a0), point(r1, a1)};
    engine::MeshShapes::AddQuad(*m, quad, normal, {0, 0}, {1, 1});
  }
  return m;
}

// The jack's mark is as small as the jack: a bold flat ring with four ticks
// round it, so that it reads from the far end of the court.
std::shared_ptr<Mesh> Mire() {
  auto m = Anneau(false, 0.3f);
  const float r0 = 0.8f, r1 = 3.0f, w = 0.12f;
  for (int i = 0; i < 4; ++i) {
    const float a = engine::kPi / 2 * i, c = std::cos(a), s = std::sin(a);
    auto point = [&](float r, float t) { return Vec3{r * c - t * s, 0, r * s + t * c}; };
    const Vec3 quad[4] = {point(r0, -w), point(r1, -w), point(r0, w), point(r1, w)};
    engine::MeshShapes::AddQuad(*m, quad, {0, 1, 0}, {0, 0}, {1, 1});
  }
  return m;
}

// The arrow: along +x from 0 to one unit of length, flat in its xy plane: a
// dashed shaft from where the ball lands, and a head short of the circle it
// rolls up to.
std::shared_ptr<Mesh> Fleche() {
  auto m = std::make_shared<Mesh>();
  const float l = P::kMetresParFleche, w = kLargeurFleche / 2;
  constexpr int kTirets = 7;
  const float pas = 0.78f * l / kTirets;
  for (int i = 0; i < kTirets; ++i) {
    const float x0 = pas * static_cast<float>(i), x1 = x0 + 0.6f * pas;
    const Vec3 tiret[4] = {{x0, -w, 0}, {x1, -w, 0}, {x0, w, 0}, {x1, w, 0}};
    engine::MeshShapes::AddQuad(*m, tiret, {0, 0, -1}, {0, 0}, {1, 1});
  }
  const float base = 0.8f * l, pointe = 0.94f * l;
  const Vec3 tete[4] = {{base, -2.5f * w, 0}, {pointe, 0, 0}, {base, 2.5f * w, 0}, {pointe, 0, 0}};
  engine::MeshShapes::AddQuad(*m, tete, {0, 0, -1}, {0, 0}, {1, 1});
  return m;
}

std::shared_ptr<Material> Marque(engine::Color couleur) {
  auto m = std::make_shared<Material>();
  m->color = couleur;
  m->lit = false;
  m->cull = engine::CullMode::Off;
  m->renderMode = engine::RenderMode::Transparent;
  m->receiveShadows = false;
  return m;
}

SceneObject& Enfant(engine::Engine& e, const char* name, SceneObject& parent, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material) {
  SceneObject& o = e.CreateObject(name, &parent);
  if (mesh) o.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material)).castShadows = false;
  return o;
}

// Pointing: a flat circle at the tip of an arrow that starts where the ball
// should land ("vis"). The mark faces the thrower, so the arrow runs along
// its -z; its length is its x scale, its width its y scale.
}  // namespace

SceneObject& MarquesViseur::Pointe(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = Marque({1, 0.95f, 0.6f, 0.85f});
  SceneObject& cercle = Enfant(e, "Cercle", root, Anneau(false), couleur);
  cercle.transform().SetLocalScale({kCercle, 1, kCercle});
  cercle.transform().SetLocalPosition({0, kAuDessus, 0});
  SceneObject& fleche = Enfant(e, "Fleche", root, Fleche(), couleur);
  fleche.transform().SetLocalRotation(engine::Quat::LookRotation({0, 1, 0}, {-1, 0, 0}));
  fleche.transform().SetLocalScale({1, kCercle, 1});
  fleche.transform().SetLocalPosition({0, kAuDessus, 0});
  Enfant(e, "Pointe", fleche, nullptr, nullptr).transform().SetLocalPosition({P::kMetresParFleche, 0, 0});
  Enfant(e, "vis", root, nullptr, nullptr);
  return root;
}

// Shooting: a circle standing up like a target, and a short arrow.
SceneObject& MarquesViseur::Tir(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = Marque({1, 0.35f, 0.25f, 0.85f});
  SceneObject& cercle = Enfant(e, "Cercle", root, Anneau(true), couleur);
  cercle.transform().SetLocalScale({kCercle, kCercle, 1});
  cercle.transform().SetLocalPosition({0, P::kRayonBoule, 0});
  SceneObject& fleche = Enfant(e, "Fleche", root, Fleche(), couleur);
  fleche.transform().SetLocalRotation(engine::Quat::LookRotation({0, 1, 0}, {-1, 0, 0}));
  fleche.transform().SetLocalScale({0.5f, kCercle, 1});
  fleche.transform().SetLocalPosition({0, kAuDessus, 0});
  return root;
}

SceneObject& MarquesViseur::Coch(engine::Engine& e, const char* nom) {
  SceneObject& root = e.CreateObject(nom);
  root.SetTag("viseur");
  auto couleur = Marque({1, 0.7f, 0.15f, 0.95f});
  SceneObject& cercle = Enfant(e, "Cercle", root, Mire(), couleur);
  cercle.transform().SetLocalPosition({0, kAuDessus, 0});
  // Flat marks all but vanish at the far end of the court seen from the
  // throwing circle: a pin stands on this one. Its width follows the pulse.
  Enfant(e, "Piquet", cercle, engine::MeshShapes::Cylinder(0.25f, kPiquet, 12), couleur)
      .transform()
      .SetLocalPosition({0, kPiquet / 2, 0});
  root.transform().SetLocalScale({kCercleCoch, 1, kCercleCoch});
  return root;
}


}  // namespace game
