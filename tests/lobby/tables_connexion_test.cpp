// The lobby connection's tables: region codes, the names a player types, the
// yellow card's hour on the wrapping server clock, and the ping dial.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "lobby/cadran_ping.h"
#include "lobby/carton.h"
#include "lobby/nom_valide.h"
#include "lobby/regions.h"

namespace game {
namespace {

// The position is the region's number: 0 is "eu" and 13 is "au". Both directions are tested
// against this one list, so changing the order changes what a stored number means.
const char* const kCodes[] = {"eu", "asia", "us", "usw", "ru", "rue", "jp", "tr", "za", "cae", "kr", "sa", "in", "au"};

TEST(Regions, EveryIndexHasItsCodeAndEveryOtherNone) {
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Regions::Code(i), kCodes[i]) << i;
  // Just outside either end, then far outside: an empty text and no read past the table.
  for (int i : {-1, 14, 15, -1000, INT_MAX, INT_MIN}) EXPECT_EQ(Regions::Code(i), "") << i;
}

TEST(Regions, AReportedCodeAloneOrChosenByTheServiceNamesItsRegion) {
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(Regions::DuCode(kCodes[i]), i) << kCodes[i];
    EXPECT_EQ(Regions::DuCode(std::string(kCodes[i]) + "/*"), i) << kCodes[i];
  }
  // The match is exact: no capitals, no part of a code, no trailing space, and the suffix complete
  // and given once.
  for (const char* autre : {"", "/*", "EU", "eu/", "eu/*/*", "xx", "xx/*", "u", "eu "})
    EXPECT_EQ(Regions::DuCode(autre), std::nullopt) << '"' << autre << '"';
}

struct CasNom {
  const char* nom;
  bool valide;
};

// Length is counted in code points, not bytes: fourteen accented letters take 28 bytes in UTF-8
// and pass, a fifteenth fails. Tabs and no-break spaces count as blank, but blanks around a letter
// are accepted.
TEST(NomValide, NicknamesOfOneToFourteenCodePointsWithoutBarOrOnlySpaces) {
  const CasNom cas[] = {
      {"M", true},
      {"Marius", true},
      {"ABCDEFGHIJKLMN", true},                    // 14
      {"ABCDEFGHIJKLMNO", false},                  // 15
      {"ÉéÈèÊêËëÀàÂâÎî", true},                    // 14 code points, 28 bytes
      {"ÉéÈèÊêËëÀàÂâÎîÔ", false},                  // 15 code points
      {"", false},
      {" ", false},
      {"              ", false},                   // 14 spaces
      {"\t \t", false},
      {"\u00A0 ", false},                          // no-break space
      {" a ", true},
      {"a|b", false},
      {"|", false},
  };
  for (const CasNom& c : cas) EXPECT_EQ(NomValide::Verifie(c.nom, NomValide::kJoueur), c.valide) << '"' << c.nom << '"';
}

// The limit comes with the kind of name: twelve characters for a match, against fourteen for a
// player.
TEST(NomValide, TheMatchNameKeepsItsOwnLength) {
  EXPECT_TRUE(NomValide::Verifie("ABCDEFGHIJKL", NomValide::kPartie));
  EXPECT_FALSE(NomValide::Verifie("ABCDEFGHIJKLM", NomValide::kPartie));
}

struct CasCarton {
  std::int32_t carton, serveur;
  bool enCours;
};

// The elapsed time is the difference between two 32-bit millisecond clocks, taken across the wrap:
// from INT_MAX - 10 to INT_MIN + 10 is 10 + 1 + 10 = 21 ms. The card runs while that lies between
// 1 and 3,599,999. A card of 0 means none, whatever the clock says, while a negative one such as
// -50 is valid.
TEST(Carton, RunsFromOneMillisecondToAnHourLessOneAcrossTheWrap) {
  const CasCarton cas[] = {
      {0, 5000, false},                              // no card
      {0, 0, false},
      {1000, 1000, false},                           // difference 0
      {1000, 1001, true},                            // 1 ms
      {1000, 1000 + 3'599'999, true},
      {1000, 1000 + 3'600'000, false},
      {1000, 999, false},                            // negative
      {1000, 1000 - 3'000'000, false},
      {INT_MAX - 10, INT_MIN + 10, true},            // 21 ms across the wrap
      {INT_MAX - 3'599'998, INT_MIN, true},          // 3,599,999 ms across it
      {INT_MAX - 3'599'999, INT_MIN, false},         // the hour is over
      {INT_MIN + 5, INT_MAX, false},                 // -6 ms across it
      {-50, 0, true},
  };
  for (const CasCarton& c : cas)
    EXPECT_EQ(Carton::EnCours(c.carton, c.serveur), c.enCours) << c.carton << " at " << c.serveur;
  // INT_MIN comes right after INT_MAX on this clock, so one millisecond has passed.
  EXPECT_EQ(Carton::Ecoule(INT_MAX, INT_MIN), 1);
}

// The rest of the hour is cut down to whole seconds: 1,000 ms gone leaves 3,599,000 and shows 59'
// 59'', and one more millisecond shows 59' 58''. The last second therefore reads 0' 0'' while the
// card still runs. Once it is over, or if it hasn't begun, there is no text at all.
TEST(Carton, ItsTimerCountsTheHourDownInWholeMinutesAndSecondsUntilItIsOver) {
  struct Cas {
    std::int32_t carton, serveur;
    std::optional<std::string> texte;
  };
  const Cas cas[] = {
      {1000, 1001, "59' 59''"},  // just after the abandon
      {1000, 1000 + 1'000, "59' 59''"},
      {1000, 1000 + 1'001, "59' 58''"},
      {1000, 1000 + 60'000, "59' 0''"},
      {1000, 1000 + 3'598'999, "0' 1''"},
      {1000, 1000 + 3'599'000, "0' 1''"},
      {1000, 1000 + 3'599'001, "0' 0''"},
      {1000, 1000 + 3'599'999, "0' 0''"},
      {1000, 1000 + 3'600'000, std::nullopt},  // the hour is over
      {1000, 1000, std::nullopt},              // begun now
      {1000, 999, std::nullopt},               // begun later than now
      {INT_MAX - 1'799'999, INT_MIN, "30' 0''"},  // half an hour across the wrap
      {INT_MAX, INT_MIN + 3'599'998, "0' 0''"},
      {INT_MAX, INT_MIN + 3'599'999, std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(Carton::Restant(c.carton, c.serveur), c.texte) << c.carton << " at " << c.serveur;
}

// A half goes to the even number: 5 gives 2.5 and then 2, while 7 gives 3.5 and then 4. The limits
// come after the rounding: 359 rounds to 180 and is held at 179, and 0 or a negative ping gives 1.
TEST(CadranPing, TheNeedleTurnsHalfThePingWithinOneTo179Degrees) {
  const std::pair<int, int> cas[] = {{0, 1},     {1, 1},     {2, 1},     {3, 2},     {5, 2},        {7, 4},
                                     {240, 120}, {241, 120}, {243, 122}, {356, 178}, {357, 178},    {358, 179},
                                     {359, 179}, {2000, 179}, {-40, 1},  {INT_MAX, 179}, {INT_MIN, 1}};
  for (const auto& [ping, angle] : cas) EXPECT_EQ(CadranPing::Angle(ping), angle) << ping;
}

// The languages are numbered 0 to 3. Any other number gives no text rather than falling back on
// one of them.
TEST(CadranPing, TheRoundTripIsWrittenInEachLanguageAndNoOther) {
  EXPECT_EQ(CadranPing::Texte(0, 42), "Temps de réponse: 42 ms");
  EXPECT_EQ(CadranPing::Texte(1, 0), "Roundtrip time: 0 ms");
  EXPECT_EQ(CadranPing::Texte(2, 240), "เวลาตอบสนอง: 240 ms");
  EXPECT_EQ(CadranPing::Texte(3, 7), "Tiempo de respuesta: 7 ms");
  for (int langue : {-1, 4, 99}) EXPECT_EQ(CadranPing::Texte(langue, 42), std::nullopt) << langue;
}

}  // namespace
}  // namespace game
