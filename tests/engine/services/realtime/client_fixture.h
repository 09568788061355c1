// Game clients, each in its own headless engine, and the real room server on
// a thread of its own on 127.0.0.1 (a port of its own).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/realtime/realtime_client.h"
#include "server/room_server.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace engine::realtime {

// Writes every callback as one short line, in the order it came.
class Recorder : public RealtimeListener {
 public:
  std::vector<std::string> lines;
  // Meaningful only once a "disconnected" line is recorded; before that it just holds this
  // starting value.
  ClientCause cause = ClientCause::DisconnectByClient;
  std::vector<FriendInfo> friends;
  std::vector<RoomListEntry> rooms;
  // Holds the data of the latest event only, while lines keeps a trace of each one.
  std::vector<Bytes> eventData;

  void OnConnectedToMaster() override { lines.push_back("connected to master"); }
  void OnDisconnected(ClientCause c, const std::string&) override {
    cause = c;
    lines.push_back(std::string("disconnected ") + CauseName(c));
  }
  void OnJoinedLobby() override { lines.push_back("joined lobby"); }
  void OnRoomListUpdate(const std::vector<RoomListEntry>& r, bool) override {
    rooms = r;
    lines.push_back("room list");
  }
  void OnCreatedRoom() override { lines.push_back("created"); }
  void OnCreateRoomFailed(std::int32_t code, const std::string&) override {
    lines.push_back("create failed " + std::to_string(code));
  }
  void OnJoinedRoom() override { lines.push_back("joined"); }
  void OnJoinRoomFailed(std::int32_t code, const std::string&) override {
    lines.push_back("join failed " + std::to_string(code));
  }
  void OnLeftRoom() override { lines.push_back("left room"); }
  void OnPlayerEnteredRoom(const RoomPlayer& p) override { lines.push_back("player entered " + Actor(p)); }
  void OnPlayerLeftRoom(const RoomPlayer& p) override { lines.push_back("player left " + Actor(p)); }
  void OnMasterClientSwitched(const RoomPlayer& p) override { lines.push_back("master switched " + Actor(p)); }
  void OnRoomPropertiesUpdate(const Properties&) override { lines.push_back("room properties"); }
  void OnRoomFlagsUpdate() override { lines.push_back("room flags"); }
  void OnPlayerPropertiesUpdate(const RoomPlayer& p, const Properties&) override {
    lines.push_back("player properties " + Actor(p));
  }
  void OnEvent(std::uint8_t code, const std::vector<Bytes>& data, std::int32_t sender) override {
    eventData = data;
    lines.push_back("event " + std::to_string(code) + " from " + std::to_string(sender));
  }
  void OnFriendListUpdate(const std::vector<FriendInfo>& f) override {
    friends = f;
    lines.push_back("friends");
  }
  void OnOperationFailed(Operation, std::int32_t code, const std::string&) override {
    lines.push_back("failed " + std::to_string(code));
  }

  // Matches a whole line anywhere in the record, so it says nothing about order: "event 4 from 1"
  // is not found in "event 4 from 12".
  bool Saw(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

 private:
  static std::string Actor(const RoomPlayer& p) { return std::to_string(p.actor); }
};

// One player's game: an engine with its client and a recorder listening.
struct Game {
  // Declared before client, because members are built in this order and client refers to a system
  // inside the engine.
  testing_support::TestEngine engine;
  RealtimeClient& client;
  Recorder recorder;
  explicit Game(RealtimeConfig config = {}) : client(engine->AddSystem<RealtimeClient>(std::move(config))) {
    client.AddListener(&recorder);
  }
  // Members die in reverse order, the recorder before the engine, so the client must let go of it
  // first or it could call a destroyed listener.
  ~Game() { client.RemoveListener(&recorder); }
};

// Runs a room server in the background for the object's lifetime. Start happens on the caller's
// thread, so started() and address() are settled when the constructor returns; from then on only
// the new thread uses server_.
class ServerThread {
 public:
  explicit ServerThread(const std::filesystem::path& dataDir)
      : ServerThread(game::server::ServerConfig{.dataDir = dataDir}) {}
  explicit ServerThread(game::server::ServerConfig config) : server_(std::move(config)) {
    started_ = server_.Start();
    // Copied before the thread exists, so address() never has to reach into the running server.
    if (started_) port_ = server_.port();
    if (started_) thread_ = std::thread([this] {
      while (!stop_) server_.Service(2);
      // Runs on the server's own thread after its last Service call, so the two never overlap.
      server_.Shutdown();
    });
  }
  ~ServerThread() { Stop(); }
  // Can be called more than once, and after a failed start: there is then no thread to join.
  // Setting the flag first is what lets the join return, after the current Service call and the
  // shutdown.
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool started() const { return started_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  game::server::RoomServer server_;
  bool started_ = false;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

class ClientFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<ServerThread>(dir.path());
    ASSERT_TRUE(server->started());
  }
  void TearDown() override {
    // Games end before the server, so that it is still there while their clients say goodbye.
    games.clear();
    server.reset();
  }

  // Each game sits on the heap, so the returned reference survives growth of the vector and ends
  // only when the game is removed.
  Game& NewGame() { return *games.emplace_back(std::make_unique<Game>()); }
  // Nickname and secret derive from the user id, so connecting again with the same id presents the
  // same secret: "a" gives "secret of a".
  ConnectSettings Settings(const std::string& userId) const {
    return {.server = server->address(), .fixedRegion = "", .nickname = "nick " + userId, .userId = userId,
            .secret = "secret of " + userId, .gameVersion = "6.6.4", .syncedSceneLoad = true};
  }
  // Steps every game, in real time, until the condition holds or ms pass.
  bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The condition is tested before the deadline and before any step, so one that already holds
    // returns true at once. The deadline is not checked during a step, so a long frame can overrun
    // ms.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Steps the games nobody is waiting for too, so their clients keep up with the server.
      for (auto& g : games) g->engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Run(int ms) {
    // The condition never holds, so this steps the games for the whole time and drops the false
    // result.
    RunUntil([] { return false; }, ms);
  }
  Game& Connected(const std::string& userId) {
    Game& g = NewGame();
    g.client.Connect(Settings(userId));
    // ASSERT needs a function returning void, so a failed connect is only recorded and the caller
    // still gets the unconnected game.
    EXPECT_TRUE(RunUntil([&] { return g.client.IsConnected(); })) << userId;
    return g;
  }
  static RoomOptions Options(std::uint8_t maxPlayers = 4, std::int32_t ttlMs = 2000) {
    return {.maxPlayers = maxPlayers, .playerTtlMs = ttlMs, .publishUserId = true, .broadcastToAll = true,
            .isOpen = true, .isVisible = true, .lobbyKeys = {"f0"}, .initialProperties = {{"f0", std::int32_t{1}}}};
  }
  // A room "r": its master first, then the others, each seen entering by all before.
  std::vector<Game*> Room(int members, RoomOptions options = Options()) {
    std::vector<Game*> out;
    for (int i = 0; i < members; ++i) {
      Game& g = Connected("user" + std::to_string(i + 1));
      if (i == 0) {
        g.client.CreateRoom("r", options);
      } else {
        g.client.JoinRoom("r");
      }
      // Members join one at a time, so the actor number is i + 1: in Room(3), out[0] is actor 1
      // and the master, out[2] is actor 3. For the first member out is still empty, and being in
      // the room is enough.
      EXPECT_TRUE(RunUntil([&] {
        if (!g.client.InRoom()) return false;
        for (Game* earlier : out)
          if (!earlier->client.Player(i + 1)) return false;
        return true;
      }));
      out.push_back(&g);
    }
    return out;
  }

  // Declared first so that it is destroyed last, after the server and games that use the folder.
  testing_support::TempDir dir;
  std::unique_ptr<ServerThread> server;
  std::vector<std::unique_ptr<Game>> games;
};

}  // namespace engine::realtime
