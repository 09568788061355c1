// AfficheMessage: the toss and quit buttons and the pause menu's Continue
// and Quit. Quitting online gives the point taken at the start back when
// leading, or starts the yellow card when behind.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using T = AfficheMessage::Types;

void AfficheMessage::RetourBouton1() {
  switch (Etat()) {
    case T::ChoixTos: ChoixPiece(true); break;
    case T::ConfirmQuitte:
    case T::ConfirmQuittePerd: QuitteConfirme(); break;
    default: break;
  }
}

void AfficheMessage::RetourBouton2() {
  switch (Etat()) {
    case T::ChoixTos: ChoixPiece(false); break;
    case T::ConfirmQuitte:
    case T::ConfirmQuittePerd:
      Affichage = static_cast<int>(T::Pause);
      Afficheur();
      break;
    default: break;
  }
}

void AfficheMessage::ChoixPiece(bool pile) {
  choixTosFait = true;
  Affichage = static_cast<int>(T::Vide);
  Afficheur();
  LanceePiece(pile);
  if (RolesPartie::MaitreEnLigne(engine()) && mes.ClientChoixTos)
    mes.ClientChoixTos(MultiManager::Master ? MultiManager::Master->nom : std::string(), pile);
  if (cadre.StopTime) cadre.StopTime();
}

void AfficheMessage::RetourContinuer() {
  if (RolesPartie::Client(engine()) || choixTosFait) {
    if (mui) mui->RetourPause();
    return;
  }
  AfficheChoixTos();
  if (mui) {
    if (mui->UiBase) mui->UiBase->SetActive(true);
    if (engine::SceneObject* conteneur = mui->Conteneur()) conteneur->SetActive(true);
  }
  ImageCadre(false);
  Afficheur();
}

void AfficheMessage::RetourQuitter() { AfficheConfirmQuitte(); }

void AfficheMessage::AfficheConfirmQuitte() {
  SetTexte(TextCoupe, "-1");
  const bool sansCarton = MultiManager::ModeHorsLigne || (mm && mm->Gagne());
  Affichage = static_cast<int>(sansCarton ? T::ConfirmQuitte : T::ConfirmQuittePerd);
  Afficheur();
}

void AfficheMessage::QuitteConfirme() {
  const bool enLigne = !MultiManager::ModeHorsLigne;
  const bool gagne = mm && mm->Gagne();
  if (enLigne) {
    // Behind in a running match: the hour counts from the join.
    Progression::SetCartonTime(!gagne && !MultiManager::Fin ? Progression::TempCartonTime : 0);
    if (gagne && !MultiManager::Fin) {
      MultiManager::Fin = true;
      Log::Warning("+1");
      Progression::SetNiveauMj(Progression::NiveauMj + 1);
    }
  }
  if (mm) mm->QuitteSansPub();
}

}  // namespace game
