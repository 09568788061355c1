// The multiplayer match as its master device runs it, headless, frames of
// 1/30 s: six computer seats, the 13 objects of the pool and the coin
// observed by five bare clients of the real room server on 127.0.0.1.
// Figures: the master's frame while a ball is in flight (update, physics
// and the observation writes sent to the server; no rendering), the
// observation traffic each client receives per second with every object
// moving and with everything at rest, and one match message decoded from
// the wire and checked by a client's messenger.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/services/realtime/protocol/message_codec.h"
#include "engine/services/realtime/realtime_client.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer/sieges_directs.h"
#include "multiplayer/transform_boules.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "room/messagerie.h"
#include "room/tour_seri.h"
#include "server/room_server.h"
#include "support/realtime/raw_client.h"
#include "support/temp_dir.h"
#include "bench_folder.h"
#include "thread_cpu_clock.h"

namespace {

namespace rt = engine::realtime;
using game::MultiManager;
using testing_support::RawClient;

constexpr double kFrame = 1.0 / 30;
constexpr int kFramesMax = 30000;  // a match that runs past this is stuck
constexpr int kObservateurs = 5;

rt::RoomOptions Salle() {
  return {.maxPlayers = 6, .playerTtlMs = 1000, .publishUserId = true, .broadcastToAll = true, .isOpen = true,
          .isVisible = true, .lobbyKeys = {}, .initialProperties = {}};
}

// The room server in this thread, its master and five observers as bare
// clients; the master sends what the match's observed objects write.
class Salon {
 public:
  Salon() : server_({.dataDir = dir_.path(), .maxMessagesPerSecond = 1 << 30}) {
    if (!server_.Start()) return;
    for (int i = 0; i <= kObservateurs; ++i) {
      auto& c = *membres_.emplace_back(std::make_unique<RawClient>([this] { Pompe(); }));
      if (!c.Login({"127.0.0.1", server_.port()}, testing_support::MakeHello("mj" + std::to_string(i)))) return;
      if (i == 0) {
        c.Send(rt::CreateRoom{.name = "mj", .options = Salle()});
      } else {
        c.Send(rt::JoinRoom{.name = "mj"});
      }
      if (!c.Wait<rt::RoomJoined>()) return;
    }
    Pompe();
    for (auto& m : membres_) m->inbox().clear();
    pret_ = true;
  }
  bool pret() const { return pret_; }

  void Pompe() {
    server_.Service(0);
    for (auto& m : membres_) m->Service();
  }

  // The samples of one frame, as the master's client sends them.
  void Envoie(std::vector<rt::Bytes> samples) {
    if (!samples.empty())
      membres_[0]->SendBytes(rt::MessageCodec::Encode(rt::Observe{.samples = std::move(samples)}),
                             rt::kSequencedChannel);
  }

  // What the observers have received, emptied: bytes of observation
  // messages per observer.
  double Recus() {
    for (int i = 0; i < 3; ++i) Pompe();
    std::size_t octets = 0;
    for (std::size_t i = 1; i < membres_.size(); ++i) {
      for (const rt::Message& m : membres_[i]->inbox())
        if (std::holds_alternative<rt::ObservationReceived>(m)) octets += rt::MessageCodec::Encode(m).size();
      membres_[i]->inbox().clear();
    }
    return static_cast<double>(octets) / kObservateurs;
  }

 private:
  testing_support::TempDir dir_;
  game::server::RoomServer server_;
  std::vector<std::unique_ptr<RawClient>> membres_;
  bool pret_ = false;
};

// The master's match: six computers playing each other, offline rules on
// this device, its pool observed.
class Match {
 public:
  Match() {
    engine::Log::SetStderr(false);
    auto& device =
        engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    game::Fader::Fading = false;
    game::SonsTemplate::Register(engine_);
    game::ProfileScenes::Register(engine_);
    game::SceneMulti::Register(engine_);
    device.store().SetInt("Mode", 3);
    Nouveau();
  }

  engine::Engine& engine() { return engine_; }
  game::BoulesManager& bm() { return *engine_.FindComponent<MultiManager>()->bm; }

  void Frame() {
    if (MultiManager::Fin || engine_.activeScene().number != game::SceneMulti::kNumero) Nouveau();
    engine_.RunFrame(kFrame);
  }

  bool Jusqua(const std::function<bool()>& condition) {
    for (int i = 0; i < kFramesMax; ++i) {
      if (condition()) return true;
      Frame();
    }
    return false;
  }

  // What each observed object writes this frame.
  std::vector<rt::Bytes> Observations() {
    std::vector<rt::Bytes> samples;
    for (game::TransformBoules* t : Observes()) {
      rt::ObservationStream s(t->vue);
      t->OnObservation(s);
      if (!s.Empty()) samples.push_back(s.bytes());
    }
    return samples;
  }

  std::vector<game::TransformBoules*> Observes() {
    std::vector<game::TransformBoules*> t;
    for (const auto& o : bm().Collection) t.push_back(o->GetComponent<game::TransformBoules>());
    t.push_back(bm().Euro->GetComponent<game::TransformBoules>());
    return t;
  }

  static bool BouleEnVol() {
    return MultiManager::Lancer && MultiManager::Mouvement && MultiManager::Bec &&
           MultiManager::Bec->name().find("Coch") == std::string::npos;
  }

 private:
  void Nouveau() {
    game::SiegesDirects::Remplit({-2, -2, -2, -2, -2, -2});
    engine_.LoadSceneNow(game::SceneMulti::kNumero);
    engine_.RunFrame(kFrame);
    engine_.FindComponent<MultiManager>()->FinTos(true, {}, true);
  }

  BenchFolder dossier_{"multiplayer-bench"};
  engine::Engine engine_;
};

void BM_MasterFrameDuringThrow(benchmark::State& state) {
  Salon salon;
  if (!salon.pret()) {
    state.SkipWithError("no room");
    return;
  }
  Match m;
  for (auto _ : state) {
    if (!m.Jusqua(Match::BouleEnVol)) {
      state.SkipWithError("no throw");
      return;
    }
    const double t0 = ThreadCpuSeconds();
    m.engine().RunFrame(kFrame);
    salon.Envoie(m.Observations());
    state.SetIterationTime(ThreadCpuSeconds() - t0);
    salon.Recus();
  }
}
BENCHMARK(BM_MasterFrameDuringThrow)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Every object of the pool and the coin moved a little each frame.
void BM_ObservationTrafficMoving(benchmark::State& state) {
  Salon salon;
  if (!salon.pret()) {
    state.SkipWithError("no room");
    return;
  }
  Match m;
  double octets = 0;
  int frames = 0;
  float pas = 0;
  for (auto _ : state) {
    pas += 0.01f;
    for (game::TransformBoules* t : m.Observes()) {
      const engine::Vec3 p = t->transform().position();
      t->transform().SetPosition({p.x, p.y, p.z + (frames % 2 ? pas : -pas)});
    }
    salon.Envoie(m.Observations());
    octets += salon.Recus();
    ++frames;
  }
  state.counters["bytes_per_s_per_client"] = octets / (frames * kFrame);
}
BENCHMARK(BM_ObservationTrafficMoving)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Nothing moving for twenty seconds at 30 frames a second: the poses go out
// once a second as a reminder.
void BM_ObservationTrafficAtRest(benchmark::State& state) {
  Salon salon;
  if (!salon.pret()) {
    state.SkipWithError("no room");
    return;
  }
  Match m;
  constexpr int kFrames = 600;
  for (auto _ : state) {
    salon.Envoie(m.Observations());  // the first poses
    salon.Recus();
    double octets = 0;
    for (int i = 0; i < kFrames; ++i) {
      m.engine().time().realTime += kFrame;
      salon.Envoie(m.Observations());
      octets += salon.Recus();
    }
    state.counters["bytes_per_s_per_client"] = octets / (kFrames * kFrame);
  }
}
BENCHMARK(BM_ObservationTrafficAtRest)->Unit(benchmark::kMillisecond)->Iterations(1);

// A client's messenger in a room whose master is a bare client: a TOUR from
// the master as the wire carries it, decoded, then checked and applied.
class Client {
 public:
  Client() : server_({.dataDir = dir_.path(), .maxMessagesPerSecond = 1 << 30}), maitre_([this] { Pompe(); }) {
    engine::Log::SetStderr(false);
    if (!server_.Start() || !maitre_.Login({"127.0.0.1", server_.port()}, testing_support::MakeHello("maitre"))) return;
    maitre_.Send(rt::CreateRoom{.name = "mj", .options = Salle()});
    if (!maitre_.Wait<rt::RoomJoined>()) return;
    auto& client = engine_.AddSystem<rt::RealtimeClient>();
    client.Connect({.server = "127.0.0.1:" + std::to_string(server_.port()), .fixedRegion = "",
                    .nickname = "client", .userId = "client", .secret = "secret of client",
                    .gameVersion = "6.6.4", .syncedSceneLoad = true});
    if (!Jusqua([&] { return client.IsConnected(); })) return;
    client.JoinRoom("mj");
    if (!Jusqua([&] { return client.InRoom(); })) return;
    mes_ = &engine_.CreateObject("Messagerie").AddComponent<game::Messagerie>();
    mes_->inLobby = false;
    mes_->jeu.Etat = [] {
      return game::Messagerie::EtatJeu{.joueurs = 6, .ownerLanceur = 1, .indexBec = 3, .becPret = true,
                                       .indexFirst = 8, .scoreMene = 1, .equipeLocale = 2, .impulsionMax = 40};
    };
    mes_->jeu.ChangeTour = [this](int, int, int) { ++tours; };
    maitreActeur_ = client.CurrentRoom()->masterActor;
    pret_ = true;
  }
  bool pret() const { return pret_; }

  // The TOUR record in the message the server delivers.
  rt::Bytes Tour() const {
    game::TourSeri t;
    t.IndexListe = 4;
    t.NbBoules = 2;
    t.IndexBec = 9;
    t.IndexFirst = 3;
    t.ScoreMene = -2;
    return rt::MessageCodec::Encode(rt::EventReceived{
        .sender = maitreActeur_, .code = game::Messagerie::TOUR, .data = {game::TourSeri::Serialize(t)}});
  }

  // Decoded and handed to the messenger as the client hands it an event.
  bool Recoit(const rt::Bytes& octets) {
    rt::Decoded d = rt::MessageCodec::Decode(octets);
    const auto* e = d.message ? std::get_if<rt::EventReceived>(&*d.message) : nullptr;
    if (!e) return false;
    static_cast<rt::RealtimeListener&>(*mes_).OnEvent(e->code, e->data, e->sender);
    return true;
  }

  int tours = 0;

 private:
  void Pompe() {
    server_.Service(0);
    engine_.RunFrame(kFrame);
  }
  bool Jusqua(const std::function<bool()>& fait) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Pompe();
      maitre_.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  testing_support::TempDir dir_;
  game::server::RoomServer server_;
  RawClient maitre_;
  engine::Engine engine_;
  game::Messagerie* mes_ = nullptr;
  std::int32_t maitreActeur_ = 0;
  bool pret_ = false;
};

void BM_DecodeAndCheckMessage(benchmark::State& state) {
  Client c;
  if (!c.pret()) {
    state.SkipWithError("no room");
    return;
  }
  const rt::Bytes octets = c.Tour();
  for (auto _ : state) {
    if (!c.Recoit(octets)) {
      state.SkipWithError("the message does not decode");
      return;
    }
  }
  if (c.tours != static_cast<int>(state.iterations())) state.SkipWithError("a turn was refused");
}
BENCHMARK(BM_DecodeAndCheckMessage)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
