// game/match: the solo match against the computer (scene 3, "jeuSolo").
//   Principal     the scene controller on "Main": the match state (its
//                 statics), the start, the drops, and the rules run after
//                 every throw (rest check, ranking, next thrower, scores,
//                 end of mène and of match, replay and quit)
//   Boule, Bouchon, Carreau, Col   the balls, the jack, the carreau detectors
//                 and the out-of-play volumes
//   SceneSolo     the scene's objects and the templates it spawns
//   Message       the message panel beside Principal: the toss, jack and
//                 end-of-match messages, the pause menu and gyroscope test
//                 (PanneauMessage builds its widgets)
//   Piece         the coin of the toss (its template and the hint pop-up's:
//                 ModelesPanneau)
//
// The rules on plain data (ReglesMene, JeuxDeBoules, ModeleLancer), the
// drawn pictures, the control demonstration and the hint pop-up are shared
// with the other modes in game/play.
//
// The player is the white side ("J1", "Blanc"), the computer the black side
// ("J2", "Noir"). Every object in hand is spawned at DropPoint; `bec` holds it
// until its throw has settled.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "field/calque_traces.h"
#include "play/regles_mode.h"

namespace engine {
class Collider;
class Material;
class MeshRenderer;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class SonsManageur;

class Principal : public engine::Component {
 public:
  // Match state shared by the match's components.
  static inline engine::Vec3 DropPoint{0, 1, -1.83f};
  static inline engine::Ref<engine::SceneObject> bec;
  static inline engine::Ref<engine::SceneObject> camPlan;
  static inline engine::Ref<engine::SceneObject> mainCam;
  static inline engine::Ref<engine::SceneObject> Sons;
  static inline bool Lancer = false;
  static inline bool Effet = false;
  static inline bool TOS = false;
  static inline bool Commence = false;
  static inline bool MonTour = false;
  static inline bool AnimFin = false;
  static inline bool BlancPointe = false;
  static inline bool NoirPointe = false;
  static inline bool ChoixBoulesJ1 = false;
  static inline bool ChoixBoulesJ2 = false;
  static inline bool Mouvement = false;
  static inline int ScoreBlanc = 0;
  static inline int ScoreNoir = 0;
  static inline int ResteBlanc = 0;
  static inline int ResteNoir = 0;
  static inline int TentativesBouchon = 0;
  static inline float jauge1 = 0;
  static inline float jauge2 = 0;
  static inline float resistanceJ1 = 0;
  static inline float resistanceJ2 = 0;
  static inline float longFlecheJ1 = 0;
  static inline float longFlecheJ2 = 0;
  static inline float RebondJ1 = 0;
  static inline float RebondJ2 = 0;
  static inline int choixJ1 = 0;
  static inline int choixJ2 = 0;
  static inline bool Montee = false;
  static inline bool Fin = false;
  static inline bool FinBouchon = false;
  static inline std::string SceneName;
  static inline std::string EtoilesCode;

  // What the shared match objects ask of their controller.
  static constexpr ReglesMode kRegles{};
  static bool Pointe(bool blanche) { return blanche ? BlancPointe : NoirPointe; }
  static bool AuTour(bool blanche) { return blanche == MonTour; }
  static bool LanceurPointe() { return Pointe(MonTour); }
  static float Resistance(bool blanche) { return blanche ? resistanceJ1 : resistanceJ2; }
  static float Rebond(bool blanche) { return blanche ? RebondJ1 : RebondJ2; }
  static bool EnMouvement() { return Mouvement; }

  // Scene values.
  std::shared_ptr<engine::Material> MatBouleBlanche, MatBouleNoire;
  std::array<std::shared_ptr<engine::Texture>, 5> typeBumps{}, typeOcc{};
  engine::Ref<engine::SceneObject> Monte3D;
  engine::Ref<engine::SceneObject> CameraPlan;
  engine::Ref<engine::SceneObject> can;
  engine::Ref<engine::SceneObject> IA;
  engine::Ref<engine::SceneObject> viseur;
  bool TirageAuSort = false;
  float RegleDecalage = 1.5f;

  // The match as this scene sees it.
  engine::Ref<engine::SceneObject> Bouchon;
  engine::Ref<engine::SceneObject> go_Fade;
  int ScoreMene = 0;
  std::string NextDrop;
  std::vector<engine::Ref<engine::SceneObject>> Boules;
  std::vector<engine::Ref<engine::SceneObject>> Blanches;
  std::vector<engine::Ref<engine::SceneObject>> Noires;
  std::vector<engine::Ref<engine::SceneObject>> Classement;
  bool finMene = false;
  bool OneDrop = false;
  int niv = 0;
  int lvl = 0;
  std::string LastBec;

  // Ground marks: a pristine mark texture, the working copy the balls paint,
  // the renderer that shows it and the collider under the ground that rays
  // find on the marks layer.
  static constexpr int kCoucheTraces = CalqueTraces::kCouche;  // "ColliderSol"
  float distance = 1;
  std::shared_ptr<engine::Texture> tex, tex2;
  engine::Ref<engine::MeshRenderer> rend;
  engine::Ref<engine::Collider> colli;
  void Trace(engine::Vec3 pos);

  // Start and drops.
  void Drop(const std::string& val);
  void DebutMene();
  engine::Routine DebutDePartie();
  engine::Routine WaitToDrop(std::string val);
  void AfficheAlerte();
  void CiblePlanOff();
  void RegleBouchon(bool tire);

  // Ball sets: a side's parameters from jauge1 and jauge2.
  // Copies set `jeu`'s gauges into jauge1 and jauge2; false (and nothing
  // copied) when the set has none.
  static bool PrendJauges(int jeu, bool joueur, float pointe, float tir);
  void RegleJ1();
  void RegleJ2(bool solo);

  // Rules after a throw.
  void CheckSleep();
  void RegleScoreTotal(bool blanc, int score);
  void SortieBouchon();
  void BouchonHorsLimite();
  void FinMene();
  void RelanceFin();
  void LanceFin();
  void ReLoad();
  void Quit();
  void AjouteDetecteur();

  // The sound manager on Sons, if it has one.
  static SonsManageur* SonsActifs();
  // The jack of this mène: Bouchon, else the copy of "Coch" found by name.
  engine::SceneObject* TrouveBouchon();
  static constexpr const char* kCopieBouchon = "Coch(Clone)";
  static constexpr int kDernierNiveau = 25;  // the last level with stars

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Demarrage();
  engine::Routine Sleep();
  void ClasseBoules();
  void LancerSuivant();
  void ReglePhysicMatFin();
  void RegleScoreMene();
  engine::Routine Relance();
  void _FinBouchon();
  engine::Routine FinDePartie();
  void SaveFinDePartie();
  void JeuxDesCamps();
  void HabilleBoule(engine::SceneObject& boule, bool blanche);
  void NettoieTraces();
  // Whether the rules are still waiting for the current throw to settle.
  bool ReposEnAttente() const;
  void NouvelleMene();
  void ChangeScene(int scene);

  // Mènes are numbered from the start of the match; the court is cleared
  // once per mène, and the end of a mène runs once.
  int mene_ = 0;
  int meneFinie_ = -1;
  // The end of the match is shown once: the thirteenth point and the court
  // cleared after the last flight both ask for it.
  bool finMontree_ = false;
  engine::RoutineHandle repos_;  // the pending rest check of the current throw
};

}  // namespace game
