// What a seat widget shows: states x roles x owner codes x screens.
#include "lobby/affichage_siege.h"

#include <gtest/gtest.h>

#include "profile/traductions.h"
#include "lobby/textes_lobby.h"

namespace game {
namespace {

using T = TypeSiege;
using M = MiseSiege;

using AffichageSiegeTest = game_test::TextesLobby;

// Master actor 1; actor 2 on seat 1; a computer on seat 2, a same-screen player on seat 3.
const CodesSieges kEnLigne = {1, 2, -2, -1, 0, 0};

// Who is looking at the seat. The actor number is matched against the owner codes: actor 2 owns
// seat 1 in kEnLigne.
struct Role {
  const char* nom;
  bool horsLigne, maitre;
  std::int32_t acteur;
};
// Actor 3 appears in no owner code, so that client has no seat. The offline role has maitre false,
// so the button it expects on an empty seat must come from horsLigne.
constexpr Role kMaitre{"master", false, true, 1}, kClient{"client", false, false, 2},
    kAutre{"other client", false, false, 3}, kHorsLigne{"offline", true, false, 0};

// Each row builds one ContexteSiege, passes it to VueDuSiege and compares the view field by field.
// Fields a row leaves out of attendu take the defaults of VueSiegeUi and are still compared, so
// changing a default there changes what many rows expect.
TEST_F(AffichageSiegeTest, EveryStateForEveryRole) {
  struct Cas {
    const char* nom;
    T type;
    Role role;
    int siege;
    VueSiegeUi attendu;
    // The offline rows that replace this put code 1 on seat 0 while the offline actor is 0, so the
    // arrows expected there do not depend on the two being equal.
    CodesSieges owners = kEnLigne;
    // The fixed rows pair 0 with the master, 1 with a player, 2 with a computer and 3 with a
    // same-screen player. Rows are filled by position, so a row that sets reserve must spell out
    // owners and icone too.
    int icone = 1;
    // "0" means not reserved: a move target on a client then expects text 45 and a button, while
    // "ami7" on the same seat expects text 101 and no button.
    std::string reserve = "0", favori = "";
  };
  const std::string ajouter = Traductions::Texte(24);
  // Built at run time because the expected texts are looked up through Traductions.
  const Cas cas[] = {
      {"empty seat on the master", T::Vide, kMaitre, 4, {.statut = ajouter, .bouton = true, .ping = false, .centre = true}},
      {"empty seat offline", T::Vide, kHorsLigne, 1, {.statut = ajouter, .bouton = true, .ping = false, .centre = true}},
      {"empty seat on a client", T::Vide, kClient, 4, {.statut = "", .bouton = false, .ping = false, .centre = true}},
      {"the master's own seat", T::Info, kMaitre, 0,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .fleches = true, .bouton = true,
        .mise = M::Connecte}},
      {"another player's seat on the master", T::Info, kMaitre, 1,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .bouton = true, .mise = M::Connecte}},
      {"the master's computer", T::Info, kMaitre, 2,
       {.nom = true, .niv = true, .detail = true, .icone = true, .fleches = true, .bouton = true, .ping = false,
        .mise = M::Machine}},
      {"the master's same-screen player", T::Info, kMaitre, 3,
       {.nom = true, .niv = true, .detail = true, .icone = true, .fleches = true, .bouton = true, .ping = false,
        .mise = M::Machine}},
      {"a client's own seat", T::Info, kClient, 1,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .fleches = true, .bouton = true,
        .mise = M::Connecte}},
      {"the master's seat on a client", T::Info, kClient, 0,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .bouton = false, .mise = M::Connecte}},
      {"a computer on a client", T::Info, kClient, 2,
       {.nom = true, .niv = true, .detail = true, .icone = true, .bouton = false, .ping = false, .mise = M::Machine}},
      {"a seat on a client with no seat", T::Info, kAutre, 1,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .bouton = false, .mise = M::Connecte}},
      {"offline, the owner's seat", T::Info, kHorsLigne, 0,
       {.nom = true, .niv = true, .detail = true, .fleches = true, .ping = false, .mise = M::HorsLigne},
       {1, -2, 0, 0, 0, 0}},
      {"offline, an empty seat drawn as a player forgets it", T::Info, kHorsLigne, 2,
       {.nom = true, .niv = true, .detail = true, .fleches = true, .ping = false, .efface = true,
        .mise = M::HorsLigne},
       {1, -2, 0, 0, 0, 0}},
      {"seat choice", T::Classe, kMaitre, 1, {.ping = false}},
      {"ready", T::Pret, kClient, 1, {.statut = Traductions::Texte(23), .ping = false}},
      {"waiting for its record", T::WaitInfo, kMaitre, 1, {.attente = true, .bouton = false, .ping = false}},
      {"back to the room", T::Retour, kHorsLigne, 0, {.statut = Traductions::Texte(46), .ping = false}},
      {"a move target on a client", T::Remplacer, kClient, 4,
       {.statut = Traductions::Texte(45), .bouton = true, .ping = false}},
      {"a move target on the master", T::Remplacer, kMaitre, 4, {.statut = Traductions::Texte(45), .ping = false}},
      {"a reserved seat is no move target", T::Remplacer, kClient, 4,
       {.statut = Traductions::Texte(101), .bouton = false, .ping = false}, kEnLigne, 1, "ami7"},
      {"the start check", T::Verif, kMaitre, 1, {.statut = Traductions::Texte(53), .ping = false}},
      {"fixed, a player", T::Fixe, kClient, 1,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .bouton = false}},
      {"fixed, the master", T::Fixe, kClient, 0,
       {.nom = true, .niv = true, .detail = true, .icone = true, .coupe = true, .bouton = false}, kEnLigne, 0},
      {"fixed, a computer", T::Fixe, kClient, 2,
       {.nom = true, .niv = true, .detail = true, .icone = true, .bouton = false}, kEnLigne, 2},
      {"fixed, a same-screen player", T::Fixe, kClient, 3,
       {.nom = true, .niv = true, .detail = true, .icone = true, .bouton = false}, kEnLigne, 3},
      {"reserved for a favourite", T::Reserve, kMaitre, 4,
       {.statut = Traductions::Texte(101) + "\nLucie", .bouton = true, .ping = false}, kEnLigne, 1, "ami7", "Lucie"},
      {"reserved for a stranger", T::Reserve, kMaitre, 5,
       {.statut = Traductions::Texte(101), .bouton = true, .ping = false}, kEnLigne, 1, "inconnu"},
  };
  for (const Cas& c : cas) {
    // Names the row and role in each failure below, since the expectations themselves show only
    // field names and values.
    SCOPED_TRACE(std::string(c.nom) + " (" + c.role.nom + ")");
    const ContexteSiege ctx{.type = c.type, .siege = c.siege, .owners = c.owners, .horsLigne = c.role.horsLigne,
                            .maitre = c.role.maitre, .acteur = c.role.acteur, .icone = c.icone,
                            .reserve = c.reserve, .favori = c.favori};
    const VueSiegeUi v = VueDuSiege(ctx);
    EXPECT_EQ(v.nom, c.attendu.nom);
    EXPECT_EQ(v.niv, c.attendu.niv);
    EXPECT_EQ(v.detail, c.attendu.detail);
    EXPECT_EQ(v.icone, c.attendu.icone);
    // Online, the rows want this for seats with a positive owner code, and not for the computer
    // (-2) or the same-screen player (-1).
    EXPECT_EQ(v.coupe, c.attendu.coupe);
    EXPECT_EQ(v.attente, c.attendu.attente);
    // Online, arrows go to the viewer's own seat, and for the master also to the computer and
    // same-screen seats.
    EXPECT_EQ(v.fleches, c.attendu.fleches);
    // A reserved seat with a favourite's name expects text 101, a line break and the name; with an
    // empty name, text 101 alone.
    EXPECT_EQ(v.statut, c.attendu.statut);
    EXPECT_EQ(v.bouton, c.attendu.bouton);
    EXPECT_EQ(v.ping, c.attendu.ping);
    EXPECT_EQ(v.centre, c.attendu.centre);
    // Set in the offline row for seat 2, whose owner code is 0 although its type is Info.
    EXPECT_EQ(v.efface, c.attendu.efface);
    EXPECT_EQ(v.mise, c.attendu.mise);
  }
  // The rows compare a text with the same lookup, so a wrong table would still pass there. These
  // two literals tie numbers 24 and 101 to real words.
  EXPECT_EQ(Traductions::Texte(24), "Ajouter");
  EXPECT_EQ(Traductions::Texte(101), "Reservé");
}

TEST_F(AffichageSiegeTest, BallSetNamesAndPingBars) {
  // Numbers 0 to 4 have a name; 5 and -1, one step past either end, give an empty string.
  const std::pair<int, std::string> boules[] = {{0, "Simple"}, {1, "Pointeur"}, {2, "Tireur"}, {3, "Polyvalent"},
                                                {4, "Spécial"}, {5, ""}, {-1, ""}};
  for (const auto& [b, nom] : boules) EXPECT_EQ(NomBoules(b), nom) << b;
  // Values on both sides of each limit: 1 to 89 gives 3 bars, 90 to 179 gives 2, 180 to 269 gives
  // 1, and 270 or more gives 0. Zero and negative pings also give 0, not the best level.
  const std::pair<int, int> pings[] = {{-5, 0}, {0, 0}, {1, 3}, {89, 3}, {90, 2}, {179, 2}, {180, 1}, {269, 1},
                                       {270, 0}, {5000, 0}};
  for (const auto& [ms, barres] : pings) EXPECT_EQ(PingToLevel(ms), barres) << ms;
}

}  // namespace
}  // namespace game
