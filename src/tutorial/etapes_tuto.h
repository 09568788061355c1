// The 25 steps of the tutorial as a table: per step the dialog it opens (or
// none) and its entry actions, in order. The chapters' entry and end steps.
#pragma once

#include "tutorial/messages_tuto.h"

namespace game {

class PrincipalTuto;

class EtapesTuto {
 public:
  EtapesTuto() = delete;

  // The step a chapter's choice sets before its first forward move.
  static int Entree(MessagesTuto::Mode chapitre);
  // A chapter ends once the step reaches this; the complete run never does.
  static int Fin(MessagesTuto::Mode chapitre);
  // The entry actions of step `etape` (1 to 25; others have none).
  static void Entre(PrincipalTuto& principal, int etape);
};

}  // namespace game
