// A start button as the ready count leaves it: its label (the text of its
// first child) and whether it answers, each written only when it changes.
#pragma once

#include "lobby/regles_sieges.h"

namespace engine {
class SceneObject;
}

namespace game {

void EcrisDepart(engine::SceneObject* bouton, const BoutonDepart& etat);

}  // namespace game
