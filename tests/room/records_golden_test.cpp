// Every record against bytes written out by hand from the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <variant>

#include "room/golden_seri.h"
#include "room/print_seri.h"
#include "room/types_seri.h"

namespace game {
namespace {

TEST(RecordsGolden, EachCaseEncodesToAndDecodesFromItsBytes) {
  for (const golden::Cas& c : golden::Table()) {
    SCOPED_TRACE(c.nom);
    // Each case holds the expectation for one record type in a variant; the lambda gets that type
    // back from its Record member and runs the same checks for all of them.
    std::visit(
        [&](const auto& attendu) {
          using R = typename std::decay_t<decltype(attendu)>::Record;
          // Exactly sized, so the sanitizers catch any read past the end.
          auto exact = std::make_unique<std::uint8_t[]>(c.octets.size());
          std::copy(c.octets.begin(), c.octets.end(), exact.get());
          // An empty lu means that the bytes must be refused.
          EXPECT_EQ(R::Deserialie({exact.get(), c.octets.size()}), attendu.lu);
          // Cases without a source only test decoding.
          if (attendu.source) {
            EXPECT_EQ(R::Serialize(*attendu.source), c.octets);
          }
          if (attendu.lu) {
            // Compared with its own second encoding and not with the case's bytes, so this also
            // holds for a case that has no source to encode.
            const Octets once = R::Serialize(*attendu.lu);
            const auto again = R::Deserialie(once);
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(R::Serialize(*again), once);
          }
        },
        c.attendu);
  }
}

TEST(RecordsGolden, JoinBytesCopiesThePartsInOrder) {
  const Octets a = golden::Hex("01 02"), b = golden::Hex("03");
  // The empty part adds nothing, and the same part may appear twice.
  EXPECT_EQ(EquipeSeri::JoinBytes(std::vector<Octets>{a, {}, b, a}), golden::Hex("01 02 03 01 02"));
  EXPECT_TRUE(TourSeri::JoinBytes({}).empty());
}

TEST(RecordsGolden, CustomTypesInRegistrationOrder) {
  const auto& types = TypesSeri();
  // The order is part of what is checked: 69 comes first, before 65, and each code pairs with the
  // record type at the same position below.
  const std::vector<int> codes{69, 65, 66, 67, 68, 70};
  const std::vector<std::type_index> records{typeid(EquipeSeri), typeid(TourSeri),   typeid(ScoreSeri),
                                             typeid(ShootSeri),  typeid(SwooshSeri), typeid(MonteeSeri)};
  // Stops here on a different size, so the loop cannot index past either list.
  ASSERT_EQ(types.size(), codes.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(types[i].code, codes[i]);
    EXPECT_EQ(types[i].type, records[i]);
  }

  const EquipeSeri seat = golden::Siege(1, 2, 7, 60, 92, 3, 12, "Ab");
  // The table works through std::any, so the value put in and the one cast back must be exactly an
  // EquipeSeri.
  const Octets bytes = types[0].serialise(std::any(seat));
  EXPECT_EQ(bytes, EquipeSeri::Serialize(seat));
  const auto back = types[0].deserialise(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(std::any_cast<EquipeSeri>(*back), seat);
  // Two bytes are too few for a TourSeri, so the result is empty.
  EXPECT_FALSE(types[1].deserialise(golden::Hex("00 00")).has_value());
}

}  // namespace
}  // namespace game
