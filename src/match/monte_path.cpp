#include "match/monte_path.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "match/principal.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;

void MontePath::Monte(int scoreMene) {
  Log::Info("Monte");
  RemonteBlanche = scoreMene > 0;
  // The commentary follows the player, who is white.
  if (SonsManageur* sons = Principal::SonsActifs()) {
    if (RemonteBlanche)
      sons->CommentaireBon();
    else
      sons->CommentaireMauvais();
  }
  boules.clear();
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (principal) {
    const std::size_t n = std::min<std::size_t>(std::abs(scoreMene), principal->Classement.size());
    for (std::size_t i = 0; i < n; ++i) {
      boules.push_back(principal->Classement[i]);
      if (boules.back()) Log::Warning("add ", boules.back()->name());
    }
  }
  StartRoutine(Remonte());
}

engine::Routine MontePath::Remonte() {
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  while (!boules.empty() && !Principal::Fin && principal) {
    engine::Ref<engine::SceneObject> boule = boules.back();
    boules.pop_back();
    if (!boule) {
      Log::Error("---  BUG ! ---");
      break;
    }
    Log::Warning("add ", boule->name());
    co_await engine::Seconds(kVol);
    if (SonsManageur* sons = Principal::SonsActifs()) sons->PlayCling();
    const bool blanc = RemonteBlanche;
    principal->RegleScoreTotal(blanc, (blanc ? Principal::ScoreBlanc : Principal::ScoreNoir) + 1);
  }
  Principal::AnimFin = false;
  Principal::Montee = false;
}

}  // namespace game
