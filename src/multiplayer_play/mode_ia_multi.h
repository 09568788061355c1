// What the multiplayer computer player takes from its match: the player to
// throw (`Jec`) gives the level, the style (his ball set, kept within the
// five sets) and the arrow; the balls left are summed per team from his
// side; his team's balls are his own by name; a ray is blocked by anything
// on the balls' layer; the match goes on through a pause.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "multiplayer/modeles_multi.h"
#include "play/ia_liste_base.h"
#include "play/regles_ia.h"

namespace engine {
class SceneObject;
}

namespace game {

class MBoules;
class MIAPrincipal;
class MIAPropose;
class MIAValide;
struct Mjoueur;

struct ModeIAMulti {
  using Principal = MIAPrincipal;
  using Propose = MIAPropose;
  using Valide = MIAValide;
  using Boule = MBoules;

  static constexpr ReglesIA kRegles{.devantSansDeclencheurs = true,
                                    .refuseDerniere = true,
                                    .viseePousseCote = false,
                                    .opposeXMax = 1.5f,
                                    .opposeZMax = 7.0f,
                                    .coucheRayons = ModelesMulti::kCoucheBoules,
                                    .effetSuitSaBoule = true,
                                    .attendPause = false,
                                    .logCoch = "LanceCoch() ",
                                    .lignesEnLogs = true};

  // A ball set read as a style: sets outside 0 to 4 come from another
  // device and are brought within them.
  static int StyleDe(const Mjoueur& j);
  // Whether `o` is a ball of the team `equ`.
  static bool DeLEquipe(const engine::SceneObject& o, int equ);

  static engine::Ref<engine::SceneObject>& Bec();
  static bool Fin();
  static bool Pause();
  static int Niveau();
  static int Style();
  static RestesIA Restes();
  static bool Propre(const engine::SceneObject& o);
  static const char* TexteTrace(EtapeIA e);
  static void FinTrace(const std::string& trace);
  static float Fleche();
  static float Avance(int type);
  static bool TireEnDernier(int type);
  // Where the thrower stands when the scene has no guide.
  static engine::Vec3 DropPoint();
  static bool Bloque(const engine::SceneObject& o);
  static std::string Texte(engine::Vec3 v);
  static std::string Texte(engine::Vec2 v);
};

}  // namespace game
