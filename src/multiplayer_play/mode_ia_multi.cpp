/*
 * Answers the shared computer player's questions about the match: who throws, with what level,
 * style and arrow, how many balls each team has left, and which objects are his or block a path.
 * The answers are read from the match's static state at each call, nothing being kept here, so
 * they follow the player to throw as soon as he changes. With no such player, the numbers fall
 * back to 0 and no ball is his own.
 */
#include "multiplayer_play/mode_ia_multi.h"

#include <algorithm>

#include "engine/core/float_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/texte_vecteur.h"
#include "play/jeux_de_boules.h"
#include "play/physique_boules.h"

namespace game {

using MM = MultiManager;

// Keeps the number usable as an index of a ball set: with five sets, 7 becomes 4 and -3 becomes 0.
int ModeIAMulti::StyleDe(const Mjoueur& j) { return std::clamp(j.bou, 0, JeuxDeBoules::kJeux - 1); }

// The team is read from the object's name: "anc" anywhere in it means team 1, "oir" team 2, so
// "Blanc2" belongs to team 1. Renaming the balls would change their team here. Another team number
// matches nothing.
bool ModeIAMulti::DeLEquipe(const engine::SceneObject& o, int equ) {
  const char* part = equ == 1 ? "anc" : equ == 2 ? "oir" : nullptr;
  return part && o.name().find(part) != std::string::npos;
}

// Returns the match's own reference, not a copy: assigning through it changes the object in hand
// for the whole match.
engine::Ref<engine::SceneObject>& ModeIAMulti::Bec() { return MM::Bec; }
bool ModeIAMulti::Fin() { return MM::Fin; }
bool ModeIAMulti::Pause() { return AfficheMessage::Pause; }
int ModeIAMulti::Niveau() { return MM::Jec ? MM::Jec->niv : 0; }
int ModeIAMulti::Style() { return MM::Jec ? StyleDe(*MM::Jec) : 0; }

// Here `blanc` is the thrower's team and `noirs` the other one, whatever their real colours. If
// team 2 throws and its two players have 1 and 2 balls left, `blanc` is 3.
RestesIA ModeIAMulti::Restes() {
  RestesIA r;
  if (!MM::Jec || (MM::Jec->equ != 1 && MM::Jec->equ != 2)) return r;
  // 3 - equ swaps the teams, 1 giving 2 and 2 giving 1; this holds only because other team numbers
  // have already returned.
  const int equ = MM::Jec->equ, autre = 3 - equ;
  for (const MM::Joueur& j : MM::ListeJeu) {
    // An empty seat in the list is skipped and adds no balls.
    if (!j) continue;
    if (j->equ == equ) r.blanc += j->ResteBoules;
    if (j->equ == autre) r.noirs += j->ResteBoules;
  }
  return r;
}

bool ModeIAMulti::Propre(const engine::SceneObject& o) { return MM::Jec && DeLEquipe(o, MM::Jec->equ); }

// The wording serves the trace alone; a step without a text of its own gives an empty string,
// never null.
const char* ModeIAMulti::TexteTrace(EtapeIA e) {
  switch (e) {
    case EtapeIA::Gagne:
      return "IA gagne => pointe simple pointe hasard \n ";
    case EtapeIA::GagneDevant:
      return "Devant pas null \n";
    case EtapeIA::GagneSansDevant:
      return "Devant null => \n ";
    case EtapeIA::Egal:
      return "Score 0 => pointe simple, pointe hasard";
    case EtapeIA::Perd:
      return "IA perd => pointe simple\n ";
    case EtapeIA::PerdDevant:
      return "Devant pas null => /n";
    case EtapeIA::PerdSansDevant:
      return "Devant null => pointe hasard\n";
    case EtapeIA::PerdSansDevantTir:
      return "Devant null Principal.ResteBlanc == 0 => tir \n ";
    case EtapeIA::Lob:
      return "DistanceDevant > 0.2f => lob \n ";
    case EtapeIA::Tir:
      return "&& Principal.ResteBlanc == 0 => tir\n ";
    case EtapeIA::Tire:
      return "&& Principal.ResteBlanc == 0 => tire\n ";
    case EtapeIA::TirBouchon:
      return "Principal.ResteBlanc == 0 && ScoreMene > 1 => tir bouchon\n ";
    case EtapeIA::PousseNiveau:
      return "lvl > 10 => pousse simple\n ";
    case EtapeIA::EtPousse:
      return "et PousseDroiteOuGauche\n ";
    case EtapeIA::EtTire:
      return "et tire\n ";
    case EtapeIA::EtPousseCote:
      return "et pousse droite gauche\n ";
    case EtapeIA::Style0:
      return "Type IA : 0 => Pousse simple\n ";
    case EtapeIA::Style1:
      return "Type IA : 1 => Pointe droite gauche\n ";
    case EtapeIA::Style2:
      return "Type IA : 2 => Tir\n ";
    case EtapeIA::Style3:
      return "Type IA : 3 => Pousse droite gauche\n ";
    case EtapeIA::Hasard:
      return "Type IA : 4 => Hasard...\n ";
    case EtapeIA::Hasard0:
      return "Type IA : 4 => Hasard : 0 => Pousse simple\n ";
    case EtapeIA::Hasard1:
      return "Type IA : 4 => Hasard : 1 =>  Pointe droite gauche\n ";
    case EtapeIA::Hasard2:
      return "Type IA : 4 => Hasard : 2 => Tir\n ";
    case EtapeIA::Hasard3:
      return "Type IA : 4 => Hasard : 3 => Pousse droite gauche\n ";
    default:
      return "";
  }
}

// The trace reaches the log only while DebugIA is set.
void ModeIAMulti::FinTrace(const std::string& trace) {
  if (MIAPrincipal::DebugIA) engine::Log::Warning(trace);
}

float ModeIAMulti::Fleche() { return MM::Jec ? MM::Jec->fleche : 0; }

// How far short of its target a point is aimed, in arrow lengths: the
// throw lands on the aim mark, where the reticle's arrow starts, and rolls
// about one arrow-roll (0.3 m per arrow unit) on to the circle, so the mark
// goes one arrow-roll short, whatever the style (leads by style, 0.25 to
// 0.6, made the strongest levels point worst). Mean resting distance to the
// jack, ball set 1, 60 seeded points per level on an empty court
// (MIAPrecisionTest): 0.169, 0.074 and 0.056 m at levels 1, 50 and 100.
float ModeIAMulti::Avance(int type) { return type >= 0 && type <= 4 ? PhysiqueBoules::kMetresParFleche : 0.0f; }

// Types 2 and 4 are those the trace calls "Tir" and "Hasard".
bool ModeIAMulti::TireEnDernier(int type) { return type == 2 || type == 4; }

// With nothing in hand the drop point is the origin, a valid position that a caller cannot tell
// from a real one.
engine::Vec3 ModeIAMulti::DropPoint() { return MM::Bec ? MM::Bec->transform().position() : engine::Vec3{}; }

// The layer alone decides, so the thrower's own balls block a path as much as the others.
bool ModeIAMulti::Bloque(const engine::SceneObject& o) { return o.layer() == ModelesMulti::kCoucheBoules; }

std::string ModeIAMulti::Texte(engine::Vec3 v) { return TexteVecteur(v); }

std::string ModeIAMulti::Texte(engine::Vec2 v) {
  using engine::FloatText;
  // The numbers are written in their shortest form, so 0.5 and 0.25 give "(0.5, 0.25)".
  return "(" + FloatText::Shortest(v.x) + ", " + FloatText::Shortest(v.y) + ")";
}

}  // namespace game
