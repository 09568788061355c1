// A new room as this device asks the service for it: its name, its options
// and its first room properties, for a room created from the match options
// and for a quick match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/realtime/protocol/messages.h"
#include "lobby/profil_salle.h"

namespace game {

struct SalleCreee {
  std::string nom;
  engine::realtime::RoomOptions options;
};

// What a new room starts from besides the profile.
struct DepartSalle {
  int mode = 0;  // match format 0 to 3
  int grav = 0;
  std::string guid{};  // the creator's user id, its seat-0 reservation
  std::int32_t tempsServeur = 0;
};

// Properties listed in the room list without joining.
inline constexpr const char* kClesLobby[] = {"f0", "f1", "f2", "f3", "f4", "f5", "pl"};
inline constexpr std::int32_t kVieJoueurMs = 1000;

// None, with an error log, for a format outside 0 to 3.
std::optional<SalleCreee> CreeSalle(const ProfilSalle& profil, const DepartSalle& depart, const std::string& nomPartie);
// Two seats, format 0, named after the nickname.
SalleCreee CreePartieRapide(const ProfilSalle& profil, DepartSalle depart);

}  // namespace game
