// The turn frame: the countdown of each object on the server clock (its
// limit and divisor, colour and fill at known times left, the toss frame
// full for its first 5 s), what a time-out does on the master and on the
// other devices, the frames hidden by a pause while the time runs on, the
// offline frame, the device that lost the internet, and countdowns across
// the clock's wrap, in arithmetic and against a server whose clock is near
// it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/services/realtime/protocol/server_time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_cam_cible.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/progression.h"
#include "room/messagerie.h"
#include "room/shoot_seri.h"
#include "support/multiplayer/salle_fixture.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using game::CadreTour;
using game::MCamCible;
using T = AfficheMessage::Types;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

bool Meme(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(CadreTourCalcul, TheFractionLeftHoldsAcrossTheClocksWrap) {
  const struct {
    std::int32_t fin, maintenant;
    float diviseur, fraction;
  } cas[] = {
      {10000, 0, 15000, 10000 / 15000.0f},
      {kMin + 9999, kMax - 5000, 15000, 1},                 // started 5 s before the wrap, 15 s to go
      {kMin + 9999, kMin + 2499, 15000, 0.5f},             // half of it, past the wrap
      {kMin + 9999, kMin + 9999, 15000, 0},                // the deadline
      {kMin + 9999, kMin + 10000, 15000, -1 / 15000.0f},   // past it
      {kMin + 19999, kMax, 15000, 20000 / 15000.0f},       // the toss choice, drawn full
      {kMin + 59000, kMax - 999, 60000, 1},
  };
  for (const auto& c : cas)
    EXPECT_FLOAT_EQ(CadreTour::Fraction(c.fin, c.maintenant, c.diviseur), c.fraction) << c.fin << " - " << c.maintenant;
}

class CadreTourTest : public SalleFixture {
 protected:
  CadreTour& ct() { return *controleur().ct; }
  engine::UiImage& img() { return *ct().img; }
  engine::UiImage& vis() { return *ct().CadreViseur; }
  AfficheMessage& am() { return *controleur().am; }

  // The scene on a clock the test moves.
  void ChargeALHeure(std::int32_t t) {
    horloge = t;
    eng().LoadSceneNow(game::SceneMulti::kNumero);
    ct().Horloge = [this] { return horloge; };
    te.Step(2);
  }
  // One frame at `reste` ms before the deadline.
  void Reste(std::int32_t reste) {
    horloge = static_cast<std::int32_t>(static_cast<std::uint32_t>(ct().TimeFin) - static_cast<std::uint32_t>(reste));
    te.Step();
  }
  struct Ligne {
    std::int32_t reste;
    float fill;
    engine::Color CadreTour::*couleur;
  };
  void Verifie(const std::vector<Ligne>& lignes, const std::string& quoi) {
    for (const Ligne& l : lignes) {
      Reste(l.reste);
      const std::string ou = quoi + " at " + std::to_string(l.reste) + " ms left";
      EXPECT_TRUE(CadreTour::EnCours) << ou;
      EXPECT_NEAR(img().fillAmount(), l.fill, 1e-4f) << ou;
      EXPECT_TRUE(Meme(img().color(), ct().*l.couleur)) << ou;
      EXPECT_TRUE(img().enabled()) << ou;
    }
  }
  // The master and one other player, whose turns nobody plays.
  void MaitreEnLigne() {
    Salle(0, 1);
    AssoitEnLigne({Ici(), Acteur(0)}, 0);
    ChargeALHeure(kMax - 30000);
  }

  std::int32_t horloge = 0;
};

TEST_F(CadreTourTest, OnTheMasterEachObjectsCountdownAndTimeOut) {
  MaitreEnLigne();
  ASSERT_EQ(ct().Positions.size(), 2u) << "one place per panel";
  // The toss choice, offered on the master's own seat as the match opens.
  ASSERT_EQ(MultiManager::Bec, bm().Euro);
  EXPECT_EQ(engine::RectTransform::Of(img().object()).anchoredPosition(), ct().Positions[0]);
  EXPECT_EQ(ct().TimeFin, kMax - 30000 + 20000);
  const Ligne tos[] = {{20000, 20000 / 15000.0f, &CadreTour::Blanc}, {15001, 15001 / 15000.0f, &CadreTour::Blanc},
                       {7501, 0.50007f, &CadreTour::Blanc},           {7499, 0.49993f, &CadreTour::Jaune},
                       {3751, 0.25007f, &CadreTour::Jaune},           {3749, 0.24993f, &CadreTour::Rouge},
                       {1, 1 / 15000.0f, &CadreTour::Rouge}};
  Verifie({std::begin(tos), std::end(tos)}, "toss");
  EXPECT_GE(img().fillAmount(), 0.0f);
  log.Clear();
  Reste(0);
  EXPECT_TRUE(log.Contains("*************** Time out ***************"));
  EXPECT_FALSE(CadreTour::EnCours);
  EXPECT_TRUE(am().choixTosFait) << "the coin is tossed with tails for the master's player";
  EXPECT_TRUE(log.Contains("Afficche TOS Automatique"));

  // The toss falls, and its winner's jack is in hand: 15 s across the wrap.
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 900));
  const std::int32_t debut = horloge;
  EXPECT_EQ(ct().TimeFin, static_cast<std::int32_t>(static_cast<std::uint32_t>(debut) + 15000u));
  EXPECT_EQ(ct().Positions[static_cast<std::size_t>(Tour())],
            engine::RectTransform::Of(img().object()).anchoredPosition());
  const Ligne jack[] = {{15000, 1, &CadreTour::Blanc},       {7501, 0.50007f, &CadreTour::Blanc},
                        {7499, 0.49993f, &CadreTour::Jaune}, {3749, 0.24993f, &CadreTour::Rouge}};
  Verifie({std::begin(jack), std::end(jack)}, "jack");
  Reste(0);
  EXPECT_EQ(controleur().TentativesBouchon, 1) << "a jack out of bounds";
  EXPECT_TRUE(CadreTour::EnCours) << "the jack dropped again brings a new countdown";
  EXPECT_EQ(ct().TimeFin, static_cast<std::int32_t>(static_cast<std::uint32_t>(horloge) + 15000u));

  // The jack thrown, the first ball in hand: 60 s.
  ASSERT_TRUE(Joue(0, 5));
  const SceneObject* boule = MultiManager::Bec.get();
  ASSERT_NE(boule, bm().Coch.get());
  EXPECT_EQ(ct().TimeFin, static_cast<std::int32_t>(static_cast<std::uint32_t>(horloge) + 60000u));
  const Ligne balle[] = {{60000, 1, &CadreTour::Blanc},       {30001, 0.50002f, &CadreTour::Blanc},
                         {29999, 0.49998f, &CadreTour::Jaune}, {15001, 0.25002f, &CadreTour::Jaune},
                         {14999, 0.24998f, &CadreTour::Rouge}, {1, 1 / 60000.0f, &CadreTour::Rouge}};
  Verifie({std::begin(balle), std::end(balle)}, "ball");
  log.Clear();
  Reste(0);
  EXPECT_TRUE(log.Contains("TimeOut => Bec != null"));
  EXPECT_EQ(am().Etat(), T::TimeOut);
  EXPECT_NE(MultiManager::Bec.get(), boule) << "the next ball is dropped";
  EXPECT_LT(boule->transform().position().z, -2) << "and the timed-out one parked as played";
  EXPECT_EQ(ct().TimeFin, static_cast<std::int32_t>(static_cast<std::uint32_t>(horloge) + 60000u));
}

TEST_F(CadreTourTest, OnTheOtherDevicesATimeOutOnlyShowsTheBallsMessage) {
  Salle(1, 0);
  AssoitEnLigne({Acteur(0), Ici()}, 0);
  ChargeALHeure(1000);
  EXPECT_FALSE(CadreTour::EnCours) << "the toss choice is the master's";
  const struct {
    int bec;
    bool message;
  } cas[] = {{0, false}, {1, true}};
  for (const auto& c : cas) {
    controleur().ChangeTour(0, 3, c.bec);  // as the master's turn message does
    ASSERT_TRUE(CadreTour::EnCours) << c.bec;
    const SceneObject* enMain = MultiManager::Bec.get();
    log.Clear();
    Reste(0);
    EXPECT_TRUE(log.Contains("*************** Time out ***************")) << c.bec;
    EXPECT_EQ(am().Etat() == T::TimeOut, c.message) << c.bec;
    EXPECT_EQ(MultiManager::Bec.get(), enMain) << "only the master moves the turn on";
    EXPECT_EQ(controleur().TentativesBouchon, 0);
    EXPECT_FALSE(CadreTour::EnCours);
  }
  ct().ChangePlaceTOS(1);
  Reste(0);
  EXPECT_EQ(MultiManager::Bec, bm().Euro) << "the toss is the master's to make";
  EXPECT_FALSE(am().choixTosFait);
}

TEST_F(CadreTourTest, APauseHidesBothFramesAndTheTimeOutStillComesOnTime) {
  MaitreEnLigne();
  ASSERT_TRUE(CadreTour::EnCours);
  Reste(10000);
  ASSERT_TRUE(img().enabled());
  controleur().mj->RetourPause();
  ASSERT_TRUE(AfficheMessage::Pause);
  for (const std::int32_t reste : {8000, 2000, 1}) {
    Reste(reste);
    EXPECT_FALSE(img().enabled()) << reste;
    EXPECT_FALSE(vis().enabled()) << reste;
    EXPECT_TRUE(CadreTour::EnCours) << reste;
  }
  Reste(0);
  EXPECT_FALSE(CadreTour::EnCours);
  EXPECT_TRUE(am().choixTosFait);
}

TEST_F(CadreTourTest, TheAimingViewsFrameCountsWhileTheViewIsOpenAndGoesWhenItCloses) {
  MaitreEnLigne();
  Reste(3000);
  EXPECT_FALSE(vis().enabled());
  MCamCible::Vise = MCamCible::ZoomOK = true;
  Reste(2000);
  EXPECT_TRUE(vis().enabled());
  EXPECT_TRUE(Meme(vis().color(), ct().Rouge));
  EXPECT_NEAR(vis().fillAmount(), 2000 / 15000.0f, 1e-4f);
  MCamCible::Vise = false;
  eng().Find("CameraCible")->GetComponent<MCamCible>()->StopVise();
  EXPECT_FALSE(vis().enabled()) << "closing the view disables its frame";
  EXPECT_FALSE(MCamCible::ZoomOK);
}

TEST_F(CadreTourTest, OfflineTheFrameIsFullWhiteOnTheThrowerAndNeverTimesOut) {
  Assoit({1, -1}, 0);
  horloge = kMax - 100;
  eng().LoadSceneNow(game::SceneMulti::kNumero);
  ct().Horloge = [this] { return horloge; };
  te.Step(2);
  Commence();
  ASSERT_TRUE(CadreTour::EnCours);
  for (const std::int32_t plus : {0, 16000, 1000000}) {
    horloge = static_cast<std::int32_t>(static_cast<std::uint32_t>(kMax - 100) + static_cast<std::uint32_t>(plus));
    te.Step();
    EXPECT_TRUE(CadreTour::EnCours) << plus;
    EXPECT_TRUE(img().enabled()) << plus;
    EXPECT_EQ(img().fillAmount(), 1) << plus;
    EXPECT_TRUE(Meme(img().color(), ct().Blanc)) << plus;
  }
  EXPECT_FALSE(log.Contains("Time out"));
  EXPECT_EQ(engine::RectTransform::Of(img().object()).anchoredPosition(), ct().Positions[static_cast<std::size_t>(Tour())]);
  log.Clear();
  ct().ChangePlace(2);
  EXPECT_TRUE(log.Contains("  index cadre ?????")) << "two places for two panels";
}

TEST_F(CadreTourTest, WithoutTheInternetATimeOutLeavesWithTheCardUnlessWinningOrOver) {
  // Not connected to any server, and no network: a client whose line went.
  device.reachability().Set(engine::NetworkReach::None);
  const struct {
    int blancs, noirs;
    bool fin, carton;
  } cas[] = {{3, 5, false, true}, {5, 3, false, false}, {3, 5, true, false}};
  for (const auto& c : cas) {
    store().SetInt("tcarton", 4242);
    store().SetInt("carton", 0);
    Assoit({1, -2}, 0);
    MultiManager::ModeHorsLigne = false;
    ChargeALHeure(0);
    MultiManager::Local = MultiManager::ListeJeu[0];
    controleur().SetScorePartie(c.blancs, c.noirs);
    MultiManager::Fin = c.fin;
    controleur().ChangeTour(0, 3, 1);
    log.Clear();
    Reste(0);
    EXPECT_TRUE(log.Contains("!!!!! internetReachability none"));
    EXPECT_EQ(game::Progression::CartonTime, c.carton ? 4242 : 0) << c.blancs << "-" << c.noirs << " fin " << c.fin;
    ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 6; }, 60)) << "back to the lobby";
  }
  // Reaching a network, the same time-out stays in the match.
  device.reachability().Set(engine::NetworkReach::LocalNetwork);
  Assoit({1, -2}, 0);
  MultiManager::ModeHorsLigne = false;
  ChargeALHeure(0);
  controleur().ChangeTour(0, 3, 1);
  Reste(0);
  te.Step(30);
  EXPECT_EQ(eng().activeScene().number, 7);
  EXPECT_EQ(am().Etat(), T::TimeOut);
}

// The other player's release reaches the master as "Shot", then a SHOOT
// it refuses (stronger than any throw): his turn still times out and the
// match goes on, where it would wait for ever with the countdown stopped.
TEST_F(CadreTourTest, AReleaseTheMasterRefusesStillTimesOut) {
  MaitreEnLigne();
  Reste(0);  // the toss tossed for the master's player
  ASSERT_TRUE(Attends([&] { return MultiManager::Bec == bm().Coch; }, 15000));
  for (int lancer = 0; lancer < 6 && !(Tour() == 1 && IndexBec() > 0); ++lancer) ASSERT_TRUE(Joue(0, 5.0f + 0.1f * lancer));
  ASSERT_EQ(Tour(), 1);
  ASSERT_GT(IndexBec(), 0) << "his ball in hand";
  SceneObject* boule = MultiManager::Bec.get();
  ASSERT_TRUE(CadreTour::EnCours);
  Reste(1000);
  game::ShootSeri fort;
  fort.Z = 1000000000;
  rt::RealtimeClient& autre = autres[0]->client;
  autre.Call(game::Messagerie::kIdentite, "Shot", rt::CallTarget::All);
  autre.RaiseEvent(game::Messagerie::SHOOT, {game::ShootSeri::Serialize(fort)});
  ASSERT_TRUE(Attends([&] { return log.Contains("SHOOT hors limites"); }));
  EXPECT_TRUE(CadreTour::EnCours) << "the refused release leaves the countdown running";
  log.Clear();
  Reste(0);
  EXPECT_TRUE(log.Contains("TimeOut => Bec != null"));
  EXPECT_NE(MultiManager::Bec.get(), boule) << "the next ball is in hand";
  EXPECT_TRUE(CadreTour::EnCours);
}

// On another device a release past its time is not sent: the ball or jack
// counts as played, and the master would take it for that device's next
// one. The deadline holds even before the frame's update has seen it.
TEST_F(CadreTourTest, ADeviceSendsNoReleasePastItsTime) {
  Salle(1, 0);
  AssoitEnLigne({Acteur(0), Ici()}, 0);
  ChargeALHeure(1000);
  ASSERT_EQ(MultiManager::Local, MultiManager::ListeJeu[1]);
  const struct {
    const char* quoi;
    int bec;
    std::int32_t reste;
    bool vu, envoye;
  } cas[] = {
      {"a ball 1 ms before", 7, 1, false, true},     {"a ball at the deadline", 7, 0, false, false},
      {"a ball after the time-out", 7, 0, true, false}, {"the jack 1 ms before", 0, 1, false, true},
      {"the jack at the deadline", 0, 0, false, false}, {"the jack after the time-out", 0, -500, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    controleur().ChangeTour(1, 3, c.bec);  // as the master's turn message does
    ASSERT_TRUE(MultiManager::MonTour);
    horloge = static_cast<std::int32_t>(static_cast<std::uint32_t>(ct().TimeFin) - static_cast<std::uint32_t>(c.reste));
    if (c.vu) te.Step();
    ASSERT_EQ(log.Contains("Time out"), c.vu);
    log.Clear();
    if (c.bec == 0) controleur().mCoch->Shoot();
    else MultiManager::Bec->GetComponent<game::MBoules>()->Shoot(false);
    EXPECT_EQ(log.Contains("SendShoot"), c.envoye);
    EXPECT_EQ(MultiManager::Lancer, c.envoye);
    EXPECT_EQ(log.Contains("Lancer apres la fin du temps"), !c.envoye);
  }
}

// The real server's clock a few seconds short of the wrap when the jack comes
// in hand: its 15 s run whole.
TEST_F(CadreTourTest, AJackCountdownStartedJustBeforeTheWrapLastsItsFullTime) {
  const auto maintenant = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  game::server::ServerConfig config;
  config.clockOffsetMs = (std::int64_t{1} << 31) - 20000 - (maintenant & 0xFFFFFFFF);
  Serveur(config);
  Salle(0, 1);
  AssoitEnLigne({Ici(), Acteur(0)}, 0);
  Charge();
  ASSERT_TRUE(Attends([&] { return client->ServerTime() > kMax - 8000; }, 25000));
  controleur().FinTos(true, {}, true);
  ASSERT_TRUE(Attends([&] { return MultiManager::Bec == bm().Coch; }));
  const std::int32_t debut = client->ServerTime(), fin = ct().TimeFin;
  ASSERT_GT(debut, kMax - 15000) << "started before the wrap";
  ASSERT_LT(fin, 0) << "to end after it";
  EXPECT_GT(engine::realtime::WrappingDiff(fin, debut), 14000);
  EXPECT_LE(engine::realtime::WrappingDiff(fin, debut), 15000);
  ASSERT_TRUE(Attends([&] { return client->ServerTime() < 0; }, 10000));
  EXPECT_TRUE(CadreTour::EnCours) << "past the wrap, the countdown runs on";
  EXPECT_EQ(controleur().TentativesBouchon, 0);
  ASSERT_TRUE(Attends([&] { return controleur().TentativesBouchon == 1; }, 20000));
  const std::int32_t retard = engine::realtime::WrappingDiff(client->ServerTime(), fin);
  EXPECT_GE(retard, 0) << "not before its deadline";
  EXPECT_LT(retard, 1500) << "and soon after it";
}

}  // namespace
}  // namespace game_test
