// The lobby's seat dialog: the master (or the offline player) fills a seat
// with a computer player or a same-screen player, or online reserves it for
// a favourite. It only collects the choice; the lobby's Back button closes
// it and reads the values below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class InputField;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MLobby;
class Mui;

class NouveauJoueurs : public engine::Component {
 public:
  using Widget = engine::Ref<engine::SceneObject>;

  // The values the closing step reads. The gauges and the level are -1 and
  // the name empty after a reservation, so that closing creates no player.
  int indexNlleIa = 0;
  bool choixIA = false, choixJoueur = false;
  std::string NouveauNom;
  int nouveauNiveau = 0;
  float NlleJaugeTir = 0, NlleJaugePointe = 0;
  // The ball set each block shows (0..4); kept between openings.
  int indexBoulesIA = 0, indexBoulesJoueur = 0;

  // Scene time until which a block's gauge sliders stay shown.
  double timeIA = 0, timeJoueur = 0;
  // The reservation list is open.
  bool AfficheFriends = false;
  // The dialog's widgets as the layout listed them, shown or hidden together.
  std::vector<Widget> uiNlleIa;

  engine::Ref<MLobby> ml;
  engine::Ref<Mui> ui;

  // The widgets, by their names in the scene. The title bar's children:
  // 0 its title, 1 the name label, 2 the name input.
  Widget FondTitreNew;
  engine::Ref<engine::InputField> nomInput;
  engine::Ref<engine::Text> nomInputDefault;
  Widget FondMemeEcran, BoutonMemeEcran, newTitre1, boutonStyleMemeEcran, textTireME, textPointeME, SlTireME,
      SlPointeME, handTireME, handPointeME, textDescoME;
  Widget FondNewIa, BoutonNewIa, newTitre2, boutonStyleNewIa, textTireIa, textPointeIa, slTireIa, slPointeIA,
      handTireIa, handPointeIa, slNivIa, textDescroIa;
  Widget FondReserve, CheckReserve, ButReserve, FondScrollReserve, ScrollFriends, ContentFriends, TextPasDAmis;
  // The veils drawn in front of a block's controls while it is covered.
  Widget VoileMemeEcran, VoileNewIa, VoileReserve;

  // The two blocks and the reservation row; a covered one lies under its veil.
  enum class Bloc { MemeEcran, Ia, Reserve };
  bool Couvert(Bloc b) const;

  // Opens or closes the dialog; only on screens 2, 7, 10, 21 and 28.
  void Affiche(bool show);
  void ResetType();
  // The dialog on a reserved empty seat (`indexNlleIa`; the argument is not read).
  void RetrouveReserve(int siege);
  void AnnuleReserve();
  void Place();

  // The dialog's buttons, sliders and name input.
  void RetourBoutonTypeIa();
  void RetourBoutonTypeJoueur();
  void ChoixBoulesIA();
  void ChoixBoulesJoueur();
  // 0 same-screen shooting, 1 same-screen pointing, 2 computer shooting, 3 computer pointing.
  void SliderBoulesChange(int id);
  void SliderChange();
  void RetourInputNom();
  void RetourBoutonReserve();
  void RetourCheckReserve();

  // The entries of the reservation list, in list order.
  const std::vector<Widget>& EntreesReserve() const { return entrees_; }

  static constexpr float kDureeTween = 0.3f;
  static constexpr float kDelaiBoules = 3, kDelaiSlider = 4;
  static constexpr float kCap = 0.035f, kCapEntrees = 0.04f;
  static constexpr const char* kModeleEntree = "lobby/EntreeReserve";

 private:
  void RegleRetrouveIA(int siege);
  void RegleBoules(int boules);
  void RetourTypeIA(bool memeEcran);
  void TitreBoutonStyleIa(int boules);
  void TitreBoutonStyleJoueur(int boules);
  void TweenMenuIA(float tir, float pointe);
  void TweenMenuJoueur(float tir, float pointe);
  engine::Routine TimerSliderIA();
  engine::Routine TimerSliderJoueur();
  void AddResere(const std::string& nom, const std::string& id);

  // One block's gauge sliders, their labels and hands.
  struct JeuDeJauges {
    Widget &tir, &pointe, &textTir, &textPointe, &mainTir, &mainPointe;
  };
  JeuDeJauges Jeu(bool ia);
  void RetourBoutonType(bool ia);
  void ChoixBoules(bool ia);
  void Mobiles(bool ia);
  void Anime(bool ia, float tir, float pointe);
  void MontreJauges(bool ia, bool on);
  void Couvre(Bloc b, bool couvert);
  void Clic() const;
  void RetourLabel(int texte);
  void NomParDefaut(bool ia);
  void MontreTout();
  void FermeListe();
  void EffaceEntrees();
  std::string NomAffiche() const;
  void EcritNom(const std::string& nom);
  void Coche(const Widget& bouton, bool on);
  int Ecran() const;
  double Maintenant() const;
  engine::Slider* Curseur(const Widget& w) const;

  // The reserved id of the dialog's seat, "" for a seat out of range.
  std::string ReserveDuSiege() const;

  std::vector<Widget> entrees_;
  std::array<bool, 3> couvert_{};
  std::uint64_t tweenJoueur_ = 0, tweenIA_ = 0;
};

}  // namespace game
