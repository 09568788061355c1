/*
 * Prepares the match when its scene starts, and keeps its scores. Awake clears state held in
 * statics, which outlive a scene; Start then finds this device's player, refuses a bad seating,
 * corrects the teams and derives each player's throw parameters. Scores are kept from the white
 * side, positive for white and negative for black, and turned round only for display. The local
 * player may still be unknown, so the methods that need it try to find it again.
 */
#include "multiplayer/multi_manager.h"

#include <sstream>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/screen_sleep.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/services/realtime/realtime_client.h"
#include "field/calque_traces.h"
#include "multiplayer/format_partie.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "multiplayer_play/m_viseur.h"
#include "play/jeux_de_boules.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;

namespace {

// The scene gives each ball set's drag this offset factor.
constexpr float kDecalage = 1.5f;

}  // namespace

// Null when the sound object or its component is missing, so callers test it before playing
// anything.
SonsManageur* MultiManager::SonsActifs() { return Sons ? Sons->GetComponent<SonsManageur>() : nullptr; }

bool MultiManager::Present(const engine::Ref<engine::SceneObject>& lien, const char* quoi) {
  if (!lien) Log::Info(quoi, ": absent, passe");
  return static_cast<bool>(lien);
}

// The loop has no early exit, which is why the last matching seat wins. Records are compared by
// pointer, not by content, and a null record gives -1.
int MultiManager::IndexDe(const Joueur& j) {
  int index = -1;
  for (std::size_t i = 0; i < ListeJeu.size(); ++i)
    if (j && ListeJeu[i] == j) index = static_cast<int>(i);
  return index;
}

// Without this reset, a second match would begin with the previous one's flags, thrower and
// players. Clearing Local and Master also matters to Start, as Resout keeps the values it is given
// when it finds no match.
void MultiManager::Awake() {
  Fin = false;
  TOS = true;
  Lancer = MonTour = Effet = AnimFin = Mouvement = false;
  Bec = nullptr;
  Jec = Master = Local = nullptr;
  MViseur::vis = nullptr;
  engine::Time& time = engine().time();
  if (time.targetFrameRate != kFrameRate) time.targetFrameRate = kFrameRate;
}

void MultiManager::Start() {
  // tex2 is the texture Trace hands over for marking; copying tex into it starts the match on an
  // unmarked ground.
  if (tex && tex2) tex2->SetPixels(0, 0, tex->pixels());
  engine::ScreenSleep::NeverSleep();
  ResoutLocalMaster();
  Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  // Fetched before the seat check, because the way out of a bad seating fades through it.
  go_Fader = PersistentObjects::FindOrSpawn(engine(), "Fade");
  // A scene started without a seating of 2, 4 or 6 players has no match.
  if (FormatPartie::DesSieges(static_cast<int>(ListeJeu.size())) < 0) {
    Log::Error("Pas de match pour ", ListeJeu.size(), " joueurs: retour au salon");
    if (Fader* fader = go_Fader ? go_Fader->GetComponent<Fader>() : nullptr) fader->ChangeScene(kLobby);
    // Marks the match as over, so OnApplicationQuit leaves the carton time alone. Returning here
    // also avoids the level point an online start takes.
    Fin = true;
    return;
  }
  if (SonsManageur* sons = SonsActifs()) {
    sons->PlayCigales();
    sons->PlayCommentaires();
  }
  // Comes before the log line, so that the teams logged are the corrected ones.
  CorrigeEquipes();
  LogPartie();
  ScoreBlanc = ScoreNoir = CodeRelance = TentativesBouchon = 0;
  scoreMeneBlanc = 0;
  if (mj) mj->SetScoreMene(0);
  // Must come before NiveauMj is read and lowered further down.
  Progression::Load();
  if (const engine::SettingsStore* store = Progression::Store())
    Traductions::SetTextes(*store, engine().activeScene().name);
  RegleJoueurs();
  if (!ModeHorsLigne) {
    // The keep-alive in the background is the realtime client's own.
    Log::Warning("-1");
    // An online match takes one point on entry, for example from 10 to 9; offline the level is
    // untouched. The end of the match or a cut adds points to this lowered level.
    Progression::SetNiveauMj(Progression::NiveauMj - 1);
    AfficheMessage::CoupePlusHuit = false;
  }
}

// Each player is written as name, owner, team and ball set, with semicolons between players, such
// as A,1,1,3;B,2,2,5.
void MultiManager::LogPartie() {
  std::ostringstream liste;
  for (std::size_t i = 0; i < ListeJeu.size(); ++i) {
    const Mjoueur& j = *ListeJeu[i];
    liste << (i ? ";" : "") << j.nom << ',' << j.owner << ',' << j.equ << ',' << j.bou;
  }
  Log::Info("Partie ListeJeu ", liste.str(), " codeOwners ", codeOwners, " codeEquipe ", codeEquipe);
}

void MultiManager::RegleJoueurs() {
  for (std::size_t i = 0; i < ListeJeu.size(); ++i) {
    Mjoueur& j = *ListeJeu[i];
    JeuxDeBoules::Jauges jauges{j.j1, j.j2};
    // The tunable set: the pointing gauge, and the rebound from the shooting one.
    if (JeuxDeBoules::JaugesDuJeu(j.bou, true, j.j2, j.j1, jauges)) {
      j.j1 = jauges.pointe;
      j.j2 = jauges.rebond;
    }
    Log::Info("RegleJoueurs ", i, " j1 ", j.j1, " j2 ", j.j2);
    const JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule({j.j1, j.j2}, kDecalage);
    // Raised only after Calcule has read it. Moving this line up would change the resistance,
    // arrow and rebound.
    j.j1 += 1;
    j.resistance = p.resistance;
    j.fleche = p.longFleche;
    j.rebond = p.rebond;
    Log::Info(j.nom, " fleche ", j.fleche, " resistance ", j.resistance, " rebond ", j.rebond);
  }
}

// Offline it reads the owner codes of the seating, online the owner kept in each record.
// Unreadable codes return the given players unchanged.
MultiManager::Resolution MultiManager::Resout(Resolution r, int acteurMaitre, int acteurLocal) {
  if (ModeHorsLigne) {
    std::array<std::string_view, kSiegesMax> owners{};
    if (!DecoupeChamps(codeOwners, owners)) {
      Log::Error("codeOwners illisible: ", codeOwners);
      return r;
    }
    for (std::size_t i = 0; i < ListeJeu.size() && i < owners.size(); ++i) {
      const std::optional<std::int32_t> code = LireEntierDecimal(owners[i]);
      if (!code) Log::Error("owner ", i, " illisible: ", owners[i]);
      // One seat is both local and master offline. Codes 7, 0, 0, 0 choose seat 0; if a later code
      // is positive too, that later seat replaces it. An unreadable code counts as 0 and chooses
      // nobody.
      if (code.value_or(0) > 0) r.local = r.master = ListeJeu[i];
    }
    return r;
  }
  for (std::size_t i = 0; i < ListeJeu.size(); ++i) {
    const Joueur& j = ListeJeu[i];
    // Actor numbers are above 0; 0 is no actor.
    if (acteurMaitre > 0 && j->owner == acteurMaitre) r.master = j;
    if (acteurLocal > 0 && j->owner == acteurLocal) r.local = j;
    Log::Info("Joueur ", i, " ", j->nom, " owner ", j->owner, " boules ", j->bou);
  }
  return r;
}

void MultiManager::ResoutLocalMaster() {
  const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  // Outside a room both actors are 0 and match no seat, so Local and Master keep their present
  // values. This lets the method be called again at any time.
  const Resolution r = Resout({Local, Master}, salle ? salle->masterActor : 0, salle ? client->LocalActor() : 0);
  Local = r.local;
  Master = r.master;
}

// A text that cannot be split leaves all teams alone, while a single bad field skips only its own
// seat.
void MultiManager::CorrigeEquipes() {
  std::array<std::string_view, kSiegesMax> equipes{};
  if (!DecoupeChamps(codeEquipe, equipes)) {
    Log::Error("codeEquipe illisible: ", codeEquipe);
    return;
  }
  for (std::size_t i = 0; i < ListeJeu.size() && i < equipes.size(); ++i) {
    const std::optional<std::int32_t> equ = LireEntierDecimal(equipes[i]);
    if (!equ) {
      Log::Error("equipe ", i, " illisible: ", equipes[i]);
      continue;
    }
    if (*equ != ListeJeu[i]->equ) ListeJeu[i]->equ = *equ;
  }
}

// Compares totals from the local side: at 13 to 8 for white, team 1 gets true and team 2 false. A
// tie is false for both.
bool MultiManager::Gagne() {
  if (!Local) {
    Log::Warning("????? Local null ????");
    ResoutLocalMaster();
  }
  if (!Local) return false;
  switch (Local->equ) {
    case 1: return ScoreBlanc > ScoreNoir;
    case 2: return ScoreNoir > ScoreBlanc;
    case 0: Log::Warning("????? Local.equ == 0 ????"); return false;
    default: return false;
  }
}

void MultiManager::SetScoreMene(int newScoreBlanc) {
  Log::Warning(newScoreBlanc);
  // Stored before the local team is checked, so the match keeps the score even when this device
  // cannot tell which side to show it from.
  scoreMeneBlanc = newScoreBlanc;
  if (!Local) {
    Log::Warning("Local null");
    ResoutLocalMaster();
  }
  const int equ = Local ? Local->equ : 0;
  if (equ != 1 && equ != 2) {
    Log::Info("Equipe locale ???");
    return;
  }
  // The match screen shows it from this device's side.
  Log::Info("score mene ", equ == 1 ? newScoreBlanc : -newScoreBlanc);
  // A score of -3 means black leads by 3: team 2 sees 3 and team 1 sees -3.
  if (mj) mj->SetScoreMene(equ == 1 ? newScoreBlanc : -newScoreBlanc);
}

// Marks need the ground collider, a textured material and tex2. The collider is only tested for
// presence here; the drawing works from the renderer and tex2.
void MultiManager::Trace(engine::Vec3 p) {
  const bool texture = rend && rend->material && rend->material->mainTexture && tex2;
  if (!colli || !texture) {
    // Said once: a court without its marks is played all the same.
    if (!traceSignalee_) Log::Warning(colli ? "Sol sans texture" : "ColliderTrace absent", ": pas de traces");
    traceSignalee_ = true;
    return;
  }
  CalqueTraces::Marque(engine(), p, distance, CalqueTraces::kCouche, rend.get(), tex2.get());
}

// Takes totals, not points to add, so passing the same scores twice changes nothing.
void MultiManager::SetScorePartie(int blanc, int noirs) {
  ScoreBlanc = blanc;
  ScoreNoir = noirs;
  Log::Info("SetScorePartie blanc ", blanc, " noirs ", noirs);
}

}  // namespace game
