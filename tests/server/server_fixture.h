// An in-process room server on 127.0.0.1 (a port of its own) with bare
// clients; every wait runs the server and all the clients.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/room_server.h"
#include "support/log_capture.h"
#include "support/realtime/raw_client.h"
#include "support/temp_dir.h"

namespace game::server {

namespace rt = engine::realtime;
using testing_support::MakeHello;
using testing_support::RawClient;

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    config.dataDir = dir.path();
    StartServer();
  }
  void StartServer() {
    server = std::make_unique<RoomServer>(config);
    ASSERT_TRUE(server->Start());
  }
  rt::Endpoint Here() const { return {"127.0.0.1", server->port()}; }
  void Pump() {
    if (server) server->Service(0);
    for (auto& c : clients) c->Service();
  }
  RawClient& NewClient() {
    clients.push_back(std::make_unique<RawClient>([this] { Pump(); }));
    return *clients.back();
  }
  RawClient& LoggedIn(const std::string& userId) {
    RawClient& c = NewClient();
    EXPECT_TRUE(c.Login(Here(), MakeHello(userId))) << userId;
    EXPECT_TRUE(c.Wait<rt::RegionTable>()) << userId;  // always follows the welcome
    return c;
  }
  static rt::RoomOptions Options(std::uint8_t maxPlayers = 4, std::int32_t ttlMs = 1000) {
    return {.maxPlayers = maxPlayers, .playerTtlMs = ttlMs, .publishUserId = true, .broadcastToAll = true,
            .isOpen = true, .isVisible = true, .lobbyKeys = {"f0"}, .initialProperties = {{"f0", std::int32_t{1}}}};
  }
  std::optional<rt::RoomJoined> Create(RawClient& c, const std::string& name, rt::RoomOptions options = Options()) {
    c.Send(rt::CreateRoom{.name = name, .options = std::move(options)});
    return c.Wait<rt::RoomJoined>();
  }
  std::optional<rt::RoomJoined> Join(RawClient& c, const std::string& name) {
    c.Send(rt::JoinRoom{.name = name});
    return c.Wait<rt::RoomJoined>();
  }
  // A room "r" with its master and further members, each having seen the others enter.
  std::vector<RawClient*> Members(int count, rt::RoomOptions options = Options()) {
    std::vector<RawClient*> out;
    for (int i = 0; i < count; ++i) {
      RawClient& c = LoggedIn("user" + std::to_string(i + 1));
      EXPECT_TRUE(i == 0 ? Create(c, "r", options) : Join(c, "r"));
      for (RawClient* earlier : out) EXPECT_TRUE(earlier->Wait<rt::PlayerEntered>());
      out.push_back(&c);
    }
    return out;
  }

  testing_support::TempDir dir;
  testing_support::LogCapture log;
  ServerConfig config;
  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<RawClient>> clients;  // after the server: they close first
};

}  // namespace game::server
