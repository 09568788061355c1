// The computer's decision for one ball, headless, through the real match
// code: the court is read, the candidate list made, and the candidates taken
// up in order (preliminaries, aim and path, three rays each) until one is
// accepted. The frames the turn spends waiting between candidates are left
// out; the figure is the CPU time of the decision itself. Three courts: an
// empty one, the jack behind a wall of balls, and the player's ball close
// to the jack with a black ball behind it and a white one in front. The
// same courts again under the multiplayer rules, the computer on black.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_data.h"
#include "match/ia_list.h"
#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/ia_valide.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "field/build_scene.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/modeles_multi.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer/sieges_directs.h"
#include "multiplayer_play/m_ia_liste.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/m_ia_propose.h"
#include "multiplayer_play/m_ia_valide.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "room/codes_sieges.h"
#include "room/placement.h"
#include "bench_folder.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game::MultiManager;
using game::Principal;

constexpr double kFrame = 1.0 / 30;
constexpr int kMaxFrames = 1800;

struct Court {
  int level;
  Vec3 coch;
  std::vector<Vec3> blanches, noires;
};
const Court kCourts[] = {
    {10, {0.1f, 0.015f, 5.6f}, {}, {}},
    {2, {0, 0.015f, 6}, {{0, 0.0375f, 5.4f}}, {{-0.08f, 0.0375f, 5.4f}, {0.08f, 0.0375f, 5.4f}}},
    {12, {0, 0.015f, 5.5f}, {{0, 0.0375f, 5.9f}, {0.1f, 0.0375f, 5.0f}}, {{0.3f, 0.0375f, 5.9f}}},
};

// The candidates taken up in order until one is accepted, as the routines
// would without their waits.
template <class Propose, class Valide>
int Candidats(Propose& propose, Valide& valide, engine::Transform& guide) {
  propose.LitSituation();
  Propose::Solutions.clear();
  propose.SolutionsTestees.clear();
  Propose::Liste::MakeList();
  for (const std::string& sol : Propose::Solutions) {
    propose.Solution = sol;
    propose.SolutionsTestees.push_back(sol);
    if (!propose.Preliminaires(sol)) continue;
    const Vec3 p = Valide::Position;
    guide.LookAt({p.x, game::IAPrincipal::kHauteurGuide, p.z});
    typename Valide::Chemin chemin;
    if (!valide.Calcule(sol, chemin) || !chemin.teste) continue;
    bool libre = true;
    for (int i = 0; i < 3; ++i) libre = !valide.Rayon(i, chemin.de, chemin.a) && libre;
    if (libre) break;
  }
  return static_cast<int>(propose.SolutionsTestees.size());
}

class Partie {
 public:
  explicit Partie(const Court& court) {
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    game::ProfileScenes::Register(engine_);
    game::SceneSolo::Register(engine_);
    engine_.LoadSceneNow(game::SceneSolo::kNumero);
    engine_.FindComponent<Principal>()->TirageAuSort = false;  // straight to the jack
    SceneObject& ia = *engine_.Find("IA");
    ia_ = ia.GetComponent<game::IAPrincipal>();
    propose_ = ia.GetComponent<game::IAPropose>();
    valide_ = ia.GetComponent<game::IAValide>();
    ia.SetActive(false);  // the bench makes the decision itself
    principal_ = engine_.FindComponent<Principal>();
    AttendsEnMain();
    Pose(*Principal::bec, court.coch);
    Classe();
    AttendsEnMain();
    std::erase(principal_->Boules, Principal::bec);
    engine_.DestroyImmediate(*Principal::bec);
    for (const Vec3& p : court.blanches) Place("bouleBlanche", p);
    for (const Vec3& p : court.noires) Place("bouleNoire", p);
    Classe();
    Principal::ResteBlanc = 1;
    Principal::ResteNoir = 2;
    game::Progression::Level = court.level;
    ia_->Type = Principal::choixJ2 = game::IAPrincipal::TypeDuNiveau(court.level);
    game::IAPrincipal::Coch = engine_.Find(Principal::kCopieBouchon);
  }

  // One decision; returns the number of candidates taken up.
  int Decide() {
    engine::Transform& guide = ia_->Guide->transform();
    const Vec3 depart = Principal::DropPoint;
    guide.SetPosition({depart.x, game::IAPrincipal::kHauteurGuide, depart.z});
    const Vec3 j = game::IAPrincipal::Coch->transform().position();
    guide.LookAt({j.x, game::IAPrincipal::kHauteurGuide, j.z});
    return Candidats(*propose_, *valide_, guide);
  }
  const std::string& Dernier() const { return propose_->Solution; }

 private:
  void Place(const char* modele, Vec3 p) {
    SceneObject* b = engine_.Spawn(modele);
    principal_->Boules.emplace_back(b);
    Pose(*b, p);
  }
  // Steps frames while `encore` holds, a minute of frames at most.
  template <typename F>
  void Avance(F encore) {
    for (int i = 0; i < kMaxFrames && encore(); ++i) engine_.RunFrame(kFrame);
  }
  // Puts `o` down at `p`.
  static void Pose(SceneObject& o, Vec3 p) {
    o.transform().SetPosition(p);
    if (auto* rb = o.GetComponent<engine::Rigidbody>()) {
      rb->SetUseGravity(true);
      rb->SetVelocity({});
    }
  }
  // Lets everything come to rest and the rules rank the balls.
  void Classe() {
    Principal::Lancer = true;
    principal_->CheckSleep();
    Avance([] { return Principal::Lancer; });
  }
  void AttendsEnMain() {
    Avance([] { return !Principal::bec; });
    Avance([n = 0]() mutable { return n++ < 2; });
  }

  BenchFolder dossier_{"ai-decision-bench"};
  engine::Engine engine_;
  Principal* principal_ = nullptr;
  game::IAPrincipal* ia_ = nullptr;
  game::IAPropose* propose_ = nullptr;
  game::IAValide* valide_ = nullptr;
};

// The same courts in the multiplayer match: a same-screen player on white,
// the computer on black at the court's level, its ball set the style the
// solo's level would give.
class PartieMulti {
 public:
  explicit PartieMulti(const Court& court) {
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    game::ProfileScenes::Register(engine_);
    game::SceneMulti::Register(engine_);
    game::SiegesDirects::Remplit({game::kOwnerMemeEcran, game::kOwnerOrdinateur});
    const MultiManager::Joueur ia = MultiManager::ListeJeu[1];
    ia->niv = court.level;
    ia->bou = game::IAPrincipal::TypeDuNiveau(court.level);
    engine_.LoadSceneNow(game::SceneMulti::kNumero);
    for (int i = 0; i < 2; ++i) engine_.RunFrame(kFrame);
    bm_ = engine_.FindComponent<game::BoulesManager>();
    SceneObject& objet = *engine_.Find("IA");
    ia_ = objet.GetComponent<game::MIAPrincipal>();
    propose_ = objet.GetComponent<game::MIAPropose>();
    valide_ = objet.GetComponent<game::MIAValide>();
    // On this court's ground, which lies higher than the solo's.
    const float sol = game::BuildScene::kHautSol;
    Pose(*bm_->Coch, {court.coch.x, sol + game::ModelesMulti::kRayonBouchon, court.coch.z});
    for (std::size_t i = 0; i < court.blanches.size(); ++i)
      Pose(*bm_->Collection[1 + i], {court.blanches[i].x, sol + game::ModelesMulti::kRayonBoule, court.blanches[i].z});
    for (std::size_t i = 0; i < court.noires.size(); ++i)
      Pose(*bm_->Collection[7 + i], {court.noires[i].x, sol + game::ModelesMulti::kRayonBoule, court.noires[i].z});
    engine_.RunFrame(kFrame);
    const Vec3 j = bm_->Coch->transform().position();
    bm_->Classement.clear();
    for (std::size_t i = 1; i < bm_->Collection.size(); ++i)
      if (bm_->Collection[i]->transform().position().z > game::MIAValide::kZEnJeu)
        bm_->Classement.push_back(bm_->Collection[i]);
    std::sort(bm_->Classement.begin(), bm_->Classement.end(), [&](const auto& a, const auto& b) {
      return Vec3::Distance(a->transform().position(), j) < Vec3::Distance(b->transform().position(), j);
    });
    ia->ResteBoules = 2;
    MultiManager::ListeJeu[0]->ResteBoules = 1;
    MultiManager::Jec = ia;
    ia_->Type = game::ModeIAMulti::StyleDe(*ia);
  }
  ~PartieMulti() { game::Placement::Reset(); }

  int Decide() {
    engine::Transform& guide = ia_->Guide->transform();
    const Vec3 depart = bm_->DropPoint;
    guide.SetPosition({depart.x, game::MIAPrincipal::kHauteurGuide, depart.z});
    const Vec3 j = bm_->Coch->transform().position();
    guide.LookAt({j.x, game::MIAPrincipal::kHauteurGuide, j.z});
    return Candidats(*propose_, *valide_, guide);
  }
  const std::string& Dernier() const { return propose_->Solution; }

 private:
  static void Pose(SceneObject& o, Vec3 p) {
    o.SetActive(true);
    o.transform().SetPosition(p);
    if (auto* rb = o.GetComponent<engine::Rigidbody>()) rb->SetVelocity({});
  }

  BenchFolder dossier_{"ai-decision-multi-bench"};
  engine::Engine engine_;
  game::BoulesManager* bm_ = nullptr;
  game::MIAPrincipal* ia_ = nullptr;
  game::MIAPropose* propose_ = nullptr;
  game::MIAValide* valide_ = nullptr;
};

template <class P>
void BM_AIDecision(benchmark::State& state) {
  P partie(kCourts[state.range(0)]);
  int candidats = 0;
  for (auto _ : state) candidats = partie.Decide();
  state.counters["candidates"] = candidats;
  state.SetLabel(partie.Dernier());  // the throw chosen, or the list's last when none is
}
BENCHMARK_TEMPLATE(BM_AIDecision, Partie)->Name("BM_AIDecision")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_AIDecision, PartieMulti)
    ->Name("BM_AIDecisionMulti")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
