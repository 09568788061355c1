// What closing the seat dialog makes of the seat, for each way the dialog
// can be left.
#include <gtest/gtest.h>

#include "lobby/fermeture_dialogue.h"

namespace game_test {
namespace {

using game::Fermeture;
using game::ValeursDialogue;

// A dialog with every value filled in and neither kind nor a reservation chosen. The cases start
// from it and change only what they are about, so an Incomplet comes from the one value that was
// taken away.
ValeursDialogue Complet() {
  return {.niveau = 12, .jaugeTir = 0.5f, .jaugePointe = 0.25f, .nom = "IA 1", .boulesIA = 2, .boulesJoueur = 1};
}

TEST(FermetureDialogue, EachCloseCase) {
  struct Cas {
    const char* nom;
    ValeursDialogue v;
    Fermeture attendu;
  };
  // Builds a fresh Complet() on each call, so a change made for one case cannot leak into the
  // next.
  auto avec = [](auto change) {
    ValeursDialogue v = Complet();
    change(v);
    return v;
  };
  // The cases also fix the order of the checks. A reservation wins even with an empty name, then
  // the computer kind comes before the same-screen one. With both kinds chosen and boulesIA at -1,
  // the computer kind is passed over and boulesJoueur, still 1, gives MemeEcran. A value of -1
  // means unset, while 0 is a real gauge.
  const Cas cas[] = {
      {"a reserved seat, whatever else", avec([](auto& v) { v.reserve = v.choixIA = true; }), Fermeture::Vide},
      {"a reserved seat with nothing typed", {.reserve = true, .nom = ""}, Fermeture::Vide},
      {"a computer player", avec([](auto& v) { v.choixIA = true; }), Fermeture::Ordinateur},
      {"a computer player before a same-screen one", avec([](auto& v) { v.choixIA = v.choixJoueur = true; }),
       Fermeture::Ordinateur},
      {"a same-screen player", avec([](auto& v) { v.choixJoueur = true; }), Fermeture::MemeEcran},
      {"the computer kind without a set falls to the same-screen one",
       avec([](auto& v) { v.choixIA = v.choixJoueur = true; v.boulesIA = -1; }), Fermeture::MemeEcran},
      {"neither kind chosen", Complet(), Fermeture::Vide},
      {"a computer without a ball set", avec([](auto& v) { v.choixIA = true; v.boulesIA = -1; }), Fermeture::Reste},
      {"a same-screen player without a ball set", avec([](auto& v) { v.choixJoueur = true; v.boulesJoueur = -1; }),
       Fermeture::Reste},
      {"no level", avec([](auto& v) { v.choixIA = true; v.niveau = -1; }), Fermeture::Incomplet},
      {"no shooting gauge", avec([](auto& v) { v.choixIA = true; v.jaugeTir = -1; }), Fermeture::Incomplet},
      {"no pointing gauge", avec([](auto& v) { v.choixJoueur = true; v.jaugePointe = -1; }), Fermeture::Incomplet},
      {"no name", avec([](auto& v) { v.choixIA = true; v.nom.clear(); }), Fermeture::Incomplet},
      {"a gauge of 0 is a value", avec([](auto& v) { v.choixIA = true; v.jaugeTir = 0; }), Fermeture::Ordinateur},
  };
  // EXPECT lets the remaining cases run after a failure, and the case's text tells which one
  // failed.
  for (const Cas& c : cas) EXPECT_EQ(game::FermetureDialogue(c.v), c.attendu) << c.nom;
}

}  // namespace
}  // namespace game_test
