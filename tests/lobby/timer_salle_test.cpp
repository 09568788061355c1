// The room start timer and the yellow card on the lobby screen, against the
// real server with its clock moved near the wrap by the test, so that every
// count-down crosses it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "connexion_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/services/realtime/protocol/server_time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "lobby/timer_room.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "profile/source_audio.h"
#include "room/messagerie.h"

namespace game_test {
namespace {

using engine::realtime::ClockFromMs;
using engine::realtime::Game;
using engine::realtime::WrappingDiff;
using game::Mui;
using game::Progression;
using A = Mui::Affiche;

// Adds in unsigned arithmetic because signed overflow is undefined, then reads the sum back as
// signed: INT32_MAX plus 1 gives INT32_MIN. A negative `ms` goes back in time the same way.
std::int32_t Plus(std::int32_t t, std::int32_t ms) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(t) + static_cast<std::uint32_t>(ms));
}

class TimerSalleTest : public ConnexionFixture {
 protected:
  // The card lives in static state that outlasts the fixture, so one left running would show up in
  // the next test's lobby.
  void TearDown() override {
    ConnexionFixture::TearDown();
    Progression::SetCartonTime(0);
  }

  // The server clock `ms` from its wrap (negative: before it).
  void ServeurAuTour(std::int64_t ms) {
    const std::int64_t maintenant =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Replaces the low 32 bits of the present time by 2^31 + ms. With ms = -60'000 the clock
    // starts at 2'147'423'648 and turns negative a minute later; with 5'000 it starts at INT32_MIN
    // + 5000. The offset stays in config_ because Horloge() needs the same one.
    config_.clockOffsetMs = (std::int64_t{1} << 31) + ms - (maintenant & 0xFFFFFFFF);
    Serveur(config_);
  }
  // The server time as the test's server reads it now.
  std::int32_t Horloge() const {
    // Reads this machine's clock with the server's offset, so a test has the server time even
    // before its client is connected.
    const std::int64_t maintenant =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return ClockFromMs(maintenant + config_.clockOffsetMs);
  }
  // Call ServeurAuTour first, so that the connection is made to the server with the moved clock. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Connecte() {
    Ouvre();
    tc().Connecte();
    ASSERT_TRUE(AttendsEcran(A::Depart));
  }
  static engine::realtime::RoomOptions Options() {
    return {.maxPlayers = 2, .playerTtlMs = 0, .publishUserId = true, .broadcastToAll = true, .isOpen = true,
            .isVisible = true, .lobbyKeys = {}, .initialProperties = {}};
  }
  // Another device with its messenger, whose room end is `fin`.
  game::Messagerie& Messagerie(Game& g, std::optional<std::int32_t>& fin) {
    // Both hooks hold `fin` by reference: it must outlive their use, and a test that changes it
    // changes what this device answers next.
    auto& m = g.engine->CreateObject("Messagerie").AddComponent<game::Messagerie>();
    m.lobby.timerRoomFin = [&fin] { return fin; };
    m.lobby.RegleTimerRoomFin = [&fin](std::int32_t t) { fin = t; };
    // Gives the new component one frame before a test sends through it.
    g.engine.Step();
    return m;
  }
  // Needs the lobby scene to be open, as the result of the search is used unchecked.
  game::Messagerie& MessagerieLobby() { return *eng().FindComponent<game::Messagerie>(); }
  std::string Titre() { return Texte(ui().TitreTimerRoom.get()); }
  // Needs an end to be set. The wrapping difference stays right when the end has wrapped and the
  // present has not: from INT32_MAX - 79'999 to INT32_MIN + 100'000 is 180'000 ms.
  std::int32_t Reste() { return WrappingDiff(*ui().timerRoomFin, client->ServerTime()); }
  // Body of the two tests on an end already past. `maitre` says whether the lobby under test
  // creates the room, and so is its master, or joins the other device's.
  void DejaPasse(bool maitre);

  game::server::ServerConfig config_;
};

TEST_F(TimerSalleTest, TheMasterCountsThreeMinutesDownAcrossTheWrapTellsAJoinerAndEndsOnScreen16) {
  // One minute before the wrap, so a three-minute end falls about two minutes after it.
  ServeurAuTour(-60'000);
  Connecte();
  client->CreateRoom("r", Options());
  ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
  // Joining the room starts the master's timer.
  ASSERT_TRUE(Attends([&] { return ui().timerRoomFin.has_value(); }));
  // The room was created straight on the client, past the lobby's buttons, so the test puts the
  // room screen up itself.
  Dessine(A::Room);
  // A positive present and a negative end prove that this count-down really spans the wrap; a
  // plain comparison would call it over.
  EXPECT_GT(client->ServerTime(), 0);
  EXPECT_LT(*ui().timerRoomFin, 0) << "the end lies past the wrap";
  EXPECT_GT(Reste(), 179'000);
  EXPECT_LE(Reste(), 180'000);
  te.Step();
  // Seconds are rounded to the nearest, so the title reads "3'0" as long as 179'500 ms or more are
  // left.
  EXPECT_EQ(Titre(), "3'0");

  std::optional<std::int32_t> finAutre;
  Game& autre = Autre("autre");
  game::Messagerie& m = Messagerie(autre, finAutre);
  autre.client.JoinRoom("r");
  ASSERT_TRUE(Attends([&] { return autre.client.InRoom(); }));
  m.ClientRequestTimer();
  ASSERT_TRUE(Attends([&] { return finAutre.has_value(); }));
  // Exactly equal, with no tolerance: what arrives is the end in server time, which the time spent
  // on the way cannot shift.
  EXPECT_EQ(finAutre, ui().timerRoomFin);

  // Shortens the wait: 800 ms still round up to one second, and the room should end some 300 ms
  // later, when less than 500 are left.
  ui().timerRoomFin = Plus(client->ServerTime(), 800);
  log.Clear();
  te.Step();
  EXPECT_EQ(Titre(), "0'1");
  EXPECT_TRUE(Ecran(A::Room));
  // Copied because the timeout clears ui().timerRoomFin, while the checks after it still need the
  // end.
  const std::int32_t fin = *ui().timerRoomFin;
  std::int32_t resteAvant = 0;
  ASSERT_TRUE(Attends([&] {
    // Keeps the last time left seen while the room screen was still up. With looks at 510 and then
    // 494 ms, the second finding the timeout screen, it stays at 510 and both bounds hold; a
    // change as late as 300 ms would leave a value under 400 and fail.
    if (Ecran(A::Room)) resteAvant = WrappingDiff(fin, client->ServerTime());
    return Ecran(A::MessageRoomTimeoutServer);
  }, 3000));
  EXPECT_LT(WrappingDiff(fin, client->ServerTime()), 500) << "not before half a second is left";
  EXPECT_GE(resteAvant, 400);
  EXPECT_EQ(Texte(ui().TextMessage.get()), game::Traductions::Texte(55));
  EXPECT_TRUE(log.Contains("TIMEOUT"));
  EXPECT_FALSE(ui().timerRoomFin);
  EXPECT_FALSE(client->InRoom());
  ASSERT_TRUE(AttendsEcran(A::MessageDisconnected));
  EXPECT_EQ(Ecrans(), (std::vector<std::string>{"MessageRoomTimeoutServer", "MessageDisconnected"}));
}

TEST_F(TimerSalleTest, AClientJoiningLateSeesTheMastersTimeAtOnceKeepsItAndEndsOnScreen17) {
  ServeurAuTour(-30'000);
  Connecte();
  std::optional<std::int32_t> finMaitre;
  Game& maitre = Autre("maitre");
  Messagerie(maitre, finMaitre);
  maitre.client.CreateRoom("r", Options());
  ASSERT_TRUE(Attends([&] { return maitre.client.InRoom(); }));
  client->JoinRoom("r");
  ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
  Dessine(A::Room);
  // The master came 100 s ago.
  finMaitre = Plus(Horloge(), 80'000);
  MessagerieLobby().ClientRequestTimer();
  ASSERT_TRUE(Attends([&] { return ui().timerRoomFin.has_value(); }));
  EXPECT_EQ(ui().timerRoomFin, finMaitre);
  te.Step();
  // The request takes some time to be answered, and under 79'500 ms the title already rounds down
  // to "1'19".
  EXPECT_TRUE(Titre() == "1'20" || Titre() == "1'19") << Titre();

  // A second answer, another end: the first one stays.
  finMaitre = Plus(*finMaitre, 5'000);
  // Counted before asking, so the wait below ends on a new answer and not on the first one.
  const int envois = log.Count("SendTimer()");
  MessagerieLobby().ClientRequestTimer();
  ASSERT_TRUE(Attends([&] { return log.Count("SendTimer()") > envois; }));
  // The answer has been sent by now; this leaves it time to arrive and, if it were accepted, to
  // replace the end.
  Pendant(300);
  // Taking the 5 s off again gives the end of the first answer.
  EXPECT_EQ(ui().timerRoomFin, Plus(*finMaitre, -5'000));

  // Already under half a second, so the timeout is due at the next look. A client gets text 56,
  // where the master gets 55.
  ui().timerRoomFin = Plus(client->ServerTime(), 300);
  log.Clear();
  ASSERT_TRUE(AttendsEcran(A::MessageRoomTimeoutClient, 2000));
  EXPECT_EQ(Texte(ui().TextMessage.get()), game::Traductions::Texte(56));
  EXPECT_TRUE(log.Contains("TIMEOUT"));
  ASSERT_TRUE(AttendsEcran(A::MessageDisconnected));
}

// The end set before the wrap and first looked at 3 s after it.
void TimerSalleTest::DejaPasse(bool maitre) {
  ServeurAuTour(-2'000);
  Connecte();
  Game& autre = Autre("autre");
  engine::realtime::RealtimeClient& createur = maitre ? *client : autre.client;
  engine::realtime::RealtimeClient& joueur = maitre ? autre.client : *client;
  createur.CreateRoom("r", Options());
  ASSERT_TRUE(Attends([&] { return createur.InRoom(); }));
  joueur.JoinRoom("r");
  // Also waits until the creator sees player 2, so both sides agree on who is in the room before
  // one of them leaves.
  ASSERT_TRUE(Attends([&] { return joueur.InRoom() && createur.Player(2); }));
  Dessine(A::Room);
  // Three seconds past means that the count-down never saw this end coming, which is a case apart
  // from reaching zero: even the master gets the client's screen.
  ui().timerRoomFin = Plus(client->ServerTime(), -3'000);
  log.Clear();
  // One frame is enough; the checks below do not wait.
  te.Step();
  EXPECT_TRUE(Ecran(A::MessageRoomTimeoutClient));
  EXPECT_TRUE(log.Contains("TIMEOUT 2"));
  EXPECT_FALSE(client->InRoom());
  EXPECT_FALSE(ui().timerRoomFin);
  if (maitre) {
    // The master's leaving hands the room to the other device, which must find it already hidden.
    ASSERT_TRUE(Attends([&] { return autre.client.IsMasterClient(); }));
    EXPECT_FALSE(autre.client.CurrentRoom()->options.isVisible);
  } else {
    // Leaves a wrongly sent change of visibility time to reach the other device before it is ruled
    // out.
    Pendant(300);
    ASSERT_TRUE(autre.client.InRoom());
    EXPECT_TRUE(autre.client.CurrentRoom()->options.isVisible) << "only the master hides its room";
  }
  ASSERT_TRUE(AttendsEcran(A::MessageDisconnected));
}

TEST_F(TimerSalleTest, AnEndAlreadyPastTakesTheMasterOutOnScreen17WithItsRoomHidden) { DejaPasse(true); }

TEST_F(TimerSalleTest, AnEndAlreadyPastTakesAClientOutOnScreen17) { DejaPasse(false); }

TEST_F(TimerSalleTest, OfflineOrOutOfARoomTheTimerDoesNothing) {
  ServeurAuTour(-2'000);
  Connecte();
  // An end already past would throw a player out at once in a room; here there is no room, so it
  // must be ignored.
  ui().timerRoomFin = Plus(client->ServerTime(), -3'000);
  log.Clear();
  Pendant(100);
  EXPECT_TRUE(Ecran(A::Depart));
  EXPECT_FALSE(log.Contains("TIMEOUT"));
  ui().timerRoomFin.reset();
  client->CreateRoom("r", Options());
  ASSERT_TRUE(Attends([&] { return client->InRoom(); }));
  // Now the client is in a room and only the offline mode holds the timer back. The flag is
  // static, so it is put back at the end for the tests that follow.
  game::Placement::ModeHorsLigne = true;
  ui().timerRoomFin = Plus(client->ServerTime(), -3'000);
  Pendant(100);
  EXPECT_FALSE(log.Contains("TIMEOUT"));
  EXPECT_TRUE(client->InRoom());
  game::Placement::ModeHorsLigne = false;
}

// The card on the home screen, its hour begun before the wrap and ending
// 5 s after it.
class CartonTest : public TimerSalleTest {
 protected:
  void SetUp() override {
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    // Must be registered before the lobby opens and builds its sounds from it. The whistle gets a
    // clip made here, so that playing() has something to report.
    eng().templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
      engine::SceneObject& root = game::SonsTemplate::Build(e, nullptr);
      root.transform().Find("Siffl")->object().GetComponent<game::SourceAudio>()->channel().SetClip(
          std::make_shared<const engine::AudioClip>("sifflet", 8000, 1, std::vector<std::int16_t>(8000, 900)));
      return root;
    });
  }
  engine::AudioChannel& Sifflet() {
    return ml().Sons->GetComponent<game::SonsManageur>()->SiffletSource->channel();
  }
  bool Cliquable(const Mui::Widget& w) { return w->GetComponent<engine::Button>()->IsInteractable(); }
  bool ImageAllumee(const Mui::Widget& w) { return w->GetComponent<engine::UiImage>()->enabled(); }
  // Checks the card and all that gives way to it, in both directions. The three buttons stay
  // visible but cannot be clicked, the dial and its needle lose only their images, and the region
  // and ping are hidden altogether.
  void CarteMontree(bool montree) {
    EXPECT_EQ(Mui::cartonEnCours, montree);
    for (const Mui::Widget* w : {&ui().ImageCarton, &ui().TitreCarton, &ui().TimerCarton, &ui().ExpliCarton})
      EXPECT_EQ((*w)->activeSelf(), montree) << (*w)->name();
    for (const Mui::Widget* w : {&ui().BoutonCreerDepart, &ui().BoutonRandomDepart, &ui().BoutonFavoris})
      EXPECT_EQ(Cliquable(*w), !montree) << (*w)->name();
    for (const Mui::Widget* w : {&ui().Compteur, &ui().CompteurFleche})
      EXPECT_EQ(ImageAllumee(*w), !montree) << (*w)->name();
    for (const Mui::Widget* w : {&ui().BoutonRegion, &ui().TitreRegion, &ui().TextPing})
      EXPECT_EQ((*w)->activeSelf(), !montree) << (*w)->name();
  }
  // Presses and releases at the centre of the button through the event system, so a button that is
  // not interactable has the chance to refuse; invoking onClick directly would get round that.
  void Clique(engine::SceneObject* o) {
    ASSERT_TRUE(o->activeInHierarchy()) << o->name();
    auto& events = engine::UiSystem::Of(eng()).events();
    const auto r = engine::RectTransform::Of(*o).worldRect();
    const engine::Vec2 p{r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    te.Step();
    events.PointerDown(engine::EventSystem::kMouse, p);
    events.PointerUp(engine::EventSystem::kMouse, p);
    te.Step();
  }
};

TEST_F(CartonTest, ShownAtTheLobbyJoinItBlocksTheHomeButtonsAndEndsAtItsHourAcrossTheWrap) {
  ServeurAuTour(5'000);
  Ouvre();
  // Four seconds left of an hour begun before the wrap.
  Progression::SetCartonTime(Plus(Horloge(), -3'596'000));
  ASSERT_GT(Progression::CartonTime, 0);
  tc().Connecte();
  ASSERT_TRUE(AttendsEcran(A::Depart));
  // The home screen and the verdict on the card are waited for separately, as one may come before
  // the other.
  ASSERT_TRUE(Attends([&] { return log.Contains("AFFICHE CARTON => "); }));
  EXPECT_TRUE(log.Contains("AFFICHE CARTON => True"));
  CarteMontree(true);
  EXPECT_TRUE(Sifflet().playing());
  te.Step();
  EXPECT_TRUE(Texte(ui().TimerCarton.get()).starts_with("0' ")) << Texte(ui().TimerCarton.get());

  for (engine::SceneObject* b : {ui().BoutonCreerDepart.get(), ui().BoutonRandomDepart.get(), ui().BoutonFavoris.get()}) {
    log.Clear();
    Clique(b);
    EXPECT_TRUE(Ecran(A::Depart)) << b->name();
    EXPECT_FALSE(log.Contains("Create or join...")) << b->name();
  }

  // Six seconds cover the four that are left of the hour.
  ASSERT_TRUE(Attends([&] { return !Mui::cartonEnCours; }, 6000));
  EXPECT_TRUE(log.Contains("=> dif:"));
  EXPECT_TRUE(log.Contains("AFFICHE CARTON => False"));
  EXPECT_EQ(Progression::CartonTime, 0);
  // The stored copy must be cleared too, or the card would come back with the next load.
  EXPECT_EQ(store().GetInt("carton"), 0);
  CarteMontree(false);
  EXPECT_TRUE(Ecran(A::Depart));
  // The same click as in the loop above now works, which shows that it was the card that stopped
  // it there and not a missed target.
  Clique(ui().BoutonCreerDepart.get());
  EXPECT_TRUE(Ecran(A::Creer));
}

TEST_F(CartonTest, ACardBegunLaterThanTheServerTimeEndsAtOnce) {
  ServeurAuTour(5'000);
  Connecte();
  Progression::SetCartonTime(Plus(client->ServerTime(), 60'000));
  // Put up by hand, since the lobby join refuses a card dated ahead. The elapsed time is then
  // about -60'000 ms, and the next frame must end the card instead of letting it run for 61
  // minutes.
  ui().AfficheCarton(true);
  log.Clear();
  te.Step();
  EXPECT_FALSE(Mui::cartonEnCours);
  EXPECT_TRUE(log.Contains("=> dif:"));
  EXPECT_EQ(store().GetInt("carton"), 0);
}

}  // namespace
}  // namespace game_test
