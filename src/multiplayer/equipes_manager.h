// Keeps an online match going when people drop out. A player who leaves is
// replaced on the master device by a computer under a new name; once the
// last other person has gone the master plays on alone, offline. When the
// master goes, or this device loses its room while the internet is still
// there, the match ends on this device with its points. A device away in
// the background for more than 10 s of server time, or out of its room
// without the internet, leaves with the yellow card unless its side leads.
// Offline none of this happens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/services/realtime/realtime_listener.h"

namespace engine::realtime {
class RealtimeClient;
}

namespace game {

class AfficheMessage;
class Messagerie;
class MuiJeu;
class MultiManager;

class EquipesManager : public engine::Component, public engine::realtime::RealtimeListener {
 public:
  // The longest stay in the background that keeps a device in the match, in ms.
  static constexpr std::int32_t kAbsenceMax = 10000;

  // Scene values.
  engine::Ref<AfficheMessage> am;
  engine::Ref<Messagerie> mes;
  engine::Ref<MuiJeu> mj;
  engine::Ref<MultiManager> mm;

  // Server time at the last move to the background; 0 when none was recorded.
  std::int32_t timePause = 0;
  // The server clock as this device reads it; tests give their own.
  std::function<std::int32_t()> Horloge;

  // The seat turns into a computer player (master device).
  void Remplace(int place);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool enArriere) override;

  void OnPlayerLeftRoom(const engine::realtime::RoomPlayer& joueur) override;
  void OnMasterClientSwitched(const engine::realtime::RoomPlayer& nouveau) override;
  void OnLeftRoom() override;
  void OnDisconnected(engine::realtime::ClientCause cause, const std::string& message) override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  // The room is gone for this device: it was dropped, or its line went.
  void SalleQuittee();
  engine::Routine NouveauJoueurJoue();
  engine::Routine RoutineBackground();
};

}  // namespace game
