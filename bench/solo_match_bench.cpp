// The solo match against the computer, headless, frames of 1/30 s as in the
// game. The player's side throws through the reticle at a mark short of the
// jack; the computer plays for itself. Figures: a frame while a throw is in
// flight (update and physics, CPU time of the stepping thread), a whole
// computer turn from its ball's drop to the ranking, the peak resident memory
// of a whole match, and a rendered frame at 1280 x 720 on a headless window,
// on the first built-in court and on a custom court with vegetation.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "field/decor_manager.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "match/viseur.h"
#include "pass_counters.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "thread_cpu_clock.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game::Principal;

constexpr double kFrame = 1.0 / 30;
constexpr int kMaxFrames = 30000;  // a match that runs past this is stuck

class Match {
 public:
  // With `perso` the match is on a custom court (a lawn border at full
  // density) rather than on the level's built-in one.
  explicit Match(engine::Window* window = nullptr, bool perso = false) {
    engine::Log::SetStderr(false);
    auto& device =
        engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    if (window) engine_.AddSystem<engine::Renderer>(window);
    if (perso) Perso(device);
    game::Fader::Fading = false;
    game::SonsTemplate::Register(engine_);
    game::ProfileScenes::Register(engine_);
    game::SceneSolo::Register(engine_);
    Nouveau();
  }

  engine::Engine& engine() { return engine_; }

  // One frame; the player's side throws whenever it has something in hand,
  // and a finished match starts again.
  void Frame() {
    if (Principal::Fin) {
      Nouveau();
      return;
    }
    if (AMoi()) Lance();
    engine_.RunFrame(kFrame);
  }

  // Frames until the condition holds; false when the match is stuck.
  bool Until(const std::function<bool()>& condition) {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (condition()) return true;
      Frame();
    }
    return false;
  }

  // A whole match from the start to its result.
  bool Entier() {
    Nouveau();
    for (int i = 0; i < kMaxFrames; ++i) {
      if (Principal::Fin) return true;
      Frame();
    }
    return false;
  }

  static bool Computer() {
    return Principal::bec && Principal::bec->GetComponent<game::Boule>() && !Principal::MonTour && !Principal::Lancer;
  }

 private:
  void Perso(game::DeviceServices& device) {
    auto& dm = engine_.CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Boulodrome d = dm.Defauts();
    d.typeBordures = 0;
    d.densite = 1;
    d.vent = 0.5f;
    game::DecorManager::Nouveau = d;
    dm.SaveAll();
    game::DecorManager::Nouveau.reset();
    engine_.DestroyImmediate(dm.object());
    engine::AppData::WriteFileAtomic(device.appData().DataFolder() / "apercu.png", std::vector<std::uint8_t>{1});
    device.store().SetInt("decorSolo", -1);
  }

  void Nouveau() {
    engine_.LoadSceneNow(game::SceneSolo::kNumero);
    engine_.FindComponent<Principal>()->TirageAuSort = false;
  }

  static bool AMoi() {
    SceneObject* bec = Principal::bec.get();
    if (!bec || Principal::Lancer || Principal::TOS || Principal::AnimFin) return false;
    if (bec->GetComponent<game::Bouchon>()) return Principal::Commence;
    return bec->GetComponent<game::Boule>() && Principal::MonTour;
  }

  void Lance() {
    SceneObject* coch = engine_.FindComponent<Principal>()->TrouveBouchon();
    SceneObject& o = *Principal::bec;
    Vec3 cible{0, 0, 5.5f};
    if (coch && coch != &o) cible = coch->transform().position() - Vec3{0, coch->transform().position().y, 0.95f};
    SceneObject& v = *engine_.Find("Viseur");
    game::Viseur& viseur = *v.GetComponent<game::Viseur>();
    v.transform().SetPosition(cible);
    viseur.Montre();
    viseur.UpdateCible(cible, false);
    if (auto* b = o.GetComponent<game::Bouchon>()) {
      b->Shoot();
    } else {
      Principal::BlancPointe = true;
      o.GetComponent<game::Boule>()->Shoot();
    }
  }

  BenchFolder dossier_{"solo-match-bench"};
  engine::Engine engine_;
};

void BM_MatchFrameDuringThrow(benchmark::State& state) {
  Match m;
  for (auto _ : state) {
    if (!m.Until([] { return Principal::Lancer; })) {
      state.SkipWithError("no throw");
      return;
    }
    const double t0 = ThreadCpuSeconds();
    m.engine().RunFrame(kFrame);
    state.SetIterationTime(ThreadCpuSeconds() - t0);
  }
}
BENCHMARK(BM_MatchFrameDuringThrow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// From the computer's ball appearing in hand to its throw ranked.
void BM_ComputerTurn(benchmark::State& state) {
  Match m;
  int frames = 0;
  for (auto _ : state) {
    if (!m.Until(Match::Computer)) {
      state.SkipWithError("no computer turn");
      return;
    }
    const engine::Ref<SceneObject> balle = Principal::bec;
    const double t0 = ThreadCpuSeconds();
    frames = 0;
    while (frames < kMaxFrames && (Principal::bec == balle || Principal::Lancer)) {
      m.Frame();
      ++frames;
    }
    state.SetIterationTime(ThreadCpuSeconds() - t0);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ComputerTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WholeMatchPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    Match m;
    if (!m.Entier()) state.SkipWithError("the match did not end");
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
  state.counters["white"] = Principal::ScoreBlanc;
  state.counters["black"] = Principal::ScoreNoir;
}
BENCHMARK(BM_WholeMatchPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole match drawn frame after frame; with `passes`, each pass's time
// (waiting for the GPU after each, so the frame itself runs a little slower).
void RenderedMatchFrame(benchmark::State& state, bool passes, bool perso = false) {
  engine::Window window(engine::WindowOptions::Headless(1280, 720));
  if (!window.Ok()) {
    state.SkipWithError("no headless window");
    return;
  }
  Match m(&window, perso);
  m.Until([] { return Principal::bec && Principal::bec->GetComponent<game::Bouchon>(); });
  if (perso && !m.engine().Find("FondCustom")) {
    state.SkipWithError("not the custom court");
    return;
  }
  for (int i = 0; i < 3; ++i) m.engine().RunFrame(kFrame);  // shaders compiled, textures uploaded
  glFinish();
  engine::Renderer& renderer = *m.engine().GetSystem<engine::Renderer>();
  engine::PassTimes& times = renderer.passTimes();
  times.SetOn(passes);
  int frames = 0, shadowsKept = 0;
  for (auto _ : state) {
    m.Frame();
    glFinish();
    ++frames;
    shadowsKept += renderer.shadowMapKept() ? 1 : 0;
  }
  PassCounters(state, times, frames);
  state.counters["shadow_map_kept"] = frames ? static_cast<double>(shadowsKept) / frames : 0;
}
void BM_RenderedMatchFrame(benchmark::State& state) { RenderedMatchFrame(state, false); }
void BM_RenderedMatchFramePasses(benchmark::State& state) { RenderedMatchFrame(state, true); }
void BM_RenderedCustomCourtMatchFrame(benchmark::State& state) { RenderedMatchFrame(state, false, true); }
// CPU time of the whole process: with the software driver held to one thread
// (LP_NUM_THREADS=1) it is the frame's cost however loaded the machine is.
BENCHMARK(BM_RenderedMatchFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_RenderedMatchFramePasses)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_RenderedCustomCourtMatchFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
