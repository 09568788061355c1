// The toss's end and the turn engine.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/format_partie.h"
#include "multiplayer/modeles_multi.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/regles_mene.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;

namespace {

// Reads the leading side off the first entry of the ranking alone, so Next depends on the
// ranking's order. Aucune covers an empty ranking, a null first entry and a first ball not beyond
// zClasse.
ReglesMene::Tete TeteDu(const std::vector<engine::Ref<engine::SceneObject>>& classement) {
  if (classement.empty() || !classement[0]) return ReglesMene::Tete::Aucune;
  const engine::SceneObject& b = *classement[0];
  if (!(b.transform().position().z > ReglesMene::kMulti.zClasse)) return ReglesMene::Tete::Aucune;
  // The side is told by a piece of the object's name, so renaming the ball models changes who
  // plays next. A name with neither piece gives Inconnue.
  if (b.name().find("anc") != std::string::npos) return ReglesMene::Tete::Blanche;
  if (b.name().find("noir") != std::string::npos) return ReglesMene::Tete::Noire;
  Log::Info("??? next ??? class[0].name => ", b.name());
  return ReglesMene::Tete::Inconnue;
}

}  // namespace

// `commence` tells whether Local's side starts, and the starting team is worked out from it. With
// Local in team 2 and `commence` false, `blanc` is false, TourDesBlancs becomes true and team 1
// starts.
void MultiManager::FinTos(bool commence, engine::Vec3 /*pos*/, bool pile) {
  TOS = false;
  // An unset record counts as team 0.
  if (!Local) Log::Error("FinTos: Local null, equipe 0");
  const bool blanc = Local && Local->equ == 1;
  TourDesBlancs = commence ? blanc : !blanc;
  const int equipe = TourDesBlancs ? 1 : 2;
  // The first player of that team in list order throws the jack. A team without players leaves Jec
  // null, which Next(true) answers by stopping.
  const auto premier = std::find_if(ListeJeu.begin(), ListeJeu.end(), [&](const Joueur& j) { return j->equ == equipe; });
  Jec = premier != ListeJeu.end() ? *premier : nullptr;
  MonTour = Jec && (Jec == Local || Jec->owner == kOwnerMemeEcran);
  Log::Info("FinTos commence ", commence, " pile ", pile, " blancs ", TourDesBlancs);
  if (MCamPlan* plan = MCamPlan::De(mcp)) plan->RecadreEuro();
  StartRoutine(WaitRecadreEuro(commence, pile));
}

engine::Routine MultiManager::WaitRecadreEuro(bool /*commence*/, bool pile) {
  // The result shows once the overhead camera frames the coin.
  co_await engine::Until([] { return !MCamPlan::RecadrEuro; });
  // Jec is read after the wait, as it stands then; a null one gives an empty name.
  const std::string nom = Jec ? Jec->nom : std::string();
  Log::Info("Resultat tos ", pile ? "Pile" : "Face", " ", nom);
  // The panel starts the match once it has shown the result.
  if (am)
    am->AfficheResultatTos(pile, nom);
  else
    DebutPartie();
}

void MultiManager::DebutPartie() {
  Log::Info("Lancement");
  if (bm && bm->Euro) bm->Range(*bm->Euro);
  DebutMene();
}

// Only the master side gets past the role test, so ball counts and the choice of thrower are
// settled on one device.
void MultiManager::DebutMene() {
  if (Fin) {
    Log::Warning(" Debut mene FIN !");
    return;
  }
  if (!RolesPartie::CoteMaitre(engine())) return;
  // A fresh mène: the last one's ranking and score are gone.
  if (bm) bm->Classement.clear();
  scoreMeneBlanc = 0;
  // A negative count leaves each ResteBoules as it was. Otherwise the smaller number wins: 3 balls
  // by the format but 2 held gives 2.
  const int boules = FormatPartie::BoulesParJoueur(FormatPartie::Pour(Progression::Mode, int(ListeJeu.size())));
  for (const Joueur& j : ListeJeu) {
    // A player given fewer balls than his format (a side over its format)
    // throws only those he holds.
    if (boules >= 0) j->ResteBoules = std::min(boules, static_cast<int>(j->Boules.size()));
    Log::Info(j->nom, " boules ", j->ResteBoules);
  }
  Next(true);
}

// Chooses who throws and drops the object for him: the jack when `bouchon` is true, a ball
// otherwise. While AnimFin is set it does nothing, so whoever sets that flag must clear it before
// the game can go on.
void MultiManager::Next(bool bouchon) {
  if (AnimFin) return;
  Log::Info("Next bouchon ", bouchon);
  if (mCoch) mCoch->SetPhysicMat(false);
  if (!bm) {
    Log::Error("Next: pas de BoulesManager");
    return;
  }
  if (bouchon) {
    int index = -1;
    // A nonzero CodeRelance is a team number and gives the jack to that team's first listed
    // player; zero keeps Jec. It is cleared on both ways out of this branch, so it serves for one
    // throw only.
    if (CodeRelance != 0) {
      for (std::size_t i = 0; i < ListeJeu.size() && index < 0; ++i)
        if (ListeJeu[i]->equ == CodeRelance) index = static_cast<int>(i);
    } else {
      const auto it = std::find(ListeJeu.begin(), ListeJeu.end(), Jec);
      if (Jec && it != ListeJeu.end()) index = static_cast<int>(it - ListeJeu.begin());
    }
    if (index < 0) {
      if (CodeRelance == 0) Log::Error("JEC NULL !!");
      else Log::Info("JEC NULL !!");
      CodeRelance = 0;
      return;
    }
    Jec = ListeJeu[static_cast<std::size_t>(index)];
    bm->Dropper(index, true);
    Log::Info(Jec->equ == 1 ? "Drop bouchon JEC BLANC => " : "Drop bouchon JEC NOIR => ", Jec->nom,
              " tentatives => ", TentativesBouchon);
    CodeRelance = 0;
  } else {
    if (ListeJeu.empty()) {
      Log::Info("Liste vide...");
      return;
    }
    TentativesBouchon = 0;
    std::vector<ReglesMene::Siege> sieges;
    // Seats are pushed in the order of ListeJeu, one for each player, so the index that comes back
    // can be used on ListeJeu directly.
    for (const Joueur& j : ListeJeu) sieges.push_back({j->equ, j->ResteBoules});
    const ReglesMene::Tour tour = ReglesMene::ProchainJoueur(sieges, TeteDu(bm->Classement), TourDesBlancs);
    TourDesBlancs = tour.tourDesBlancs;
    if (tour.index < 0) {
      if (AnimFin || TOS) return;
      Log::Warning("Plus de boules ?? FIN !");
      FinMene();
      return;
    }
    Jec = ListeJeu[static_cast<std::size_t>(tour.index)];
    // The ball is spent when it is dropped, not when it is thrown: a player with 3 left shows 2
    // while he aims.
    Jec->ResteBoules -= 1;
    bm->Dropper(tour.index, false);
    Log::Info("Drop => ", Jec->nom, " nb boules => ", Jec->ResteBoules);
  }
  // The computer is told last, once Jec and the dropped object are in place.
  if (Jec && Jec->owner == kOwnerOrdinateur) {
    MonTour = false;
    if (MIAPrincipal* ia = MIAPrincipal::De(iap)) ia->Dropped();
  }
}

// Applies a turn on this device, after the online master has sent it on. `indexBec` is a place in
// the pool's Collection, where 0 is the jack.
void MultiManager::ChangeTour(int indexListe, int boules, int indexBec) {
  Lancer = Effet = false;
  if (RolesPartie::MaitreEnLigne(engine()) && mes) mes->SendTour(indexListe, boules, indexBec);
  if (!bm || indexBec < 0 || indexBec >= static_cast<int>(bm->Collection.size()) || indexListe < 0 ||
      indexListe >= static_cast<int>(ListeJeu.size())) {
    Log::Error("ChangeTour hors limites: joueur ", indexListe, " bec ", indexBec);
    return;
  }
  Bec = bm->Collection[static_cast<std::size_t>(indexBec)];
  if (Bec) {
    Bec->SetActive(true);
    // A ball that flew to a board is drawn again.
    if (auto* rendu = Bec->GetComponentInChildren<engine::MeshRenderer>()) rendu->SetEnabled(true);
    // The squared length is compared, so kMemePlace is a squared distance. A ball already at the
    // drop point is not moved again.
    if ((Bec->transform().position() - bm->DropPoint).SqrLength() >= BoulesManager::kMemePlace)
      Bec->transform().SetPosition(bm->DropPoint);
  }
  if (indexBec == 0) {
    if (MCamPlan* plan = MCamPlan::De(mcp)) plan->CacheFleche();
    if (RolesPartie::Client(engine())) SetScoreMene(0);
  }
  Log::Info("Change tour ", indexListe, " nbBoules ", boules, " bec ", Bec ? Bec->name() : std::string("null"));
  Jec = ListeJeu[static_cast<std::size_t>(indexListe)];
  // A player sharing the screen counts as ours on the master side only; elsewhere MonTour needs
  // Jec to be Local.
  MonTour = Jec == Local || (RolesPartie::CoteMaitre(engine()) && Jec->owner == kOwnerMemeEcran);
  if (mj && mj->BoutonTirePointe) mj->BoutonTirePointe->SetActive(MonTour);
  // Borders of the turn before go first, so they never pile up. A new one appears only when this
  // device throws the jack.
  for (engine::SceneObject* b : engine().FindAllWithTag(ModelesMulti::kTagBordure)) engine().Destroy(*b);
  if (indexBec == 0 && MonTour) engine().Spawn(ModelesMulti::kBordure);
  if (mj) mj->SetUIBoules(indexListe, boules);
  // The turn frame shows unless the message panel shows the pause.
  if (mj && mj->CadreTour && !(am && am->Etat() == AfficheMessage::Types::Pause)) mj->CadreTour->SetActive(true);
  if (ct) ct->ChangePlace(indexListe);
}

// TentativesBouchon counts the failed jack throws. The first two calls raise it to 1 and then 2
// and give the jack again; the third finds 2 and throws it automatically. Next(false) sets it back
// to zero.
void MultiManager::BouchonHorsLimite() {
  if (TentativesBouchon > 1) {
    Log::Info("LANCER BOUCHON AUTO");
    if (mCoch) mCoch->LanceAuto();
    return;
  }
  TentativesBouchon += 1;
  Log::Info("Bouchon hors limite => Tentatives: ", TentativesBouchon);
  if (!bm) return;
  if (bm->Coch) bm->Range(*bm->Coch);
  const int index = IndexDe(Jec);
  if (index < 0) {
    Log::Warning("??? index jec ???");
  } else {
    bm->Dropper(index, true);
  }
  Log::Info("LANCE COCHE 2");
  Next(true);
  Log::Info("Bouchon hors limite ", TentativesBouchon, " / 3");
  if (am) am->AfficheBouchonHosLimite();
  if (index >= 0) ChangeTour(index, Jec->ResteBoules, 0);
}

// Ends a mène whose jack went out. AnimFin is set at once, so a second call during the same end
// returns early.
void MultiManager::SortieBouchon() {
  CodeRelance = 0;
  if (AnimFin) return;
  AnimFin = true;
  Log::Info("--------------- Sortie du bouchon --------------");
  int reste[2] = {0, 0};
  for (const Joueur& j : ListeJeu)
    if (j->equ == 1 || j->equ == 2) reste[j->equ - 1] += j->ResteBoules;
  if (bm) bm->RangeTout();
  // True when exactly one side still holds balls; that side scores one point for each. Whites with
  // 2 left against blacks with 0 gain 2. If both or neither have balls left, nobody scores and a
  // new mène starts.
  if ((reste[0] > 0) != (reste[1] > 0)) {
    const bool blanc = reste[0] > 0;
    Log::Info("--------------- Sortie du bouchon 2---------- reste blanc ", reste[0], " reste noirs ", reste[1]);
    // The reverse search makes the scoring team's last listed player the current one.
    const auto dernier = std::find_if(ListeJeu.rbegin(), ListeJeu.rend(),
                                      [&](const Joueur& j) { return j->equ == (blanc ? 1 : 2); });
    if (dernier != ListeJeu.rend()) Jec = *dernier;
    (blanc ? ScoreBlanc : ScoreNoir) += reste[blanc ? 0 : 1];
    Descente(blanc, reste[blanc ? 0 : 1]);
    return;
  }
  // The last thrower gets the jack again, and TourDesBlancs follows his team; without one it falls
  // to the blacks.
  Jec = DernierALancer;
  if (!Jec && reste[0] > 0) Log::Error("JEC null");
  TourDesBlancs = Jec && Jec->equ == 1;
  if (RolesPartie::MaitreEnLigne(engine()) && mes) mes->SendMonteBoules("0", 0);
  // Must come before DebutMene, whose call to Next returns at once while AnimFin is set.
  AnimFin = false;
  DebutMene();
  if (mj) mj->ResetScores();
}

}  // namespace game
