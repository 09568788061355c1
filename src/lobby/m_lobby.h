// The lobby scene's controller on "Canvases", over the seating the match
// reads. Its start finds or spawns the persistent objects and reloads the
// profile; the screen controller waits for that before its own start. The
// seat model's statics `Liste`, `codeOwners`, `codeEquipe` and
// `ModeHorsLigne` are those of `Placement`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/services/realtime/protocol/value.h"
#include "engine/services/realtime/realtime_listener.h"
#include "lobby/affichage_siege.h"
#include "lobby/publication_complete.h"
#include "lobby/regles_sieges.h"
#include "room/equipe_seri.h"
#include "room/placement.h"

namespace engine::realtime {
class RealtimeClient;
}

namespace game {

class Messagerie;
class Mui;
class PlayerLisingsMenu;
class RoomListingsMenu;
class SiegeEcran;
class TestConnect;

class MLobby : public engine::Component, public Placement, public engine::realtime::RealtimeListener {
 public:
  // The last room this device asked to join, to rejoin it.
  static inline std::string LastJoinedRoom;

  std::string ModeleSons = "Sons", ModeleFade = "Fade";
  engine::Ref<engine::SceneObject> Sons, go_Fader, go_Social;
  engine::Ref<Mui> ui;
  engine::Ref<PlayerLisingsMenu> plm;
  engine::Ref<RoomListingsMenu> rlm;
  engine::Ref<Messagerie> mes;

  // The seat widgets, index = seat.
  std::vector<engine::Ref<engine::SceneObject>> BoutonsEquipe = std::vector<engine::Ref<engine::SceneObject>>(6);
  // The reservations as last seen in "f0" to "f5".
  Reserves idFavoris{};
  // The reserved-seat code this master last published ("pl").
  int CodePlace = 0;
  // The player the master chose to remove.
  std::optional<engine::realtime::PlayerRef> AVirer;
  // Seats placed in a team.
  int _joueursPrets = 0;
  // One per seat once the master's start check runs: the seat is ready.
  std::vector<bool> ClientsPrets;

  engine::Ref<TestConnect> tc;

  // The profile is reloaded: the screen may start.
  bool Pret() const { return pret_; }
  // The connection starts over.
  void ReStart();
  // The home screen, once the master-left wait is over.
  void Lance();
  // Joins the first listed Duel room, or creates a two-seat room.
  void PartieRapide();
  // The name of a room this device creates.
  std::string RetourneNomPartie() const;
  // This device has joined a room: its seats, its seat request, its properties.
  void InitializeRoom();
  // Publishes this device's player properties half a second after the round
  // trip is measured, then waits until they have all come back.
  engine::Routine SetPlayerProp();
  static constexpr double kAttenteProprietes = 0.5;

  // The master seats an owner code; false when it refuses.
  bool AttribuePlace(int place, int owner);
  // The new-player dialog's answer for its seat.
  void CreateMjoueur(int siege, bool ia, int bou, float j1, float j2, int niv, const std::string& nom);
  void AjouteIa(int owner, int bou, float j1, float j2, int niv, int siege, const std::string& nom);
  void SetRoomPropertiesNewIa(const Mjoueur& joueur, int siege);
  void RegleVide(int place);
  void Vire();
  void AjouteReserve(const std::string& id, int siege);
  void AnnuleReserve(int siege);
  void SetOwnerHorsligne(int place, int owner, bool move);
  // A press on seat k's button.
  void OnClick_BoutonEquipe(int siege);

  // The master's start check: offline when no other network player is
  // seated, else every device fixes the teams and reports ready.
  void Verifie();
  // A "ClientReady" from `expediteur`: that player's seats are ready, and
  // the match starts once every seat is.
  void SetClientPret(std::int32_t expediteur);
  // Every device of the room loads the match; the room closes and hides.
  void StartGame();

  // The master's full publish of the room with these changes, every seat
  // record not changed rebuilt from the seat list, and its own ready count.
  void Publie(Changements changements);
  // The same with every seat record not changed copied from the room, as
  // this master last wrote it.
  void PublieDepuisSalle(Changements changements);

  // Every device redraws its seats from the codes, records and players; the
  // master also keeps the room's derived state right.
  void UpdateRooms();
  void OnRoomPropertiesUpdate(const engine::realtime::Properties& changees) override;
  // Once per device, whatever the listings.
  void OnPlayerPropertiesUpdate(const engine::realtime::RoomPlayer& joueur,
                                const engine::realtime::Properties& changees) override;
  // The seat widget of seat k, or none.
  SiegeEcran* Siege(int k) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  bool Maitre() const;
  void Reserve(int siege, const std::string& id);
  void BoutonCommencer(bool actif);
  void AfficheSiege(int k, TypeSiege type);
  void PartSeul(engine::realtime::RealtimeClient& client);

  bool EnSalle() const;
  void Publie(Changements changements, const SourceSieges& autres);
  // Seat k's entry and widget from a complete record.
  void Adopte(int k, const EquipeSeri& record);

  // The room as this master last wrote it: the room's own copy lags behind
  // it until the echo is back.
  engine::realtime::Properties publiees_;
  bool pret_ = false;
  engine::RoutineHandle proprietes_;
  engine::realtime::RealtimeClient* ecoute_ = nullptr;
};

}  // namespace game
