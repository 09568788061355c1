// realtime-probe: one client of the realtime service on the game's client
// library, scripted by its arguments, for tests that need clients as
// processes of their own. It prints each callback as one line on stdout.
//
//   realtime-probe --server HOST:PORT --id ID STEP...
//
//   create:NAME:MAX:TTL  create a room (TTL in ms) and wait to be in it
//   join:NAME            join a room and wait to be in it
//   publish:KEY:N        write room property KEY = N
//   call:N               call "Note" with N on every member, through the server
//   stay:MS              keep the client running for MS ms
//   until:TEXT           run until a printed line contains TEXT (30 s at most)
//   leave                leave the room and wait for it
//   reconnect            connect again until connected (20 s at most)
//   lobby                join the lobby and print the room list's size
//   time                 print the server clock and the wall clock, in ms
//
// Exit status: 0 after the last step, 3 when a step ran out of time.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/realtime_client.h"
#include "support/test_engine.h"

namespace {

using namespace engine::realtime;

constexpr std::int32_t kIdentity = 1;

std::vector<std::string> Split(const std::string& step) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t colon; (colon = step.find(':', start)) != std::string::npos; start = colon + 1)
    parts.push_back(step.substr(start, colon - start));
  parts.push_back(step.substr(start));
  return parts;
}

std::int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

class Probe : public RealtimeListener {
 public:
  Probe() : client_(engine_->AddSystem<RealtimeClient>()) {
    client_.AddListener(this);
    client_.RegisterCalls(kIdentity, {{"Note", [this](const CallContext& c) {
                                         auto* n = c.args.empty() ? nullptr : std::get_if<std::int32_t>(&c.args[0]);
                                         Print("call from " + std::to_string(c.sender ? c.sender->actor : 0) + ": " +
                                               (n ? std::to_string(*n) : "?"));
                                       }}});
  }
  ~Probe() override { client_.RemoveListener(this); }

  int Run(const std::string& server, const std::string& id, const std::vector<std::string>& steps) {
    settings_ = {.server = server, .fixedRegion = "", .nickname = id, .userId = id, .secret = "secret of " + id,
                 .gameVersion = "6.6.4", .syncedSceneLoad = true};
    client_.Connect(settings_);
    if (!Until([&] { return client_.IsConnected(); }, 10000)) return 3;
    for (const std::string& step : steps)
      if (!Step(Split(step))) {
        Print("timed out: " + step);
        return 3;
      }
    return 0;
  }

 private:
  bool Step(const std::vector<std::string>& s) {
    const std::string& what = s[0];
    auto arg = [&](std::size_t i) { return i < s.size() ? s[i] : std::string(); };
    auto number = [&](std::size_t i) { return static_cast<std::int32_t>(std::stol(arg(i))); };
    if (what == "create") {
      client_.CreateRoom(arg(1), {.maxPlayers = static_cast<std::uint8_t>(number(2)), .playerTtlMs = number(3),
                                  .publishUserId = true, .broadcastToAll = true, .isOpen = true, .isVisible = true,
                                  .lobbyKeys = {}, .initialProperties = {}});
      return Until([&] { return client_.InRoom(); }, 10000);
    }
    if (what == "join") {
      client_.JoinRoom(arg(1));
      return Until([&] { return client_.InRoom(); }, 10000);
    }
    if (what == "publish") return client_.SetRoomProperties({{arg(1), number(2)}});
    if (what == "call") return client_.Call(kIdentity, "Note", CallTarget::AllViaServer, {number(1)});
    if (what == "stay") {
      Until([] { return false; }, number(1));
      return true;
    }
    if (what == "until") {
      const std::string text = arg(1);
      return Until([&] { return printed_.find(text) != std::string::npos; }, 30000);
    }
    if (what == "leave") {
      client_.LeaveRoom();
      return Until([&] { return !client_.CurrentRoom() && client_.IsConnected(); }, 10000);
    }
    if (what == "reconnect") {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!client_.IsConnected() && std::chrono::steady_clock::now() < until) {
        client_.Connect(settings_);
        Until([&] { return !client_.IsConnecting(); }, 6000);
      }
      return client_.IsConnected();
    }
    if (what == "lobby") {
      lists_ = 0;
      client_.JoinLobby();
      return Until([&] { return lists_ > 0; }, 10000);
    }
    if (what == "time") {
      const std::int32_t before = client_.ServerTime();
      client_.RefreshServerTime();
      if (!Until([&] { return client_.ServerTime() != before; }, 5000)) return false;
      Print("time " + std::to_string(client_.ServerTime()) + " at " + std::to_string(static_cast<std::int32_t>(
                                                                            static_cast<std::uint32_t>(WallMs()))));
      return true;
    }
    Print("unknown step " + what);
    return false;
  }

  template <typename Done>
  bool Until(Done done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= until) return false;
      engine_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    printed_ += line + "\n";
  }

  void OnConnectedToMaster() override { Print("connected"); }
  void OnDisconnected(ClientCause cause, const std::string&) override {
    Print(std::string("disconnected ") + CauseName(cause));
  }
  void OnRoomListUpdate(const std::vector<RoomListEntry>& rooms, bool) override {
    ++lists_;
    Print("room list " + std::to_string(rooms.size()));
  }
  void OnJoinedRoom() override {
    Print("joined actor " + std::to_string(client_.LocalActor()) + " master " +
          std::to_string(client_.CurrentRoom()->masterActor));
  }
  void OnLeftRoom() override { Print("left room"); }
  void OnPlayerEnteredRoom(const RoomPlayer& p) override { Print("player entered " + std::to_string(p.actor)); }
  void OnPlayerLeftRoom(const RoomPlayer& p) override {
    Print("player left " + std::to_string(p.actor) + (p.inactive ? " inactive" : " gone"));
  }
  void OnMasterClientSwitched(const RoomPlayer& p) override { Print("master switched " + std::to_string(p.actor)); }
  void OnRoomPropertiesUpdate(const Properties& changed) override {
    for (const auto& [key, value] : changed)
      if (auto* n = std::get_if<std::int32_t>(&value)) Print("property " + key + " " + std::to_string(*n));
  }

  testing_support::TestEngine engine_;
  RealtimeClient& client_;
  ConnectSettings settings_;
  std::string printed_;
  int lists_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string server, id;
  std::vector<std::string> steps;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--server" || arg == "--id") && i + 1 < argc) {
      (arg == "--server" ? server : id) = argv[++i];
    } else {
      steps.push_back(arg);
    }
  }
  if (server.empty() || id.empty()) {
    std::fprintf(stderr, "usage: realtime-probe --server HOST:PORT --id ID STEP...\n");
    return 2;
  }
  Probe probe;
  return probe.Run(server, id, steps);
}
