// game/multiplayer: the multiplayer match (scene 7, "onMj").
//   MultiManager   the scene controller on "Main": the match state every
//                  component reads (its statics), the scores and counters,
//                  the start, the toss's end and the turn engine
//   BoulesManager  beside it: the pool of 13 objects and the coin, drops,
//                  parking, the rest watch and the ranking
//   SceneMulti     the scene's objects and the templates it spawns
//
// The master side (RolesPartie) referees: offline the only device. Links to
// components the scene does not carry yet are empty handles, skipped with a
// log line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "multiplayer/regles_multi.h"
#include "room/mjoueur.h"
#include "room/placement.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class AfficheMessage;
class BoulesManager;
class CadreTour;
class MCoch;
class Messagerie;
class MuiJeu;
class PathMonteMulti;
class SonsManageur;

class MultiManager : public engine::Component {
 public:
  using Joueur = std::shared_ptr<Mjoueur>;

  static constexpr int kFrameRate = 30;
  static constexpr int kLobby = 6;

  // The match state.
  static inline bool Fin = false;
  static inline bool Lancer = false;
  static inline bool TOS = true;
  static inline bool MonTour = false;
  static inline bool Effet = false;
  static inline bool AnimFin = false;
  static inline bool Mouvement = false;
  static inline Joueur Jec;
  static inline Joueur Master;
  static inline Joueur Local;
  static inline Joueur DernierALancer;
  static inline engine::Ref<engine::SceneObject> Bec;
  // The main camera, which the carreau detectors face.
  static inline engine::Ref<engine::SceneObject> MainCam;
  static inline engine::Ref<engine::SceneObject> Sons;
  static inline engine::Ref<engine::SceneObject> go_Fader;

  // The seating the lobby hands over, under the match's names.
  static inline std::vector<Joueur>& ListeJeu = Placement::ListeJeu;
  static inline std::vector<Mjoueur>& Liste = Placement::Liste;
  static inline std::string& codeOwners = Placement::codeOwners;
  static inline std::string& codeEquipe = Placement::codeEquipe;
  static inline bool& ModeHorsLigne = Placement::ModeHorsLigne;

  // What the shared match objects ask of their controller.
  static inline engine::Ref<engine::SceneObject>& bec = Bec;
  static inline engine::Ref<engine::SceneObject>& mainCam = MainCam;
  static constexpr ReglesMode kRegles = ReglesMulti();
  static SonsManageur* SonsActifs();
  static bool Pointe(bool /*blanche*/) { return true; }
  static bool AuTour(bool blanche) { return Jec && Jec->equ == (blanche ? 1 : 2); }
  static bool LanceurPointe() { return true; }
  static float Resistance(bool /*blanche*/) { return Jec ? Jec->resistance : 0; }
  static float Rebond(bool /*blanche*/) { return Jec ? Jec->rebond : 0; }
  static bool EnMouvement() { return Mouvement; }
  // The ground mark under a ball rolling at `p`.
  void Trace(engine::Vec3 p);

  // Scores and counters.
  int ScoreBlanc = 0;
  int ScoreNoir = 0;
  int scoreMeneBlanc = 0;
  int CodeRelance = 0;
  int TentativesBouchon = 0;
  bool TourDesBlancs = true;

  // Scene links. Those of components still to come are their objects.
  engine::Ref<MCoch> mCoch;
  engine::Ref<CadreTour> ct;
  engine::Ref<engine::SceneObject> mcc, miap, iap, mcp;
  engine::Ref<PathMonteMulti> pmm;
  engine::Ref<AfficheMessage> am;
  engine::Ref<MuiJeu> mj;
  engine::Ref<BoulesManager> bm;
  engine::Ref<Messagerie> mes;
  const char* AlerteModele = nullptr;  // the hint's template
  engine::Ref<engine::SceneObject> CanJeu, CanCamVise;
  std::shared_ptr<engine::Texture> tex, tex2;
  engine::Ref<engine::MeshRenderer> rend;
  engine::Ref<engine::MeshCollider> colli;
  float distance = 1;

  // Each player's ball-set parameters, from his set or his gauges. Once per
  // scene start: it overwrites the gauges it reads.
  static void RegleJoueurs();
  // The match's players, owners and teams, one line that every device of the match logs alike.
  static void LogPartie();
  // This device's player and the master's, from the seating: offline the
  // seat with a positive owner code, online the seats of these actors. The
  // last match wins; none leaves the one given.
  struct Resolution {
    Joueur local, master;
  };
  static Resolution Resout(Resolution avant, int acteurMaitre, int acteurLocal);
  void ResoutLocalMaster();
  // Team codes from the seating into the records.
  static void CorrigeEquipes();
  bool Gagne();
  void SetScoreMene(int newScoreBlanc);
  void SetScorePartie(int blanc, int noirs);

  void FinTos(bool commence, engine::Vec3 pos, bool pile);
  engine::Routine WaitRecadreEuro(bool commence, bool pile);
  void DebutPartie();
  void DebutMene();
  void Next(bool bouchon);
  void ChangeTour(int indexListe, int boules, int indexBec);
  void BouchonHorsLimite();
  // The jack has left play: the side alone with balls scores them, else the
  // mène is played again.
  void SortieBouchon();

  // The end of a mène nobody has a ball left in: the points, the scoring
  // flight, the totals and the next mène.
  engine::Routine AnimationFin();
  void FinMene();
  // The dead-jack points of one side counted down on the screen.
  void Descente(bool blanc, int nb);
  void FinDescente();
  void ChangeScores(int blanc, int noir);
  void FinDePartie(bool victoire);
  // The master device left; `fin`: the match was already over.
  void AfficheMasterDeconnecte(bool fin);
  // The last other human left and `de`, a computer player, took `par`'s seat.
  void AfficheSwitchOffLine(const std::string& par, const std::string& de);
  // Every way out of a running match: back to the lobby.
  void QuitteSansPub();
  // The wrong-gesture hint, under the canvas of the control mode.
  void AfficheAlerte();

  // The seat index of a record, the last match; -1 when absent.
  static int IndexDe(const Joueur& j);

  // A link to a component still to come: false, logged, while it is empty.
  static bool Present(const engine::Ref<engine::SceneObject>& lien, const char* quoi);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

 private:
  // This device's side by the match's end or cut: team 0 when unset.
  int EquipeLocale() const;
  // The match leaves once the message panel would have closed.
  engine::Routine QuitteApres(double secondes);
  bool traceSignalee_ = false;
};

}  // namespace game
