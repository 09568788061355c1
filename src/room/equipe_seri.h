// The seat record: one player of one seat, kept by the lobby in the room
// properties and carried in the team-list event.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "room/codec_seri.h"

namespace game {

struct EquipeSeri : SeriOps<EquipeSeri> {
  std::int32_t Place = -1;
  std::int32_t Boules = -1;
  std::int32_t Niveau = -1;
  std::int32_t TireX100 = -1;
  std::int32_t PointeX100 = -1;
  std::int32_t Owner = -5;
  std::int32_t NiveauMJ = -5;
  std::string Nom;

  bool operator==(const EquipeSeri&) const = default;
  static constexpr auto Entiers() {
    return std::array{&EquipeSeri::Place,      &EquipeSeri::Boules, &EquipeSeri::Niveau,  &EquipeSeri::TireX100,
                      &EquipeSeri::PointeX100, &EquipeSeri::Owner,  &EquipeSeri::NiveauMJ};
  }
  static constexpr auto Texte() { return &EquipeSeri::Nom; }
};

}  // namespace game
