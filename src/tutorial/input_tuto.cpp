/*
 * Answers the shared input code's questions from the tutorial's current step and panel, and passes
 * its alerts on.
 */
#include "tutorial/input_tuto.h"

#include "play/cam_plan_base_impl.h"
#include "play/input_manager_base_impl.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/ui_tuto.h"

namespace game {

template class InputManagerBase<PrincipalTuto>;

bool InputTuto::Suspendu() const {
  const MessagesTuto* messages = GetComponent<MessagesTuto>();
  // The gyroscope test counts too, though it is no value of Affichage.
  return messages && (messages->Affichage != MessagesTuto::kAucun || messages->TestAffiche());
}

void InputTuto::RetireAlerte() {
  if (UITuto* ui = GetComponent<UITuto>()) ui->DestroyAlerte();
}

void InputTuto::DemandeAlerte() {
  if (PrincipalTuto* p = GetComponent<PrincipalTuto>()) p->AfficheAlerte();
}

bool InputTuto::PeutLancer() const {
  const PrincipalTuto* p = GetComponent<PrincipalTuto>();
  // Both ends count: steps 11 and 19 allow a throw.
  return p && p->Etape >= kPremiereEtapeLancer && p->Etape <= kDerniereEtapeLancer;
}

void InputTuto::TraitDessine() {
  const PrincipalTuto* p = GetComponent<PrincipalTuto>();
  // Outside step 18 a stroke leaves Valid alone.
  if (p && p->Etape == kEtapeEffet) PrincipalTuto::Valid = true;
}

}  // namespace game
