// The training scene loaded on a picture test's headless engine, with a
// fresh profile in `dir`, for a series of that kind.
#pragma once

#include "engine/core/engine.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/sons_template.h"
#include "scene_shot.h"
#include "support/temp_dir.h"
#include "training/e_logic.h"
#include "training/scene_entrainement.h"

namespace app {

inline game::ELogic& OuvreEntrainement(SceneShot& shot, const testing_support::TempDir& dir, bool tir) {
  shot.test()->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  engine::Engine& e = shot.test().engine();
  game::Fader::Fading = false;
  game::SonsTemplate::Register(e);
  game::ProfileScenes::Register(e);
  game::SceneEntrainement::Register(e);
  game::Progression::Boule = 3;
  e.LoadSceneNow(game::SceneEntrainement::kNumero);
  shot.test().Step(2);
  game::ELogic::Tir = tir;  // after the screen's start, which opens on shooting
  return *e.FindComponent<game::ELogic>();
}

}  // namespace app
