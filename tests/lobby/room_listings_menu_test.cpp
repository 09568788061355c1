// The join screen's rows as the room browser draws them from the service's
// room-list updates: which rooms show, their texts and badges, the message
// when none shows, and what a row's press stores before it joins.
#include "lobby/room_listings_menu.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/room_listing.h"
#include "lobby_fixture.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "profile/source_audio.h"

namespace game_test {
namespace {

using game::Progression;
using A = game::Mui::Affiche;
namespace rt = engine::realtime;

// Builds a room as the service would list it: one player in, two seats. The name carries five
// fields split by bars, so "Chez Marius|3|4|12|7" is name, format 3, gravel 4, level 12 and cut 7.
// pl is the number of reserved seats, f0 the id of the creator and f1 the id a seat is held for.
// With the defaults one seat is open to anyone; with pl = 1 the sum 2 - 1 - 1 leaves none.
rt::RoomListEntry Salle(const std::string& nom, int pl = 0, std::string f0 = "createur", std::string f1 = "0") {
  rt::RoomListEntry s{.name = nom, .playerCount = 1, .maxPlayers = 2, .properties = {{"pl", std::int32_t{pl}}}};
  // All six keys f0 to f5 are filled, "0" standing for a seat held for nobody.
  for (int k = 0; k < 6; ++k) s.properties["f" + std::to_string(k)] = std::string(k == 0 ? f0 : k == 1 ? f1 : "0");
  return s;
}

class RoomListingsMenuTest : public LobbyFixture {
 protected:
  // Progression is static, so each test sets the values its rows are judged by: the device's own
  // id "moi", which turns a reservation into "Attendu", the favourite id "fanny", which gives
  // "Favori", and a filter that lets every format and level through. The sound is off so that only
  // the sound tests turn it on.
  void SetUp() override {
    Ouvre(1280, 720);
    Progression::Guid = "moi";
    Progression::LoadFriendsList();
    Progression::AddFavoris("Fanny", "fanny");
    Progression::SetCodeFiltre("-1|-1|1|1|1|1");
    Progression::SetSonClient(false);
  }
  // The favourite, the chosen format and gravel, and the sound setting outlive the scene, and
  // would otherwise reach the next test.
  void TearDown() override {
    Progression::RemoveFavoris("fanny");
    Progression::Mode = Progression::Grav = 0;
    Progression::SetSonClient(false);
  }
  game::RoomListingsMenu& Rlm() { return *ml().rlm; }
  // Rows carry the full room name as object name, so one comparison checks which rooms are listed
  // and in what order.
  std::vector<std::string> Rangs() {
    std::vector<std::string> out;
    for (const auto& r : Rlm()._listings) out.push_back(r->object().name());
    return out;
  }
  // at() throws on a missing row, so the test fails there instead of reading past the list.
  game::RoomListing& Rang(std::size_t k) { return *Rlm()._listings.at(k); }
  // Reads the object's own flag and not its parents', so a badge counts as shown even while its
  // screen is hidden. A null object counts as not shown.
  static bool Visible(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
};

TEST_F(RoomListingsMenuTest, RowsFollowTheUpdatesWithTheirTextsAndBadges) {
  Dessine(A::Join);
  // Each entry is one case: free seats, the last seat held for "autre", the last seat held for
  // this device, a favourite's room, a name with two fields instead of five, and a plain room with
  // zeros throughout.
  Rlm().OnRoomListUpdate({Salle("Chez Marius|3|4|12|7"), Salle("Reservee|0|1|2|2", 1, "createur", "autre"),
                          Salle("Pour moi|1|0|5|1", 1, "createur", "moi"), Salle("Fanny|2|2|8|3", 0, "fanny"),
                          Salle("mal|forme"), Salle("Duel|0|0|0|0")},
                         true);
  te.Step(2);
  EXPECT_EQ(Rangs(), (std::vector<std::string>{"Chez Marius|3|4|12|7", "Pour moi|1|0|5|1", "Fanny|2|2|8|3",
                                               "Duel|0|0|0|0"}))
      << "a room whose empty seats are all reserved for others, and a malformed name, are not listed";
  game::RoomListing& triplette = Rang(0);
  EXPECT_EQ(Texte(triplette._text.get()), "Chez Marius");
  EXPECT_EQ(Texte(triplette._textMode.get()), "Triplette");
  // The level is the translated label 54, a space and the fourth field of the name.
  EXPECT_EQ(Texte(triplette._textNiveau.get()), game::Traductions::Texte(54) + " 12");
  EXPECT_EQ(Texte(triplette._textCoupe.get()), "7");
  // The third field is the index into the gravel sprites, here 4.
  EXPECT_EQ(triplette._imageGrav->GetComponent<engine::UiImage>()->sprite(), ui().gravs[4]);
  EXPECT_FALSE(Visible(triplette._textFavoris));
  EXPECT_TRUE(Visible(Rang(1)._textFavoris));
  EXPECT_EQ(Texte(Rang(1)._textFavoris.get()), "Attendu");
  EXPECT_EQ(Texte(Rang(2)._textFavoris.get()), "Favori");
  EXPECT_TRUE(Visible(Rang(2)._imageFondFavoris));
  EXPECT_FALSE(Visible(ui().MessageUpdateRoom));

  // A change keeps the room's place and shows its new values; a removed room goes.
  rt::RoomListEntry plein = Salle("Duel|0|0|0|0");
  // Two players out of two: no seat is left, so the row must go although the service still reports
  // the room.
  plein.playerCount = 2;
  // Two reservations against one empty seat would hide the room from others; it stays because one
  // of them is for "moi", and its badge changes from none to "Attendu".
  rt::RoomListEntry reserve = Salle("Chez Marius|3|4|12|7", 2, "createur", "moi");
  // With false the list is a set of changes: the two rooms it doesn't name keep their rows.
  Rlm().OnRoomListUpdate({plein, reserve}, false);
  te.Step(2);
  EXPECT_EQ(Rangs(), (std::vector<std::string>{"Chez Marius|3|4|12|7", "Pour moi|1|0|5|1", "Fanny|2|2|8|3"}));
  EXPECT_EQ(Texte(Rang(0)._textFavoris.get()), "Attendu");

  // The filter hides the Triplette and every room of level 5 and below.
  Progression::SetCodeFiltre("5|-1|1|1|1|0");
  // Check applies the new filter to the rooms already known, with no new update from the service.
  // Marius passes on level (12) but is format 3, which the last field switches off; "Pour moi" has
  // level 5, which is not above 5; Fanny, level 8 and format 2, remains.
  Rlm().Check();
  te.Step(2);
  EXPECT_EQ(Rangs(), (std::vector<std::string>{"Fanny|2|2|8|3"}));
}

// A row listed during a frame is laid out at once, so that the frame draws
// it in place and not as the bare template.
TEST_F(RoomListingsMenuTest, ARowIsLaidOutAsSoonAsItIsListed) {
  Dessine(A::Join);
  te.Step(2);
  // No Step follows before the sizes are read, so they can only come from the update itself. A
  // layout left to the next frame would fail here.
  Rlm().OnRoomListUpdate({Salle("Chez Marius|3|4|12|7")}, true);
  ASSERT_EQ(Rangs().size(), 1u);
  // The expected sizes follow from the 1280 by 720 screen: the row is 1280 - 0.13 * 720 = 1186.4
  // wide, so the name's box, nine tenths of it, is 1067.76.
  const float H = 720, large = 1280 - 0.13f * H, h = game::RoomListing::kHauteur * H;
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(Rang(0).object()).sizeDelta().y, h);
  const engine::Vec2 nom = engine::RectTransform::Of(*Rang(0)._text).sizeDelta();
  EXPECT_FLOAT_EQ(nom.x, 0.9f * large);
  EXPECT_FLOAT_EQ(nom.y, 0.3f * h);
  EXPECT_EQ(engine::RectTransform::Of(*Rang(0)._imageGrav).pivot(), (engine::Vec2{1, 1}));
}

// The message depends on both the list being empty and the join screen being the one drawn. The
// test changes one condition at a time.
TEST_F(RoomListingsMenuTest, NoListedRoomShowsTheMessageOnTheJoinScreenOnly) {
  Dessine(A::Creer);
  // The single free seat is reserved (2 - 1 - 1 = 0), so the list is empty, yet the creation
  // screen must not show the message.
  Rlm().OnRoomListUpdate({Salle("Ferme|0|0|1|1", 1)}, true);
  EXPECT_FALSE(Visible(ui().MessageUpdateRoom));
  Dessine(A::Join);
  EXPECT_TRUE(Visible(ui().MessageUpdateRoom)) << "drawing the join screen rebuilds the list";
  EXPECT_EQ(Texte(ui().MessageUpdateRoom.get()), "Aucune partie \n disponible");
  // Sent as a change and checked without a Step: the message goes as soon as a row is listed.
  Rlm().OnRoomListUpdate({Salle("Ouverte|0|0|1|1")}, false);
  EXPECT_FALSE(Visible(ui().MessageUpdateRoom));
}

class SonNouvelleSalleTest : public RoomListingsMenuTest {
 protected:
  // The silent audio device and the "Sons" template are put in place first, because the base SetUp
  // opens the lobby that uses them.
  void SetUp() override {
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    eng().templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
      engine::SceneObject& root = game::SonsTemplate::Build(e, nullptr);
      // 16000 samples on one channel at 8000 a second make a clip of two seconds, long enough to
      // be moved to 1.2 s and still be playing.
      root.GetComponent<game::SonsManageur>()->SonClientSource->channel().SetClip(
          std::make_shared<const engine::AudioClip>("nouvelle", 8000, 1, std::vector<std::int16_t>(16000, 900)));
      return root;
    });
    RoomListingsMenuTest::SetUp();
  }
  engine::AudioChannel& Son() { return ml().Sons->GetComponent<game::SonsManageur>()->SonClientSource->channel(); }
};

TEST_F(SonNouvelleSalleTest, EveryRefreshThatListsARowOnTheJoinScreenSoundsFromTheStart) {
  Progression::SetSonClient(true);
  Dessine(A::Join);
  Rlm().OnRoomListUpdate({Salle("a|0|0|1|1")}, true);
  EXPECT_TRUE(Son().playing());
  // Moves the clip well past 0.5 s; without a restart by Check, the position read below would
  // still be about 1.2.
  Son().SetPosition(1.2f);
  Rlm().Check();
  EXPECT_TRUE(Son().playing());
  EXPECT_LT(Son().position(), 0.5f) << "a room listed before sounds again, from the start";
  Dessine(A::Creer);
  // Silences what the earlier refresh started, so that playing() can only be true again if Check
  // starts the clip.
  Son().Stop();
  Rlm().Check();
  EXPECT_FALSE(Son().playing()) << "only on the join screen";
  Progression::SetSonClient(false);
  // Drawing the join screen lists the room again, which would sound if the setting were still on.
  Dessine(A::Join);
  EXPECT_FALSE(Son().playing()) << "only with the setting on";
}

TEST_F(RoomListingsMenuTest, ARowStoresItsRoomsFormatAndGravelThenAsksToJoin) {
  // Both values differ from the room's 2 and 3, so the checks below can't pass on what was already
  // stored.
  Progression::SetMode(1);
  Progression::SetGrav(0);
  Dessine(A::Join);
  Rlm().OnRoomListUpdate({Salle("Chez Marius|2|3|12|7")}, true);
  te.Step(2);
  log.Clear();
  // The press reads format and gravel back from the row's room name, stores them in Progression,
  // then keeps the full name as the last room joined and shows the joining panel.
  Rang(0).OnClick_Button();
  EXPECT_EQ(Progression::Mode, 2);
  EXPECT_EQ(Progression::Grav, 3);
  EXPECT_EQ(game::MLobby::LastJoinedRoom, "Chez Marius|2|3|12|7");
  EXPECT_TRUE(ui().CanJoin->activeSelf());
  EXPECT_TRUE(log.Contains("TempCartonTime => "));

  // A row whose name does not read joins nothing and stores nothing.
  ui().CanJoin->SetActive(false);
  // Format 9 doesn't exist, so the same row now holds a name that can't be read. Mode must stay at
  // the 2 stored by the first press, and the panel hidden just above must stay hidden.
  Rang(0).SetRoomInfo(Salle("Chez Marius|9|3|12|7"), false, false);
  log.Clear();
  Rang(0).OnClick_Button();
  EXPECT_TRUE(log.Contains("==> Nom invalide"));
  EXPECT_EQ(Progression::Mode, 2);
  EXPECT_FALSE(ui().CanJoin->activeSelf());
}

}  // namespace
}  // namespace game_test
