/*
 * Registers with the engine's templates one maker for each body and each reticle mark; an object
 * comes into being only when its maker is called. The three bodies share a helper for mesh,
 * rigidbody and collider, and their makers then add the behaviour. The keys are constants of the
 * controller and of the reticle, so both sides use the same names.
 */
#include "tutorial/corps_tuto.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "play/finitions_boules.h"
#include "play/marques_viseur.h"
#include "play/physique_boules.h"
#include "tutorial/bouchon_tuto.h"
#include "tutorial/boule_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/viseur_tuto.h"

namespace game {

using engine::SceneObject;
using P = PhysiqueBoules;

namespace {

// Mesh and collider take the same radius, so a body touches where it is seen to touch. `look` is
// moved into the renderer and can't be used again after that line.
SceneObject& Corps(engine::Engine& e, const char* nom, const char* tag, float rayon, float masse, bool tombe,
                   const engine::PhysicsMaterial& surface, std::shared_ptr<engine::Material> look) {
  SceneObject& o = e.CreateObject(nom);
  o.SetTag(tag);
  o.SetLayer(CorpsTuto::kCoucheBoules);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(rayon, 32, 16), std::move(look));
  engine::Rigidbody& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(masse);
  rb.SetUseGravity(tombe);
  engine::SphereCollider& sc = o.AddComponent<engine::SphereCollider>();
  sc.SetRadius(rayon);
  sc.SetMaterial(surface);
  return o;
}

}  // namespace

void CorpsTuto::Register(engine::Engine& engine) {
  engine::Templates& t = engine.templates();
  // Gravity is off for this ball alone, which keeps it at its drop point; the black ball and the
  // jack are made with gravity on.
  t.Register(PrincipalTuto::kBlanche, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = Corps(e, PrincipalTuto::kBlanche, "blanche", P::kRayonBoule, P::kMasseBoule, false,
                           P::kMatBoule, FinitionsBoules::AcierClair());
    // The helper has just added the rigidbody, so the lookup finds one. The jack gets no such
    // scale.
    o.GetComponent<engine::Rigidbody>()->SetInertiaScale(P::kInertieBoule);
    o.AddComponent<BouleTuto>();
    return o;
  });
  t.Register(PrincipalTuto::kNoire, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = Corps(e, PrincipalTuto::kNoire, "noire", P::kRayonBoule, P::kMasseBoule, true, P::kMatBoule,
                           FinitionsBoules::AcierSombre());
    o.GetComponent<engine::Rigidbody>()->SetInertiaScale(P::kInertieBoule);
    o.AddComponent<BouleTuto>();
    return o;
  });
  t.Register(PrincipalTuto::kCoch, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = Corps(e, PrincipalTuto::kCoch, "Untagged", P::kRayonBouchon, P::kMasseBouchon, true,
                           P::kMatBouchon, FinitionsBoules::Buis(e));
    o.AddComponent<BouchonTuto>();
    return o;
  });
  t.Register(ViseurTuto::kPointe, [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Pointe(e, "ViseurPointe"); });
  t.Register(ViseurTuto::kTir, [](engine::Engine& e) -> SceneObject& { return MarquesViseur::Tir(e, "ViseurTir"); });
}

}  // namespace game
