/*
 * Builds the table that pairs each record type with its wire code and with functions that encode
 * and decode it through std::any.
 */
#include "room/types_seri.h"

#include "room/equipe_seri.h"
#include "room/montee_seri.h"
#include "room/score_seri.h"
#include "room/shoot_seri.h"
#include "room/swoosh_seri.h"
#include "room/tour_seri.h"

namespace game {

namespace {

// The lambdas capture nothing, so they convert to plain function pointers. The encoder throws
// std::bad_any_cast when handed another type than R.
template <class R>
TypeSeri Type(std::uint8_t code) {
  return {code, typeid(R), [](const std::any& record) { return R::Serialize(std::any_cast<const R&>(record)); },
          [](std::span<const std::uint8_t> bytes) -> std::optional<std::any> {
            if (auto record = R::Deserialie(bytes)) return std::any(std::move(*record));
            return std::nullopt;
          }};
}

}  // namespace

const std::array<TypeSeri, 6>& TypesSeri() {
  // Built once, on the first call.
  static const std::array<TypeSeri, 6> kTypes{Type<EquipeSeri>(69), Type<TourSeri>(65),  Type<ScoreSeri>(66),
                                              Type<ShootSeri>(67),  Type<SwooshSeri>(68), Type<MonteeSeri>(70)};
  return kTypes;
}

}  // namespace game
