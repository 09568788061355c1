#include "lobby/bouton_depart.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/widgets.h"

namespace game {

// Copes with an incomplete button: a null object ends the call, while a missing label, text or
// button component skips just its own write.
void EcrisDepart(engine::SceneObject* bouton, const BoutonDepart& etat) {
  if (!bouton) return;
  engine::SceneObject* label = Enfant(bouton, 0);
  if (auto* t = label ? label->GetComponent<engine::Text>() : nullptr; t && t->text() != etat.label)
    t->SetText(etat.label);
  if (auto* b = bouton->GetComponent<engine::Button>(); b && b->interactable() != etat.actif)
    b->SetInteractable(etat.actif);
}

}  // namespace game
