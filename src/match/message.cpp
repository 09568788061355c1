// Message: the messages, their answer buttons, the victory's stars and the
// close of the computer's messages. The shared panel is instantiated here
// for the solo match.
#include "match/message.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "match/camera_cible.h"
#include "match/piece.h"
#include "match/principal.h"
#include "play/panneau_base_impl.h"
#include "play/play_main.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

template class PanneauBase<Principal>;

using engine::Log;

namespace {
const std::string& T(int index) { return Traductions::Texte(index); }
// Reads one star of a code: "101" gives true for 0 and 2. An index past the end gives false, so a
// short or empty code counts as stars not held.
bool Etoile(const std::string& code, std::size_t i) { return code.size() > i && code[i] == '1'; }
}  // namespace

void Message::GyroVersCamera(bool useGyro) {
  if (!GyroGO) return;
  if (CameraCible* camera = GyroGO->GetComponent<CameraCible>()) camera->useGyro = useGyro;
}

// The empty type sets Affichage back to 0; clearing TOS then lets InputManager::Suspendu release
// the fingers, unless the game is paused.
void Message::Ferme() {
  Affiche("");
  Principal::TOS = false;
}

// Each call empties the panel and puts widgets 12, 8 and 9 back to their usual layout, because
// "pause" and "Victoire" change it. The table's row is opened next, and the branches then adjust
// what it set, so their order after OuvreRangee matters.
void Message::Affiche(const std::string& type) {
  // Returns before the panel is emptied, so a repeated victory leaves the current message as it
  // is.
  if (type == "Victoire" && OneVictoire) return;
  Log::Info("Affiche ", type);
  Vide();
  const float H = engine().screen().size().y;
  if (engine::Text* corps = Texte(12)) corps->SetAlignment(engine::TextAnchor::MiddleCenter);
  Dimensionne(12, {0.26f * H, 0.1f * H}, {0, -0.065f * H});
  Position(8, {0, -0.08f * H});
  Position(9, {0, -0.15f * H});

  OuvreRangee(Table(), type);

  if (type == "pause") {
    SetTexte(16, T(Progression::UseGyro ? 49 : 48));
    if (PlayMain* demo = GetComponent<PlayMain>(); demo && (demo->afficheGyro || demo->afficheTactile))
      demo->Cache(true);
    GyroVersCamera(Progression::UseGyro);
    // Sizes and offsets are fractions of the screen height: at a height of 1000, widget 8 moves
    // from -80 to -150 and widget 9 from -150 to -220.
    Position(8, {0, -0.15f * H});
    Position(9, {0, -0.22f * H});
    TestGyro = false;
  } else if (type == "TOSres") {
    SetTexte(12, T(Principal::Commence ? 11 : 12));
    SetTexte(13, T(Piece::Pile ? 9 : 10));
  } else if (type == "TentativesBouchon") {
    // Affichage is what the answer buttons switch on: 5 here and 6 for "TOSchange" lead RetourOk
    // and waitOK to Ferme.
    Affichage = 5;
    if (Principal::Commence)
      Utilise({10, 11, 12, 13, 28});
    else
      Utilise({10, 12, 13, 28});
    SetTexte(12, std::to_string(Principal::TentativesBouchon) + " / 3");
    SetTexte(13, T(14));
    if (Principal::Commence) SetLabel(11, T(13));
    Principal::TOS = true;
    // When the computer begins, widget 11 is left out above and this routine closes the message
    // instead.
    if (!Principal::Commence) StartRoutine(waitOK());
  } else if (type == "TOSchange") {
    Affichage = 6;
    if (Principal::Commence) {
      Utilise({10, 12, 28});
      SetTexte(12, T(12));
    } else {
      Utilise({10, 11, 12, 13, 28});
      SetTexte(12, T(30));
      SetTexte(13, Progression::PlayerName);
      SetLabel(11, T(13));
    }
    // The widgets and texts above are chosen with the old value. If it was false, widget 11 is
    // shown, the flip makes it true and no waitOK starts; if it was true, the computer now begins
    // and the message closes by itself.
    Principal::Commence = !Principal::Commence;
    if (!Principal::Commence) StartRoutine(waitOK());
    Principal::TentativesBouchon = 0;
  } else if (type == "Victoire") {
    if (Progression::Level <= Principal::kDernierNiveau) Utilise({40, 41, 42});
    if (engine::Text* corps = Texte(12)) corps->SetAlignment(engine::TextAnchor::UpperCenter);
    // The word fits between the title and the stars: the full body box
    // reaches down over them on wide screens.
    if (Progression::Level <= Principal::kDernierNiveau) Dimensionne(12, {0.26f * H, 0.04f * H}, {0, -0.035f * H});
    OneVictoire = true;
    if (Progression::Level <= Principal::kDernierNiveau) AfficheEtoiles();
  } else if (type == "Test") {
    RoutineTest();
  } else if (type == "Mode") {
    ChecksMode();
    if (PlayMain* demo = GetComponent<PlayMain>()) {
      demo->Affiche(0);
      demo->Affiche(1);
    }
  } else if (type == "Stabilite") {
    SetTexte(12, std::to_string(Progression::Niveau) + " %\n\n");
    if (engine::SceneObject* w = Widget(43))
      if (auto* slider = w->GetComponent<engine::Slider>()) slider->SetValue(static_cast<float>(Progression::Niveau));
  } else if (type.empty()) {
    // IAPrincipal::PanneauLibre takes 0 as the sign that the panel is closed.
    Affichage = 0;
    GyroVersCamera(Progression::UseGyro);
  }
  Montre();
}

// What "yes" means depends on the message open, so Affichage is read before a handler opens or
// closes one.
void Message::RetourOui() {
  Click();
  switch (Affichage) {
    case 1: SwitchPause(); break;
    case 2:
      if (engine::SceneObject* w = Widget(8))
        if (auto* b = w->GetComponent<engine::Button>()) b->SetInteractable(false);
      if (Principal* p = GetComponent<Principal>()) p->Quit();
      break;
    case 3:
      // The player's call is recorded before the coin is thrown, and the panel closes after that;
      // RetourNon does the same with false.
      Piece::ChoixPile = true;
      if (Piece* piece = Principal::bec ? Principal::bec->GetComponent<Piece>() : nullptr) piece->Shoot();
      Affiche("");
      break;
    case 9:
      if (Principal* p = GetComponent<Principal>()) p->ReLoad();
      break;
    case 10:
      Progression::SetLevel(Progression::Level + 1);
      // The stored level is read back from Progression after SetLevel, and written before the
      // match reloads.
      if (engine::SettingsStore* store = Progression::Store()) store->SetInt("lastLevel", Progression::Level);
      if (Principal* p = GetComponent<Principal>()) p->ReLoad();
      break;
    default: break;
  }
}

void Message::RetourNon() {
  Click();
  switch (Affichage) {
    case 1: Affiche("Quitter"); break;
    case 2: Affiche("pause"); break;
    case 3:
      Piece::ChoixPile = false;
      if (Piece* piece = Principal::bec ? Principal::bec->GetComponent<Piece>() : nullptr) piece->Shoot();
      Affiche("");
      break;
    case 9:
    case 10:
      if (Principal* p = GetComponent<Principal>()) p->Quit();
      break;
    case 11: Affiche("pause"); break;
    case 12:
    case 13:
    case 14:
    case 15: {
      // The result is taken from Affichage before Affiche opens another message; only 15 counts as
      // a passed test.
      const bool ok = Affichage == 15;
      Affiche("pause");
      Progression::ResutTestGyro(ok);
      break;
    }
    default: break;
  }
}

void Message::RetourOk() {
  Click();
  switch (Affichage) {
    case 4:
    case 5:
    case 6: Ferme(); break;
    // A Niveau of 100 still shows "Stabilite"; 101 goes straight to "Continuer".
    case 7: Affiche(Progression::Niveau > 100 ? "Continuer" : "Stabilite"); break;
    case 8: Affiche("Rejouer"); break;
    case 17: Affiche("Continuer"); break;
    default: break;
  }
}

// The computer's side acknowledges by itself.
engine::Routine Message::waitOK() {
  co_await engine::Seconds(1);
  // Both conditions are tested again after the wait, since within that second the message may have
  // closed or the side that begins may have changed.
  if (Principal::Commence) co_return;
  if (Affichage == 4 || Affichage == 5 || Affichage == 6) Ferme();
}

// Sizes the stars already saved for the level, then saves and animates the newly won ones. The
// first star needs no further condition here, the second needs Grav above 0, the third a lead of
// more than 5 points.
void Message::AfficheEtoiles() {
  const int L = Progression::Level;
  if (L > Principal::kDernierNiveau) {
    Log::Info("**** pb codeEtoile 0 => Progression.Level >= 26");
    return;
  }
  // A negative level is never used as an index; it yields an empty code and ends at the next test.
  const std::string S = L >= 0 ? Progression::Etoiles[static_cast<std::size_t>(L)] : std::string();
  if (S.empty()) {
    Log::Info("**** pb codeEtoile 2 => etoileSave.Length <= 0 return ****");
    return;
  }
  const std::string& E = Principal::EtoilesCode;
  const int G = Progression::Grav;
  const int D = Principal::ScoreBlanc - Principal::ScoreNoir;
  const int held = Etoile(S, 0) + Etoile(S, 1) + Etoile(S, 2);
  // With "100" saved, Grav at 1 and a lead of 3, held is 1 and nouvelles is 0 + 1 + 0 = 1, so the
  // second slot is animated.
  const int nouvelles = !Etoile(S, 0) + (!Etoile(S, 1) && G > 0) + (!Etoile(S, 2) && D > 5);

  const std::array<engine::Ref<engine::SceneObject>*, 3> slots{&etoile1, &etoile2, &etoile3};
  for (int i = 0; i < 3; ++i) {
    engine::Ref<engine::SceneObject>& star = *slots[static_cast<std::size_t>(i)];
    if (!star) continue;
    // Slots are filled from the left by count, not by which star was won: a saved "101" shows the
    // first two slots, and a new star lands in the third.
    star->transform().SetLocalScale(i < held ? engine::Vec3{0.9f, 0.9f, 0.9f} : engine::Vec3{});
  }
  if (nouvelles == 0) return;
  std::vector<engine::Ref<engine::SceneObject>> liste;
  for (int i = held; i < held + nouvelles && i < 3; ++i) liste.push_back(*slots[static_cast<std::size_t>(i)]);

  // The new code keeps each star already in E and adds those just won: E at "100" with Grav at 1
  // and a lead of 3 becomes "110". Nothing is saved when E already covers them.
  if (!Etoile(E, 0) || (G > 0 && !Etoile(E, 1)) || (D > 5 && !Etoile(E, 2))) {
    std::string code = "1";
    code += Etoile(E, 1) || G > 0 ? '1' : '0';
    code += Etoile(E, 2) || D > 5 ? '1' : '0';
    Log::Info("-----------------------new code lvl ", L, " code ", code);
    Progression::SaveEtoiles(L, code);
  }
  TweenEtoile(std::move(liste));
}

void Message::TweenEtoile(std::vector<engine::Ref<engine::SceneObject>> liste) {
  if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayPouet();
  // The list is stored before the tween is set up, because Duree reads it on each step; a later
  // call replaces it.
  etoiles = std::move(liste);
  engine().tweens()
      .Value(object(), 0.0f, 1.0f, 0.8f, [self = engine::Ref<Message>(this)](float v) {
        if (self) self->Duree(v);
      })
      .SetEase(engine::Ease::OutElastic);
}

// The scale ends at 0.9, the size of a star already held. The elastic ease overshoots 1 on its
// way, so the stars briefly grow past that size.
void Message::Duree(float value) {
  for (const auto& star : etoiles)
    if (star) star->transform().SetLocalScale({0.9f * value, 0.9f * value, 0.9f * value});
}

}  // namespace game
