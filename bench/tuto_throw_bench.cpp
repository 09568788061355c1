// The tutorial's shooting practice, headless, through the tutorial's own
// code: the practice step is entered as the step machine enters it, the
// white ball is aimed at the black target and released as the input
// releases it, and the practice judges the throw. The figure is a frame
// while the thrown ball is in play (update and physics, CPU time of the
// stepping thread). Frames are 1/30 s, as in the game.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "tutorial/boule_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/scene_tuto.h"
#include "tutorial/viseur_tuto.h"
#include "bench_folder.h"
#include "thread_cpu_clock.h"

namespace {

using game::PrincipalTuto;

constexpr double kFrame = 1.0 / 30;
constexpr int kMaxFrames = 1800;  // a minute: a practice that never readies is a failure
constexpr int kPratique = 12;     // shoot the black ball away

class Pratique {
 public:
  Pratique() {
    engine::Log::SetStderr(false);
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    PrincipalTuto::UseGyro = false;
    game::ProfileScenes::Register(engine_);
    game::SceneTuto::Register(engine_);
    engine_.LoadSceneNow(game::SceneTuto::kNumero);
    principal_ = engine_.FindComponent<PrincipalTuto>();
    for (int i = 0; i < kMaxFrames && engine_.FindComponent<game::MessagesTuto>()->Affichage !=
                                          game::MessagesTuto::kChapitres;
         ++i)
      engine_.RunFrame(kFrame);
  }

  engine::Engine& engine() { return engine_; }

  // Enters the practice and waits for the ball in hand. Not timed.
  bool EnMain() {
    principal_->Etape = kPratique - 1;
    principal_->RegleEtape(true);
    for (int i = 0; i < kMaxFrames; ++i) {
      if (PrincipalTuto::bec && PrincipalTuto::Bnoire && !PrincipalTuto::Lancer && !PrincipalTuto::Mouv) return true;
      engine_.RunFrame(kFrame);
    }
    return false;
  }

  // Aims at the black ball and lets go, as the input does.
  void Lache() {
    engine::SceneObject& v = *engine_.Find("Viseur");
    game::ViseurTuto& viseur = *v.GetComponent<game::ViseurTuto>();
    const engine::Vec3 cible = PrincipalTuto::Bnoire->transform().position();
    v.transform().SetPosition(cible);
    viseur.Montre();
    viseur.UpdateCible(cible, false);
    PrincipalTuto::bec->GetComponent<game::BouleTuto>()->Shoot();
  }

  static bool EnJeu() { return PrincipalTuto::Lancer || PrincipalTuto::Mouv; }

 private:
  BenchFolder dossier_{"tuto-throw-bench"};
  engine::Engine engine_;
  PrincipalTuto* principal_ = nullptr;
};

void BM_TutorialFrameDuringThrow(benchmark::State& state) {
  Pratique p;
  for (auto _ : state) {
    if (!Pratique::EnJeu()) {
      if (!p.EnMain()) {
        state.SkipWithError("no ball in hand");
        return;
      }
      p.Lache();
    }
    const double t0 = ThreadCpuSeconds();
    p.engine().RunFrame(kFrame);
    state.SetIterationTime(ThreadCpuSeconds() - t0);
  }
}
BENCHMARK(BM_TutorialFrameDuringThrow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
