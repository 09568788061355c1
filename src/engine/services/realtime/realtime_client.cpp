/*
 * Keeps one ENet connection to the realtime server and a local picture of the room. BeginFrame
 * drives it: it delivers held messages, polls a starting local server, handles network events,
 * sends observations and checks deadlines. A packet goes through Receive and Dispatch to a Handle
 * overload, which updates room_ or the connection state and then tells the listeners. Most
 * requests only queue a message, and their outcome comes later as a callback. state_ decides what
 * may be sent or accepted, and holding_ keeps messages back while a scene loads.
 */
#include "engine/services/realtime/realtime_client.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/protocol/message_codec.h"
#include "engine/services/realtime/protocol/server_time.h"

namespace engine::realtime {

namespace {
// A steady clock, so a change of the system's date cannot stretch or cut short the deadlines
// measured with it.
std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A server that redirects further than this is taken as misconfigured.
constexpr int kMaxRedirects = 3;
// A connection silent this long is lost.
constexpr enet_uint32 kSilenceTimeoutMs = 10000;

// The cast needs ClientCause to give every server cause the same number as DisconnectCause.
ClientCause FromServer(DisconnectCause cause) { return static_cast<ClientCause>(cause); }

// Merges changes into a set; keys not named stay. {a: 1, b: 2} changed by {a: no value, c: 3}
// becomes {b: 2, c: 3}.
void Apply(Properties& to, const Properties& changes) {
  for (const auto& [key, value] : changes) {
    if (std::holds_alternative<std::monostate>(value)) {
      to.erase(key);
    } else {
      to[key] = value;
    }
  }
}

// Messages that mean nothing without a room. Dispatch drops them when room_ is empty, and several
// of their handlers use room_ without a test, so a new message whose handler does the same must be
// listed here.
bool IsRoomMessage(const Message& m) {
  return std::holds_alternative<PlayerEntered>(m) || std::holds_alternative<PlayerLeft>(m) ||
         std::holds_alternative<MasterSwitched>(m) || std::holds_alternative<RoomPropertiesChanged>(m) ||
         std::holds_alternative<PlayerPropertiesChanged>(m) || std::holds_alternative<RoomFlagsChanged>(m) ||
         std::holds_alternative<EventReceived>(m) || std::holds_alternative<RemoteCallReceived>(m) ||
         std::holds_alternative<SceneLoad>(m) || std::holds_alternative<ObservationReceived>(m);
}
}  // namespace

const char* CauseName(ClientCause cause) {
  switch (cause) {
    case ClientCause::ServerShutdown: return "ServerShutdown";
    case ClientCause::InvalidVersion: return "InvalidVersion";
    case ClientCause::InvalidRegion: return "InvalidRegion";
    case ClientCause::IdentityRefused: return "IdentityRefused";
    case ClientCause::MalformedMessage: return "MalformedMessage";
    case ClientCause::ReplacedByNewLogin: return "ReplacedByNewLogin";
    case ClientCause::TooManyMessages: return "TooManyMessages";
    case ClientCause::ServerFull: return "ServerFull";
    case ClientCause::Redirected: return "Redirected";
    case ClientCause::DisconnectByClient: return "DisconnectByClient";
    case ClientCause::CannotConnect: return "CannotConnect";
    case ClientCause::ConnectionLost: return "ConnectionLost";
    case ClientCause::InvalidSettings: return "InvalidSettings";
  }
  return "?";
}

RealtimeClient::RealtimeClient(Engine& engine, RealtimeConfig config)
    : EngineSystem(engine), config_(std::move(config)) {
  // Paired with enet_deinitialize in the destructor.
  enet_initialize();
}

// What was sent goes out before the line closes, within a bounded wait.
RealtimeClient::~RealtimeClient() {
  // Kept receive events still own their packets, so these are freed before the host goes.
  DropKeptEvents();
  if (peer_ && state_ != State::Connecting) {
    // Unlike an immediate disconnect, this one waits until the queued packets have gone out.
    enet_peer_disconnect_later(peer_, 0);
    std::int64_t until = SteadyMs() + kDisconnectTimeoutMs;
    ENetEvent event;
    while (SteadyMs() < until) {
      if (enet_host_service(host_, &event, 10) <= 0) continue;
      // ENet hands a received packet over to the caller, so even an unread one must be destroyed.
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
    }
  }
  // The host owns its peers and must go before ENet itself is shut down.
  if (host_) enet_host_destroy(host_);
  enet_deinitialize();
}

void RealtimeClient::AddListener(RealtimeListener* listener) {
  // Added twice, a listener is still called once. The list holds plain pointers, so a listener
  // must be removed before it is destroyed.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void RealtimeClient::RemoveListener(RealtimeListener* listener) { std::erase(listeners_, listener); }

// A listener removed by an earlier one in the same callback is skipped.
template <typename F> void RealtimeClient::Notify(F&& call) {
  // Walks a copy, so a callback may add or remove listeners. One added during the walk gets its
  // first call with the next notification.
  std::vector<RealtimeListener*> now = listeners_;
  for (RealtimeListener* l : now)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

// ---- Connection ----

void RealtimeClient::Connect(ConnectSettings settings) {
  if (state_ != State::Disconnected) Log::Info("realtime: connect asked again: the attempt starts over");
  // Drops the old attempt without an OnDisconnected.
  ResetConnection();
  settings_ = std::move(settings);
  // Redirects are counted per Connect, not per connection, so a chain of servers sending the
  // client on comes to an end.
  redirects_ = 0;
  // The address is taken from the settings, then from the configuration; a local server is started
  // only when both are empty.
  if (settings_.server.empty()) settings_.server = config_.server;
  if (settings_.server.empty() && !config_.localServerFolder.empty()) {
    localServer_ = std::make_unique<LocalServer>(config_.localServerFolder, config_.serverBinary);
    // Connect does not wait: BeginFrame polls the local server and opens the connection once it is
    // ready.
    state_ = State::Starting;
    deadlineMs_ = SteadyMs() + kConnectTimeoutMs;
    return;
  }
  StartConnection(settings_.server);
}

// Judged by the configured server alone, from the text of its host and without a lookup. With no
// server configured, the answer is whether a local server folder is set.
bool RealtimeClient::ServerOnLoopback() const {
  if (config_.server.empty()) return !config_.localServerFolder.empty();
  const std::optional<Endpoint> to = Endpoint::Parse(config_.server);
  return to && (to->host == "localhost" || to->host.starts_with("127."));
}

void RealtimeClient::PollLocalServer() {
  std::string address, error;
  switch (localServer_->Poll(address, error)) {
    case LocalServer::Status::Starting: return;
    case LocalServer::Status::Failed: return Ended(ClientCause::CannotConnect, error);
    case LocalServer::Status::Ready:
      localServer_.reset();
      // Kept so that later messages about a failed connection name the address really used.
      settings_.server = address;
      StartConnection(address);
      return;
  }
}

bool RealtimeClient::StartConnection(const std::string& address) {
  std::optional<Endpoint> to = Endpoint::Parse(address);
  ENetAddress enetAddress{};
  // An outgoing host with no bound address and a single peer slot. It is made once and serves
  // later connections too.
  if (!host_) host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (to) enetAddress.port = to->port;
  // The order matters: the parsed address is tested before it is used, and peer_ is assigned last,
  // when the host and address are known to be good.
  if (!to || !host_ || enet_address_set_host(&enetAddress, to->host.c_str()) != 0 ||
      !(peer_ = enet_host_connect(host_, &enetAddress, kChannelCount, 0))) {
    // Reported from BeginFrame like every other ending.
    state_ = State::Disconnecting;
    serverCause_ = {ClientCause::InvalidSettings, "no usable server address: \"" + address + "\""};
    // A deadline already reached lets BeginFrame report serverCause_ at its next check, so Connect
    // itself never calls a listener.
    deadlineMs_ = SteadyMs();
    return false;
  }
  // Zero keeps ENet's default retry limit; the same value as minimum and maximum puts the loss at
  // about 10 s without an acknowledgement.
  enet_peer_timeout(peer_, 0, kSilenceTimeoutMs, kSilenceTimeoutMs);
  Log::Info("realtime: connecting to ", to->ToString());
  state_ = State::Connecting;
  // One deadline covers both the ENet handshake and the greeting, since OnPeerConnected does not
  // renew it. A redirect sets a new one.
  deadlineMs_ = SteadyMs() + kConnectTimeoutMs;
  return true;
}

void RealtimeClient::Disconnect() {
  if (state_ == State::Disconnected || state_ == State::Disconnecting) return;
  // The room is gone at once, while OnDisconnected comes later from BeginFrame.
  room_.reset();
  localServer_.reset();
  // With the line up, queued messages still go out and the wait ends with ENet's disconnect event
  // or the deadline. Otherwise there is nothing to flush, and a reset raises no event, so the
  // deadline is set to now.
  if (peer_ && state_ != State::Connecting) {
    enet_peer_disconnect_later(peer_, 0);
    deadlineMs_ = SteadyMs() + kDisconnectTimeoutMs;
  } else {
    if (peer_) enet_peer_reset(peer_);
    peer_ = nullptr;
    deadlineMs_ = SteadyMs();
  }
  state_ = State::Disconnecting;
  serverCause_ = {ClientCause::DisconnectByClient, "disconnect asked"};
}

void RealtimeClient::ResetConnection() {
  // The host has one peer slot, so the next connection can get the same ENetPeer pointer. An old
  // event left in the queue would then pass for one of the new connection's.
  DropKeptEvents();
  if (peer_) enet_peer_reset(peer_);
  peer_ = nullptr;
  localServer_.reset();
  // The settings, the redirect count, the listeners, the observed objects and the ENet host are
  // left alone; StartConnection uses the host again.
  state_ = State::Disconnected;
  serverCause_.reset();
  redirectTo_.clear();
  region_.clear();
  inLobby_ = false;
  leaving_ = false;
  room_.reset();
  ownActor_ = 0;
  holding_ = false;
  releaseFrame_ = 0;
  held_.clear();
  timeSynced_ = false;
}

// The message comes by value because callers pass serverCause_'s text, which ResetConnection
// clears.
void RealtimeClient::Ended(ClientCause cause, std::string message) {
  // Resets before notifying, so a listener can call Connect from OnDisconnected without its new
  // attempt being wiped.
  ResetConnection();
  Log::Info("realtime: disconnected: ", CauseName(cause), message.empty() ? "" : ": ", message);
  Notify([&](RealtimeListener& l) { l.OnDisconnected(cause, message); });
}

// ---- The frame's network pass ----

void RealtimeClient::BeginFrame() {
  // A releaseFrame_ of 0 means the load has not finished yet, and the hold goes on.
  if (holding_ && releaseFrame_ > 0 && engine().time().frameCount >= releaseFrame_) {
    holding_ = false;
    releaseFrame_ = 0;
  }
  // holding_ is tested each round because a held SceneLoad can start a new hold; the messages
  // behind it then stay queued in order.
  while (!holding_ && !held_.empty()) {
    Message m = std::move(held_.front());
    // Taken off the queue before it is handled, since a handler may clear held_.
    held_.pop_front();
    Dispatch(m);
  }
  if (state_ == State::Starting) PollLocalServer();
  // Runs after the held messages, which arrived earlier than anything read now.
  Service();
  if (!holding_ && IsMasterClient()) SendObservations();
  bool waiting = IsConnecting() || state_ == State::Disconnecting;
  if (waiting && SteadyMs() >= deadlineMs_) {
    if (state_ == State::Starting) {
      Ended(ClientCause::CannotConnect, "the local server did not start within " +
                                            std::to_string(kConnectTimeoutMs / 1000) + " s");
    } else if (state_ == State::Disconnecting) {
      // Covers both a disconnect that ENet never confirmed and an address that could not be used.
      auto [cause, message] = serverCause_.value_or(std::pair{ClientCause::DisconnectByClient, std::string{}});
      Ended(cause, message);
    } else {
      Ended(ClientCause::CannotConnect, "no answer from " + settings_.server + " within " +
                                            std::to_string(kConnectTimeoutMs / 1000) + " s");
    }
  }
  // Sends what this pass queued now instead of at the next service call.
  if (host_) enet_host_flush(host_);
}

// Loaded in frame 100, the held messages go out when BeginFrame runs in frame 102. A load that
// ends while nothing is held changes nothing.
void RealtimeClient::SceneLoaded() {
  // What came for the new scene waits until its start hooks have run, on
  // the frame after the load.
  if (holding_) releaseFrame_ = engine().time().frameCount + 2;
}

void RealtimeClient::Service() {
  // One at a time: handling one may end the connection and drop the rest.
  while (!keptEvents_.empty()) {
    // Copied and popped first, because handling an event may clear keptEvents_.
    ENetEvent event = keptEvents_.front();
    keptEvents_.pop_front();
    HandleEvent(event);
  }
  ENetEvent event;
  while (host_ && enet_host_service(host_, &event, 0) > 0) HandleEvent(event);
}

// Keeps ENet's acknowledgements and pings going while no frame runs. Events are only stored, so no
// listener is called from here; Service handles them first, in the order they came.
void RealtimeClient::KeepAlive() {
  ENetEvent event;
  while (host_ && enet_host_service(host_, &event, 0) > 0) keptEvents_.push_back(event);
}

void RealtimeClient::HandleEvent(const ENetEvent& event) {
  // Events of a peer already given up are ignored, though their packets are still freed below.
  bool ours = event.peer == peer_ && peer_;
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      if (ours) OnPeerConnected();
      break;
    case ENET_EVENT_TYPE_RECEIVE:
      if (ours) OnPacket(*event.packet);
      // Frees the packet whether or not it was read, so OnPacket must not keep a pointer into it.
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      if (ours) OnPeerDisconnected();
      break;
    case ENET_EVENT_TYPE_NONE: break;
  }
}

void RealtimeClient::DropKeptEvents() {
  for (ENetEvent& event : keptEvents_)
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  keptEvents_.clear();
}

void RealtimeClient::OnPeerConnected() {
  // Only a connection still being waited for may send the greeting.
  if (state_ != State::Connecting) return;
  state_ = State::Greeting;
  // The first message on a new line; CanSend holds the game's own requests back until the Welcome
  // sets Ready.
  Send(Hello{.protocolVersion = kProtocolVersion, .gameVersion = settings_.gameVersion,
             .nickname = settings_.nickname, .userId = settings_.userId, .secret = settings_.secret,
             .fixedRegion = settings_.fixedRegion});
}

void RealtimeClient::OnPeerDisconnected() {
  // ENet has already released the peer, and a set pointer would make ResetConnection reset it once
  // more.
  peer_ = nullptr;
  // A Disconnect asked meanwhile has moved the state on from Greeting, so the redirect is then not
  // followed.
  if (!redirectTo_.empty() && state_ == State::Greeting) {
    std::string to = std::move(redirectTo_);
    // A moved-from string has no promised content, hence the clear.
    redirectTo_.clear();
    // A cause given by the server just left must not be reported for the next one.
    serverCause_.reset();
    StartConnection(to);
    return;
  }
  // A cause given earlier, by the server or by Disconnect, explains the ending better than the
  // state does.
  if (serverCause_) return Ended(serverCause_->first, serverCause_->second);
  if (state_ == State::Connecting || state_ == State::Greeting)
    return Ended(ClientCause::CannotConnect, "the server at " + settings_.server + " did not answer");
  Ended(ClientCause::ConnectionLost, "the connection to the server was lost");
}

void RealtimeClient::OnPacket(const ENetPacket& packet) { Receive(std::span(packet.data, packet.dataLength)); }

void RealtimeClient::Receive(std::span<const std::uint8_t> packet) {
  // A message that cannot be decoded is dropped alone; the connection stays up.
  Decoded decoded = MessageCodec::Decode(packet);
  if (!decoded.message) {
    Log::Warning("realtime: dropped a malformed message from the server: ", decoded.error);
    return;
  }
  // Refuses the kinds that only a client sends.
  if (MessageCodec::FromClient(*decoded.message)) {
    Log::Warning("realtime: dropped a ", MessageCodec::Name(*decoded.message), " message from the server");
    return;
  }
  if (holding_) {
    // A sample held through a scene load would be stale when read.
    if (std::holds_alternative<ObservationReceived>(*decoded.message)) return;
    // Queued behind earlier ones, so BeginFrame can replay them in the order they arrived.
    held_.push_back(std::move(*decoded.message));
  } else {
    Dispatch(*decoded.message);
  }
}

void RealtimeClient::Dispatch(const Message& message) {
  // A listener may have ended the connection while messages were still waiting; those are dropped
  // here.
  if (state_ == State::Disconnecting || state_ == State::Disconnected) return;
  bool welcomed = state_ == State::Ready;
  // The only kinds accepted before the Welcome.
  bool greeting = std::holds_alternative<Welcome>(message) || std::holds_alternative<Redirect>(message) ||
                  std::holds_alternative<engine::realtime::Disconnect>(message);
  if (!welcomed && !greeting) {
    Log::Warning("realtime: dropped a ", MessageCodec::Name(message), " message that came before the welcome");
    return;
  }
  // After a leave was asked the room is gone for the game.
  if (IsRoomMessage(message) && (!room_ || leaving_)) return;
  std::visit(
      [this](const auto& m) {
        // Decided at compile time: kinds numbered below Welcome need no Handle overload. A new
        // server message must therefore be numbered from Welcome up, or it is silently ignored.
        if constexpr (std::decay_t<decltype(m)>::kType >= MessageType::Welcome) Handle(m);
      },
      message);
}

// ---- Sending ----

bool RealtimeClient::Send(const Message& message) {
  // True means queued with ENet, not received by the server.
  if (!peer_) return false;
  Bytes bytes = MessageCodec::Encode(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (enet_peer_send(peer_, kReliableChannel, packet) != 0) {
    // ENet takes over the packet only when the send succeeds; after a refusal it is still ours to
    // free.
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

bool RealtimeClient::CanSend(const char* what) const {
  if (state_ == State::Ready) return true;
  Log::Warning("realtime: ", what, " needs a connection to the server");
  return false;
}

bool RealtimeClient::CanSendInRoom(const char* what) const {
  if (!CanSend(what)) return false;
  if (InRoom()) return true;
  Log::Warning("realtime: ", what, " needs a room");
  return false;
}

// The message type is written with its namespace because inside the class the bare name means the
// method. The same goes for the requests below that share a name with their message.
bool RealtimeClient::JoinLobby() { return CanSend("joining the lobby") && Send(engine::realtime::JoinLobby{}); }

bool RealtimeClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  return CanSend("creating a room") && Send(engine::realtime::CreateRoom{.name = name, .options = options});
}

bool RealtimeClient::JoinRoom(const std::string& name) {
  return CanSend("joining a room") && Send(engine::realtime::JoinRoom{.name = name});
}

// A refusal is reported through OnJoinRoomFailed, as for JoinRoom.
bool RealtimeClient::RejoinRoom(const std::string& name) {
  return CanSend("rejoining a room") && Send(engine::realtime::RejoinRoom{.name = name});
}

// Writes to the cached copy only: nothing is sent and no listener is told. The local player and
// actors not in the room are refused, and keys not given keep their values.
bool RealtimeClient::ResetCachedPlayerProperties(std::int32_t actor, const Properties& values) {
  if (!room_) return false;
  auto it = room_->players.find(actor);
  if (it == room_->players.end() || it->second.isLocal) return false;
  for (const auto& [key, value] : values) it->second.properties[key] = value;
  return true;
}

bool RealtimeClient::LeaveRoom(bool asInactive) {
  if (!CanSendInRoom("leaving a room")) return false;
  // From here Dispatch drops room messages, until LeftRoom, a new RoomJoined or a reset clears the
  // flag.
  leaving_ = true;
  return Send(engine::realtime::LeaveRoom{.asInactive = asInactive});
}

// The local copy does not change here; it follows when the server sends RoomPropertiesChanged. A
// key with no value is removed then.
bool RealtimeClient::SetRoomProperties(const Properties& changes) {
  return CanSendInRoom("writing room properties") &&
         Send(engine::realtime::SetRoomProperties{.properties = changes});
}

// A flag left unset travels as 0, apart from false, which is 1.
bool RealtimeClient::SetRoomFlags(std::optional<bool> isOpen, std::optional<bool> isVisible) {
  return CanSendInRoom("changing the room's flags") &&
         Send(engine::realtime::SetRoomFlags{.isOpen = isOpen, .isVisible = isVisible});
}

bool RealtimeClient::SetLocalPlayerProperties(const Properties& changes) {
  return CanSendInRoom("writing player properties") &&
         Send(SetPlayerProperties{.actor = ownActor_, .properties = changes});
}

bool RealtimeClient::RaiseEvent(std::uint8_t code, std::vector<Bytes> data, Receivers receivers) {
  return CanSendInRoom("raising an event") &&
         Send(engine::realtime::RaiseEvent{.code = code, .receivers = receivers, .data = std::move(data)});
}

bool RealtimeClient::CloseConnection(std::int32_t actor) {
  return CanSendInRoom("closing a connection") && Send(engine::realtime::CloseConnection{.actor = actor});
}

bool RealtimeClient::FindFriends(std::vector<std::string> userIds) {
  return CanSend("looking up friends") && Send(FriendsLookup{.userIds = std::move(userIds)});
}

bool RealtimeClient::RefreshServerTime() {
  if (!CanSend("reading the server time")) return false;
  // Noted before the request goes out, so that the answer's handler can measure the whole round
  // trip.
  timeAskedMs_ = SteadyMs();
  return Send(ServerTimeRequest{});
}

bool RealtimeClient::Call(std::int32_t identity, const std::string& method, CallTarget target,
                          std::vector<Value> args) {
  if (!CanSendInRoom("a remote call")) return false;
  // All runs here at once, without waiting for the server. MasterClient runs here only if this
  // client is the master, and is then not sent at all.
  bool here = target == CallTarget::All || (target == CallTarget::MasterClient && IsMasterClient());
  if (here) RunCall(identity, method, ownActor_, args);
  if (target == CallTarget::MasterClient && here) return true;
  // The arguments are moved only now, because the local run above still needed them.
  return Send(RemoteCall{.viewId = identity, .method = method, .target = target, .args = std::move(args)});
}

void RealtimeClient::RunCall(std::int32_t identity, const std::string& method, std::int32_t sender,
                             const std::vector<Value>& args) {
  // The lookup hands out a copy of the player, or nothing for an actor not in the room, so the
  // called method holds no pointer into room_.
  calls_.Run(identity, method, sender, args, [this](std::int32_t actor) -> std::optional<RoomPlayer> {
    const RoomPlayer* p = Player(actor);
    return p ? std::optional(*p) : std::nullopt;
  });
}

bool RealtimeClient::LoadScene(std::int32_t scene) {
  if (!CanSendInRoom("loading a scene for the room")) return false;
  if (!IsMasterClient()) {
    Log::Warning("realtime: only the room's master loads a scene for the room");
    return false;
  }
  // Checked before anyone is told, so the room is never sent to a scene that the master itself
  // does not have.
  if (!engine().scenes().Find(scene)) {
    Log::Error("realtime: no scene ", scene, " to load for the room");
    return false;
  }
  engine().LoadScene(scene);
  return Send(engine::realtime::LoadScene{.scene = scene});
}

// ---- Queries ----

Properties RealtimeClient::LocalProperties() const {
  const RoomPlayer* self = Player(LocalActor());
  // Empty outside a room, and a copy inside one: changing it changes nothing in the room.
  return self ? self->properties : Properties{};
}

// The pointer reaches into room_ and ends with the player's entry or the room. Do not keep it
// across a callback or a message.
const RoomPlayer* RealtimeClient::Player(std::int32_t actor) const {
  if (!InRoom()) return nullptr;
  auto it = room_->players.find(actor);
  return it == room_->players.end() ? nullptr : &it->second;
}

// Gives 0 until the first answer to RefreshServerTime. The sum is made unsigned so that it wraps:
// 2147483000 plus 1000 ms elapsed gives -2147483296.
std::int32_t RealtimeClient::ServerTime() const {
  if (!timeSynced_) return 0;
  auto elapsed = static_cast<std::uint32_t>(SteadyMs() - serverTimeAtMs_);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(serverTime_) + elapsed);
}

int RealtimeClient::Ping() const {
  // ENet's own smoothed round trip, in milliseconds.
  return peer_ && state_ == State::Ready ? static_cast<int>(peer_->roundTripTime) : 0;
}

// ---- What the server says ----

void RealtimeClient::Handle(const Welcome& m) {
  if (state_ != State::Greeting) return;
  state_ = State::Ready;
  region_ = m.region;
  Log::Info("realtime: connected, region ", m.region);
  // Needs the Ready state set above, or CanSend would refuse it. ServerTime still gives 0 in the
  // callback below, as the answer has yet to come.
  RefreshServerTime();
  Notify([](RealtimeListener& l) { l.OnConnectedToMaster(); });
}

void RealtimeClient::Handle(const Redirect& m) {
  if (state_ != State::Greeting) return;
  // An address that does not parse is refused without being counted. Redirects one to three are
  // followed, the fourth is refused.
  if (!Endpoint::Parse(m.endpoint) || ++redirects_ > kMaxRedirects) {
    Log::Warning("realtime: refused the redirect to \"", m.endpoint, "\" for region ", m.region);
    return;
  }
  Log::Info("realtime: region ", m.region, " is served by ", m.endpoint);
  // Only noted here; the move is made in OnPeerDisconnected, once this line has closed.
  redirectTo_ = m.endpoint;
}

void RealtimeClient::Handle(const engine::realtime::Disconnect& m) {
  // This goodbye is part of following a redirect. If the redirect was refused, redirectTo_ is
  // empty and the cause is kept for the listeners.
  if (m.cause == DisconnectCause::Redirected && !redirectTo_.empty()) return;
  // The line is not closed here: the cause waits for ENet's disconnect event, which reports it.
  serverCause_ = {FromServer(m.cause), m.message};
}

void RealtimeClient::Handle(const LobbyJoined&) {
  inLobby_ = true;
  Notify([](RealtimeListener& l) { l.OnJoinedLobby(); });
}

void RealtimeClient::Handle(const RoomList& m) {
  // Joining a room clears inLobby_, so a list arriving late is not shown.
  if (!inLobby_) return;
  Notify([&](RealtimeListener& l) { l.OnRoomListUpdate(m.rooms, m.full); });
}

void RealtimeClient::Handle(const RoomJoined& m) {
  // Replaces the whole view, so nothing of an earlier room remains.
  room_ = RoomView{.name = m.name, .masterActor = m.masterActor, .options = m.options, .players = {}};
  for (const PlayerInfo& p : m.players)
    room_->players[p.actor] = RoomPlayer{.actor = p.actor, .nickname = p.nickname, .userId = p.userId,
                                         .inactive = p.inactive, .isLocal = p.actor == m.ownActor,
                                         .properties = p.properties};
  ownActor_ = m.ownActor;
  inLobby_ = false;
  leaving_ = false;
  Log::Info("realtime: in room \"", m.name, "\" as actor ", m.ownActor);
  // The creator gets both callbacks, OnCreatedRoom first, and by then the room, the own actor and
  // the flags are all set.
  if (m.operation == Operation::CreateRoom) Notify([](RealtimeListener& l) { l.OnCreatedRoom(); });
  Notify([](RealtimeListener& l) { l.OnJoinedRoom(); });
}

void RealtimeClient::Handle(const OperationResult& m) {
  // Success needs no callback from here; a joined lobby or room is announced by its own message.
  if (m.code == result::kOk) return;
  Log::Warning("realtime: operation ", static_cast<int>(m.operation), " refused (", m.code, "): ", m.message);
  switch (m.operation) {
    case Operation::CreateRoom:
      return Notify([&](RealtimeListener& l) { l.OnCreateRoomFailed(m.code, m.message); });
    case Operation::JoinRoom:
    case Operation::RejoinRoom:
      return Notify([&](RealtimeListener& l) { l.OnJoinRoomFailed(m.code, m.message); });
    default: return Notify([&](RealtimeListener& l) { l.OnOperationFailed(m.operation, m.code, m.message); });
  }
}

void RealtimeClient::Handle(const PlayerEntered& m) {
  const PlayerInfo& p = m.player;
  // Creates the entry or takes over the one already there, so an inactive player who comes back is
  // not listed twice.
  RoomPlayer& player = room_->players[p.actor];
  player = RoomPlayer{.actor = p.actor, .nickname = p.nickname, .userId = p.userId, .inactive = p.inactive,
                      .isLocal = false, .properties = p.properties};
  // Listeners get a copy, since one of them may change or drop the room while the others are still
  // to be called.
  RoomPlayer copy = player;
  Notify([&](RealtimeListener& l) { l.OnPlayerEnteredRoom(copy); });
}

void RealtimeClient::Handle(const PlayerLeft& m) {
  auto it = room_->players.find(m.actor);
  if (it == room_->players.end()) {
    Log::Warning("realtime: player ", m.actor, " left but was not in the room");
    return;
  }
  // Copied before the erase below ends the entry.
  RoomPlayer copy = it->second;
  copy.inactive = m.inactive;
  // An inactive player stays in the map, marked as such; any other is removed.
  if (m.inactive) {
    it->second.inactive = true;
  } else {
    room_->players.erase(it);
  }
  Notify([&](RealtimeListener& l) { l.OnPlayerLeftRoom(copy); });
}

void RealtimeClient::Handle(const MasterSwitched& m) {
  room_->masterActor = m.masterActor;
  const RoomPlayer* master = Player(m.masterActor);
  RoomPlayer copy;
  // A master not in the player list is still announced, with nothing but the actor number filled
  // in.
  copy.actor = m.masterActor;
  if (master) copy = *master;
  Notify([&](RealtimeListener& l) { l.OnMasterClientSwitched(copy); });
}

void RealtimeClient::Handle(const RoomPropertiesChanged& m) {
  // initialProperties serves as the current set once in a room. Listeners get only the changes,
  // where a key with no value is one that was removed.
  Apply(room_->options.initialProperties, m.properties);
  Notify([&](RealtimeListener& l) { l.OnRoomPropertiesUpdate(m.properties); });
}

void RealtimeClient::Handle(const PlayerPropertiesChanged& m) {
  auto it = room_->players.find(m.actor);
  if (it == room_->players.end()) {
    Log::Warning("realtime: properties of player ", m.actor, ", who is not in the room");
    return;
  }
  Apply(it->second.properties, m.properties);
  // Copied after the changes are applied, so listeners see the player's new values beside the list
  // of what changed.
  RoomPlayer copy = it->second;
  Notify([&](RealtimeListener& l) { l.OnPlayerPropertiesUpdate(copy, m.properties); });
}

void RealtimeClient::Handle(const RoomFlagsChanged& m) {
  room_->options.isOpen = m.isOpen;
  room_->options.isVisible = m.isVisible;
  Notify([](RealtimeListener& l) { l.OnRoomFlagsUpdate(); });
}

void RealtimeClient::Handle(const EventReceived& m) {
  Notify([&](RealtimeListener& l) { l.OnEvent(m.code, m.data, m.sender); });
}

void RealtimeClient::RemoveObserved(std::int32_t view, const ObservedObject* object) {
  auto it = observed_.find(view);
  // Erases only if the view still belongs to this object, so a late removal does not throw out
  // another one registered since under the same number.
  if (it != observed_.end() && it->second == object) observed_.erase(it);
}

void RealtimeClient::SendObservations() {
  const std::int64_t now = SteadyMs();
  // Called each frame the master is not holding, but samples only once per interval.
  if (observed_.empty() || now - observedAtMs_ < kObservationIntervalMs) return;
  observedAtMs_ = now;
  std::vector<Bytes> samples;
  for (auto& [view, object] : observed_) {
    ObservationStream stream(view);
    object->OnObservation(stream);
    // An object that wrote nothing takes no room in the message.
    if (!stream.Empty()) samples.push_back(stream.bytes());
  }
  if (samples.empty() || !peer_) return;
  Bytes bytes = MessageCodec::Encode(Observe{.samples = std::move(samples)});
  // Without the reliable flag a lost sample is not sent again, and ENet drops one that arrives
  // after a newer one.
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), 0);
  if (enet_peer_send(peer_, kSequencedChannel, packet) != 0) enet_packet_destroy(packet);
}

// Only the master's samples are read: after a switch the old master's are stale.
void RealtimeClient::Handle(const ObservationReceived& m) {
  if (!room_ || m.sender != room_->masterActor || IsMasterClient()) return;
  for (const Bytes& sample : m.samples) {
    auto stream = ObservationStream::Lire(sample);
    // An unreadable sample is skipped alone, as is one for a view not observed here.
    if (!stream) continue;
    auto it = observed_.find(stream->view());
    if (it != observed_.end()) it->second->OnObservation(*stream);
  }
}

void RealtimeClient::Handle(const RemoteCallReceived& m) { RunCall(m.call.viewId, m.call.method, m.sender, m.call.args); }

void RealtimeClient::Handle(const LeftRoom&) {
  room_.reset();
  leaving_ = false;
  ownActor_ = 0;
  holding_ = false;
  releaseFrame_ = 0;
  held_.clear();
  Log::Info("realtime: left the room");
  Notify([](RealtimeListener& l) { l.OnLeftRoom(); });
  // Out of the room the client is back where the Welcome left it, so listeners get the same
  // callback and can join again from there.
  Notify([](RealtimeListener& l) { l.OnConnectedToMaster(); });
}

void RealtimeClient::Handle(const engine::realtime::ServerTime& m) {
  std::int64_t now = SteadyMs();
  // Takes the answer to have travelled for half the round trip. Asked at 1000 and answered at 1080
  // with a time of 50000, the clock is set to 50040.
  auto halfTrip = static_cast<std::uint32_t>((now - timeAskedMs_) / 2);
  serverTime_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(m.time) + halfTrip);
  // ServerTime counts on from this local moment.
  serverTimeAtMs_ = now;
  timeSynced_ = true;
}

void RealtimeClient::Handle(const FriendsAnswer& m) {
  Notify([&](RealtimeListener& l) { l.OnFriendListUpdate(m.friends); });
}

void RealtimeClient::Handle(const SceneLoad& m) {
  // A game that did not ask for synced loads ignores the message and never holds.
  if (!settings_.syncedSceneLoad) return;
  // Holding for a scene that never loads would stop the room for good.
  if (!engine().scenes().Find(m.scene)) {
    Log::Error("realtime: the master loads scene ", m.scene, ", which this game does not have");
    return;
  }
  Log::Info("realtime: the master loads scene ", m.scene);
  engine().LoadScene(m.scene);
  // Later messages queue up in held_ until SceneLoaded sets the frame that releases them.
  holding_ = true;
}

}  // namespace engine::realtime
