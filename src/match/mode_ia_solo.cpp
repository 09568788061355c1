/*
 * Answers the computer opponent's questions about the solo match by forwarding each one to the
 * match's shared static state or to the naming, tracing and aiming helpers. Nothing is stored
 * here, so every answer reflects the state at the moment of the call.
 */
#include "match/mode_ia_solo.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/principal.h"
#include "play/ia_noms.h"
#include "play/ia_trace.h"
#include "profile/progression.h"

namespace game {

// Returned by reference, so a caller that assigns to it changes the match's own ball in hand.
engine::Ref<engine::SceneObject>& ModeIASolo::Bec() { return game::Principal::bec; }
bool ModeIASolo::Fin() { return game::Principal::Fin; }
bool ModeIASolo::Pause() { return Message::Pause; }
int ModeIASolo::Niveau() { return Progression::Level; }
int ModeIASolo::Style() { return game::Principal::choixJ2; }
// The rules read the player's white balls left first, as the solo names them.
RestesIA ModeIASolo::Restes() { return {game::Principal::ResteBlanc, game::Principal::ResteNoir}; }
bool ModeIASolo::Propre(const engine::SceneObject& o) { return IANoms::Noire(o); }

// Pieces to be joined: those starting with a comma follow a verdict, as in "le point est a l'IA"
// then ", boule proche". Steps without a text give an empty string, not null.
const char* ModeIASolo::TexteTrace(EtapeIA e) {
  switch (e) {
    case EtapeIA::Gagne:
      return "le point est a l'IA";
    case EtapeIA::GagneProche:
    case EtapeIA::PerdProche:
      return ", boule proche";
    case EtapeIA::GagneDevant:
    case EtapeIA::PerdDevant:
      return ", boule devant";
    case EtapeIA::Egal:
      return "mene egale";
    case EtapeIA::Perd:
      return "le point est au joueur";
    case EtapeIA::PerdDerriere:
      return ", noire derriere";
    default:
      return "";
  }
}

void ModeIASolo::FinTrace(const std::string& trace) {
  if (IAPrincipal::DebugIA) engine::Log::Warning("IA ", IAPrincipal::NomStyle(game::Principal::choixJ2), " : ", trace);
}

float ModeIASolo::Fleche() { return game::Principal::longFlecheJ2; }
float ModeIASolo::Avance(int type) { return IAPrincipal::AvancePointe(type); }
// The type is ignored: style 2 alone answers true.
bool ModeIASolo::TireEnDernier(int /*type*/) { return game::Principal::choixJ2 == 2; }
engine::Vec3 ModeIASolo::DropPoint() { return game::Principal::DropPoint; }
bool ModeIASolo::Bloque(const engine::SceneObject& o) { return IANoms::Boule(o); }
std::string ModeIASolo::Texte(engine::Vec3 v) { return IATrace::Texte(v); }
std::string ModeIASolo::Texte(engine::Vec2 v) { return IATrace::Texte(v); }

}  // namespace game
