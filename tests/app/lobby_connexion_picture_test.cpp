// The lobby going online through the mouse against the real room server,
// landscape and portrait: the region list, the choice, screens 4 and 3, the
// home screen with the player's titles, the region and the needle, the
// favourites with their dots, then the dead ends (a bad nickname, another
// platform, no network, the server gone). Written beside the test
// executable as "lobby_connexion_<width>x<height>_<screen>.png", to be looked at.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/services/realtime/realtime_client.h"
#include "joueur_solo.h"
#include "lobby/can_region.h"
#include "lobby/mui.h"
#include "lobby/scene_lobby.h"
#include "lobby/test_connect.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "engine/services/realtime/client_fixture.h"
#include "support/realtime/server_process.h"

namespace app {
namespace {

using game::Mui;
using A = Mui::Affiche;

class LobbyConnexionPictureTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(LobbyConnexionPictureTest, OnlineThroughTheMouseAndTheDeadEnds) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  std::filesystem::create_directories(j.dir.path() / "serveur");
  testing_support::ServerProcess serveur(j.dir.path() / "serveur");
  const std::uint16_t port = serveur.Port();
  ASSERT_NE(port, 0);
  engine::realtime::RealtimeConfig config;
  config.server = "127.0.0.1:" + std::to_string(port);
  j.eng().AddSystem<engine::realtime::RealtimeClient>(std::move(config));
  // Two favourites, one of them online in a game of their own.
  engine::realtime::Game ami;
  j.store().SetString("PlayerName", "Fanny");
  j.store().SetInt("lang", 0);
  game::Progression::LoadFriendsList();
  game::Progression::AddFavoris("Panisse", "ami-en-ligne");
  game::Progression::AddFavoris("Escartefigue", "ami-absent");
  j.eng().LoadSceneNow(game::SceneLobby::kNumero);
  Mui* ui = nullptr;
  ASSERT_TRUE(j.te.RunUntil([&] {
    ui = j.eng().FindComponent<Mui>();
    return ui && !game::Fader::Fading && j.eng().time().timeSinceLevelLoad > 1.1;
  }, 120));
  const std::string prefixe = "lobby_connexion_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  auto photo = [&](const std::string& nom) {
    j.te.Step(2);
    EXPECT_TRUE(engine::PngFile::Write(prefixe + nom + ".png", j.Capture())) << nom;
  };
  auto attends = [&](const std::function<bool()>& fait, int ms = 8000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      j.te.Step();
      ami.engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  };
  auto ecran = [&](A a) { return attends([&] { return ui->Affichage == a; }); };

  ami.client.Connect({.server = "127.0.0.1:" + std::to_string(port), .fixedRegion = "eu", .nickname = "Panisse",
                      .userId = "ami-en-ligne", .secret = "secret", .gameVersion = game::TestConnect::kVersion});
  ASSERT_TRUE(attends([&] { return ami.client.IsConnected(); }));
  ASSERT_EQ(ui->Affichage, A::Region);
  photo("29_Region");
  j.Clique(ui->canRegion->ContentRegion->transform().GetChild(0)->object());
  ASSERT_TRUE(ecran(A::MessageConnecteReseau));
  photo("4_MessageConnecteReseau");
  ASSERT_TRUE(ecran(A::MessageConnecteServer));
  photo("3_MessageConnecteServer");
  ASSERT_TRUE(ecran(A::Depart));
  ASSERT_TRUE(attends([&] { return ui->oldPing >= 1; }));
  // A slower line: the needle's tween to 120 degrees, pictured at its end.
  ui->SetPing(240);
  j.te.RunSeconds(1.6);
  photo("12_Depart");
  ui->Affichage = A::Favoris;
  ui->Afficheur();
  ASSERT_TRUE(attends([&] { return j.eng().FindAllWithTag(Mui::kTagFavori).size() == 2; }));
  photo("26_Favoris");
  j.Clique(*ui->ButFavConnect);
  photo("26_Favoris_retrait");
  j.Clique(*ui->ButRetour);
  ASSERT_TRUE(ecran(A::Depart));
  j.Clique(*ui->ButRetour);
  ASSERT_TRUE(ecran(A::Connexion));
  photo("19_Connexion");

  game::Progression::ReglePlayerName("a|b");
  j.Clique(*ui->BoutonConnecter);
  ASSERT_TRUE(ecran(A::NomInvalide));
  photo("25_NomInvalide");
  game::Progression::ReglePlayerName("Fanny");
  j.Clique(*ui->ButRetour);

  j.device.identity().Set(engine::Platform::Other);
  j.Clique(*ui->BoutonConnecter);
  ASSERT_TRUE(ecran(A::PlateformeInvalide));
  photo("23_PlateformeInvalide");
  // Screen 23's way back comes with the lobby's navigation.
  j.device.identity().Set(engine::Platform::DesktopDevelopment);
  ui->Affichage = A::Connexion;
  ui->Afficheur();

  j.Clique(*ui->BoutonConnecter);
  ASSERT_TRUE(ecran(A::Depart));
  serveur.Terminate();
  ASSERT_TRUE(ecran(A::MessageDisconnected));
  photo("5_MessageDisconnected");
}

INSTANTIATE_TEST_SUITE_P(Tailles, LobbyConnexionPictureTest,
                         ::testing::Values(std::tuple{1280, 720}, std::tuple{720, 1280}),
                         [](const auto& cas) {
                           return std::to_string(std::get<0>(cas.param)) + "x" + std::to_string(std::get<1>(cas.param));
                         });

}  // namespace
}  // namespace app
