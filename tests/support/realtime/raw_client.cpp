/*
 * Runs one ENet connection by polling, with no thread of its own. RunUntil alternates the caller's
 * pump with Service, which turns network events into changes of peer_, the inbox and the decode
 * errors; connecting, logging in and collecting are conditions waited for on that state. A
 * non-null peer_ means the connection is established, and sending or closing without one does
 * nothing.
 */
#include "support/realtime/raw_client.h"

#include "engine/services/realtime/protocol/protocol_limits.h"

namespace testing_support {

namespace rt = engine::realtime;

RawClient::RawClient(Pump pump) : pump_(std::move(pump)) {
  enet_initialize();
  // No address to listen on, one peer slot, and no bandwidth limit either way.
  host_ = enet_host_create(nullptr, 1, rt::kChannelCount, 0, 0);
}

RawClient::~RawClient() {
  if (peer_) enet_peer_reset(peer_);
  if (host_) enet_host_destroy(host_);
  enet_deinitialize();
}

bool RawClient::Connect(const rt::Endpoint& to, int timeoutMs) {
  ENetAddress address{};
  enet_address_set_host(&address, to.host.c_str());
  address.port = to.port;
  ENetPeer* peer = enet_host_connect(host_, &address, rt::kChannelCount, 0);
  if (!peer) return false;
  // peer_ is set by the connect event in Service, so the local peer alone proves nothing yet.
  RunUntil(timeoutMs, [&] { return peer_ != nullptr; });
  // Gives the host's single slot back, or a later attempt would find none free.
  if (!peer_) enet_peer_reset(peer);
  return peer_ != nullptr;
}

std::optional<rt::Welcome> RawClient::Login(const rt::Endpoint& to, rt::Hello hello) {
  if (!Connect(to)) return std::nullopt;
  Send(hello);
  std::optional<rt::Welcome> welcome;
  RunUntil(3000, [&] {
    for (auto it = inbox_.begin(); it != inbox_.end(); ++it) {
      if (auto* w = std::get_if<rt::Welcome>(&*it)) {
        welcome = *w;
        inbox_.erase(it);
        return true;
      }
      // The refusal ends the wait but stays in the inbox, where a test can still read its cause.
      if (std::holds_alternative<rt::Disconnect>(*it)) return true;
    }
    return !peer_;
  });
  return welcome;
}

void RawClient::Send(const rt::Message& message) { SendBytes(rt::MessageCodec::Encode(message)); }

void RawClient::SendBytes(const rt::Bytes& bytes, std::uint8_t channel) {
  if (!peer_) return;
  enet_uint32 flags = channel == rt::kReliableChannel ? ENET_PACKET_FLAG_RELIABLE : 0;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
  // ENet owns the packet once it is queued; on failure it is still ours to free.
  if (enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
  // Sends now, not at the next Service, so the message leaves even if GoSilent follows.
  enet_host_flush(host_);
}

void RawClient::Close() {
  if (!peer_) return;
  enet_peer_disconnect(peer_, 0);
  WaitClosed();
}

void RawClient::DropNow() {
  if (!peer_) return;
  enet_peer_disconnect_now(peer_, 0);
  // This kind of disconnect raises no local event, so Service would never clear peer_.
  peer_ = nullptr;
}

void RawClient::GoSilent() {
  if (!peer_) return;
  enet_peer_reset(peer_);
  peer_ = nullptr;
}

void RawClient::Service() {
  ENetEvent event;
  while (host_ && enet_host_service(host_, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      rt::Decoded d = rt::MessageCodec::Decode({event.packet->data, event.packet->dataLength});
      if (d.message) inbox_.push_back(std::move(*d.message));
      else decodeErrors_.push_back(d.error);
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
      peer_ = event.peer;
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      peer_ = nullptr;
    }
  }
}

void RawClient::RunUntil(int timeoutMs, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (pump_) pump_();
    Service();
    // Checked after a full pass, so even a timeout of 0 pumps once.
    if (done() || std::chrono::steady_clock::now() >= until) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

std::vector<rt::Message> RawClient::Collect(int ms) {
  RunUntil(ms, [] { return false; });
  std::vector<rt::Message> out(std::make_move_iterator(inbox_.begin()), std::make_move_iterator(inbox_.end()));
  inbox_.clear();
  return out;
}

bool RawClient::WaitClosed(int timeoutMs) {
  RunUntil(timeoutMs, [&] { return peer_ == nullptr; });
  return peer_ == nullptr;
}

// The same id gives the same secret each time, so it can log in again. An empty secret counts as
// not given.
rt::Hello MakeHello(const std::string& userId, std::string secret, std::string region) {
  return {.protocolVersion = rt::kProtocolVersion,
          .gameVersion = "6.6.4",
          .nickname = "nick-" + userId,
          .userId = userId,
          .secret = secret.empty() ? "secret-of-" + userId : std::move(secret),
          .fixedRegion = std::move(region)};
}

}  // namespace testing_support
