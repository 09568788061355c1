// The messenger of the lobby and match scenes: the events and remote calls
// the devices of a room send each other beyond the room's properties. In the
// lobby: the seat list that fixes the teams (VERIF) and the room timer. In
// the match: turns, scores, throws, spins, the scoring flight and the
// panel's messages. Every message is checked against its sender and the
// match's state before it acts; a failed check logs and drops it whole.
// What the handlers call is bound by the scene holding the messenger.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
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

  // The match as the checks read it, when a message arrives.
  struct EtatJeu {
    int joueurs = 0;                 // seats in the match
    std::int32_t ownerLanceur = 0;   // owner code of the player to throw; 0: none
    int indexBec = -1;               // pool index of the object in hand, -1: none
    // In hand at the drop point, the jack or one of the thrower's balls, and
    // nothing moving: a throw may start.
    bool becPret = false;
    int indexFirst = 0;              // pool index of the ranking's first ball, 0: none
    int scoreMene = 0;               // the master's mène score, white side
    int equipeLocale = 0;            // this device's side, 1 white, 2 black
    float impulsionMax = 0;          // no throw across the court is stronger
  };

  // Where the messenger hands the match what it receives.
  struct Jeu {
    std::function<EtatJeu()> Etat;
    std::function<void()> Clean, CacheFleche, StopTime, ResetScores;
    std::function<void(int indexListe, int nbBoules, int indexBec)> ChangeTour;
    // The closest-ball arrow on pool object `indexFirst` (hidden below 1) and
    // the overhead camera reframed for its distance to the jack.
    std::function<void(int indexFirst)> PlaceFleche;
    std::function<void(int scoreMene)> SetScoreMene;
    std::function<void(int blancs, int noirs)> ChangeScores;
    // The object in hand turned to `angles`, then thrown with `force` in its axes.
    std::function<void(engine::Vec3 force, engine::Vec3 angles, bool tire)> ShootClient;
    std::function<void(int indexCollec, engine::Vec2 spin)> DonneEffet;
    std::function<void(const std::vector<int>& indexCollec)> MonteClient;
    std::function<void(bool blanc, int nb)> Redescente;
    std::function<void(const std::string& de, const std::string& par)> AfficheRemplacementClient;
    std::function<void(const std::string& message)> AfficheBouchonHorsLimiteClient, AfficheSwitchBouchonClient;
    std::function<void(const std::string& nom, bool pile)> AfficheTosClient, TosResultatClient;
  } jeu;

  // The master's start check: one record per seat of the match type.
  void SendVerif();
  // A device that is not the master asks it for the room's end.
  void ClientRequestTimer();

  // The match's sends: each does nothing outside a room.
  void SendTour(int index, int nbBoules, int Bec);
  void SendScore(int blancs, int noirs);
  // Stops the local countdown first, in a room or not.
  void SendShoot(engine::Vec3 impulsion, engine::Vec3 euler, int tire);
  void SendSwoosh(engine::Vec2 spin, int indexCollection);
  void SendMonteBoules(const std::string& code, int monte);
  void FlecheShot();
  void EnvoiRemplacement(const std::string& de, const std::string& par);
  void BouchonHorsLimite(const std::string& message);
  void BouchonHorsLimiteSwitch(const std::string& message);
  void ClientChoixTos(const std::string& nom, bool pile);
  void ClientResultatTos(const std::string& nom, bool pile);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnEvent(std::uint8_t code, const std::vector<engine::realtime::Bytes>& data, std::int32_t sender) override;

 private:
  engine::realtime::RealtimeClient* Client() const;
  bool DuMaitre(const std::optional<engine::realtime::RoomPlayer>& sender) const;
  bool DuMaitre(std::int32_t sender, const char* quoi) const;
  EtatJeu Etat() const { return jeu.Etat ? jeu.Etat() : EtatJeu{}; }
  // The actor whose device throws for the player to throw: his own, or the
  // master's for its computer and same-screen seats; 0 when nobody throws.
  std::int32_t ActeurLanceur(const EtatJeu& etat) const;
  bool Envoie(std::uint8_t code, engine::realtime::Bytes record, const char* quoi);
  bool Appelle(const char* methode, engine::realtime::CallTarget cible, std::vector<engine::realtime::Value> args);
  void RecoitVerif(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void RecoitTour(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void RecoitScore(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void RecoitShoot(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void RecoitSwoosh(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void RecoitMonte(const std::vector<engine::realtime::Bytes>& data, std::int32_t sender);
  void SendTimer(const engine::realtime::CallContext& appel);
  void RecoitTimer(const engine::realtime::CallContext& appel);
  void RPC_Equipe(const engine::realtime::CallContext& appel);
  void Shot(const engine::realtime::CallContext& appel);
  // The panel's calls from the master: `n` text arguments, then a flag when `drapeau`.
  using AppelPanneau = std::function<void(const std::vector<std::string>&, bool)>;
  void DuPanneau(const char* methode, const engine::realtime::CallContext& appel, std::size_t n, bool drapeau,
                 const AppelPanneau& fait);

  // The master took this turn's SHOOT: another is stale, and a spin may follow.
  bool lancerRecu_ = false;
};

// The scoring flight's pool indices of a MONTE type 1, each 1..12, or none.
std::optional<std::vector<int>> LireCodeMonte(const std::string& code);

// Every record of a VERIF, in seat order, or none when any one of them does
// not decode: the seat list is taken whole or not at all.
std::optional<std::vector<EquipeSeri>> DecodeVerif(const std::vector<engine::realtime::Bytes>& data);

}  // namespace game
