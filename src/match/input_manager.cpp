/*
 * Answers the shared touch input from the match's static state, and sends its alert requests to
 * the UIJeu and Principal on the same object.
 */
#include "match/input_manager.h"

#include "match/bouchon.h"
#include "match/boule.h"
#include "match/cam_plan.h"
#include "match/camera_cible.h"
#include "match/message.h"
#include "match/ui_jeu.h"
#include "match/viseur.h"
#include "play/input_manager_base_impl.h"

namespace game {

template class InputManagerBase<Principal>;

// Message::Affiche sets TOS for the jack attempts message, so input also waits there until
// Message::Ferme clears it.
bool InputManager::Suspendu() const { return Message::Pause || Principal::TOS; }

void InputManager::RetireAlerte() {
  if (UIJeu* ui = GetComponent<UIJeu>()) ui->DestroyAlerte();
}

void InputManager::DemandeAlerte() {
  if (Principal* principal = GetComponent<Principal>()) principal->AfficheAlerte();
}

}  // namespace game
