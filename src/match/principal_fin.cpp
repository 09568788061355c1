// Principal: match totals, the end of the match with its save, and the two
// ways out of the scene.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "match/viseur.h"
#include "play/regles_mene.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/social_handeler.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

namespace {
constexpr int kMenu = 2;
}  // namespace

SonsManageur* Principal::SonsActifs() { return Sons ? Sons->GetComponent<SonsManageur>() : nullptr; }

// score is the new total, not points to add. Reaching the winning score on either side starts the
// end of the match.
void Principal::RegleScoreTotal(bool blanc, int score) {
  (blanc ? ScoreBlanc : ScoreNoir) = score;
  if (UIJeu* ui = GetComponent<UIJeu>()) ui->RegleScoreTotal(blanc, score);
  if (ScoreBlanc < ReglesMene::kScoreGagnant && ScoreNoir < ReglesMene::kScoreGagnant) return;
  StartRoutine(FinDePartie());
  if (!Sons) {
    Log::Info("Sons null");
    Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  }
  SceneName = engine().activeScene().name;
  // The spoken result is for solo scenes: "olo" matches "jeuSolo" whatever the case of its S.
  if (SceneName.find("olo") == std::string::npos) return;
  if (SonsManageur* sons = SonsActifs()) {
    if (ScoreNoir < ScoreBlanc)
      sons->CommentaireVictoire();
    else
      sons->CommentaireDefaite();
  }
}

void Principal::LanceFin() { StartRoutine(FinDePartie()); }

// Fin is set even on a repeated request. finMontree_ is raised before the first wait, so a second
// request arriving during the half second cannot save or show the result twice.
engine::Routine Principal::FinDePartie() {
  Fin = true;
  if (finMontree_) co_return;
  finMontree_ = true;
  if (UIJeu* ui = GetComponent<UIJeu>()) ui->CacheAttente();
  Message* message = GetComponent<Message>();
  if (ScoreBlanc < ReglesMene::kScoreGagnant) {
    if (message) message->Affiche("Defaite");
    co_return;
  }
  co_await engine::Seconds(0.5);
  Log::Info("---------FinDePartie------Niveau => ", Progression::Niveau, " Level ", Progression::Level);
  // A win counts for progress only on the highest level reached: with Niveau 9 and Level 5 nothing
  // is saved, but the victory message still appears.
  if (Progression::Niveau == Progression::Level) {
    Log::Info("---------FinDePartie------Progression.Niveau == Progression.Level => Save");
    SaveFinDePartie();
  }
  co_await engine::Seconds(0.5);
  // Looked up again because the pointer taken before the waits may no longer be valid.
  if ((message = GetComponent<Message>())) message->Affiche("Victoire");
}

void Principal::SaveFinDePartie() {
  // niv was read in Awake, so running this again would save the same value: niv 7 gives 8. With
  // niv 24 an achievement is still reported; with niv 25 only the leaderboard is.
  Progression::SetNiveau(niv + 1);
  Log::Info("---------SaveFinDePartie------", niv + 1);
  engine::SceneObject* social = engine().Find("Social");
  SocialHandeler* service = social ? social->GetComponent<SocialHandeler>() : nullptr;
  if (social) {
    if (niv + 1 <= kDernierNiveau) {
      Log::Warning("REUSSITE");
      if (service) service->ReussiteParNiveau(Progression::Level);
    }
    Log::Warning("Poste Solo");
    if (service) service->PostToLeaderboardSolo();
  } else {
    Log::Warning("SOCIAL INTROUVABLE");
  }
  Log::Info("Save fin de partie");
}

void Principal::ReLoad() {
  // Fin is raised before bec is destroyed, because an empty hand could otherwise let Update drop
  // the next object.
  Fin = true;
  if (bec) engine().DestroyImmediate(*bec);
  if (engine::Camera* camera = CameraPlan ? CameraPlan->GetComponent<engine::Camera>() : nullptr)
    camera->SetEnabled(false);
  if (can) can->SetActive(false);
  if (Viseur* v = viseur ? viseur->GetComponent<Viseur>() : nullptr) v->Cache();
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
  // The time scale belongs to the engine, not the scene, so a paused value would carry over into
  // the reloaded match.
  engine().time().timeScale = 1;
  ChangeScene(engine().activeScene().number);
}

void Principal::Quit() {
  Fin = true;
  if (can)
    can->SetActive(false);
  else
    Log::Info("5");
  if (!CameraPlan)
    Log::Info("2");
  else if (engine::Camera* camera = CameraPlan->GetComponent<engine::Camera>())
    camera->SetEnabled(false);
  else
    Log::Info("1");
  if (!viseur)
    Log::Info("4");
  else if (Viseur* v = viseur->GetComponent<Viseur>())
    v->Cache();
  else
    Log::Info("3");
  for (engine::SceneObject* b : engine().FindAllWithTag("bordure")) engine().DestroyImmediate(*b);
  engine().time().timeScale = 1;
  if (SonsManageur* sons = SonsActifs()) {
    // Sons outlives the scene, so sources still playing would carry on into the menu.
    for (SourceAudio* source : {sons->CommentairesFondSource.get(), sons->CigaleSource.get()})
      if (source && source->channel().playing()) source->channel().Stop();
  }
  ChangeScene(kMenu);
}

void Principal::ChangeScene(int scene) {
  // Without a Fader the scene loads directly, so that the player can still leave.
  if (Fader* fader = go_Fade ? go_Fade->GetComponent<Fader>() : nullptr) {
    fader->ChangeScene(scene);
  } else {
    Log::Error("Fade introuvable, chargement direct de la scene ", scene);
    engine().LoadScene(scene);
  }
}

}  // namespace game
