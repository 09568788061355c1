// The online start of a match as the lobby makes it, for the device runner:
// every device connects and goes into one room with its seat record; the
// master seats the players as its plan says (teams alternating from white),
// publishes the seat records and sends VERIF; each device fixes the match's
// seating from it and answers "ClientReady"; with every answer in, the
// master closes the room and loads scene 7 for the room.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/services/realtime/realtime_client.h"
#include "room/equipe_seri.h"

namespace engine {
class Engine;
}

namespace runner {

class OnlineStart : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  static constexpr int kScene = 120;

  struct Settings {
    bool master = false;
    std::string room, userId, nickname;
    // Seat by seat: a player's user id, or "-1" (another person on the
    // master's device) or "-2" (the computer).
    std::vector<std::string> places;
    int mode = -1;  // the match format; none: the one of the seat count
  };

  // 2, 4 or 6 places separated by commas; none when malformed.
  static std::vector<std::string> ReadPlaces(const std::string& text);
  // The device's profile: its id, its name and the format.
  static void Prepare(engine::Engine& engine, const Settings& settings);
  static void RegisterScene(engine::Engine& engine, const Settings& settings);

  Settings settings;

  // The seat list of a VERIF, as the lobby's seat fix takes it.
  void FixeEquipes(const std::vector<game::EquipeSeri>& sieges);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnConnectedToMaster() override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(std::int32_t code, const std::string& message) override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  // The master: everyone of the plan here with a record, so the seats go out.
  bool Seat();
  bool Published() const;

  enum class Step { Connecting, Joining, Seating, Verifying, Ready, Loading };
  Step step_ = Step::Connecting;
  double retryAt_ = -1;
  std::set<std::int32_t> awaited_;  // the clients whose "ClientReady" has not come
};

}  // namespace runner
