// The full publish: every room property the master writes, with the values
// the writer changes and every other one carried over. Only the room's own
// seat keys are written, "pret" only once the room holds it, and "ti" is
// always the room's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/value.h"
#include "room/codec_seri.h"
#include "room/codes_sieges.h"
#include "room/mjoueur.h"

namespace game {

// What the master device holds: its format and gravel (the room's when it
// has them) and its seat codes.
struct EtatMaitre {
  int mode = 0;
  int grav = 0;
  std::string codeOwners{};
  std::string codeEquipe{};
};

// The values a writer changes; everything left empty is carried over.
struct Changements {
  std::optional<std::string> own{};
  std::optional<std::string> eq{};
  std::array<std::optional<std::string>, kSiegesMax> reserves{};
  std::optional<std::int32_t> pl{};
  std::optional<std::int32_t> pret{};
  std::map<int, Octets> sieges{};  // seat records by seat
};

// The room's reservation of a seat as text; a value of another type reads as none ("0").
std::string ReserveDeSalle(const engine::realtime::Properties& salle, int siege);

// The record of a seat the writer does not change.
using SourceSieges = std::function<Octets(int siege)>;
// Rebuilt from the seat list and the owner codes.
SourceSieges SiegesDeListe(const std::vector<Mjoueur>& liste, const std::string& codeOwners);
// Copied from the room as they are (the empty record where it has none).
SourceSieges SiegesDeSalle(const engine::realtime::Properties& salle);

// `sieges` is the room's seat count, its maximum players.
engine::realtime::Properties PublicationComplete(const engine::realtime::Properties& salle, int sieges,
                                                 const EtatMaitre& maitre, const Changements& changements,
                                                 const SourceSieges& autres);

}  // namespace game
