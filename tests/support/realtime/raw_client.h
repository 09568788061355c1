// A bare client of the realtime service for tests: sends any message or any
// bytes and keeps what arrives, in order. Waiting runs the given pump (the
// in-process server and the other clients) with its own network.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "engine/services/realtime/protocol/endpoint.h"
#include "engine/services/realtime/protocol/message_codec.h"

namespace testing_support {

class RawClient {
 public:
  using Pump = std::function<void()>;
  explicit RawClient(Pump pump = {});
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connect(const engine::realtime::Endpoint& to, int timeoutMs = 3000);
  // Connects and says hello; the welcome, or absent when refused.
  std::optional<engine::realtime::Welcome> Login(const engine::realtime::Endpoint& to,
                                                 engine::realtime::Hello hello);
  void Send(const engine::realtime::Message& message);
  void SendBytes(const engine::realtime::Bytes& bytes, std::uint8_t channel = 0);
  // Closes politely; at once, telling the server (a dropped line); or goes
  // silent, telling it nothing (a cut cable).
  void Close();
  void DropNow();
  void GoSilent();

  // One pass of this client's network.
  void Service();
  // The first message of type T, taken out of what arrived; those before it stay.
  template <typename T> std::optional<T> Wait(int timeoutMs = 3000) {
    std::optional<T> found;
    RunUntil(timeoutMs, [&] {
      for (auto it = inbox_.begin(); it != inbox_.end(); ++it) {
        if (auto* m = std::get_if<T>(&*it)) {
          found = std::move(*m);
          inbox_.erase(it);
          return true;
        }
      }
      return false;
    });
    return found;
  }
  // Everything that arrives within ms, in order, taken out.
  std::vector<engine::realtime::Message> Collect(int ms);
  bool WaitClosed(int timeoutMs = 3000);
  void RunUntil(int timeoutMs, const std::function<bool()>& done);

  bool connected() const { return peer_ != nullptr; }
  std::deque<engine::realtime::Message>& inbox() { return inbox_; }
  // Messages that did not decode: the server must never send one.
  const std::vector<std::string>& decodeErrors() const { return decodeErrors_; }

 private:
  Pump pump_;
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  std::deque<engine::realtime::Message> inbox_;
  std::vector<std::string> decodeErrors_;
};

// A hello with the given id; the secret follows from the id unless given.
engine::realtime::Hello MakeHello(const std::string& userId, std::string secret = {}, std::string region = {});

}  // namespace testing_support
