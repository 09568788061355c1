// One room refresh of a full six-seat room on its master device, headless:
// the room-property callback over every property of the room, then the
// refresh it runs (codes, six seat records, six seat widgets). The room is
// real: the lobby created it on the room server in this thread and seated
// five computer players; at rest, the refresh publishes nothing.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/ui_system.h"
#include "lobby/create_room_menu.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/rooms_canvases.h"
#include "lobby/scene_lobby.h"
#include "lobby/test_connect.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/sons_template.h"
#include "room/codes_sieges.h"
#include "room/valeur_propriete.h"
#include "server/room_server.h"
#include "bench_folder.h"

namespace {

namespace rt = engine::realtime;

// Construction does all the setup and leaves pret_ false if the server fails to start or a wait on
// the lobby or the room runs out. Server, engine and client share one thread, so every wait has to
// pump them itself through Jusqua.
class SalleTriplette {
 public:
  SalleTriplette() : server_({.dataDir = dossier_.path() / "serveur"}) {
    engine::Log::SetStderr(false);
    if (!server_.Start()) return;
    engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier_.path() / "data", dossier_.path() / "state"));
    engine_.AddSystem<engine::UiSystem>();
    engine_.screen().SetSize({1280, 720});
    client_ = &engine_.AddSystem<rt::RealtimeClient>(rt::RealtimeConfig{});
    game::Fader::Fading = false;
    game::SonsTemplate::Register(engine_);
    game::ProfileScenes::Register(engine_);
    game::SceneLobby::Register(engine_);
    engine_.LoadSceneNow(game::SceneLobby::kNumero);
    // A condition that is never true makes Jusqua run exactly the given number of frames, here 5.
    Jusqua([] { return false; }, 5);
    game::Progression::Guid = "maitre";
    game::Progression::ReglePlayerName("Marius");
    client_->Connect({.server = "127.0.0.1:" + std::to_string(server_.port()), .fixedRegion = "", .nickname = "Marius",
                      .userId = "maitre", .secret = "secret", .gameVersion = game::TestConnect::kVersion,
                      .syncedSceneLoad = true});
    if (!Jusqua([&] { return client_->InLobby(); })) return;
    game::Progression::Mode = 3;
    engine_.FindComponent<game::RoomsCanvases>()->_createRoomMenu->OnClick_CreateRoom();
    if (!Jusqua([&] { return client_->InRoom() && game::Placement::codeOwners == "1|0|0|0|0|0"; })) return;
    game::MLobby& ml = *engine_.FindComponent<game::MLobby>();
    // Seat 0 is already the master's, so k runs over seats 1 to 5; k % 5 gives 1, 2, 3, 4, 0.
    for (int k = 1; k < 6; ++k) {
      ml.AjouteIa(game::kOwnerOrdinateur, k % 5, 0.5f, 0.5f, 10, k, "Robot " + std::to_string(k));
      Jusqua([] { return false; }, 3);
    }
    // Ready once the room's own property, not just the local codeOwners, shows -2 in the five
    // seats that held 0.
    pret_ = Jusqua([&] {
      const auto* own = game::ValeurPropriete<std::string>(client_->CurrentRoom()->properties(), "own");
      return own && *own == "1|-2|-2|-2|-2|-2";
    });
    // Sixty more frames, 2 s of engine time, let work still pending after the last seat run before
    // anything is measured.
    Jusqua([] { return false; }, 60);
  }
  bool pret() const { return pret_; }
  // Call this and proprietes() only once pret() is true: both dereference without a check.
  game::MLobby& ml() { return *engine_.FindComponent<game::MLobby>(); }
  const rt::Properties& proprietes() const { return client_->CurrentRoom()->properties(); }

 private:
  // The condition is tested before each frame and once more after the last, so one met by the
  // final frame still counts. The default 3000 frames make 100 s of engine time.
  bool Jusqua(const std::function<bool()>& fait, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (fait()) return true;
      server_.Service(0);
      engine_.RunFrame(1.0 / 30);
      server_.Service(1);
    }
    return fait();
  }

  // Declared first because server_ and the engine's data take their paths from it; it is therefore
  // also destroyed last.
  BenchFolder dossier_{"petanque-bench-lobby"};
  game::server::RoomServer server_;
  engine::Engine engine_;
  rt::RealtimeClient* client_ = nullptr;
  bool pret_ = false;
};

void BM_RafraichitSalleSixSieges(benchmark::State& state) {
  SalleTriplette salle;
  if (!salle.pret()) {
    state.SkipWithError("the room was not filled");
    return;
  }
  // A copy, since proprietes() refers to the live room's own map: every iteration gets the same
  // argument.
  const rt::Properties proprietes = salle.proprietes();
  // Neither the server nor the engine is pumped here, so only the callback is timed.
  for (auto _ : state) salle.ml().OnRoomPropertiesUpdate(proprietes);
}
BENCHMARK(BM_RafraichitSalleSixSieges)->Unit(benchmark::kMicrosecond);

}  // namespace
