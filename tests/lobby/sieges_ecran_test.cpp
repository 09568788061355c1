// The seat widgets' redraw on the offline move screen and the offline room.
#include "lobby/sieges_ecran.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using V = VueSiege;
using R = RedessinSiege;

// codes holds six owner codes, of which the first `sieges` are read. attendu has one redraw per
// seat: a display and a clickability, where an empty one means that the widget keeps what it has.
struct Cas {
  const char* nom;
  bool classe;
  std::string codes;
  int sieges;
  std::vector<R> attendu;
};

// With classe true, code 1 can go back, 0 can be replaced, and -1 and -2 stop answering but keep
// their display.
const Cas kCas[] = {
    {"move screen: own seat back, empty seats to take, players out of reach",
     true, "1|0|-1|-2|0|0", 4, {{V::Retour, {}}, {V::Remplacer, {}}, {{}, false}, {{}, false}}},
    {"offline room: every seat shown and answering", false, "-2|1|0|-1|0|0", 4,
     {{V::Info, true}, {V::Info, true}, {V::Vide, true}, {V::Info, true}}},
    {"a network code or -5 changes no display", true, "3|-5|1|0|0|0", 3, {{}, {}, {V::Retour, {}}}},
    {"offline room: a code that is no player only answers again", false, "7|-5|0|0|0|0", 2,
     {{{}, true}, {{}, true}}},
    {"codes that do not read leave every seat", false, "1|0|x|0|0|0", 2, {{}, {}}},
    {"no seat widget", false, "1|0|0|0|0|0", 0, {}},
};

// Whole lists are compared, so a redraw too many or too few fails as well.
TEST(SiegesEcranTest, EachOwnerCodeGivesItsSeatsDisplayAndClickability) {
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(RedessinHorsLigne(c.classe, c.codes, c.sieges), c.attendu);
  }
}

}  // namespace
}  // namespace game
