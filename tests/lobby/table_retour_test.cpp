// The Back table for every screen, in each of the four places a device can
// be: in a room, in the service's lobby, connected to neither, and offline.
#include <gtest/gtest.h>

#include "lobby/table_retour.h"

namespace game_test {
namespace {

using game::EtatRetour;
using game::GesteRetour;
using A = game::Mui::Affiche;
using G = GesteRetour::Geste;

// One screen and the gesture expected in each place, in the order in a room, in the lobby, outside
// both, offline.
struct Ligne {
  A ecran;
  GesteRetour salle, lobby, dehors, horsLigne;
};

// The default-built gesture, expected wherever Back does nothing, as on Region in all four places.
const GesteRetour kRien{};
// For gestures that do some work and also name the screen that follows, such as leaving the room
// and then showing Depart.
GesteRetour Vers(G g, A a) { return {g, a}; }
GesteRetour Montre(A a) { return {G::Montre, a}; }

// The table is a plain function of the screen and three flags, so it is tested without a scene or
// a connection.
TEST(TableRetour, EveryScreenInARoomInTheLobbyOutsideBothAndOffline) {
  // These three gestures name no screen, hence the nullopt: comparing them also checks that none
  // is given.
  const GesteRetour reconnecte{G::Reconnecte, std::nullopt}, dialogue{G::FermeDialogue, std::nullopt},
      menu{G::Menu, std::nullopt};
  // From Depart outside a room, and from the connecting messages while not connected, Back
  // disconnects and returns to Connexion.
  const GesteRetour deconnecte = Vers(G::Deconnecte, A::Connexion);
  // Offline, closing a robot dialogue also names the offline room, whereas in an online room the
  // dialogue just closes.
  const GesteRetour dialogueHL = Vers(G::FermeDialogueHorsLigne, A::RoomHorsLigne);
  // The last two columns differ for NouvelleIa and RetrouveIA alone: a dialogue can be open over
  // the offline room, but not outside everything.
  const Ligne lignes[] = {
      {A::Creer, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::Join, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::Room, Vers(G::QuitteSalle, A::Depart), kRien, kRien, kRien},
      {A::MessageConnecteServer, kRien, kRien, deconnecte, deconnecte},
      {A::MessageConnecteReseau, kRien, kRien, deconnecte, deconnecte},
      {A::MessageDisconnected, Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion)},
      {A::MessageWLAN, Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion)},
      {A::NouvelleIa, dialogue, kRien, kRien, dialogueHL},
      {A::Classe, kRien, kRien, kRien, kRien},
      {A::DeconnecteClient, kRien, kRien, kRien, kRien},
      {A::RetrouveIA, dialogue, kRien, kRien, dialogueHL},
      {A::MasterQuitte, kRien, kRien, kRien, kRien},
      {A::Depart, kRien, deconnecte, deconnecte, deconnecte},
      {A::MessageClientDeconnected, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::MessageFailedCreate, reconnecte, reconnecte, reconnecte, reconnecte},
      {A::MessageRoomTimeoutServer, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::MessageRoomTimeoutClient, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::Filtrage, Vers(G::FermeFiltre, A::Join), Vers(G::FermeFiltre, A::Join), Vers(G::FermeFiltre, A::Join),
       Vers(G::FermeFiltre, A::Join)},
      {A::Connexion, kRien, kRien, menu, menu},
      {A::CreerHorsLigne, kRien, kRien, deconnecte, deconnecte},
      {A::RoomHorsLigne, kRien, kRien, Vers(G::DetruitSieges, A::CreerHorsLigne),
       Vers(G::DetruitSieges, A::CreerHorsLigne)},
      {A::MessagePartieSupprimee, reconnecte, reconnecte, reconnecte, reconnecte},
      {A::PlateformeInvalide, kRien, kRien, kRien, kRien},
      {A::NomInvalide, Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion), Montre(A::Connexion)},
      {A::Favoris, Montre(A::Depart), Montre(A::Depart), Montre(A::Depart), Montre(A::Depart)},
      {A::FavorisInfos, Montre(A::Favoris), Montre(A::Favoris), Montre(A::Favoris), Montre(A::Favoris)},
      {A::RetrouveReserve, dialogue, kRien, kRien, kRien},
      {A::Region, kRien, kRien, kRien, kRien},
  };
  // A screen added to the lobby needs a row here and a new count; the number also catches a row
  // dropped by mistake.
  EXPECT_EQ(std::size(lignes), 28u);  // every screen of the lobby
  for (const Ligne& l : lignes) {
    // Names the screen in a failure, since the four checks below are the same for each row.
    SCOPED_TRACE(game::Mui::Nom(l.ecran));
    EXPECT_EQ(game::TableRetour({.ecran = l.ecran, .enSalle = true}), l.salle) << "in a room";
    EXPECT_EQ(game::TableRetour({.ecran = l.ecran, .dansLobby = true}), l.lobby) << "in the lobby";
    // With no flag set the device is in neither place; the other three checks set one flag each.
    EXPECT_EQ(game::TableRetour({.ecran = l.ecran}), l.dehors) << "outside both";
    EXPECT_EQ(game::TableRetour({.ecran = l.ecran, .horsLigne = true}), l.horsLigne) << "offline";
  }
}

}  // namespace
}  // namespace game_test
