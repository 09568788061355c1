// What the room refresh decides for one seat widget, on the master and on
// another device, on the room screen and while a seat to move to is picked.
#include "lobby/rafraichit_siege.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace game_test {
namespace {

using game::RafraichitSiege;
using game::SiegeRafraichi;
using game::SituationSiege;
using T = game::TypeSiege;
using P = SiegeRafraichi::Ping;

// The master is player 1; this device is player 1 on the master, 2 elsewhere.
SituationSiege Sur(bool maitre, std::int32_t code, T etat, bool classe = false) {
  // Fields not named here keep their defaults, so a case states only what sets it apart; classe is
  // true on the move screen.
  return {.code = code, .maitre = maitre, .acteurLocal = maitre ? 1 : 2, .acteurMaitre = 1, .classe = classe,
          .etat = etat};
}

struct Cas {
  const char* nom;
  SituationSiege s;
  // Compared as a whole: an action left out of the expected value must stay at its default, so a
  // case also proves what the refresh does not do.
  SiegeRafraichi attendu;
};

class RafraichitSiegeTest : public ::testing::TestWithParam<Cas> {};

// Runs once for each entry of kCas; a new rule needs only a new row there.
TEST_P(RafraichitSiegeTest, DecidesTheWidgetsStateAndWhatTheRefreshDoes) {
  EXPECT_EQ(RafraichitSiege(GetParam().s), GetParam().attendu) << GetParam().nom;
}

// Takes the situation by value and returns the altered copy, which lets a row set fields that Sur
// has no parameter for.
SituationSiege Avec(SituationSiege s, auto change) {
  change(s);
  return s;
}

// The code picks the branch: 0 is an empty seat, -1 a same-screen player, -2 a computer, and a
// positive code a network player. Freeing a team and repairing a record are the master's alone:
// with code 3, WaitInfo and an incomplete record, the master gets repare while a client just keeps
// waiting. A seat in WaitInfo needs a complete record to become Info, but one that was Vide shows
// Info at once, without reading the ping yet. Computers and same-screen players wait on their list
// entry instead, and their ping is turned off.
const Cas kCas[] = {
    // The move screen.
    {"master: its own seat", Sur(true, 1, T::Info, true), {.etat = T::Retour, .icone = 0}},
    {"master: another player", Sur(true, 3, T::Info, true), {.etat = T::Info, .icone = 1}},
    {"master: a computer", Sur(true, -2, T::Info, true), {.etat = T::Info, .icone = 2}},
    {"master: an empty seat", Sur(true, 0, T::Vide, true), {.etat = T::Remplacer}},
    {"master: a reserved empty seat is no target", Avec(Sur(true, 0, T::Vide, true), [](auto& s) { s.reserve = true; }),
     {.etat = T::Reserve}},
    {"client: the creator's seat stays", Sur(false, 1, T::WaitInfo, true), {.etat = T::WaitInfo, .icone = 0}},
    {"client: its own seat", Sur(false, 2, T::Info, true), {.etat = T::Info, .icone = 1}},
    {"client: a same-screen player", Sur(false, -1, T::WaitInfo, true), {.etat = T::Info, .icone = 3}},
    {"client: an empty seat", Sur(false, 0, T::Vide, true), {.etat = T::Remplacer}},
    // The room screen: empty seats.
    {"back from the move screen", Sur(false, 0, T::Remplacer), {.etat = T::Vide}},
    {"master: an empty seat with a team is freed", Avec(Sur(true, 0, T::Retour), [](auto& s) { s.equipe = 1; }),
     {.etat = T::Vide, .retireEquipe = true}},
    {"client: never frees a seat", Avec(Sur(false, 0, T::Info), [](auto& s) { s.equipe = 2; }), {.etat = T::Vide}},
    {"a reserved empty seat", Avec(Sur(false, 0, T::Vide), [](auto& s) { s.reserve = true; }), {.etat = T::Reserve}},
    {"an emptied seat's entry is emptied", Avec(Sur(true, 0, T::Info), [](auto& s) { s.ownerEntree = 3; }),
     {.etat = T::Vide, .videEntree = true}},
    // Computer and same-screen seats.
    {"a computer with its entry takes its record",
     Avec(Sur(false, -2, T::WaitInfo), [](auto& s) { s.entreeRenseignee = s.nomDiffere = s.recordComplet = true; }),
     {.etat = T::Info, .icone = 2, .record = true, .ping = P::Eteint}},
    {"a computer shown already", Avec(Sur(true, -1, T::Info), [](auto& s) { s.entreeRenseignee = true; }),
     {.etat = T::Info, .icone = 3, .ping = P::Eteint}},
    {"a computer without its entry waits", Sur(true, -2, T::Info), {.etat = T::WaitInfo, .icone = 2}},
    // Network players.
    {"a waiting seat takes its complete record", Avec(Sur(false, 3, T::WaitInfo), [](auto& s) { s.recordComplet = true; }),
     {.etat = T::Info, .icone = 1, .record = true}},
    {"master: an incomplete record is repaired", Sur(true, 3, T::WaitInfo), {.etat = T::WaitInfo, .icone = 1, .repare = true}},
    {"client: an incomplete record waits", Sur(false, 3, T::WaitInfo), {.etat = T::WaitInfo, .icone = 1}},
    {"a player shown reads his ping", Sur(false, 3, T::Info), {.etat = T::Info, .icone = 1, .ping = P::Lu}},
    {"a new name with an incomplete record", Avec(Sur(false, 3, T::Info), [](auto& s) { s.nomDiffere = true; }),
     {.etat = T::Info, .icone = 1, .incomplet = true, .ping = P::Lu}},
    {"a seat just taken shows", Sur(true, 3, T::Vide), {.etat = T::Info, .icone = 1}},
    {"a favourite", Avec(Sur(true, 3, T::Info), [](auto& s) { s.favori = true; }),
     {.etat = T::Info, .icone = 4, .ping = P::Lu}},
    {"the master's seat on a client", Sur(false, 1, T::Info), {.etat = T::Info, .icone = 0, .ping = P::Lu}},
};

// Each case named by its description, in letters and underscores.
std::string NomCas(const ::testing::TestParamInfo<Cas>& info) {
  // GoogleTest accepts only letters, digits and underscores in these names and requires them to be
  // unique, so two descriptions that differ only in punctuation would clash. For example, "master:
  // a computer" becomes "master__a_computer".
  std::string nom = info.param.nom;
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char& c : nom)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return nom;
}

INSTANTIATE_TEST_SUITE_P(Sieges, RafraichitSiegeTest, ::testing::ValuesIn(kCas), NomCas);

}  // namespace
}  // namespace game_test
