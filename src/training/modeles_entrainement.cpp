/*
 * Builds the training balls from one common recipe and registers them as templates, so that a
 * spawn by name runs the matching builder. Corps assembles the body, its contact trigger and its
 * solid sphere in a fixed child order; Blanche and Coch then add what sets their ball apart. The
 * black ball needs nothing more and is built straight from a lambda.
 */
#include "training/modeles_entrainement.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "play/finitions_boules.h"
#include "training/e_col_boule.h"
#include "training/eboule.h"

namespace game {

using engine::SceneObject;

namespace {

using M = ModelesEntrainement;

engine::SphereCollider& Sphere(SceneObject& o, float rayon, bool trigger) {
  auto& sc = o.AddComponent<engine::SphereCollider>();
  sc.SetRadius(rayon);
  sc.SetTrigger(trigger);
  return sc;
}

// The creation order is part of the result: "Contact" becomes child 0 and "Ecol" child 1, and
// Blanche fetches the latter by that index.
SceneObject& Corps(engine::Engine& e, const char* nom, const char* tag, float rayon, float masse,
                   std::shared_ptr<engine::Material> look) {
  SceneObject& o = e.CreateObject(nom);
  o.SetTag(tag);
  o.SetLayer(M::kCoucheBoules);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(rayon, 32, 16), std::move(look));
  auto& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(masse);
  o.AddComponent<Eboule>();
  SceneObject& contact = e.CreateObject("Contact", &o);
  contact.SetLayer(M::kCoucheBoules);
  // A radius of 1.1 times the ball's, so the trigger overlaps a neighbour slightly before the
  // solids meet.
  Sphere(contact, rayon * M::kContact, true);
  contact.AddComponent<EColBoule>();
  // The ball's one solid: a second one would make the body a compound,
  // whose box-shaped inertia rolls it short.
  SceneObject& ecol = e.CreateObject("Ecol", &o);
  ecol.SetTag("Ecol");
  ecol.SetLayer(M::kCoucheBoules);
  Sphere(ecol, rayon, false).SetMaterial(M::kMatFin);
  return o;
}

SceneObject& Blanche(engine::Engine& e) {
  SceneObject& o = Corps(e, "EBlanche", "blanche", M::kRayonBoule, M::kMasseBoule, FinitionsBoules::AcierClair());
  // A shot aims at the ball's centre.
  e.CreateObject("Visee", &o.transform().GetChild(1)->object());
  return o;
}

SceneObject& Coch(engine::Engine& e) {
  SceneObject& o = Corps(e, "ECoch", "noire", M::kRayonBouchon, M::kMasseBouchon, FinitionsBoules::Buis(e));
  // The jack shares the tag "noire" with the black ball, so this flag is what tells them apart.
  o.GetComponent<Eboule>()->Bouchon = true;
  return o;
}

}  // namespace

void ModelesEntrainement::Register(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  t.Register("EBlanche", Blanche);
  t.Register("ENoire", [](engine::Engine& e) -> SceneObject& {
    return Corps(e, "ENoire", "noire", kRayonBoule, kMasseBoule, FinitionsBoules::AcierSombre());
  });
  t.Register("ECoch", Coch);
}

}  // namespace game
