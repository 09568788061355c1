// The end of a mène, the dead jack, the end of the match with its points,
// the ways out of the match and the wrong-gesture hint.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/services/realtime/realtime_client.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/path_monte_multi.h"
#include "multiplayer/points_mj.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/alerte_pop.h"
#include "play/camera_cible_base.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "profile/social_handeler.h"
#include "profile/sons_manageur.h"
#include "room/messagerie.h"

namespace game {

using engine::Log;

namespace {

// One ball past the line is enough. Empty handles are skipped, and an empty list gives false.
bool EnJeu(const std::vector<engine::Ref<engine::SceneObject>>& boules) {
  return std::any_of(boules.begin(), boules.end(), [](const auto& b) {
    return b && b->transform().position().z > MultiManager::kRegles.zEnJeuFinMene;
  });
}

}  // namespace

int MultiManager::EquipeLocale() const { return Local ? Local->equ : 0; }

void MultiManager::FinMene() { StartRoutine(AnimationFin()); }

// Scores the mène, waits for the flight of the balls, publishes the totals, parks the pool and
// starts the next mène. As a routine it spans many frames, so members can change between its
// waits.
engine::Routine MultiManager::AnimationFin() {
  // Lets the current frame finish before ball positions and the score are read.
  co_await engine::EndOfFrame();
  const bool enJeu = bm && (EnJeu(bm->Blanches) || EnJeu(bm->Noires));
  // Points need both a ball still in play and a score other than 0; otherwise the mène ends with
  // unchanged totals.
  if (enJeu && scoreMeneBlanc != 0) {
    if (scoreMeneBlanc > 0) {
      CodeRelance = 1;
      ScoreBlanc += scoreMeneBlanc;
    } else {
      CodeRelance = 2;
      // The score is negative here, so subtracting it adds to black: at -3, a total of 5 becomes
      // 8.
      ScoreNoir -= scoreMeneBlanc;
    }
    // Raised before Monte is called, so that a flight ending at once can lower it without being
    // overwritten.
    AnimFin = true;
    Log::Info("========= Fin Mene =======> a monter ", scoreMeneBlanc);
    // With no flight to play, the flag has to drop here, or the wait below would never end.
    if (pmm) pmm->Monte(scoreMeneBlanc);
    else AnimFin = false;
    SonsManageur* sons = SonsActifs();
    const int equ = EquipeLocale();
    if (equ == 1 || equ == 2) {
      // The comment is chosen from the local side: -2 is good news for team 2 and bad news for
      // team 1.
      const bool bon = equ == 1 ? scoreMeneBlanc > 0 : scoreMeneBlanc < 0;
      if (sons) bon ? sons->CommentaireBon() : sons->CommentaireMauvais();
    } else {
      Log::Warning("========= Fin Mene =======> equipe ??? ");
    }
    co_await engine::Until([] { return !AnimFin; });
    co_await engine::Seconds(1);
    Log::Warning("========= Fin Mene =======> AnimFin false => Affiche scores");
    // Offline the device shows its own totals, and the online master sends them before showing
    // them. Another online device does neither here; its totals come through the messenger's
    // ChangeScores link.
    if (ModeHorsLigne) {
      ChangeScores(ScoreBlanc, ScoreNoir);
    } else if (RolesPartie::MaitreEnLigne(engine())) {
      if (mes) mes->SendScore(ScoreBlanc, ScoreNoir);
      ChangeScores(ScoreBlanc, ScoreNoir);
    }
  } else {
    AnimFin = false;
    if (mj) mj->ResetScores();
    // The other devices reset their ball icons too.
    if (RolesPartie::MaitreEnLigne(engine()) && mes) mes->SendMonteBoules("0", 0);
    Log::Warning("========= RESTE RIEN =======");
  }
  // Done after either branch, so the pool is parked before the next mène begins.
  if (bm) bm->RangeTout();
  co_await engine::Seconds(1);
  // A side wins at 13, so 12 to 12 plays on while 13 to 12 stops here, ChangeScores having already
  // ended the match.
  if (ScoreBlanc <= 12 && ScoreNoir <= 12) DebutMene();
}

// Only the offline device or the online master starts the countdown. A client returns early, and
// gets it through the messenger's Redescente link.
void MultiManager::Descente(bool blanc, int nb) {
  if (nb == 0) {
    Log::Warning("Rien a descendre ???");
    return;
  }
  if (RolesPartie::Client(engine())) return;
  if (RolesPartie::MaitreEnLigne(engine())) {
    // The first character is the side, 0 for white and 1 for black, and the rest is the count: 4
    // black points give 14, and 10 give 110. The side must stay a single character for the two to
    // be told apart.
    std::string code(1, blanc ? '0' : '1');
    code += std::to_string(nb);
    if (mes) mes->SendMonteBoules(code, 2);
  }
  if (mj) mj->Redescente(blanc, nb);
}

// AnimFin drops on clients too, before they return; sending the totals and opening the next mène
// are left to the refereeing device.
void MultiManager::FinDescente() {
  AnimFin = false;
  if (RolesPartie::Client(engine())) return;
  if (RolesPartie::MaitreEnLigne(engine()) && mes) mes->SendScore(ScoreBlanc, ScoreNoir);
  ChangeScores(ScoreBlanc, ScoreNoir);
  DebutMene();
}

// Receives the new totals, shows them, ends the match if one passes 12, then stores them. On a
// client the stored totals are thus replaced by the received ones.
void MultiManager::ChangeScores(int blanc, int noir) {
  Log::Info("Score blanc ", blanc, " score noir ", noir);
  if (mj) mj->SetScores(blanc, noir);
  if (!RolesPartie::MaitreEnLigne(engine()) && mj) mj->SetScoreMene(0);
  // An unset record counts as team 0: the loser.
  if (!Local) Log::Error("ChangeScores: Local null, equipe 0");
  // Victory is judged from this device's team: with white at 13, team 1 wins and team 2 loses.
  if (blanc > 12) FinDePartie(EquipeLocale() == 1);
  else if (noir > 12) FinDePartie(EquipeLocale() == 2);
  SetScorePartie(blanc, noir);
}

// Closes the match on this device: the panel or a timed exit first, then the points. The early
// returns below skip only rewards, as the exit is already arranged.
void MultiManager::FinDePartie(bool victoire) {
  Fin = true;
  Log::Info("Fin de la partie");
  // The panel shows the end and leaves 5 s later.
  if (am)
    am->AfficheFinDePartie(victoire);
  else
    StartRoutine(QuitteApres(5));
  // The award depends on the result and on whether the match was offline; 0 leaves the saved level
  // unwritten.
  const int points = PointsMj::Fin(victoire, ModeHorsLigne);
  if (points == 0) return;
  Log::Warning("+", points);
  // The level is updated before the social calls, which report the new value.
  Progression::SetNiveauMj(Progression::NiveauMj + points);
  // A defeat can still change the level, but only a victory goes to the leaderboard.
  if (!victoire) return;
  engine::SceneObject* social = engine().Find("Social");
  SocialHandeler* service = social ? social->GetComponent<SocialHandeler>() : nullptr;
  if (!service) return;
  service->PostToLeaderboardMulti();
  Log::Info("REUSSITE MJ => ", Progression::NiveauMj);
  service->ReussiteParNivMJ(Progression::NiveauMj);
}

// The cut is settled by Coupure from the local team, both totals and whether the match was already
// over. The level is saved first, so the gain does not depend on the panel being there.
void MultiManager::AfficheMasterDeconnecte(bool fin) {
  const int equ = EquipeLocale();
  Log::Warning("1.MASTER DECONNECTE: Local.equ ", equ, " ScoreBlancs ", ScoreBlanc, " ScoreNoirs ", ScoreNoir);
  const PointsMj::Gain gain = PointsMj::Coupure(equ, ScoreBlanc, ScoreNoir, fin);
  if (gain.coupe) Log::Warning(equ == 1 ? "1" : "2", ".MASTER DECONNECTE + 2 COUPES");
  else if (!fin) Log::Warning("MASTER DECONNECTE + 1 COUPES");
  Progression::SetNiveauMj(Progression::NiveauMj + gain.points);
  if (am)
    am->AfficheMasterDeconnecte(gain.coupe);
  else
    StartRoutine(QuitteApres(3));
}

void MultiManager::AfficheSwitchOffLine(const std::string& par, const std::string& de) {
  const int equ = EquipeLocale();
  Log::Warning("1.SWITCH OFFLINE: Local.equ ", equ, " ScoreBlancs ", ScoreBlanc, " ScoreNoirs ", ScoreNoir);
  // Passes false because the match was still running. Unlike a lost master, this does not leave:
  // the match goes on with the replacement, and without a panel nothing is shown.
  const PointsMj::Gain gain = PointsMj::Coupure(equ, ScoreBlanc, ScoreNoir, false);
  Log::Warning(gain.coupe ? (equ == 1 ? "1.SWITCH OFFLINE + 2 COUPES" : "2.SWITCH OFFLINE + 2 COUPES")
                          : "SWITCH OFFLINE + 1 COUPES");
  Progression::SetNiveauMj(Progression::NiveauMj + gain.points);
  if (am) am->AfficheRemplace(par, de, gain.coupe);
}

engine::Routine MultiManager::QuitteApres(double secondes) {
  co_await engine::Seconds(secondes);
  QuitteSansPub();
}

// Fin is set first, so the application closing during the fade no longer counts as quitting a
// running match.
void MultiManager::QuitteSansPub() {
  Log::Info("Quitte sans pub");
  Fin = true;
  if (SonsManageur* sons = SonsActifs()) {
    sons->StopCigales();
    sons->StopCommentaires();
  }
  if (!ModeHorsLigne) {
    if (auto* client = engine().GetSystem<engine::realtime::RealtimeClient>()) {
      // The room is left before the connection closes, since leaving has to be sent over that
      // connection.
      if (client->InRoom()) client->LeaveRoom(true);
      if (client->IsConnected()) client->Disconnect();
    }
  }
  if (Fader* fader = go_Fader ? go_Fader->GetComponent<Fader>() : nullptr) {
    fader->ChangeScene(kLobby);
  } else {
    Log::Error("Fade introuvable, chargement direct du salon");
    // Without a fader the lobby is loaded directly, so the player is not held in a finished match.
    engine().LoadScene(kLobby);
  }
}

// Offline matches are exempt, as are those already marked over by FinDePartie or QuitteSansPub.
void MultiManager::OnApplicationQuit() {
  Log::Warning("Application quit");
  // A match over is spared; a running online match is not, leading or not.
  if (!ModeHorsLigne && !Fin) Progression::SetCartonTime(Progression::TempCartonTime);
}

void MultiManager::AfficheAlerte() {
  const bool gyro = Progression::UseGyro;
  // In gyro mode the hint appears only while ZoomOK holds; the other mode has no such condition.
  if (gyro && !CameraCibleBase<MultiManager>::ZoomOK) return;
  engine::SceneObject* canvas = (gyro ? CanCamVise : CanJeu).get();
  // Needs both a template and the canvas of the current mode; if either is missing, nothing is
  // spawned and the absence is logged.
  engine::SceneObject* pop = AlerteModele && canvas ? engine().Spawn(AlerteModele, canvas) : nullptr;
  if (!pop) {
    Log::Info("AlerteModele: absent, passe");
    return;
  }
  if (auto* alerte = pop->GetComponent<AlertePop>()) alerte->Affiche(!gyro);
}

}  // namespace game
