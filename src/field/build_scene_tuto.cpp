/*
 * Builds the tutorial court through a temporary ChampsDecor filled from this component; a missing
 * sun is logged and the build goes on.
 */
#include "field/build_scene_tuto.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "field/constructeur_terrain.h"

namespace game {

void BuildSceneTuto::Build() {
  Soleil = engine().Find("Directional Light");
  if (!Soleil) engine::Log::Warning("BuildSceneTuto: no \"Directional Light\"; the sun is left as it is");
  ChampsDecor champs;
  champs.Soleil = Soleil;
  champs.Boulodrome2 = Boulodrome2;
  champs.EquipeHorsJeu = EquipeHorsJeu;
  ConstructeurTerrain(engine(), champs, nullptr, ReglesTerrain::Tutoriel()).Build();
  // The temporary fields end with this call, so Decor is copied back.
  Decor = champs.Decor;
}

}  // namespace game
