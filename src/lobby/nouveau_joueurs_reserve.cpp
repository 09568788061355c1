// The seat dialog's reservation row: an empty seat held for one of the
// owner's favourites, chosen from the list of those not yet reserved.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

void Active(const NouveauJoueurs::Widget& w, bool on) {
  if (w) w->SetActive(on);
}

}  // namespace

// The range test guards the index into idFavoris: seats run from 0 to kSiegesMax - 1. Without a
// lobby the answer is also an empty id.
std::string NouveauJoueurs::ReserveDuSiege() const {
  if (indexNlleIa < 0 || indexNlleIa >= kSiegesMax) {
    Log::Error("Reservation: siege ", indexNlleIa, " hors des sieges");
    return {};
  }
  return ml ? ml->idFavoris[static_cast<std::size_t>(indexNlleIa)] : std::string();
}

// The entries are only hidden; they live until the next opening rebuilds them through
// EffaceEntrees.
void NouveauJoueurs::FermeListe() {
  AfficheFriends = false;
  for (const Widget* w : {&FondScrollReserve, &ScrollFriends, &TextPasDAmis}) Active(*w, false);
}

// Destroyed at once rather than later, so that old entries do not share the column with the new
// ones spawned right after.
void NouveauJoueurs::EffaceEntrees() {
  for (const Widget& e : entrees_)
    if (e) engine().DestroyImmediate(*e);
  entrees_.clear();
}

// The button is a toggle steered by AfficheFriends: a press on an open list closes it without a
// choice and brings the blocks back, a press on a closed one hides the blocks and fills the list.
void NouveauJoueurs::RetourBoutonReserve() {
  if (AfficheFriends) {
    MontreTout();
    TitreBoutonStyleIa(indexBoulesIA);
    TitreBoutonStyleJoueur(indexBoulesJoueur);
    Ecris(ButReserve.get(), Traductions::Texte(100));
    FermeListe();
    return;
  }
  AfficheFriends = true;
  // Everything goes off first, then the few widgets that stay with the list come back on. Some of
  // them are in uiNlleIa too, so the opposite order would hide them.
  for (const Widget& w : uiNlleIa) Active(w, false);
  for (const Widget* w : {&handTireME, &handPointeME, &handTireIa, &handPointeIa}) Active(*w, false);
  Ecris(ButReserve.get(), Traductions::Texte(3));
  for (const Widget* w : {&FondScrollReserve, &ScrollFriends, &FondTitreNew, &FondReserve, &CheckReserve, &ButReserve})
    Active(*w, true);
  for (int k = 0; k < 3; ++k) Active(Enfant(FondTitreNew, k), true);
  for (Bloc b : {Bloc::MemeEcran, Bloc::Ia, Bloc::Reserve}) Couvre(b, false);

  // The creator's reservation of its own seat does not take a favourite out.
  std::vector<std::string> reserves;
  // Collects the ids held by any seat, so that one favourite is not offered for two seats.
  if (ml)
    for (const std::string& id : ml->idFavoris)
      if (EstReserve(id) && id != Progression::Guid) reserves.push_back(id);

  // Text 95 stands for having no favourites at all; text 102, at the end, for having favourites
  // but none to offer.
  if (Progression::Favoris.empty()) {
    Active(TextPasDAmis, true);
    Ecris(TextPasDAmis.get(), Traductions::Texte(95));
    return;
  }
  Active(TextPasDAmis, false);
  EffaceEntrees();
  const engine::Vec2 ecran = engine().screen().size();
  const float H = ecran.y;
  if (auto* colonne = ContentFriends ? ContentFriends->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
    // Cut to whole pixels: a height of 1080 gives 10, not 10.8.
    const float marge = std::trunc(0.01f * H);
    colonne->SetPadding({marge, marge, marge, marge});
    // The entries apart, each its own button.
    colonne->SetSpacing(marge);
  }
  const int cap = Mui::Cap(ecran, kCapEntrees);
  const engine::Ref<NouveauJoueurs> moi = this;
  for (std::size_t i = 0; i < Progression::Favoris.size(); ++i) {
    const std::string& id = Progression::Favoris[i];
    if (std::find(reserves.begin(), reserves.end(), id) != reserves.end()) continue;
    // Favoris and FavorisNom run in parallel, the same index naming the same favourite. With three
    // ids and two names the third is skipped and the others still show, whereas a failed spawn
    // below ends the loop.
    if (i >= Progression::FavorisNom.size()) {
      Log::Error("Reservation: pas de nom pour le favori ", i);
      continue;
    }
    engine::SceneObject* entree = ContentFriends ? engine().Spawn(kModeleEntree, ContentFriends.get()) : nullptr;
    if (!entree) {
      Log::Error("Reservation: pas de modele ", kModeleEntree);
      break;
    }
    // Recorded as soon as it is spawned, so EffaceEntrees can find it.
    entrees_.emplace_back(entree);
    engine::RectTransform& r = engine::RectTransform::Of(*entree);
    r.SetSizeDelta({r.sizeDelta().x, 0.08f * H});
    const std::string nom = Progression::FavorisNom[i];
    engine::SceneObject* texte = Enfant(entree, 0);
    Ecris(texte, nom);
    Police(texte, cap, true);
    // The listener keeps its own copies of the name and id, since id refers into Favoris, which
    // may change while the list is open. It tests its reference to the dialog before using it.
    if (auto* b = entree->GetComponent<engine::Button>()) b->onClick().AddListener([moi, nom, id] {
      if (moi) moi->AddResere(nom, id);
    });
  }
  // Also reached when names are missing or the template could not be spawned, not only when each
  // favourite is already reserved.
  if (entrees_.empty()) {
    Active(ScrollFriends, false);
    Active(TextPasDAmis, true);
    Ecris(TextPasDAmis.get(), Traductions::Texte(102));
  }
}

// A reservation excludes the other two choices, so both flags and ticks are cleared and both
// blocks veiled. The seat is the one in indexNlleIa.
void NouveauJoueurs::AddResere(const std::string& nom, const std::string& id) {
  Log::Warning("Add reservation,nom: ", nom, " id: ", id, " index: ", indexNlleIa);
  EcritNom(nom);
  Coche(CheckReserve, true);
  if (ml) ml->AjouteReserve(id, indexNlleIa);
  choixIA = choixJoueur = false;
  Coche(BoutonNewIa, false);
  Coche(BoutonMemeEcran, false);
  Couvre(Bloc::Ia, true);
  Couvre(Bloc::MemeEcran, true);
  NlleJaugePointe = NlleJaugeTir = -1;
  nouveauNiveau = -1;
  NouveauNom = "";
  // Runs from the click of a list entry: hiding the list leaves that entry alive, while destroying
  // it here would remove the button whose listener is still running.
  FermeListe();
  MontreTout();
  RetourLabel(46);
  Ecris(ButReserve.get(), Traductions::Texte(101));
}

// Rebuilds the row from the id the lobby stores for the seat, and leaves the gauges, the level and
// NouveauNom as they were.
void NouveauJoueurs::RetrouveReserve(int /*siege*/) {
  choixIA = choixJoueur = false;
  Log::Info("Retrouve => ", indexNlleIa);
  const std::string id = ReserveDuSiege();
  std::string nom;
  const auto& ids = Progression::Favoris;
  // The name is looked up through the id's place in Favoris; an id that is no longer a favourite,
  // or has no name, shows an empty one.
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) {
    const auto i = static_cast<std::size_t>(it - ids.begin());
    if (i < Progression::FavorisNom.size()) nom = Progression::FavorisNom[i];
  }
  Log::Info("Retrouve reservation,nom: ", nom, " id: ", id, " index: ", indexNlleIa);
  EcritNom(nom);
  Coche(CheckReserve, true);
  FermeListe();
  MontreTout();
  TitreBoutonStyleIa(indexBoulesIA);
  TitreBoutonStyleJoueur(indexBoulesJoueur);
  Coche(BoutonNewIa, false);
  Coche(BoutonMemeEcran, false);
  Couvre(Bloc::Ia, true);
  Couvre(Bloc::MemeEcran, true);
}

// The tick cancels the reservation of a reserved seat; on any other seat it acts as the row's
// button, opening the list or closing an open one.
void NouveauJoueurs::RetourCheckReserve() {
  if (!EstReserve(ReserveDuSiege())) {
    RetourBoutonReserve();
    return;
  }
  AnnuleReserve();
}

void NouveauJoueurs::AnnuleReserve() {
  Log::Warning("Annule reservation,index: ", indexNlleIa);
  EcritNom("");
  if (ml) ml->AnnuleReserve(indexNlleIa);
  Coche(CheckReserve, false);
  // The same text the button gets when the list is closed without a choice, so it offers the list
  // again.
  Ecris(ButReserve.get(), Traductions::Texte(100));
  RetourLabel(58);
}

}  // namespace game
