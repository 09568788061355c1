/*
 * Registers the builders from which the solo's balls, jack and reticle marks are spawned by name.
 * Balls and jack share one round body, made by CorpsRond with its mesh, rigidbody and collider;
 * each builder then adds its own behaviour component. The reticle marks come straight from
 * MarquesViseur and get no body here.
 */
#include "match/modeles_solo.h"

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "match/bouchon.h"
#include "match/boule.h"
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

// One radius feeds both the mesh and the collider, so what is seen is what collides. The look is
// taken by value and moved into the renderer; the returned reference is to an object created by
// the engine.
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
  // The rigidbody is there because CorpsRond has just added it, hence no null test.
  o.GetComponent<engine::Rigidbody>()->SetInertiaScale(P::kInertieBoule);
  o.AddComponent<Boule>();
  return o;
}

// The jack starts with its throwing mass and normal surface. Bouchon also receives the collider,
// both surfaces and the heavy mass, so a change to the starting surface must be made in matNormal
// too.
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

}  // namespace

void ModelesSolo::Register(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  // The finish is asked for inside the lambda, so at each spawn and not at registration. The tag
  // given here, "blanche" or "noire", is what differs between the two balls besides name and
  // finish.
  t.Register("bouleBlanche", [](engine::Engine& e) -> SceneObject& {
    return BuildBoule(e, "bouleBlanche", "blanche", FinitionsBoules::AcierClair());
  });
  t.Register("bouleNoire", [](engine::Engine& e) -> SceneObject& {
    return BuildBoule(e, "bouleNoire", "noire", FinitionsBoules::AcierSombre());
  });
  t.Register("Coch", BuildCoch);
  t.Register("ViseurPointe", [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Pointe(e, "ViseurPointe"); });
  t.Register("ViseurTir", [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Tir(e, "ViseurTir"); });
  t.Register("ViseurCoch", [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Coch(e, "ViseurCoch"); });
}

}  // namespace game
