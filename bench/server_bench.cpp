// The room server's CPU cost per message, counting only the server's own
// work (its thread's CPU time inside Service), with six bare clients in one
// room on 127.0.0.1: a full publish of about 1 KB delivered to the six
// members, a remote call through the server to the six, an event to the
// five others. The rate is what one server process sustains at that cost.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/room_server.h"
#include "support/realtime/raw_client.h"
#include "support/temp_dir.h"
#include "thread_cpu_clock.h"

namespace {

namespace rt = engine::realtime;
using testing_support::RawClient;

class SixInARoom {
 public:
  SixInARoom() : server_({.dataDir = dir_.path(), .maxMessagesPerSecond = 1 << 30}) {
    if (!server_.Start()) return;
    for (int i = 0; i < 6; ++i) {
      auto& c = *members_.emplace_back(std::make_unique<RawClient>([this] { Pump(); }));
      if (!c.Login({"127.0.0.1", server_.port()}, testing_support::MakeHello("bench" + std::to_string(i)))) return;
      if (i == 0) {
        c.Send(rt::CreateRoom{.name = "bench", .options = {.maxPlayers = 6, .playerTtlMs = 1000, .publishUserId = true,
                                                             .broadcastToAll = true, .isOpen = true, .isVisible = true,
                                                             .lobbyKeys = {}, .initialProperties = {}}});
      } else {
        c.Send(rt::JoinRoom{.name = "bench"});
      }
      if (!c.Wait<rt::RoomJoined>()) return;
    }
    Pump();
    ready_ = true;
  }
  bool ready() const { return ready_; }
  RawClient& member(int i) { return *members_[i]; }

  // Sends a batch, then runs until `receivers` members hold every message of
  // type T; the server's CPU time for one message. A batch spreads the
  // server's polls that find nothing, as a busy server does.
  template <typename T>
  double Deliver(const rt::Message& message, int sender, int receivers) {
    cpu_ = 0;
    for (int i = 0; i < kBatch; ++i) member(sender).Send(message);
    auto delivered = [&] {
      int n = 0;
      for (auto& m : members_)
        for (const rt::Message& in : m->inbox()) n += std::holds_alternative<T>(in) ? 1 : 0;
      return n >= receivers * kBatch;
    };
    while (!delivered()) Pump();
    for (auto& m : members_) m->inbox().clear();
    return cpu_ / kBatch;
  }

  static constexpr int kBatch = 20;

 private:
  void Pump() {
    const double start = ThreadCpuSeconds();
    server_.Service(0);
    cpu_ += ThreadCpuSeconds() - start;
    for (auto& m : members_) m->Service();
  }

  testing_support::TempDir dir_;
  game::server::RoomServer server_;
  std::vector<std::unique_ptr<RawClient>> members_;
  double cpu_ = 0;
  bool ready_ = false;
};

template <typename T>
void Run(benchmark::State& state, const rt::Message& message, int sender, int receivers) {
  SixInARoom room;
  if (!room.ready()) {
    state.SkipWithError("no room");
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const double cpu = room.Deliver<T>(message, sender, receivers);
    state.SetIterationTime(cpu);
    total += cpu;
  }
  state.counters["server_us"] = benchmark::Counter(total * 1e6 / static_cast<double>(state.iterations()));
  state.counters["per_second"] = benchmark::Counter(static_cast<double>(state.iterations()) / total);
}

rt::Properties FullPublish() {
  rt::Properties p{{"seq", std::int32_t{1}}};
  for (int k = 0; k < 10; ++k) p["blob" + std::to_string(k)] = std::string(100, char('a' + k));
  return p;
}

void BM_FullPublishToSixMembers(benchmark::State& state) {
  Run<rt::RoomPropertiesChanged>(state, rt::SetRoomProperties{.properties = FullPublish()}, 0, 6);
}
BENCHMARK(BM_FullPublishToSixMembers)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RemoteCallToSixMembers(benchmark::State& state) {
  Run<rt::RemoteCallReceived>(
      state, rt::RemoteCall{.viewId = 1, .method = "Note", .target = rt::CallTarget::AllViaServer, .args = {std::int32_t{7}}},
      2, 6);
}
BENCHMARK(BM_RemoteCallToSixMembers)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EventToFiveOthers(benchmark::State& state) {
  Run<rt::EventReceived>(state, rt::RaiseEvent{.code = 1, .receivers = rt::Receivers::Others, .data = {rt::Bytes(20, 1)}},
                         3, 5);
}
BENCHMARK(BM_EventToFiveOthers)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
