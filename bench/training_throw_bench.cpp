// Training throws, headless, through the training's own code: series of
// all five trials, each throw aimed as a player aims it (at the target ball
// in shooting, short of the circle's centre in pointing) and released as the
// input releases it. Figures: a frame while the thrown ball is in play
// (update and physics, CPU time of the stepping thread), and a throw from
// its release until the controller has scored it (every body at rest, or
// the thrown ball out of play), in each kind. Frames are 1/30 s, as in the
// game.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "training/e_cam_cible.h"
#include "training/e_jeu.h"
#include "training/e_logic.h"
#include "training/eboule.h"
#include "training/scene_entrainement.h"
#include "bench_folder.h"
#include "thread_cpu_clock.h"

namespace {

using game::ELogic;
using Etat = game::ELogic::Etat;

constexpr double kFrame = 1.0 / 30;
constexpr int kMaxFrames = 1800;  // a minute: a throw that never rests is a failure

class Serie {
 public:
  explicit Serie(bool tir) {
    engine::Log::SetStderr(false);
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    game::ProfileScenes::Register(engine_);
    game::SceneEntrainement::Register(engine_);
    engine_.LoadSceneNow(game::SceneEntrainement::kNumero);
    engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
    logic_ = engine_.FindComponent<ELogic>();
    ELogic::Tir = tir;
    logic_->TimerFin = 0.2f;
  }

  engine::Engine& engine() { return engine_; }

  // Frames until a ball is in hand; a finished series starts again. Not timed.
  bool EnMain() {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (logic_->etat == Etat::Pause || logic_->etat == Etat::Resultats)
        logic_->Lance(static_cast<int>(ELogic::Mode::Tout));
      if (logic_->etat == Etat::Avant && game::EJeu::Bec) return true;
      engine_.RunFrame(kFrame);
    }
    return false;
  }

  // Aims and lets go, as the input does.
  void Lache() {
    engine::Vec3 c = logic_->cibles[static_cast<std::size_t>(logic_->indexDistances)]->transform().position();
    if (!ELogic::Tir) {
      c.z -= 0.9f;
    } else if (const engine::SceneObject* bat = engine_.Find("Bat")) {
      c = bat->transform().position();
    }
    game::ECamCible* camera = engine_.FindComponent<game::ECamCible>();
    camera->StartVise();
    logic_->ChangeEtat(Etat::Vise);
    const float y = game::EJeu::kRegles.hauteurViseeTactile;
    camera->UpdateCible(c.x, y, c.z);
    camera->Ciblee(c.x, y, c.z);
    game::EJeu::Bec->GetComponent<game::Eboule>()->Shoot();
    camera->StopVise();
  }

  bool EnJeu() const { return logic_->etat == Etat::Air; }

  // Frames until the throw is scored; how many it took, or -1.
  int Repos() {
    for (int n = 0; n < kMaxFrames; ++n) {
      if (logic_->etat != Etat::Air) return n;
      engine_.RunFrame(kFrame);
    }
    return -1;
  }

 private:
  BenchFolder dossier_{"training-throw-bench"};
  engine::Engine engine_;
  ELogic* logic_ = nullptr;
};

void BM_TrainingFrameDuringThrow(benchmark::State& state) {
  Serie s(true);
  for (auto _ : state) {
    if (!s.EnJeu()) {
      if (!s.EnMain()) {
        state.SkipWithError("no ball in hand");
        return;
      }
      s.Lache();
    }
    const double t0 = ThreadCpuSeconds();
    s.engine().RunFrame(kFrame);
    state.SetIterationTime(ThreadCpuSeconds() - t0);
  }
}
BENCHMARK(BM_TrainingFrameDuringThrow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Argument 1: shooting, 0: pointing.
void BM_TrainingThrowToRest(benchmark::State& state) {
  Serie s(state.range(0) != 0);
  int frames = 0;
  for (auto _ : state) {
    if (!s.EnMain()) {
      state.SkipWithError("no ball in hand");
      return;
    }
    const double t0 = ThreadCpuSeconds();
    s.Lache();
    frames = s.Repos();
    state.SetIterationTime(ThreadCpuSeconds() - t0);
    if (frames < 0) {
      state.SkipWithError("the throw never rested");
      return;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_TrainingThrowToRest)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
