// What the solo's computer opponent takes from its match: the black ball in
// hand, the level played and the style of its level, the balls left read as
// the rules name them (the player's first), its own balls by colour, the
// last resort's shot for the shooting style alone, and what its rays see.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/ia_liste_base.h"
#include "play/regles_ia.h"

namespace engine {
class SceneObject;
}

namespace game {

class Boule;
class IAPrincipal;
class IAPropose;
class IAValide;

struct ModeIASolo {
  using Principal = IAPrincipal;
  using Propose = IAPropose;
  using Valide = IAValide;
  using Boule = ::game::Boule;

  static constexpr ReglesIA kRegles{.logSansCible = "Sinon PointeSimple..."};

  static engine::Ref<engine::SceneObject>& Bec();
  static bool Fin();
  static bool Pause();
  static int Niveau();
  static int Style();
  static RestesIA Restes();
  static bool Propre(const engine::SceneObject& o);
  static const char* TexteTrace(EtapeIA e);
  static void FinTrace(const std::string& trace);
  // The arrow length, and how far short of its target a point is aimed in it.
  static float Fleche();
  static float Avance(int type);
  static bool TireEnDernier(int type);
  static engine::Vec3 DropPoint();
  static bool Bloque(const engine::SceneObject& o);
  static std::string Texte(engine::Vec3 v);
  static std::string Texte(engine::Vec2 v);
};

}  // namespace game
