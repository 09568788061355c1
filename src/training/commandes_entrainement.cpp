#include "training/commandes_entrainement.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "play/commandes_scene.h"
#include "play/formes_viseur.h"
#include "play/physique_boules.h"
#include "play/swooo.h"
#include "training/e_cam_cible.h"
#include "training/e_input.h"
#include "training/e_logic.h"

namespace game {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

namespace {

struct Valeurs {
  static constexpr Vec3 kViseurDepart{0, EJeu::kRegles.hauteurVisee, 5};
  static constexpr float kCercle = 0.12f;  // the circle's size before it pulses
  static constexpr engine::Color kCouleurTir{1, 0.35f, 0.25f, 0.85f};
  static constexpr engine::Color kCouleurPointe{1, 0.95f, 0.6f, 0.85f};
  static constexpr float kVitesseLerpCible = 13;
};

SceneObject& Enfant(engine::Engine& e, const char* nom, SceneObject& parent, std::shared_ptr<engine::Mesh> mesh,
                    const std::shared_ptr<engine::Material>& couleur) {
  SceneObject& o = e.CreateObject(nom, &parent);
  if (mesh) o.AddComponent<engine::MeshRenderer>(std::move(mesh), couleur).castShadows = false;
  return o;
}

// Shooting: a circle standing up like a target where the shot goes.
SceneObject& ViseurTir(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& root = e.CreateObject("ViseurTir");
  root.transform().SetPosition(V::kViseurDepart);
  SceneObject& cercle = Enfant(e, "Cercle", root, FormesViseur::Anneau(true), FormesViseur::Marque(V::kCouleurTir));
  cercle.transform().SetLocalScale({V::kCercle, V::kCercle, 1});
  cercle.transform().SetLocalPosition({0, PhysiqueBoules::kRayonBoule, 0});  // round a ball's middle
  root.SetActive(false);
  return root;
}

// Pointing: the reticle faces the thrower and its arrow runs back toward
// the thrower from the aim point to its tip, where the ball should land; the
// circle lies there, and the ball rolls along the arrow to its head.
SceneObject& ViseurPointe(engine::Engine& e, engine::Ref<SceneObject>& fleche) {
  using V = Valeurs;
  using P = PhysiqueBoules;
  auto couleur = FormesViseur::Marque(V::kCouleurPointe);
  SceneObject& root = e.CreateObject("ViseurPointe");
  root.transform().SetPosition(V::kViseurDepart);
  SceneObject& cercle = Enfant(e, "Cercle", root, FormesViseur::Anneau(true), couleur);
  cercle.transform().SetLocalRotation(Quat::Euler(90, 0, 0));  // flat on the court
  cercle.transform().SetLocalScale({V::kCercle, V::kCercle, 1});
  SceneObject& f = Enfant(e, "Fleche", root, nullptr, couleur);
  f.transform().SetLocalRotation(Quat::LookRotation({0, 1, 0}, {1, 0, 0}));
  f.transform().SetLocalScale({1, V::kCercle, 1});
  Enfant(e, "Pointe", f, nullptr, couleur).transform().SetLocalPosition({P::kMetresParFleche, 0, 0});
  // The shared arrow's picture turned end for end: its head at the aim point.
  SceneObject& trait = Enfant(e, "Trait", f, FormesViseur::Fleche(), couleur);
  trait.transform().SetLocalPosition({P::kMetresParFleche, 0, 0});
  trait.transform().SetLocalRotation(Quat::Euler(0, 0, 180));
  fleche = &f;
  root.SetActive(false);
  return root;
}

}  // namespace

void CommandesEntrainement::Ajoute(engine::Engine& e, ELogic& logic, engine::Camera& principale) {
  using V = Valeurs;
  engine::Camera& camera = CommandesScene::CameraCible(e, ECamCible::kChampDepart);
  ECamCible& cible = camera.object().AddComponent<ECamCible>();
  cible.elo = &logic;
  cible.Fond = &CommandesScene::Fond(e);
  cible.VitesseLerpCible = V::kVitesseLerpCible;
  cible.ViseurTir = &ViseurTir(e);
  cible.ViseurPointe = &ViseurPointe(e, cible.Fleche);

  Swooo& trainee = CommandesScene::Trainee(e);
  logic.Swoosh = &trainee;
  EInput& input = logic.object().AddComponent<EInput>();
  input.elo = &logic;
  input.cameraCible = &camera.object();
  input.cam = &principale;
  input.Swoosh = &trainee.object();
}

}  // namespace game
