// The messenger of the lobby and match scenes: the events and remote calls
// the devices of a room send each other beyond the room's properties. In the
// lobby: the seat list that fixes the teams (VERIF) and the room timer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/realtime/realtime_client.h"
#include "room/equipe_seri.h"

namespace game {

class Messagerie : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  static constexpr std::uint8_t VERIF = 0;
  static constexpr std::uint8_t TOUR = 1;
  static constexpr std::uint8_t SCORE = 2;
  static constexpr std::uint8_t SHOOT = 3;
  static constexpr std::uint8_t SWOOSH = 4;
  static constexpr std::uint8_t MONTE = 5;
  // The network identity of the scene's messenger on every device.
  static constexpr std::int32_t kIdentite = 1;

  bool inLobby = true;

  // Where the messenger hands the lobby what it receives.
  struct Lobby {
    std::function<void(const std::vector<EquipeSeri>&)> FixeEquipes;
    // The room's end as a server time, none while no timer is set.
    std::function<std::optional<std::int32_t>()> timerRoomFin;
    std::function<void(std::int32_t)> RegleTimerRoomFin;
    std::function<void()> UpdateRooms;
  } lobby;

  // The master's start check: one record per seat of the match type.
  void SendVerif();
  // A device that is not the master asks it for the room's end.
  void ClientRequestTimer();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(std::uint8_t code, const std::vector<engine::realtime::Bytes>& data, std::int32_t sender) override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  bool DuMaitre(const std::optional<engine::realtime::RoomPlayer>& sender) const;
  void RecoitVerif(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void SendTimer(const engine::realtime::CallContext& appel);
  void RecoitTimer(const engine::realtime::CallContext& appel);
  void RPC_Equipe(const engine::realtime::CallContext& appel);
};

// Every record of a VERIF, in seat order, or none when any one of them does
// not decode: the seat list is taken whole or not at all.
std::optional<std::vector<EquipeSeri>> DecodeVerif(const std::vector<engine::realtime::Bytes>& data);

}  // namespace game
