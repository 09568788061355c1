// The seat dialog's choice: its opening and closing, the two blocks and
// their check buttons, the ball sets and the gauge sliders.
#include "lobby/nouveau_joueurs.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/regles_nouveau_joueur.h"
#include "lobby/sieges_ecran.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;

namespace {

void Active(const NouveauJoueurs::Widget& w, bool on) {
  if (w) w->SetActive(on);
}

const char* Vrai(bool b) { return b ? "True" : "False"; }

// The six owner codes, each a seat's; an unreadable text or seat reads as empty.
std::int32_t OwnerDuSiege(int siege) {
  // Tested before the lookup below, which indexes the codes without a check.
  if (siege < 0 || siege >= kSiegesMax) {
    Log::Error("Nouveau joueur: siege ", siege, " hors des sieges");
    return kOwnerVide;
  }
  return LireCodes(Placement::codeOwners).value_or(CodesSieges{})[static_cast<std::size_t>(siege)];
}

}  // namespace

// Click muting and gauge deadlines all use this one clock, counted from the level's load.
double NouveauJoueurs::Maintenant() const { return engine().time().timeSinceLevelLoad; }

// The -1 given without a Mui matches no screen, so Affiche returns at once and the timers bring no
// text back.
int NouveauJoueurs::Ecran() const { return ui ? static_cast<int>(ui->Affichage) : -1; }

engine::Slider* NouveauJoueurs::Curseur(const Widget& w) const {
  return w ? w->GetComponent<engine::Slider>() : nullptr;
}

void NouveauJoueurs::Clic() const {
  if (Maintenant() <= 1) return;
  engine::SceneObject* sons = ml ? ml->Sons.get() : nullptr;
  if (auto* s = sons ? sons->GetComponent<SonsManageur>() : nullptr) s->PlayClick();
}

bool NouveauJoueurs::Couvert(Bloc b) const { return couvert_[static_cast<std::size_t>(b)]; }

// The state is stored even while the block is hidden and its veil cannot show. MontreTout relies
// on this to put each veil back once the blocks are visible.
void NouveauJoueurs::Couvre(Bloc b, bool couvert) {
  couvert_[static_cast<std::size_t>(b)] = couvert;
  const Widget& fond = b == Bloc::MemeEcran ? FondMemeEcran : b == Bloc::Ia ? FondNewIa : FondReserve;
  const Widget& voile = b == Bloc::MemeEcran ? VoileMemeEcran : b == Bloc::Ia ? VoileNewIa : VoileReserve;
  // The veil goes with its block: shown only over a block that shows.
  Active(voile, couvert && fond && fond->activeSelf());
}

void NouveauJoueurs::RetourLabel(int texte) {
  if (ui) Ecris(ui->ButRetour.get(), Traductions::Texte(texte));
}

// The check mark is the button's first child; its sprite is swapped between the two that Mui
// holds.
void NouveauJoueurs::Coche(const Widget& bouton, bool on) {
  engine::SceneObject* icone = Enfant(bouton, 0);
  auto* image = icone ? icone->GetComponent<engine::UiImage>() : nullptr;
  if (image && ui) image->SetSprite(on ? ui->CheckOn : ui->CheckOff);
}

std::string NouveauJoueurs::NomAffiche() const { return nomInput ? nomInput->text() : std::string(); }

void NouveauJoueurs::EcritNom(const std::string& nom) {
  if (nomInput) nomInput->SetText(nom);
}

// A name in the field wins. Otherwise the default is built from the count of that kind of owner: a
// count of 2 gives "IA 2". It goes to nomInputDefault, not nomInput, so the field still reads as
// empty and choosing the other kind can replace the default.
void NouveauJoueurs::NomParDefaut(bool ia) {
  const std::string affiche = NomAffiche();
  if (!affiche.empty()) {
    NouveauNom = affiche;
    return;
  }
  NouveauNom = ia ? "IA " + std::to_string(CompteOwners(Placement::codeOwners, kOwnerOrdinateur))
                  : Traductions::Texte(38) + std::to_string(CompteOwners(Placement::codeOwners, kOwnerMemeEcran));
  if (nomInputDefault) nomInputDefault->SetText(NouveauNom);
}

// Shows everything, then hides the gauges, which appear only for a while after a ball set or
// slider changes. The veils come last because Couvre looks at whether their block is active.
void NouveauJoueurs::MontreTout() {
  for (const Widget& w : uiNlleIa) Active(w, true);
  for (const Widget* w : {&SlTireME, &SlPointeME, &textTireME, &textPointeME, &slTireIa, &slPointeIA, &textTireIa,
                          &textPointeIa, &handTireME, &handPointeME, &handTireIa, &handPointeIa})
    Active(*w, false);
  for (Bloc b : {Bloc::MemeEcran, Bloc::Ia, Bloc::Reserve}) Couvre(b, Couvert(b));
}

// Opens or closes the dialog's widgets according to the current screen. For RetrouveIA,
// indexNlleIa must already hold the seat to reload.
void NouveauJoueurs::Affiche(bool show) {
  const int ecran = Ecran();
  // On any other screen the call leaves the dialog as it is, whether asked to show or hide.
  if (ecran != 2 && ecran != 7 && ecran != 10 && ecran != 21 && ecran != 28) return;
  Place();
  if (show) {
    Ecris(ButReserve.get(), Traductions::Texte(100));
    FermeListe();
    MontreTout();
    TitreBoutonStyleIa(indexBoulesIA);
    TitreBoutonStyleJoueur(indexBoulesJoueur);
    switch (static_cast<A>(ecran)) {
      // A new player starts blank: names emptied, no kind chosen, and gauges taken from ball set
      // 0.
      case A::NouvelleIa:
        Log::Info("Affiche ====> nlle ia");
        EcritNom("");
        if (nomInputDefault) nomInputDefault->SetText("");
        NouveauNom = "";
        ResetType();
        RegleBoules(0);
        break;
      case A::RetrouveReserve: Log::Info("Affiche ====> RetrouveReserve"); break;
      case A::RetrouveIA:
        RegleRetrouveIA(indexNlleIa);
        Log::Info("Affiche ====> retrouve");
        break;
      default: break;
    }
  } else {
    for (const Widget& w : uiNlleIa) Active(w, false);
    for (const Widget* w : {&handTireME, &handPointeME, &handTireIa, &handPointeIa, &VoileMemeEcran, &VoileNewIa,
                            &VoileReserve})
      Active(*w, false);
    FermeListe();
  }
  // Placed after both branches because MontreTout may just have shown the reserve widgets; offline
  // they have to be hidden again.
  if (Placement::ModeHorsLigne) {
    AfficheFriends = false;
    for (const Widget* w : {&ButReserve, &FondScrollReserve, &ScrollFriends, &CheckReserve, &FondReserve, &VoileReserve})
      Active(*w, false);
  }
}

// Back to no kind chosen: checks off, typed name cleared and all three blocks uncovered, so that
// any of them can be picked.
void NouveauJoueurs::ResetType() {
  Log::Warning("RESET TYPE");
  choixIA = choixJoueur = false;
  for (const Widget* w : {&BoutonNewIa, &BoutonMemeEcran, &CheckReserve}) Coche(*w, false);
  for (Bloc b : {Bloc::MemeEcran, Bloc::Ia, Bloc::Reserve}) Couvre(b, false);
  Ecris(ButReserve.get(), Traductions::Texte(100));
  EcritNom("");
}

// Each check button is a toggle. With choixIA set, pressing the computer's button clears it,
// leaves no choice and so calls ResetType; from the other state it selects the computer through
// RetourTypeIA.
void NouveauJoueurs::RetourBoutonType(bool ia) {
  Clic();
  // A reservation and a local player exclude each other on a seat, so the reservation is cancelled
  // before a kind is chosen.
  if (EstReserve(ReserveDuSiege())) {
    AnnuleReserve();
    Coche(CheckReserve, false);
  }
  NomParDefaut(ia);
  // A reference to the member itself, so the assignments below change the dialog's choice.
  bool& choix = ia ? choixIA : choixJoueur;
  if (choix) {
    choix = false;
    if (!choixIA && !choixJoueur) ResetType();
    RetourLabel(58);
  } else {
    choix = true;
    RetourTypeIA(!ia);
    // Replaces the label 3 that RetourTypeIA has just written; the order of the two calls decides
    // which text stays.
    RetourLabel(46);
  }
}

void NouveauJoueurs::RetourBoutonTypeIa() { RetourBoutonType(true); }

void NouveauJoueurs::RetourBoutonTypeJoueur() { RetourBoutonType(false); }

// The one place that selects a kind: it sets both flags to opposite values, leaves the chosen
// block uncovered and veils the other one and the reserve. Level, default name and gauges then
// follow the chosen block.
void NouveauJoueurs::RetourTypeIA(bool memeEcran) {
  Log::Warning("Retour type IA, meme ecran: ", Vrai(memeEcran));
  choixJoueur = memeEcran;
  choixIA = !memeEcran;
  Coche(BoutonMemeEcran, memeEcran);
  Coche(BoutonNewIa, !memeEcran);
  Couvre(Bloc::Ia, memeEcran);
  Couvre(Bloc::MemeEcran, !memeEcran);
  if (memeEcran) {
    nouveauNiveau = Progression::Niveau;
  } else {
    const engine::Slider* niveau = Curseur(slNivIa);
    // The slider's fraction is dropped, so 7.9 gives level 7. Without a slider the device owner's
    // level is used.
    nouveauNiveau = niveau ? static_cast<int>(std::trunc(niveau->value())) : Progression::Niveau;
  }
  NomParDefaut(!memeEcran);
  RegleBoules(memeEcran ? indexBoulesJoueur : indexBoulesIA);
  Coche(CheckReserve, false);
  Couvre(Bloc::Reserve, true);
  RetourLabel(3);
}

// Loads the gauges of a ball set into the values the dialog will hand over. When JaugesBoules has
// no answer for the set, the previous gauges stand.
void NouveauJoueurs::RegleBoules(int boules) {
  const auto jauges = JaugesBoules(boules, ColonneJauges::Selection, Progression::JaugeTir, Progression::JaugePointe);
  if (!jauges) return;
  NlleJaugeTir = jauges->tir;
  NlleJaugePointe = jauges->pointe;
  // Each block's sliders answer only while its own set is the tunable one.
  Mobiles(false);
  Mobiles(true);
}

// Maps a block to its sliders, texts and hands, so that Mobiles, Anime and MontreJauges serve both
// blocks with the same code.
NouveauJoueurs::JeuDeJauges NouveauJoueurs::Jeu(bool ia) {
  if (ia) return {slTireIa, slPointeIA, textTireIa, textPointeIa, handTireIa, handPointeIa};
  return {SlTireME, SlPointeME, textTireME, textPointeME, handTireME, handPointeME};
}

void NouveauJoueurs::Mobiles(bool ia) {
  const JeuDeJauges j = Jeu(ia);
  const bool reglable = (ia ? indexBoulesIA : indexBoulesJoueur) == kBoulesReglables;
  for (const Widget* w : {&j.tir, &j.pointe})
    if (engine::Slider* s = Curseur(*w)) s->SetInteractable(reglable);
}

// Moves one block to its next ball set, then updates its sliders, title and display timer. The
// block need not be the chosen one.
void NouveauJoueurs::ChoixBoules(bool ia) {
  Log::Info("!!");
  Clic();
  int& boules = ia ? indexBoulesIA : indexBoulesJoueur;
  boules = BoulesSuivantes(boules);
  // Dereferenced without a test: this relies on BoulesSuivantes giving only sets that JaugesBoules
  // knows.
  const Jauges j = *JaugesBoules(boules, ia ? ColonneJauges::BoutonIa : ColonneJauges::BoutonMemeEcran,
                                 Progression::JaugeTir, Progression::JaugePointe);
  // These are overwritten even when the other block is the chosen one. If the computer's set
  // changes while the same-screen player is chosen, the closing RetourTypeIA(true) reloads them
  // from indexBoulesJoueur.
  NlleJaugeTir = j.tir;
  NlleJaugePointe = j.pointe;
  Mobiles(ia);
  if (ia) {
    TweenMenuIA(j.tir, j.pointe);
    TitreBoutonStyleIa(boules);
    // The deadline is set before the routine starts; with the old one still in place the wait
    // could end at once and hide the gauges.
    timeIA = Maintenant() + kDelaiBoules;
    StartRoutine(TimerSliderIA());
    Log::Info("ChoixIA ", Vrai(choixIA));
  } else {
    TweenMenuJoueur(j.tir, j.pointe);
    TitreBoutonStyleJoueur(boules);
    timeJoueur = Maintenant() + kDelaiBoules;
    StartRoutine(TimerSliderJoueur());
  }
  // The other block, if it is the chosen one, takes its own gauges back.
  if (ia ? choixJoueur : choixIA) RetourTypeIA(ia);
}

void NouveauJoueurs::ChoixBoulesJoueur() { ChoixBoules(false); }

void NouveauJoueurs::ChoixBoulesIA() { ChoixBoules(true); }

// Set titles are consecutive texts starting at 18, with kBoulesReglables as the last valid set. An
// index outside that range keeps the old title.
void NouveauJoueurs::TitreBoutonStyleIa(int boules) {
  if (boules < 0 || boules > kBoulesReglables) {
    Log::Warning("!! Pb style ia, index ", boules);
    return;
  }
  Ecris(boutonStyleNewIa.get(), Traductions::Texte(18 + boules));
}

void NouveauJoueurs::TitreBoutonStyleJoueur(int boules) {
  if (boules < 0 || boules > kBoulesReglables) {
    Log::Warning("!! Pb style joueur, index ", boules);
    return;
  }
  Ecris(boutonStyleMemeEcran.get(), Traductions::Texte(18 + boules));
}

// Moves both sliders of a block together, from where they stand now to the new gauges. If either
// slider is missing, neither moves.
void NouveauJoueurs::Anime(bool ia, float tir, float pointe) {
  const JeuDeJauges j = Jeu(ia);
  engine::Slider *t = Curseur(j.tir), *p = Curseur(j.pointe);
  if (!t || !p) return;
  engine::Tweens& tweens = engine().tweens();
  // "tweenIA" and "tweenJoueur": the latest press wins.
  std::uint64_t& tween = ia ? tweenIA_ : tweenJoueur_;
  tweens.Cancel(tween);
  // The tween can outlive the widgets, so the callback holds references and tests each one at
  // every step.
  const engine::Ref<engine::Slider> rt = t, rp = p;
  tween = tweens
              .Value(object(), engine::Vec2{t->value(), p->value()}, engine::Vec2{tir, pointe}, kDureeTween,
                     [rt, rp](engine::Vec2 v) {
                       // Written without notification, so the animation is not reported as a
                       // change made by the player.
                       if (rt) rt->SetValueWithoutNotify(v.x);
                       if (rp) rp->SetValueWithoutNotify(v.y);
                     })
              .SetEase(engine::Ease::InOutQuart)
              .id();
}

void NouveauJoueurs::TweenMenuJoueur(float tir, float pointe) {
  Log::Info("Tween Nouveau joueur => ", tir, " ", pointe);
  Anime(false, tir, pointe);
}

void NouveauJoueurs::TweenMenuIA(float tir, float pointe) {
  Log::Info("Tween Nouvelle IA => ", tir, " ", pointe);
  Anime(true, tir, pointe);
}

void NouveauJoueurs::MontreJauges(bool ia, bool on) {
  const JeuDeJauges j = Jeu(ia);
  for (const Widget* w : {&j.tir, &j.pointe, &j.textTir, &j.textPointe}) Active(*w, on);
  const bool reglable = (ia ? indexBoulesIA : indexBoulesJoueur) == kBoulesReglables;
  // The hands appear only with the tunable set, the one whose sliders can be dragged; with on
  // false they are hidden for any set.
  for (const Widget* w : {&j.mainTir, &j.mainPointe}) Active(*w, on && reglable);
}

// Shows the gauges until timeJoueur has passed, then brings the description back. Several of these
// routines may overlap, but all read the same member, so a later press or drag that moves the
// deadline also holds back the earlier ones.
engine::Routine NouveauJoueurs::TimerSliderJoueur() {
  MontreJauges(false, true);
  Active(textDescoME, false);
  co_await engine::Until([this] { return Maintenant() > timeJoueur; });
  MontreJauges(false, false);
  // The screen is read after the wait, since the dialog may have closed meanwhile; the description
  // must not reappear over another screen or over the friends list.
  const int ecran = Ecran();
  if ((ecran == 7 || ecran == 10) && !AfficheFriends) {
    Active(textDescoME, true);
    Ecris(textDescoME.get(), Traductions::Texte(32));
  }
}

// The computer's counterpart, waiting on timeIA. The level slider and its text give way to the
// gauges and return afterwards, and screen 28 is accepted as well.
engine::Routine NouveauJoueurs::TimerSliderIA() {
  MontreJauges(true, true);
  Active(slNivIa, false);
  Active(textDescroIa, false);
  co_await engine::Until([this] { return Maintenant() > timeIA; });
  MontreJauges(true, false);
  const int ecran = Ecran();
  if ((ecran == 7 || ecran == 10 || ecran == 28) && !AfficheFriends) {
    Active(slNivIa, true);
    Active(textDescroIa, true);
    Ecris(textDescroIa.get(), Traductions::Texte(33) + " " + std::to_string(nouveauNiveau));
  }
}

// Ids 0 and 1 are the same-screen sliders, 2 and 3 the computer's; even ids set the tir gauge, odd
// ones the pointe gauge. So id 3 reads slPointeIA into NlleJaugePointe. Any drag extends its
// block's display time, even when its value is then ignored.
void NouveauJoueurs::SliderBoulesChange(int id) {
  if (id < 0 || id > 3) return;
  const bool memeEcran = id < 2;
  if (memeEcran) {
    timeJoueur = Maintenant() + kDelaiSlider;
    StartRoutine(TimerSliderJoueur());
  } else {
    timeIA = Maintenant() + kDelaiSlider;
    StartRoutine(TimerSliderIA());
  }
  // The other block's sliders never give their gauges to the selected player.
  if ((memeEcran && choixIA) || (!memeEcran && choixJoueur)) return;
  const Widget* curseurs[] = {&SlTireME, &SlPointeME, &slTireIa, &slPointeIA};
  const engine::Slider* s = Curseur(*curseurs[id]);
  if (!s) return;
  (id % 2 == 0 ? NlleJaugeTir : NlleJaugePointe) = PasDeJauge(s->value());
}

// Moving the level slider also selects the computer if it was not chosen. RetourTypeIA then reads
// the same slider, so the level stays the one set here.
void NouveauJoueurs::SliderChange() {
  const engine::Slider* s = Curseur(slNivIa);
  if (!s) return;
  nouveauNiveau = static_cast<int>(std::trunc(s->value()));
  Ecris(textDescroIa.get(), Traductions::Texte(33) + " " + std::to_string(nouveauNiveau));
  if (!choixIA) RetourTypeIA(false);
}

// Takes the field as it stands, empty included; NomParDefaut supplies a name when a kind is next
// chosen.
void NouveauJoueurs::RetourInputNom() { NouveauNom = NomAffiche(); }

// Reloads a seat into the dialog, from the seat on screen when offline and from Placement::Liste
// when online. The kind is selected first, because RetourTypeIA writes level, name, gauges and
// label from the dialog's old contents; the steps after it put the seat's own values in their
// place.
void NouveauJoueurs::RegleRetrouveIA(int siege) {
  TextesSiege seat;
  std::int32_t owner = kOwnerVide;
  if (Placement::ModeHorsLigne) {
    Log::Info("RegleRetrouve index => ", siege);
    owner = OwnerDuSiege(siege);
    if (const SiegeEcran* s = ml ? ml->Siege(siege) : nullptr) seat = s->Textes();
  } else {
    if (siege >= 0 && siege < static_cast<int>(Placement::Liste.size())) {
      const Mjoueur& j = Placement::Liste[static_cast<std::size_t>(siege)];
      owner = j.owner;
      seat = {.nom = j.nom, .niv = j.niv, .bou = j.bou};
    } else {
      Log::Error("RegleRetrouve: siege ", siege, " hors liste (", Placement::Liste.size(), ")");
    }
    Log::Info("RegleRetrouve owner => ", owner);
    Coche(CheckReserve, false);
  }
  // Any other owner selects no kind and leaves the current choice as it is.
  if (owner == kOwnerMemeEcran) RetourTypeIA(true);
  if (owner == kOwnerOrdinateur) RetourTypeIA(false);
  if (engine::Slider* niveau = Curseur(slNivIa)) {
    // The value drops to 0 before the maximum changes and takes the seat's level only after it, so
    // the old value never meets the new limit. No notification is raised along the way.
    niveau->SetValueWithoutNotify(0);
    niveau->SetMaxValue(static_cast<float>(Progression::Niveau));
    niveau->SetValueWithoutNotify(static_cast<float>(seat.niv));
  }
  // The loaded level is the computer's; a same-screen player keeps the owner's.
  if (choixIA) SliderChange();
  // Must follow the kind selection, whose NomParDefaut fills NouveauNom from whatever the field
  // showed before.
  NouveauNom = seat.nom;
  // An empty seat carries -1, which leaves both indexes alone. They are set before RegleBoules
  // because Mobiles reads them to decide whether the sliders answer.
  if (seat.bou >= 0 && seat.bou <= kBoulesReglables) indexBoulesIA = indexBoulesJoueur = seat.bou;
  RegleBoules(seat.bou);
  TitreBoutonStyleIa(indexBoulesIA);
  TitreBoutonStyleJoueur(indexBoulesJoueur);
  // Replaces the label 3 left by RetourTypeIA when a kind was selected above.
  RetourLabel(46);
  EcritNom(NouveauNom);
  if (!Placement::ModeHorsLigne)
    if (const engine::Slider* niveau = Curseur(slNivIa))
      Ecris(textDescroIa.get(), Traductions::Texte(33) + " " + std::to_string(static_cast<int>(niveau->value())));
}

}  // namespace game
