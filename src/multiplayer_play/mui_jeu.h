// The multiplayer match screen on "CanJeu": a panel per player in two
// columns (white left, black right) with the name, the owner's icon and a
// ball icon per ball still to play; the team totals, the mène badge and the
// pause, overhead-view and throw-mode buttons. It lays itself out from the
// screen size, the format and the seating, and shows what the match
// controller hands it; it computes no rule of the game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class AfficheMessage;
class MCamPlan;
class MultiManager;
class PathMonteMulti;
struct FormatEcran;

class MuiJeu : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // The local throw mode: true shooting, false pointing.
  static inline bool Tire = false;

  static constexpr int kLobby = 6;
  static constexpr int kTexteTire = 6, kTextePointe = 7;
  static constexpr float kAttenteScores = 1;  // the totals alone, before the panels come back
  static constexpr float kPasDescente = 0.7f;

  // Scene values.
  engine::Ref<PathMonteMulti> pmm;
  engine::Ref<AfficheMessage> am;
  engine::Ref<MCamPlan> mcp;
  engine::Ref<MultiManager> mm;
  SpritePtr texTire, texPointe, Cadre1, Cadre2;
  std::array<SpritePtr, 6> iconTypes;
  // Ball icons in each set's look, white and black.
  std::array<SpritePtr, 5> BoulesBlanches, BoulesNoires;
  std::string ModeleScore1, ModeleScore2;  // the panels' templates, white and black
  Objet UiBase;
  Objet FondCamPlan, BoutonCamPlan, FondScoreMene, TextScoreMene, FondPause, BoutonPause;
  Objet FondScoreTotalB, ScoreTotalB, FondScoreTotalN, ScoreTotalN;
  Objet FondTirePointe, BoutonTirePointe, ImagePatienter, CadreTour;

  // Made by the layout.
  std::vector<Objet> ScoresBlanc, ScoresNoir;
  std::vector<Objet> uiMasque, BoulesADescendre, uiBlanches, uiNoires;

  void Place();
  void RePlace();
  void RetourTirePointe();
  void RetourPause();
  void RetourCamPlan();
  void AfficheTirePointe(bool montre);
  void AfficheBoutonPause(bool affiche);
  void SetScores(int blanc, int noir);
  void ResetScores();
  void SetScoreMene(int score);
  void SetUIBoules(int indexList, int reste);
  void Redescente(bool blanc, int nb);
  void TweenDescente();
  void DestroyAlerte();

  engine::Routine WaitAfficheScores();
  engine::Routine MoinsUn();

  // The panel container: the screen object's first child.
  engine::SceneObject* Conteneur() const;

 protected:
  void Start() override;

 private:
  // The format the screen is laid out for; nullptr before a layout.
  const FormatEcran* Format() const;
  bool VerifieEquipes();
  bool CreePanneaux(int joueurs);
  void PlaceFixes(engine::Vec2 ecran);
  void PlaceTotaux(float W, float H, int joueurs);
  void Assigne();
  void PlacePanneaux(float W, float H);
  void PlaceEnfants(engine::SceneObject& panneau, bool blanc, float H);
  void ChoisitIcones();
  void ListesEtCadre();
  // The ball icons of the format on every player's panel, and in six-player
  // games the names with them.
  void MontreIcones(bool montre);
  void FinDescente();

  int mode_ = -1;
};

}  // namespace game
