// Pictures of the match start and the room's clocks, drawn headless on a
// landscape and a portrait screen: the master's seats waiting for their
// reports, the launch overlay on another device, the two time-out screens
// and the yellow card on the home screen. What each shows lies on the screen.
// Written beside the test executable as "depart_<width>x<height>_<state>.png".
#include <gtest/gtest.h>

#include <string>

#include "lobby/depart_fixture.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "support/play/pointeur_scripte.h"

namespace game_test {
namespace {

using engine::Vec2;
using game::Mui;
using game::Progression;
using A = Mui::Affiche;

// The sum is made in unsigned arithmetic because signed overflow is undefined in C++. A clock at
// 2147483647 plus 1 wraps to -2147483648, and a negative `ms` subtracts: -600000 takes ten minutes
// off.
std::int32_t Plus(std::int32_t t, std::int32_t ms) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(t) + static_cast<std::uint32_t>(ms));
}

// Bases are built in the order listed, so Fenetre is ready before DepartFixture starts and is
// destroyed after it.
class ImagesDepart : protected Fenetre, public DepartFixture, public ::testing::WithParamInterface<Vec2> {
 protected:
  // GetParam() is static and gtest sets the parameter before building the fixture, so it can be
  // read here, ahead of the WithParamInterface base.
  ImagesDepart() : Fenetre(true, static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)) {
    ecranLobby = GetParam();
    // With per-frame drawing off, stepping the engine while waiting costs no rendering; Photo
    // draws on request.
    te->AddSystem<engine::Renderer>(window && window->Ok() ? &*window : nullptr).SetDrawEveryFrame(false);
  }

  // Every widget named lies on the screen, then the picture is written.
  void Photo(const std::string& etat, std::initializer_list<engine::SceneObject*> montres) {
    // Stepping comes before the rects are read, so the bounds checked and the picture taken belong
    // to the same state.
    te.Step(2);
    const Vec2 e = GetParam();
    for (engine::SceneObject* o : montres) {
      // A missing or inactive widget leaves Photo before anything is written, while one out of
      // bounds is only recorded and still gets its picture.
      ASSERT_TRUE(o && o->activeInHierarchy()) << etat << ": " << (o ? o->name() : "none");
      const engine::Rect r = engine::RectTransform::Of(*o).worldRect();
      // Half a pixel of rounding is allowed: on a 1280 wide screen a right edge at 1280.4 passes
      // and one at 1280.6 fails.
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= e.x + 0.5f && r.y + r.height <= e.y + 0.5f)
          << etat << ": " << o->name();
    }
    const engine::Image image = te->GetSystem<engine::Renderer>()->RenderAndCapture(true);
    const std::string nom =
        "depart_" + std::to_string(int(e.x)) + "x" + std::to_string(int(e.y)) + "_" + etat + ".png";
    EXPECT_TRUE(engine::PngFile::Write(nom, image)) << nom;
  }
  engine::SceneObject* Siege(int k) { return &ui().SiegeUi(k)->object(); }
};

TEST_P(ImagesDepart, TheMastersSeatsWaitingThenItsTimeOut) {
  Salle(2, 1);
  Assoit("MJOV");
  Commence();
  ASSERT_EQ(ui().SiegeUi(1)->Affichage, game::TypeSiege::Verif);
  Photo("verif_pret", {Siege(0), Siege(1), Siege(2), Siege(3), ui().BoutonPret.get()});
  // The deadline is pulled to 300 ms from the server's present time, so the time-out falls well
  // within the 3000 ms wait.
  ui().timerRoomFin = Plus(client->ServerTime(), 300);
  ASSERT_TRUE(AttendsEcran(A::MessageRoomTimeoutServer, 3000));
  Photo("ecran16", {ui().TextMessage.get(), ui().FondMessage.get()});
}

TEST_P(ImagesDepart, AnotherDeviceUnderTheLaunchOverlayThenItsTimeOut) {
  Progression::Mode = 0;
  engine::realtime::Game& maitre = Autre("maitre");
  maitre.client.CreateRoom("r", {.maxPlayers = 2, .playerTtlMs = 0, .publishUserId = true, .broadcastToAll = true,
                                 .isOpen = true, .isVisible = true, .lobbyKeys = {}, .initialProperties = {}});
  // The room has to exist on the server before the other client asks to join it by name.
  ASSERT_TRUE(Attends([&] { return maitre.client.InRoom(); }));
  client->JoinRoom("r");
  ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
  ui().InitScrollRoom(0, true);
  // Slot by slot, owner 1 is in team 1 and owner 2 in team 2, with zeros after them. The records
  // below agree: place `k` belongs to owner `k + 1`.
  game::Placement::codeOwners = "1|2|0|0|0|0";
  game::Placement::codeEquipe = "1|2|0|0|0|0";
  Dessine(A::Room);
  std::vector<engine::realtime::Bytes> records;
  for (int k = 0; k < 2; ++k) {
    game::EquipeSeri s;
    s.Place = k;
    s.Boules = 2;
    s.Niveau = 12;
    s.TireX100 = 40;
    s.PointeX100 = 60;
    s.Owner = k + 1;
    s.NiveauMJ = 5;
    s.Nom = k == 0 ? "Cesar" : "Marius";
    records.push_back(game::EquipeSeri::Serialize(s));
  }
  maitre.client.RaiseEvent(game::Messagerie::VERIF, records);
  // The event travels through the server, so the overlay is pictured only once this client has
  // reacted to it.
  ASSERT_TRUE(Attends([&] { return Mui::Fixe; }));
  Photo("lancement", {ui().CanLancement.get()});
  ui().timerRoomFin = Plus(client->ServerTime(), 300);
  ASSERT_TRUE(AttendsEcran(A::MessageRoomTimeoutClient, 3000));
  Photo("ecran17", {ui().TextMessage.get(), ui().FondMessage.get()});
}

TEST_P(ImagesDepart, TheYellowCardOnTheHomeScreen) {
  // Ten minutes into the hour.
  Progression::SetCartonTime(Plus(client->ServerTime(), -600'000));
  tc().Connecte();
  ASSERT_TRUE(Attends([&] { return Mui::cartonEnCours; }));
  ASSERT_TRUE(AttendsEcran(A::Depart));
  Photo("carton", {ui().ImageCarton.get(), ui().TitreCarton.get(), ui().TimerCarton.get(), ui().ExpliCarton.get(),
                   ui().BoutonCreerDepart.get(), ui().BoutonRandomDepart.get(), ui().BoutonFavoris.get()});
  // Sixty minutes less ten leaves 50:00, and the moments spent connecting bring it just under,
  // hence 49. Only the minutes are compared, as the seconds vary from run to run.
  EXPECT_EQ(Texte(ui().TimerCarton.get()).substr(0, 4), "49' ");
  Progression::SetCartonTime(0);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ImagesDepart, ::testing::Values(Vec2{1280, 720}, Vec2{720, 1280}),
                         [](const auto& p) {
                           // gtest accepts only letters, digits and underscores in these names,
                           // and they must be unique: 1280x720 and 720x1280.
                           return std::to_string(int(p.param.x)) + "x" + std::to_string(int(p.param.y));
                         });

}  // namespace
}  // namespace game_test
