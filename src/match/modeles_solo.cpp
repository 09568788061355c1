#include "match/modeles_solo.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "play/formes_viseur.h"
#include "play/marques_viseur.h"
#include "play/physique_boules.h"
#include "play/finitions_boules.h"

namespace game {

using engine::Material;
using engine::Mesh;
using engine::SceneObject;
using engine::Vec3;
using P = PhysiqueBoules;

namespace {

constexpr float kCercleCoch = 0.02f;
constexpr float kPiquet = 0.12f;         // height of the pin over the jack's mark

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

SceneObject& CorpsRond(engine::Engine& e, const char* name, const char* tag, float rayon, float masse,
                       const engine::PhysicsMaterial& surface, std::shared_ptr<Material> look) {
  SceneObject& o = e.CreateObject(name);
  o.SetTag(tag);
  o.SetLayer(ModelesSolo::kCoucheBoules);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(rayon, 32, 16), std::move(look));
  engine::Rigidbody& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(masse);
  rb.SetUseGravity(false);  // held at the drop point until thrown
  engine::SphereCollider& sc = o.AddComponent<engine::SphereCollider>();
  sc.SetRadius(rayon);
  sc.SetMaterial(surface);
  return o;
}

SceneObject& BuildBoule(engine::Engine& e, const char* name, const char* tag, std::shared_ptr<Material> look) {
  SceneObject& o = CorpsRond(e, name, tag, P::kRayonBoule, P::kMasseBoule, P::kMatBoule, std::move(look));
  o.AddComponent<Boule>();
  return o;
}

SceneObject& BuildCoch(engine::Engine& e) {
  SceneObject& o = CorpsRond(e, "Coch", "Untagged", P::kRayonBouchon, P::kMasseLancerBouchon, P::kMatBouchon,
                             FinitionsBoules::Buis(e));
  Bouchon& b = o.AddComponent<Bouchon>();
  b.sc = o.GetComponent<engine::SphereCollider>();
  b.matNormal = P::kMatBouchon;
  b.matTire = P::kMatBouchonLourd;
  b.masseLourd = P::kMasseLourd;
  return o;
}

SceneObject& BuildViseurCoch(engine::Engine& e) {
  SceneObject& root = e.CreateObject("ViseurCoch");
  root.SetTag("viseur");
  auto couleur = FormesViseur::Marque({1, 0.7f, 0.15f, 0.95f});
  SceneObject& cercle = MarquesViseur::Piece(e, "Cercle", root, Mire(), couleur);
  cercle.transform().SetLocalPosition({0, MarquesViseur::kAuDessus, 0});
  // Flat marks all but vanish at the far end of the court seen from the
  // throwing circle: a pin stands on this one. Its width follows the pulse.
  MarquesViseur::Piece(e, "Piquet", cercle, engine::MeshShapes::Cylinder(0.25f, kPiquet, 12), couleur)
      .transform()
      .SetLocalPosition({0, kPiquet / 2, 0});
  root.transform().SetLocalScale({kCercleCoch, 1, kCercleCoch});
  return root;
}

}  // namespace

void ModelesSolo::Register(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  t.Register("bouleBlanche", [](engine::Engine& e) -> SceneObject& {
    return BuildBoule(e, "bouleBlanche", "blanche", FinitionsBoules::AcierClair());
  });
  t.Register("bouleNoire", [](engine::Engine& e) -> SceneObject& {
    return BuildBoule(e, "bouleNoire", "noire", FinitionsBoules::AcierSombre());
  });
  t.Register("Coch", BuildCoch);
  t.Register("ViseurPointe", [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Pointe(e, "ViseurPointe"); });
  t.Register("ViseurTir", [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Tir(e, "ViseurTir"); });
  t.Register("ViseurCoch", BuildViseurCoch);
}

}  // namespace game
