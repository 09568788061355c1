// The room start timer's count-down, at its bounds and across the clock's wrap.
#include "lobby/timer_room.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

using P = TimerRoom::Pas;
using D = TimerRoom::Decompte;

TEST(TimerRoom, EndsThreeMinutesAfterItsStartAcrossTheWrap) {
  EXPECT_EQ(TimerRoom::Fin(1000), 181'000);
  EXPECT_EQ(TimerRoom::Fin(INT_MAX - 99'999), INT_MIN + 80'000);
  EXPECT_EQ(TimerRoom::Fin(-200'000), -20'000);
}

TEST(TimerRoom, ShowsMinutesAndSecondsFromThreeMinutesAndEndsTheRoomUnderHalfASecond) {
  struct Cas {
    std::int32_t reste;  // ms from now to the end
    D attendu;
  };
  const Cas cas[] = {
      {180'000, {P::Titre, "3'0"}},  // as soon as the master sets it
      {180'499, {P::Titre, "3'0"}},
      {180'500, {P::Rien, ""}},      // 181 s: not shown yet
      {600'000, {P::Rien, ""}},
      {127'000, {P::Titre, "2'7"}},  // no leading zero
      {80'000, {P::Titre, "1'20"}},
      {60'000, {P::Titre, "1'0"}},
      {59'499, {P::Titre, "0'59"}},
      {1'000, {P::Titre, "0'1"}},
      {501, {P::Titre, "0'1"}},
      {500, {P::Titre, "0'1"}},      // half a second rounds up
      {499, {P::TimeOut, "0'0"}},
      {1, {P::TimeOut, "0'0"}},
      {0, {P::DejaPasse, ""}},       // past before the count-down saw it
      {-1, {P::DejaPasse, ""}},
      {-90'000, {P::DejaPasse, ""}},
      {INT_MAX, {P::Rien, ""}},
  };
  for (const std::int32_t maintenant : {1000, 0, -5000, INT_MAX - 250, INT_MIN + 3, INT_MAX - 90'000}) {
    for (const Cas& c : cas) {
      const std::int32_t fin =
          static_cast<std::int32_t>(static_cast<std::uint32_t>(maintenant) + static_cast<std::uint32_t>(c.reste));
      EXPECT_EQ(TimerRoom::Etape(fin, maintenant), c.attendu) << c.reste << " ms left at " << maintenant;
    }
  }
}

TEST(TimerRoom, WithoutATimerNothingHappens) {
  for (const std::int32_t maintenant : {0, 1000, INT_MIN, INT_MAX})
    EXPECT_EQ(TimerRoom::Etape(std::nullopt, maintenant), D{}) << maintenant;
}

}  // namespace
}  // namespace game
