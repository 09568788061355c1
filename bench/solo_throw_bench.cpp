// One throw of the solo match, headless, through the real match code: the
// scene is loaded, the jack and eleven balls lie at rest around it, and a
// pointed ball is released at a mark just short of the pack; the figure is
// the CPU time of the stepping thread from the release until the rules have
// ranked the balls (every body at rest). Frames are 1/30 s, as in the game.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_data.h"
#include "match/boule.h"
#include "match/ia_principal.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "match/viseur.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "bench_folder.h"
#include "thread_cpu_clock.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game::Principal;

constexpr double kFrame = 1.0 / 30;
constexpr int kMaxFrames = 1800;  // a minute: a throw that never rests is a failure

class Partie {
 public:
  Partie() {
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    game::ProfileScenes::Register(engine_);
    game::SceneSolo::Register(engine_);
    engine_.LoadSceneNow(game::SceneSolo::kNumero);
    engine_.FindComponent<Principal>()->TirageAuSort = false;  // straight to the jack
    if (auto* ia = engine_.FindComponent<game::IAPrincipal>()) engine_.DestroyImmediate(*ia);
    principal_ = engine_.FindComponent<Principal>();
    AttendsEnMain();
    Pose(*Principal::bec, {0.05f, 0.015f, 5.6f});
    AttendsRepos();
    // Eleven balls at rest around the jack, and none in hand.
    AttendsEnMain();
    std::erase(principal_->Boules, Principal::bec);
    engine_.DestroyImmediate(*Principal::bec);
    for (int i = 0; i < 11; ++i) {
      SceneObject* b = engine_.Spawn(i % 2 ? "bouleNoire" : "bouleBlanche");
      const float x = -0.3f + 0.16f * static_cast<float>(i % 4) + 0.013f * static_cast<float>(i % 3);
      const float z = 5.3f + 0.2f * static_cast<float>(i / 4) + 0.011f * static_cast<float>(i % 5);
      principal_->Boules.emplace_back(b);
      Pose(*b, {x, 0.0375f, z});
    }
    AttendsRepos();
    Suivante();
  }

  // Readies the next white ball; not timed.
  void Suivante() {
    Principal::ResteBlanc = Principal::ResteNoir = 3;
    principal_->NextDrop = std::string("b");  // not a literal assignment: GCC 12 warns wrongly
    AttendsEnMain();
  }

  // From the release to the ranking; returns the frames it took.
  int Lance() {
    SceneObject& v = *engine_.Find("Viseur");
    game::Viseur& viseur = *v.GetComponent<game::Viseur>();
    viseur.ScaleFixe = true;
    Principal::BlancPointe = true;
    const Vec3 cible{0.1f, 0, 4.6f};
    v.transform().SetPosition(cible);
    viseur.Montre();
    viseur.UpdateCible(cible, false);
    lance_ = Principal::bec;
    Principal::bec->GetComponent<game::Boule>()->Shoot();
    return AttendsRepos();
  }

  // Takes the thrown ball off again; not timed.
  void Retire() {
    if (!lance_) return;
    std::erase(principal_->Boules, lance_);
    engine_.DestroyImmediate(*lance_);
  }

 private:
  void Pose(SceneObject& o, Vec3 p) {
    o.transform().SetPosition(p);
    auto* rb = o.GetComponent<engine::Rigidbody>();
    rb->SetUseGravity(true);
    rb->SetVelocity({});
    Principal::Lancer = true;
    principal_->CheckSleep();
  }
  void AttendsEnMain() {
    for (int i = 0; i < kMaxFrames && !Principal::bec; ++i) engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
    engine_.RunFrame(kFrame);
  }
  int AttendsRepos() {
    int n = 0;
    for (; n < kMaxFrames && Principal::Lancer; ++n) engine_.RunFrame(kFrame);
    return n;
  }

  BenchFolder dossier_{"solo-throw-bench"};
  engine::Engine engine_;
  Principal* principal_ = nullptr;
  engine::Ref<SceneObject> lance_;
};

void BM_SoloThrowToRest(benchmark::State& state) {
  Partie partie;
  int frames = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuSeconds();
    frames = partie.Lance();
    state.SetIterationTime(ThreadCpuSeconds() - t0);
    partie.Retire();
    partie.Suivante();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_SoloThrowToRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
