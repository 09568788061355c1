// The room browser's screens drawn: the create panel, the join screen with
// rows (one plain, one expecting the player, one holding a favourite) and
// empty, a creation refused and a room gone, landscape and portrait.
// Written as "lobby_salles_<width>x<height>_<screen>.png" to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "compte_pixels.h"
#include "joueur_solo.h"
#include "lobby/create_room_menu.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/room_listing.h"
#include "lobby/room_listings_menu.h"
#include "lobby/rooms_canvases.h"
#include "lobby_ouvert.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::Mui;
using A = Mui::Affiche;
namespace rt = engine::realtime;

rt::RoomListEntry Salle(const std::string& nom, const std::string& f0, const std::string& f1, int pl) {
  rt::RoomListEntry s{.name = nom, .playerCount = 1, .maxPlayers = 4, .properties = {{"pl", std::int32_t{pl}}}};
  for (int k = 0; k < 6; ++k) s.properties["f" + std::to_string(k)] = std::string(k == 0 ? f0 : k == 1 ? f1 : "0");
  return s;
}

TEST(LobbySallesPicture, TheJoinScreensRowsAndTheRoomMessagesAtBothSizes) {
  // The game under test is built with the address sanitizer, whose leak
  // report at exit (Mesa's, out of our reach) would fail the run.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  for (const auto& [w, h] : {std::pair{1280, 720}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    JoueurSolo j(w, h, true);
    ASSERT_TRUE(j.drawing());
    j.store().SetString("PlayerName", "Fanny");
    j.store().SetString("guid", "fanny-id");
    j.store().SetString("fav0", "Marius|marius-id");
    j.store().SetInt("region", 0);
    j.store().SetInt("Mode", 1);
    j.store().SetInt("Grav", 2);
    Mui* ui = OuvreLobby(j);
    ASSERT_TRUE(ui);
    game::Progression::LoadFriendsList();
    const std::string prefixe = "lobby_salles_" + std::to_string(w) + "x" + std::to_string(h) + "_";
    auto dessine = [&](A a, const std::string& nom) {
      ui->Affichage = a;
      ui->Afficheur();
      j.te.Step(2);
      const engine::Image img = j.Capture();
      EXPECT_TRUE(engine::PngFile::Write(prefixe + nom + ".png", img));
      return img;
    };

    dessine(A::Creer, "0_Creer");

    game::RoomListingsMenu& rlm = *j.eng().FindComponent<game::MLobby>()->rlm;
    ui->Affichage = A::Join;
    ui->Afficheur();
    rlm.OnRoomListUpdate({Salle("Chez Marius|3|4|12|7", "marius-id", "0", 2),
                          Salle("Pour Fanny|2|1|5|3", "lucie-id", "fanny-id", 1),
                          Salle("Boulodrome|0|0|0|0", "paul-id", "0", 0)},
                         true);
    engine::Image img = dessine(A::Join, "1_Join");
    ASSERT_EQ(rlm._listings.size(), 3u);
    EXPECT_TRUE(rlm._listings[0]->_textFavoris->activeInHierarchy());
    EXPECT_TRUE(rlm._listings[1]->_textFavoris->activeInHierarchy());
    EXPECT_FALSE(rlm._listings[2]->_textFavoris->activeInHierarchy());
    EXPECT_GT(Couleurs(img, engine::RectTransform::Of(rlm._listings[0]->object()).worldRect()), 8u);
    // The room without gravel shows bare sand: grains, not a flat box.
    EXPECT_GT(Couleurs(img, engine::RectTransform::Of(*rlm._listings[2]->_imageGrav).worldRect()), 4u);

    rt::RoomListEntry partie = Salle("Boulodrome|0|0|0|0", "paul-id", "0", 0);
    partie.removed = true;
    rt::RoomListEntry pleine = Salle("Chez Marius|3|4|12|7", "marius-id", "0", 2);
    pleine.playerCount = 4;
    rt::RoomListEntry fermee = Salle("Pour Fanny|2|1|5|3", "lucie-id", "fanny-id", 1);
    fermee.isOpen = false;
    rlm.OnRoomListUpdate({partie, pleine, fermee}, false);
    dessine(A::Join, "1_Join_vide");
    EXPECT_TRUE(ui->MessageUpdateRoom->activeInHierarchy());

    j.eng().FindComponent<game::RoomsCanvases>()->_createRoomMenu->OnCreateRoomFailed(32766, "A game with this name exists");
    j.te.Step(2);
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "14_MessageFailedCreate.png", j.Capture()));
    EXPECT_EQ(ui->Affichage, A::MessageFailedCreate);

    dessine(A::MessagePartieSupprimee, "22_MessagePartieSupprimee");
    game::Progression::Mode = 0;
    game::Progression::Grav = 0;
  }
}

}  // namespace
}  // namespace app
