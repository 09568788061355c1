// The lobby's connection against the real room server: the screens on the
// way to the home screen, the checks that stop before the service, lost
// connections, the yellow card at the lobby join and the way back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/server_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "lobby/can_region.h"
#include "support/realtime/server_process.h"
#include "connexion_fixture.h"

namespace game_test {
namespace {

using game::Mui;
using game::Progression;
using A = Mui::Affiche;

// Invokes the click event itself, with no pointer and no hit test. The widget must carry a Button,
// as the component is used unchecked.
void Clique(const Mui::Widget& w) { w->GetComponent<engine::Button>()->onClick().Invoke(); }

class ConnexionTest : public ConnexionFixture {};

TEST_F(ConnexionTest, ARegionThenPlayOnlineReachTheHomeScreenThroughScreensFourAndThree) {
  // Region -1 opens the lobby on the region choice, so the whole way to the home screen is walked
  // from there.
  Ouvre("Marius", -1);
  ASSERT_TRUE(Ecran(A::Region));
  Progression::SetNiveauMj(1234);
  log.Clear();
  // The first entry of the list is the one that must store region 0, which the service then knows
  // as "eu".
  engine::SceneObject& europe = ui().canRegion->ContentRegion->transform().GetChild(0)->object();
  europe.GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(Progression::Region, 0);
  EXPECT_TRUE(Ecran(A::Connexion));
  ASSERT_TRUE(AttendsEcran(A::Depart));
  // The list holds the screens drawn since log.Clear(), in order, so Region, drawn before it, is
  // absent.
  EXPECT_EQ(Ecrans(), (std::vector<std::string>{"Connexion", "MessageConnecteReseau", "MessageConnecteServer",
                                                "Depart"}));
  EXPECT_TRUE(log.Contains("connect REGION 0: eu"));
  EXPECT_EQ(client->CurrentRegion(), "eu");
  EXPECT_EQ(Texte(ui().TitreJoueur.get()), "Marius");
  EXPECT_EQ(Texte(ui().TitreNiveauJoueur.get()), "1234");
  EXPECT_EQ(Texte(ui().TitreRegion.get()), "Europe");
  EXPECT_TRUE(log.Contains("TITRE Europe CODE REGION eu"));

  // The first frame of the home screen reads the ping; the needle turns to it.
  ASSERT_TRUE(Attends([&] { return ui().oldPing >= 1; }));
  EXPECT_TRUE(Texte(ui().TextPing.get()).starts_with("Temps de réponse: ")) << Texte(ui().TextPing.get());
  // The needle's z angle is the ping itself, one degree per unit: for a ping of 40 the wait ends
  // from 39.99. The 0.01 absorbs float rounding.
  ASSERT_TRUE(Attends([&] { return ui().CompteurFleche->transform().localEulerAngles().z >= ui().oldPing - 0.01f; }));

  // Back goes to the choice and disconnects; the end of that connection shows nothing more.
  log.Clear();
  Clique(ui().ButRetour);
  EXPECT_TRUE(Ecran(A::Connexion));
  // Waits for both signs, since the client's state and the logged callback need not change in the
  // same frame.
  ASSERT_TRUE(Attends([&] { return !client->IsConnected() && log.Contains("Deconnecté... raison: "); }));
  // Leaves a late callback of the closed connection 200 ms to draw another screen, which the
  // repeated check would then catch.
  Pendant(200);
  EXPECT_TRUE(Ecran(A::Connexion));

  // "Jouer en ligne" connects again.
  log.Clear();
  Clique(ui().BoutonConnecter);
  EXPECT_TRUE(log.Contains("Restart"));
  ASSERT_TRUE(AttendsEcran(A::Depart));
  // Connexion is missing here because it was already on screen when the log was cleared.
  EXPECT_EQ(Ecrans(), (std::vector<std::string>{"MessageConnecteReseau", "MessageConnecteServer", "Depart"}));
  // Only an empty list together with a "Favoris " line fails; with favourites present the log may
  // say either.
  EXPECT_FALSE(Progression::Favoris.empty() && log.Contains("Favoris "));
}

// However the calls fall, the lobby ends on the home screen over one lasting
// connection (the server keeps one per user id and drops the older one).
TEST_F(ConnexionTest, ConnectingAgainEndsInOneConnection) {
  Ouvre();
  struct Cas {
    const char* nom;
    std::function<bool()> quand;  // when the second call comes
  };
  // The second call falls before the client has started, during its connection and after the home
  // screen is reached. Each predicate is polled by Attends, so "at once" passes on its first look.
  const Cas cas[] = {
      {"at once", [] { return true; }},
      {"while the client connects", [&] { return client->IsConnecting(); }},
      {"once connected", [&] { return Ecran(A::Depart); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    log.Clear();
    tc().Connecte();
    ASSERT_TRUE(Attends(c.quand));
    tc().Connecte();
    Pendant(400);  // the second routine's connect is sent by then
    ASSERT_TRUE(Attends([&] { return Ecran(A::Depart) && client->InLobby(); }));
    // The counts are taken once things have settled and only compared with themselves 500 ms
    // later. How many connections the overlap cost is left open; what must not happen is a further
    // connect or loss, as two routines displacing each other would cause.
    const int connexions = log.Count("Connecté to server !"), pertes = log.Count("Deconnecté... raison: ");
    Pendant(500);
    EXPECT_TRUE(Ecran(A::Depart));
    EXPECT_TRUE(client->InLobby());
    EXPECT_EQ(log.Count("Connecté to server !"), connexions);
    EXPECT_EQ(log.Count("Deconnecté... raison: "), pertes);
  }
  // The first routine, stopped before it reached the service, never connected.
  log.Clear();
  // Starts from a closed connection whose end is already logged, so the counts below come from the
  // two calls that follow.
  client->Disconnect();
  ASSERT_TRUE(Attends([&] { return log.Contains("Deconnecté... raison: "); }));
  tc().Connecte();
  // Nothing is waited for between the two calls, so the second must stop the first before it logs
  // "Connexion au server..."; a count of 2 would mean that both went on.
  tc().Connecte();
  ASSERT_TRUE(Attends([&] { return Ecran(A::Depart) && client->InLobby(); }));
  EXPECT_EQ(log.Count("Connexion au server..."), 1);
  EXPECT_EQ(log.Count("Connecté to server !"), 1);
}

// Back while the connection is under way gives it up for good.
TEST_F(ConnexionTest, BackOnScreenFourOrThreeGivesTheConnectionUp) {
  Ouvre();
  // The second pass starts a new connection on what the first left behind, so it also needs the
  // client to be idle after Back.
  for (A ecran : {A::MessageConnecteReseau, A::MessageConnecteServer}) {
    SCOPED_TRACE(Mui::Nom(ecran));
    tc().Connecte();
    ASSERT_TRUE(AttendsEcran(ecran));
    Clique(ui().ButRetour);
    EXPECT_TRUE(Ecran(A::Connexion));
    // Long enough for an abandoned routine or a late answer to show itself by moving the screen or
    // reviving the client.
    Pendant(800);
    EXPECT_TRUE(Ecran(A::Connexion));
    EXPECT_FALSE(client->IsConnected() || client->IsConnecting());
  }
}

TEST_F(ConnexionTest, AnInvalidNicknameShowsScreenTwentyFiveAndItsFixConnects) {
  Ouvre("Marius", 13);
  // Empty, 15 letters, blanks only, a tab and a '|' are all refused. The 14 letters used further
  // down are accepted, which puts the length limit between 14 and 15.
  for (const char* nom : {"", "ABCDEFGHIJKLMNO", " ", "              ", "\t", "a|b"}) {
    SCOPED_TRACE(std::string("\"") + nom + "\"");
    Progression::ReglePlayerName(nom);
    log.Clear();
    tc().Connecte();
    // Checked with no wait: the refusal happens inside Connecte itself, before any routine reaches
    // the service.
    EXPECT_TRUE(Ecran(A::NomInvalide));
    Pendant(100);
    EXPECT_TRUE(Ecran(A::NomInvalide));
    EXPECT_FALSE(log.Contains("Connexion au server..."));
    EXPECT_FALSE(client->IsConnecting() || client->IsConnected());
    // Only the first name, the empty one, finds another screen showing and draws this one. The
    // later names find it already up, so their count is 0.
    EXPECT_EQ(log.Count("Afficheur ==> NomInvalide"), nom[0] == '\0' ? 1 : 0) << "drawn once";
  }
  // Back from the entry goes to the choice.
  Clique(ui().ButRetour);
  EXPECT_TRUE(Ecran(A::Connexion));
  Progression::ReglePlayerName("ABCDEFGHIJKLMN");
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  EXPECT_EQ(client->Nickname(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(client->CurrentRegion(), "au");
  EXPECT_EQ(Texte(ui().TitreRegion.get()), "Australia");
}

class RegionHorsTable : public ConnexionFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RegionHorsTable, LeavesTheServiceItsOwnChoice) {
  const int region = GetParam();
  Ouvre("Marius", region);
  log.Clear();
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  // The trailing colon pins the whole number; what follows it is not checked.
  EXPECT_TRUE(log.Contains("connect REGION " + std::to_string(region) + ": "));
  EXPECT_EQ(client->CurrentRegion(), "eu/*");
  EXPECT_EQ(Texte(ui().TitreRegion.get()), "Europe");
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionHorsTable, ::testing::Values(-1, 14));

TEST_F(ConnexionTest, NoNetworkShowsScreenSixWithoutTryingUnlessTheServerIsOnThisMachine) {
  // An address off this machine: nothing is tried.
  Ouvre("Marius", 0, "192.0.2.1:5055");
  device.reachability().Set(engine::NetworkReach::None);
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::MessageWLAN, 2000));
  EXPECT_TRUE(log.Contains("====> Afficher Allume Wlan"));
  // A second look after 400 ms shows that the message stays and that no attempt starts behind it.
  Pendant(400);
  EXPECT_TRUE(Ecran(A::MessageWLAN));
  EXPECT_FALSE(client->IsConnecting());
  EXPECT_FALSE(log.Contains("Connexion au server..."));
  Clique(ui().ButRetour);
  EXPECT_TRUE(Ecran(A::Connexion));
}

TEST_F(ConnexionTest, TheLocalServerNeedsNoNetwork) {
  Ouvre();
  // The same lack of network as in the test before; only the server's address differs, so the
  // address alone decides whether the lobby goes on.
  device.reachability().Set(engine::NetworkReach::None);
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  EXPECT_FALSE(log.Contains("====> Afficher Allume Wlan"));
}

TEST_F(ConnexionTest, AServerThatStopsShowsScreenFiveWithTheTitlesEmptied) {
  std::filesystem::create_directories(dir.path() / "processus");
  // A server in its own process, with its own directory, can be stopped in mid-connection without
  // touching the fixture's.
  testing_support::ServerProcess processus(dir.path() / "processus");
  const std::uint16_t port = processus.Port();
  // Port 0 means there is no server to reach, so the test stops here instead of waiting for a
  // screen that cannot come.
  ASSERT_NE(port, 0);
  Ouvre("Marius", 0, "127.0.0.1:" + std::to_string(port));
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  // The title must be filled first, or finding it empty after the loss would prove nothing.
  ASSERT_EQ(Texte(ui().TitreJoueur.get()), "Marius");
  processus.Terminate();
  ASSERT_TRUE(AttendsEcran(A::MessageDisconnected, 5000));
  EXPECT_TRUE(log.Contains("Deconnecté... raison: ServerShutdown"));
  EXPECT_EQ(Texte(ui().TitreJoueur.get()), "");
  EXPECT_EQ(Texte(ui().TitreNiveauJoueur.get()), "");
  Clique(ui().ButRetour);
  EXPECT_TRUE(Ecran(A::Connexion));
}

TEST_F(ConnexionTest, AnotherPlatformShowsScreenTwentyThreeOnce) {
  Ouvre();
  device.identity().Set(engine::Platform::Other);
  log.Clear();
  tc().Connecte();
  // The second refusal finds the screen already up and must not draw it again, hence the count of
  // 1.
  tc().Connecte();
  EXPECT_TRUE(Ecran(A::PlateformeInvalide));
  EXPECT_EQ(log.Count("Afficheur ==> PlateformeInvalide"), 1);
  EXPECT_FALSE(log.Contains("Plateforme ok"));
  for (engine::Platform p : {engine::Platform::Android, engine::Platform::IOS}) {
    device.identity().Set(p);
    log.Clear();
    tc().Connecte();
    EXPECT_TRUE(log.Contains(std::string("Plateforme ok ") + engine::PlatformIdentity::Name(p)));
  }
}

// The card's time against a server clock set 5 s past its wrap, so a card
// given before the wrap reads near INT32_MAX.
TEST_F(ConnexionTest, TheYellowCardRunsForAnHourAfterTheAbandonAcrossTheClockWrap) {
  const std::int64_t maintenant =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  game::server::ServerConfig config;
  // Cancels the low 32 bits of the present time and puts 2^31 + 5000 in their place. If those bits
  // are 1'000'000, the offset is 2'146'488'648 and the sum's low bits are 2'147'488'648, which
  // reads as INT32_MIN + 5000 in a signed 32-bit clock.
  config.clockOffsetMs = (std::int64_t{1} << 31) + 5000 - (maintenant & 0xFFFFFFFF);
  Serveur(config);
  Ouvre();
  // Uses the instant the offset was made from, not a new reading, so the equality below is exact.
  const std::int32_t horloge = engine::realtime::ClockFromMs(maintenant + config.clockOffsetMs);
  ASSERT_EQ(horloge, INT32_MIN + 5000);
  struct Cas {
    std::int32_t ilYa;  // ms between the card and now
    bool enCours;
  };
  // Ten seconds and half an hour are within the hour, two hours are past it. The negative case is
  // a card dated one minute ahead of the server, which must not count as running.
  for (const Cas& c : {Cas{10'000, true}, Cas{1'800'000, true}, Cas{7'200'000, false}, Cas{-60'000, false}}) {
    SCOPED_TRACE(c.ilYa);
    // WrappingDiff serves as a wrapping subtraction: 10'000 ms before INT32_MIN + 5000 is
    // INT32_MAX - 4999.
    Progression::SetCartonTime(engine::realtime::WrappingDiff(horloge, c.ilYa));
    log.Clear();
    tc().Connecte();
    // Waits for either answer, so a wrong one fails on the next line rather than as a timeout.
    ASSERT_TRUE(Attends([&] { return log.Contains("AFFICHE CARTON => "); }));
    EXPECT_TRUE(log.Contains(std::string("AFFICHE CARTON => ") + (c.enCours ? "True" : "False")));
  }
  // Zero stands for no card at all.
  Progression::SetCartonTime(0);
  log.Clear();
  tc().Connecte();
  ASSERT_TRUE(Attends([&] { return log.Contains("AFFICHE CARTON => "); }));
  EXPECT_TRUE(log.Contains("AFFICHE CARTON => False"));
}

TEST_F(ConnexionTest, ServiceErrorsAreOnlyLogged) {
  Ouvre();
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  log.Clear();
  // Calls the handler directly with a failure of the test's own making, so no real operation has
  // to go wrong.
  tc().OnOperationFailed(engine::realtime::Operation::SetRoomFlags, 7, "not in a room");
  EXPECT_TRUE(log.Contains("ERREUR  => not in a room"));
  EXPECT_TRUE(Ecran(A::Depart));
  // Shows that no screen was drawn even briefly, which the check on the current screen could not
  // tell.
  EXPECT_TRUE(Ecrans().empty());
}

TEST_F(ConnexionTest, TheJoinTimeIsTheServerTimeAndOnlyWhenConnected) {
  Ouvre();
  // 77 is only a marker: without a connection there is no server time, and the stored value must
  // stay as it was.
  Progression::SetTempCartonTime(77);
  tc().TempCarton();
  EXPECT_TRUE(log.Contains("Carton ?? disconnected"));
  EXPECT_EQ(Progression::TempCartonTime, 77);
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  tc().TempCarton();
  EXPECT_TRUE(log.Contains("TempCarton()"));
  // The server's time moves on between the two readings, so 50 ms are allowed; WrappingDiff keeps
  // the comparison right across the clock's wrap.
  EXPECT_LE(std::abs(engine::realtime::WrappingDiff(Progression::TempCartonTime, client->ServerTime())), 50);
  EXPECT_EQ(store().GetInt("tcarton"), Progression::TempCartonTime);
}

}  // namespace
}  // namespace game_test
