// game/tutorial: the tutorial (scene 5, "tuto").
//   PrincipalTuto  the scene controller on "Main": the tutorial's shared
//                  state (its statics), the start, the three bodies of the
//                  exercises, the rest wait and judgement of a throw, the
//                  25 steps (EtapesTuto holds their entry actions), the ball
//                  track and the way out
//   MessagesTuto   the dialog panel beside it: chapter menu, control
//                  choice, step dialogs (PanneauTuto builds its widgets)
//   UITuto         the match screen: side panels, pause button, throw-mode
//                  button and waiting dots, hint pop-up (EcranTuto builds it)
//   SceneTuto      the scene's objects and the templates it spawns
//
// Only the white ball is the player's; the black ball is the target of the
// exercises. Every throw is made with fresh bodies, removed once at rest.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "field/calque_traces.h"
#include "tutorial/regles_tuto.h"
#include "tutorial/voisins_tuto.h"

namespace engine {
class Collider;
class MeshRenderer;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class SonsManageur;

class PrincipalTuto : public engine::Component {
 public:
  static constexpr int kMenu = 2;
  static constexpr int kFrameRate = 30;
  static constexpr int kDerniereEtape = 25;
  static constexpr const char* kBlanche = "bouleBlancheTuto";
  static constexpr const char* kNoire = "bouleNoireTuto";
  static constexpr const char* kCoch = "CochTuto";
  static constexpr int kCoucheTraces = CalqueTraces::kCouche;

  // Shared with every tutorial component.
  static inline bool BlancPointe = false;
  static inline bool Lancer = false;
  static inline bool Effet = false;
  static inline bool Fin = false;
  static inline bool Mouv = false;
  static inline bool UseGyro = false;
  static inline bool TireMove = false;
  static inline bool TireCarreau = false;
  static inline bool PointeMove = false;
  static inline bool PointeEffet = false;
  static inline bool Valid = false;
  static inline engine::Ref<engine::SceneObject> camPlan;
  static inline engine::Ref<engine::SceneObject> mainCam;
  static inline engine::Ref<engine::SceneObject> Sons;
  static inline engine::Ref<engine::SceneObject> go_Fade;
  static inline engine::Ref<engine::SceneObject> bec;
  static inline engine::Ref<engine::SceneObject> Bouchon;
  static inline engine::Ref<engine::SceneObject> Bblanche;
  static inline engine::Ref<engine::SceneObject> Bnoire;
  static inline float resistanceJ1 = 0;
  static inline float RebondJ1 = 0;
  static inline float longFlecheJ1 = 0;

  // What the shared match objects ask of their controller.
  static constexpr ReglesMode kRegles = ReglesTuto();
  static SonsManageur* SonsActifs();
  static bool Pointe(bool /*blanche*/) { return BlancPointe; }
  static bool AuTour(bool blanche) { return blanche; }
  static bool LanceurPointe() { return BlancPointe; }
  static float Resistance(bool /*blanche*/) { return resistanceJ1; }
  static float Rebond(bool /*blanche*/) { return RebondJ1; }
  static bool EnMouvement() { return Mouv; }

  // Scene values.
  engine::Ref<engine::SceneObject> can;
  engine::Ref<engine::SceneObject> viseur;
  engine::Ref<engine::SceneObject> butTirePointe;
  engine::Ref<engine::SceneObject> butCamPlan;
  VoisinsTuto voisins;

  int Etape = 0;
  engine::Vec3 DropPoint{0, 1, -1.83f};
  engine::Vec3 posDepart;

  // The track surface under the court and the texture its renderer shows.
  float distance = 1;
  std::shared_ptr<engine::Texture> tex2;
  engine::Ref<engine::MeshRenderer> rend;
  engine::Ref<engine::Collider> colli;

  void Drop();
  void DropTarget();
  void DropCoch();
  void LanceSleep();
  void SleepFin();
  void Quit();
  void Trace(engine::Vec3 p);
  void AfficheAlerte();

  // The step machine: one step forward or back and the new step's entry.
  void RegleEtape(bool plusUn);
  // Raised by every step change: a wait moves only the step it was started for.
  int Entree() const { return entree_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend class EtapesTuto;

  engine::Routine Demarrage();
  engine::Routine SleepTuto();
  engine::Routine WaitZoomVise();
  engine::Routine WaitTirePointe();
  engine::Routine WaitCamplanZoom();
  // Moves on only while the step entry `entree` is current.
  bool Avance(int entree);

  int entree_ = 0;
};

}  // namespace game
