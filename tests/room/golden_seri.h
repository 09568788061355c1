// The records' golden bytes, shared by the tests and the fuzz targets' seeds.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "room/echelle_seri.h"
#include "room/equipe_seri.h"
#include "room/montee_seri.h"
#include "room/score_seri.h"
#include "room/shoot_seri.h"
#include "room/siege_seri.h"
#include "room/swoosh_seri.h"
#include "room/tour_seri.h"

namespace game::golden {

// Pairs a record with its bytes in both directions, kept apart because encoding can lose text:
// "Café" is written with a ? and reads back as "Caf?". Bytes with lu but no source are accepted on
// reading though no record is given that writes them; with neither, they must be refused.
template <class R>
struct Attendu {
  using Record = R;
  std::optional<R> source;  // encodes to exactly the case's bytes
  std::optional<R> lu;      // what the bytes decode to; none: refused
};

using AttenduSeri = std::variant<Attendu<EquipeSeri>, Attendu<TourSeri>, Attendu<ScoreSeri>, Attendu<ShootSeri>,
                                 Attendu<SwooshSeri>, Attendu<MonteeSeri>>;

// The alternative held by attendu tells which record type the bytes are for, so an empty Attendu
// must still name its type.
struct Cas {
  const char* nom;
  Octets octets;
  AttenduSeri attendu;
};

// "00 00 00 3C" style, written out by hand from the layouts.
inline Octets Hex(std::string_view text) {
  Octets out;
  // A pair takes two characters, one skipped by the inner ++i and one by the loop, while a space
  // takes one. The i + 1 bound keeps substr to whole pairs, so a lone last digit is dropped.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == ' ') continue;
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    ++i;
  }
  return out;
}

// Takes a by value, so appending a name to seat_ints leaves the shared prefix unchanged for the
// next case.
inline Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The arguments follow the wire order of the seven integers, then the name. The two gauges are
// passed already scaled, 60 for 0.6.
inline EquipeSeri Siege(std::int32_t place, std::int32_t boules, std::int32_t niveau, std::int32_t tire,
                        std::int32_t pointe, std::int32_t owner, std::int32_t niveau_mj, std::string nom) {
  EquipeSeri e;
  e.Place = place, e.Boules = boules, e.Niveau = niveau, e.TireX100 = tire, e.PointeX100 = pointe;
  e.Owner = owner, e.NiveauMJ = niveau_mj, e.Nom = std::move(nom);
  return e;
}

// Takes the integers of the wire, not floats: a caller with real values passes them through
// VersEntier first, as half does in Table().
inline ShootSeri Shoot(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t rx, std::int32_t ry,
                       std::int32_t rz, std::int32_t tire) {
  ShootSeri s;
  s.X = x, s.Y = y, s.Z = z, s.RotX = rx, s.RotY = ry, s.RotZ = rz, s.Tire = tire;
  return s;
}

inline MonteeSeri Montee(std::int32_t type, std::string code) {
  MonteeSeri m;
  m.typeMonte = type, m.CodeMonte = std::move(code);
  return m;
}

// For records that survive the round trip unchanged, so the same value is expected in both
// directions.
template <class R>
Attendu<R> Both(const R& r) {
  return {r, r};
}

inline const std::vector<Cas>& Table() {
  // Built on the first call and shared afterwards, so callers can hold the returned reference
  // without copying the table.
  static const std::vector<Cas> kTable = [] {
  // Integers are big-endian, four bytes each: place 1, boules 2, niveau 7, gauges 0x3C = 60 and
  // 0x5C = 92, owner 3, niveau_mj 12. Text follows with its last character first, hence 62 41 for
  // "Ab".
  const Octets seat_ints = Hex("00 00 00 01 00 00 00 02 00 00 00 07 00 00 00 3C 00 00 00 5C 00 00 00 03 00 00 00 0C");
  // Negative numbers are in two's complement: the last four bytes, FF FF FF FD, are the ScoreMene
  // of -3.
  const Octets tour = Hex("00 00 00 02 00 00 00 03 00 00 00 05 00 00 00 08 FF FF FF FD");
  TourSeri t;
  t.IndexListe = 2, t.NbBoules = 3, t.IndexBec = 5, t.IndexFirst = 8, t.ScoreMene = -3;
  ScoreSeri score;
  score.ScoreBlanc = 13, score.ScoreNoir = 7;
  SwooshSeri swoosh;
  swoosh.IndexCollec = 5, swoosh.X = -250, swoosh.Y = 40;
  // Worked through the scales: 2.5 becomes 2500 = 0x09C4, 359.99985 becomes 3599998 = 0x36EE7E and
  // -0.00005 rounds to 0.
  const ShootSeri half = Shoot(VersEntier(0.0065f, kEchelleImpulsion), VersEntier(-0.0065f, kEchelleImpulsion),
                               VersEntier(2.5f, kEchelleImpulsion), VersEntier(359.99985f, kEchelleAngle),
                               VersEntier(-0.00005f, kEchelleAngle), 0, 1);
  return std::vector<Cas>{
      {"seat example: the accent as ?", seat_ints + Hex("3F 66 61 43"),
       Attendu<EquipeSeri>{Siege(1, 2, 7, 60, 92, 3, 12, "Café"), Siege(1, 2, 7, 60, 92, 3, 12, "Caf?")}},
      {"seat with an empty name is 28 bytes", seat_ints, Both(Siege(1, 2, 7, 60, 92, 3, 12, ""))},
      {"two letters A, b stored as 62 41", seat_ints + Hex("62 41"), Both(Siege(1, 2, 7, 60, 92, 3, 12, "Ab"))},
      {"a 4-byte character is one ?", seat_ints + Hex("3F 41"),
       Attendu<EquipeSeri>{Siege(1, 2, 7, 60, 92, 3, 12, "A\U0001F600"), Siege(1, 2, 7, 60, 92, 3, 12, "A?")}},
      {"empty seat: negative gauges",
       Hex("FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 9C FF FF FF 9C 00 00 00 00 FF FF FF F6"),
       Both(SiegeVide())},
      {"seat extremes", Hex("80 00 00 00 7F FF FF FF FF FF FF FE 00 00 00 00 00 00 00 64 FF FF FF FE 00 01 00 00 7E 20"),
       Both(Siege(INT32_MIN, INT32_MAX, -2, 0, 100, -2, 65536, " ~"))},
      {"invalid UTF-8: a lone lead byte last", seat_ints + Hex("C3 41"),
       Attendu<EquipeSeri>{std::nullopt, Siege(1, 2, 7, 60, 92, 3, 12, "A\uFFFD")}},
      {"invalid UTF-8: stray and overlong bytes", seat_ints + Hex("80 AF C0 FF 42"),
       Attendu<EquipeSeri>{std::nullopt, Siege(1, 2, 7, 60, 92, 3, 12, "B\uFFFD\uFFFD\uFFFD")}},
      {"seat one byte short", Hex("00 00 00 01 00 00 00 02 00 00 00 07 00 00 00 3C 00 00 00 5C 00 00 00 03 00 00 00"),
       Attendu<EquipeSeri>{}},
      {"empty array: an unoccupied seat", {}, Attendu<EquipeSeri>{}},
      {"turn", tour, Both(t)},
      {"turn with extra bytes reads its first 20", tour + Hex("DE AD BE EF"), Attendu<TourSeri>{std::nullopt, t}},
      {"turn one byte short", Hex("00 00 00 02 00 00 00 03 00 00 00 05 00 00 00 08 FF FF FF"), Attendu<TourSeri>{}},
      {"score", Hex("00 00 00 0D 00 00 00 07"), Both(score)},
      {"score one byte short", Hex("00 00 00 0D 00 00 00"), Attendu<ScoreSeri>{}},
      {"throw: halves to even in single precision",
       Hex("00 00 00 06 FF FF FF FA 00 00 09 C4 00 36 EE 7E 00 00 00 00 00 00 00 00 00 00 00 01"), Both(half)},
      {"throw with an extra byte", Hex("FF FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07"),
       Attendu<ShootSeri>{std::nullopt, Shoot(-1, 0, 0, 0, 0, 0, 0)}},
      {"throw one byte short", Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
       Attendu<ShootSeri>{}},
      {"spin: the spin before the pool index", Hex("FF FF FF 06 00 00 00 28 00 00 00 05"), Both(swoosh)},
      {"spin one byte short", Hex("FF FF FF 06 00 00 00 28 00 00 00"), Attendu<SwooshSeri>{}},
      {"mène replayed", Hex("00 00 00 00 30"), Both(Montee(0, "0"))},
      {"scoring balls 3 8 4", Hex("00 00 00 01 34 20 38 20 33"), Both(Montee(1, "3 8 4"))},
      {"jack out: black scores 6", Hex("00 00 00 02 36 31"), Both(Montee(2, "16"))},
      {"animation with no code", Hex("00 00 00 01"), Both(Montee(1, ""))},
      {"animation one byte short", Hex("00 00 00"), Attendu<MonteeSeri>{}},
  };
  }();
  return kTable;
}

// Every case's bytes for one record, as fuzz seeds.
template <class R>
std::vector<Octets> OctetsDe() {
  // Refused and cut-short bytes are kept too, since the choice is by record type alone.
  std::vector<Octets> out;
  for (const Cas& c : Table())
    if (std::holds_alternative<Attendu<R>>(c.attendu)) out.push_back(c.octets);
  return out;
}

}  // namespace game::golden
