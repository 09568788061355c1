// What the match screen shows as the match goes: totals, the mène badge,
// played balls, the dead-jack count-down, the throw mode and the widgets
// that give way to the enlarged views.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/format_ecran.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

engine::Text* TexteDe(SceneObject* o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

void Active(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// A player of no team has no panel: skipped, and said.
bool APanneau(const Mjoueur& j) {
  if (!j.UiScore) Log::Warning("UiScore ????");
  return static_cast<bool>(j.UiScore);
}

}  // namespace

// The old panels must be gone before Place runs, because Assigne passes over any player who still
// has one. DestroyImmediate takes effect at once, so Place finds those references empty.
void MuiJeu::RePlace() {
  Log::Info("--- Replace supprime scores---");
  for (auto* camp : {&ScoresBlanc, &ScoresNoir})
    for (const Objet& p : *camp)
      if (p) engine().DestroyImmediate(*p);
  Place();
}

// The button shows the mode in force after the press: it is drawn from the old value of Tire, and
// the flip comes last. Pressed while shooting, it takes the pointing picture and text, then Tire
// becomes false. The first second of the level is silent, so the call made by Start plays no
// sound.
void MuiJeu::RetourTirePointe() {
  if (auto* image = BoutonTirePointe ? BoutonTirePointe->GetComponent<engine::UiImage>() : nullptr)
    image->SetSprite(Tire ? texPointe : texTire);
  if (auto* t = TexteDe(Enfant(BoutonTirePointe, 0))) t->SetText(Traductions::Texte(Tire ? kTextePointe : kTexteTire));
  if (time().timeSinceLevelLoad > 1)
    if (SonsManageur* sons = MultiManager::SonsActifs()) sons->PlayClang();
  Tire = !Tire;
}

void MuiJeu::RetourCamPlan() {
  if (mcp) mcp->Zoom();
}

// Flips the shared pause flag, then sets what the message panel must show and calls Afficheur last
// to draw it. Pausing hides the base widgets and the panel container.
void MuiJeu::RetourPause() {
  if (!am) {
    Log::Info("AfficheMessage Pause: absent, passe");
    return;
  }
  using T = AfficheMessage::Types;
  AfficheMessage::Pause = !AfficheMessage::Pause;
  auto* image = CadreTour ? CadreTour->GetComponent<engine::UiImage>() : nullptr;
  if (AfficheMessage::Pause) {
    am->Affichage = static_cast<int>(T::Pause);
    Active(UiBase.get(), false);
    Active(Conteneur(), false);
    // Only the frame's image is switched off, not its object, so the on or off state set by
    // AfficheBoutonPause survives the pause.
    if (image) image->SetEnabled(false);
  } else {
    // Before the toss is called, the device that calls it goes back to the choice.
    const bool choix = RolesPartie::CoteMaitre(engine()) && !am->choixTosFait;
    if (choix)
      am->AfficheChoixTos();
    else
      am->Affichage = static_cast<int>(T::Vide);
    Active(UiBase.get(), true);
    Active(Conteneur(), true);
    // The turn frame stays unseen while the toss choice is on screen again.
    if (image) image->SetEnabled(!choix);
  }
  am->Afficheur();
}

void MuiJeu::AfficheTirePointe(bool montre) {
  Active(FondTirePointe.get(), montre);
  Active(BoutonTirePointe.get(), montre);
}

// Acts on more than the pause button: the mène badge, the totals, the players' panels and the turn
// frame are in the same list.
void MuiJeu::AfficheBoutonPause(bool affiche) {
  Log::Info("Affiche bouton pause ", affiche ? "True" : "False");
  for (const Objet& o : uiMasque) Active(o.get(), affiche);
}

// Shows the totals without the ball icons around them; one second later WaitAfficheScores brings
// the icons back.
void MuiJeu::SetScores(int blanc, int noir) {
  Log::Info("SetScores UI  => blanc: ", blanc, " noir: ", noir);
  for (const auto& [total, score] : {std::pair{&ScoreTotalB, blanc}, std::pair{&ScoreTotalN, noir}}) {
    // The display stops at the winning score: 15 points read "13 / 13".
    std::string texte = std::to_string(std::min(score, 13));
    texte += " / 13";
    if (auto* t = TexteDe(total->get())) t->SetText(std::move(texte));
  }
  MontreIcones(false);
  StartRoutine(WaitAfficheScores());
}

engine::Routine MuiJeu::WaitAfficheScores() {
  co_await engine::Seconds(kAttenteScores);
  ResetScores();
}

// Puts the panels back in their normal state: name on, score off, and every ball icon of the
// format on, including those SetUIBoules had hidden.
void MuiJeu::ResetScores() {
  for (const auto& j : MultiManager::ListeJeu) {
    if (!APanneau(*j)) continue;
    Active(Enfant(j->UiScore, 1), false);
    Active(Enfant(j->UiScore, 0), true);
  }
  MontreIcones(true);
}

// Stops at the format's number of balls, so the surplus icons turned off by PlaceEnfants never
// come back. Names hidden here in mode 3 are shown again by ResetScores, not by a call with true.
void MuiJeu::MontreIcones(bool montre) {
  const FormatEcran* f = Format();
  if (!f) return;
  for (const auto& j : MultiManager::ListeJeu) {
    if (!APanneau(*j)) continue;
    for (int e = 2; e <= 1 + f->boules; ++e) Active(Enfant(j->UiScore, e), montre);
    if (mode_ == 3 && !montre) Active(Enfant(j->UiScore, 0), false);
  }
}

void MuiJeu::SetScoreMene(int score) {
  auto* image = FondScoreMene ? FondScoreMene->GetComponent<engine::UiImage>() : nullptr;
  engine::Text* texte = TexteDe(TextScoreMene.get());
  // The badge's own on/off state: showing the screen's widgets again leaves a
  // hidden badge hidden.
  const bool allume = score != 0;
  if (image) image->SetEnabled(allume);
  if (texte) texte->SetEnabled(allume);
  if (!allume || !texte) return;
  // Only the plus sign is added by hand, since to_string already writes the minus: 3 gives "+3"
  // and -2 gives "-2".
  std::string t = score >= 1 ? "+" : "";
  t += std::to_string(score);
  texte->SetText(std::move(t));
}

// Hides the icons of balls already played, from the first icon on; it never shows one again, which
// is left to ResetScores. indexList is the player's place in ListeJeu.
void MuiJeu::SetUIBoules(int indexList, int reste) {
  const FormatEcran* f = Format();
  const auto& liste = MultiManager::ListeJeu;
  if (!f || indexList < 0 || indexList >= static_cast<int>(liste.size())) {
    Log::Error("SetUIBoules hors limites: ", indexList);
    return;
  }
  const Mjoueur& j = *liste[static_cast<std::size_t>(indexList)];
  if (!APanneau(j)) return;
  const Objet& panneau = j.UiScore;
  // With three balls and one left, two icons go: children 2 and 3, leaving 4. A remainder above
  // the format's count hides none, a negative one hides all.
  const int cachees = std::clamp(f->boules - reste, 0, f->boules);
  for (int e = 2; e <= 1 + cachees; ++e) Active(Enfant(panneau, e), false);
}

// Takes down the last nb icons of a side one at a time, then tells the match controller. With six
// icons and nb = 2, entries 4 and 5 are queued and 5 goes first. For a one-player side these are
// the icons still showing, since SetUIBoules hides from the front.
void MuiJeu::Redescente(bool blanc, int nb) {
  Log::Warning("---- Redescente ----> blanc ", blanc ? "True" : "False", " nb ", nb);
  BoulesADescendre.clear();
  const std::vector<Objet>& liste = blanc ? uiBlanches : uiNoires;
  // A count above the list takes the whole list.
  const std::size_t n = std::min(liste.size(), static_cast<std::size_t>(std::max(nb, 0)));
  for (std::size_t i = liste.size() - n; i < liste.size(); ++i) {
    BoulesADescendre.push_back(liste[i]);
    Log::Info("Add a descendre => ", liste[i] ? liste[i]->name() : std::string());
  }
  if (BoulesADescendre.empty()) {
    // Nothing to take down: the match goes on at once rather than wait for ever.
    Log::Warning("---- Merde descente ui ----");
    FinDescente();
    return;
  }
  TweenDescente();
}

// The queue must not be empty here, as back() has no meaning on an empty vector; both callers test
// it. The reference is copied before pop_back destroys the entry.
void MuiJeu::TweenDescente() {
  const Objet icone = BoulesADescendre.back();
  BoulesADescendre.pop_back();
  Active(icone.get(), false);
  StartRoutine(MoinsUn());
}

// One link of the chain: a sound, a wait, then either TweenDescente, which starts the next link,
// or the end. Three icons go at about 0, 0.7 and 1.4 seconds, and the controller is told at about
// 2.1, after the last wait.
engine::Routine MuiJeu::MoinsUn() {
  if (SonsManageur* sons = MultiManager::SonsActifs()) sons->PlayCling();
  co_await engine::Seconds(kPasDescente);
  if (!BoulesADescendre.empty()) {
    TweenDescente();
    co_return;
  }
  Log::Warning("---- Fin descente ui ----");
  FinDescente();
}

// Both the empty and the finished count-down end here, so the controller is told in either case.
void MuiJeu::FinDescente() {
  if (mm) mm->FinDescente();
}

void MuiJeu::DestroyAlerte() { Log::Info("DestroyAlerte"); }

}  // namespace game
