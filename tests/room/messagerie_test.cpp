// The messenger of every device of a room, over the real room server.
#include "room/messagerie.h"

#include <gtest/gtest.h>

#include "engine/services/realtime/client_fixture.h"
#include "profile/progression.h"
#include "room/golden_seri.h"
#include "room/placement.h"
#include "room/print_seri.h"
#include "room/siege_seri.h"
#include "support/log_capture.h"

namespace game {
namespace {

using engine::realtime::Bytes;
using engine::realtime::CallTarget;
using engine::realtime::Game;
using engine::realtime::Properties;
using engine::realtime::RoomOptions;

// What one device's lobby got from its messenger.
struct LobbyVu {
  // One entry is added for each FixeEquipes call, so the size tells how many times a check was
  // delivered to this device and not just what the last one held.
  std::vector<std::vector<EquipeSeri>> verifs;
  std::optional<std::int32_t> timer;
  int refreshs = 0;
};

class MessagerieTest : public engine::realtime::ClientFixture {
 protected:
  // Placement is static state shared by every device in the process, so each test starts by
  // resetting it.
  void SetUp() override {
    ClientFixture::SetUp();
    Placement::Reset();
  }
  void TearDown() override {
    // These raw pointers do not own the components, so they are dropped before the base fixture is
    // torn down.
    messageries_.clear();
    ClientFixture::TearDown();
    Placement::Reset();
    Progression::Mode = 0;
  }

  // A room of `membres` devices with `sieges` seats, each with its messenger.
  std::vector<Game*> Salle(int membres, int sieges, Properties proprietes = {}) {
    RoomOptions options = Options(static_cast<std::uint8_t>(sieges));
    options.initialProperties = std::move(proprietes);
    auto g = Room(membres, options);
    // The vector gets its full size before the lobby callbacks capture references to its elements.
    // Growing it afterwards could move the elements and leave those references dangling, so a test
    // calls Salle once.
    vus_.resize(g.size());
    for (std::size_t i = 0; i < g.size(); ++i) {
      auto& m = g[i]->engine->CreateObject("Messagerie").AddComponent<Messagerie>();
      LobbyVu& vu = vus_[i];
      m.lobby = {.FixeEquipes = [&vu](const std::vector<EquipeSeri>& s) { vu.verifs.push_back(s); },
                 .timerRoomFin = [&vu] { return vu.timer; },
                 .RegleTimerRoomFin = [&vu](std::int32_t t) { vu.timer = t; },
                 .UpdateRooms = [&vu] { ++vu.refreshs; }};
      messageries_.push_back(&m);
    }
    for (Game* game : g) game->engine.Step();
    return g;
  }
  Messagerie& M(std::size_t i) { return *messageries_[i]; }

  std::vector<LobbyVu> vus_;
  std::vector<Messagerie*> messageries_;
};

// The owner codes fill six places whatever the number of seats. With 2 seats, only the first two
// codes of "2|1|0|0|0|0" count in the expected result.
struct CasVerif {
  int mode;
  int sieges;
  std::string owners;
};

class VerifTest : public MessagerieTest, public ::testing::WithParamInterface<CasVerif> {};

TEST_P(VerifTest, CarriesEverySeatInSeatOrderChosenByOwnerCode) {
  const CasVerif& c = GetParam();
  Properties proprietes;
  // Seat k has two competing sources: the room property, with name "E" + k and level 10 + k, and
  // the Placement list, with name "L" + k and level 20 + k. Every record handed over therefore
  // shows which source it came from.
  for (int k = 0; k < c.sieges; ++k)
    proprietes["e" + std::to_string(k)] =
        EquipeSeri::Serialize(golden::Siege(k, 1, 10 + k, 50, 60, k + 1, 7, "E" + std::to_string(k)));
  Progression::Mode = c.mode;
  Salle(c.sieges, c.sieges, proprietes);
  Placement::codeOwners = c.owners;
  for (int k = 0; k < c.sieges; ++k)
    Placement::Liste.push_back(
        {.nom = "L" + std::to_string(k), .niv = 20 + k, .bou = 4, .nivMj = -1, .j1 = 0.125f, .j2 = 0.375f});

  std::vector<EquipeSeri> attendu;
  const auto codes = *LireCodes(c.owners);
  // A positive code takes the seat's room property unchanged; any other code takes the list entry
  // and writes the code into it. With "-2|2|-1|1|0|0", seats 0 and 2 give L0 and L2 with owners -2
  // and -1, while seats 1 and 3 give E1 and E3. E3 keeps owner 4 from its property although its
  // code is 1. The list gauges 0.125 and 0.375 become 12 and 38, as halves round to even.
  for (int k = 0; k < c.sieges; ++k)
    attendu.push_back(codes[k] > 0 ? *EquipeSeri::Deserialie(std::get<Bytes>(proprietes.at("e" + std::to_string(k))))
                                   : golden::Siege(k, 4, 20 + k, 12, 38, codes[k], -1, "L" + std::to_string(k)));

  M(0).SendVerif();
  ASSERT_EQ(vus_[0].verifs.size(), 1u);  // handed at once to the master's own lobby
  EXPECT_EQ(vus_[0].verifs[0], attendu);
  ASSERT_TRUE(RunUntil([&] {
    for (const LobbyVu& vu : vus_)
      if (vu.verifs.empty()) return false;
    return true;
  }));
  // Keeps running after every device has its check, so that a second delivery would show up in the
  // sizes below.
  Run(200);
  for (const LobbyVu& vu : vus_) {
    ASSERT_EQ(vu.verifs.size(), 1u);
    EXPECT_EQ(vu.verifs[0], attendu);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, VerifTest,
                         ::testing::Values(CasVerif{0, 2, "2|1|0|0|0|0"}, CasVerif{2, 4, "-2|2|-1|1|0|0"},
                                           CasVerif{3, 6, "6|-2|4|-1|2|1"}));

TEST_F(MessagerieTest, VerifIsTakenWholeFromTheMasterOrNotAtAll) {
  Progression::Mode = 2;
  const Bytes siege = EquipeSeri::Serialize(golden::Siege(0, 1, 2, 3, 4, 1, 5, "A"));
  // Four good seats, so that in the cases below the sender or the one altered record is the only
  // ground for refusal.
  auto g = Salle(3, 4, {{"e0", siege}, {"e1", siege}, {"e2", siege}, {"e3", siege}});
  struct Case {
    const char* nom;
    int expediteur;
    std::vector<Bytes> records;
  };
  // The room has four seats, hence four records in a good event. The cut record stops at 27 bytes,
  // one less than a seat with an empty name takes.
  const Case cases[] = {
      {"from a device that is not the master", 1, {siege, siege, siege, siege}},
      {"one record too many", 0, {siege, siege, siege, siege, siege}},
      {"one record short", 0, {siege, siege, siege}},
      {"an unoccupied seat", 0, {siege, siege, {}, siege}},
      {"a record cut short", 0, {siege, siege, siege, Bytes(siege.begin(), siege.begin() + 27)}},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so an error logged by an earlier one cannot satisfy the check.
    testing_support::LogCapture log;
    // Raised on the client itself and not through SendVerif, so the bad records really reach the
    // other devices.
    g[c.expediteur]->client.RaiseEvent(Messagerie::VERIF, c.records);
    Run(300);
    for (const LobbyVu& vu : vus_) EXPECT_TRUE(vu.verifs.empty()) << c.nom;
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error)) << c.nom;
  }
  // The master's own check with an unoccupied seat hands nothing either.
  Placement::codeOwners = "1|2|0|3|0|0";
  // The zero that matters is the third code, inside the four seats; the last two lie beyond them.
  M(0).SendVerif();
  Run(300);
  for (const LobbyVu& vu : vus_) EXPECT_TRUE(vu.verifs.empty());
}

TEST_F(MessagerieTest, AClientTakesTheTimerOnlyWhileItHasNoneAndOnlyFromTheMaster) {
  auto g = Salle(3, 4);
  // The master has no timer yet: its answer says so and changes nothing.
  M(1).ClientRequestTimer();
  // A fixed run, because an answer that changes nothing leaves no condition to wait for.
  Run(400);
  EXPECT_FALSE(vus_[1].timer.has_value());

  vus_[0].timer = 180000;
  // A value unlike the master's, which shows that device 2 keeps its own timer when device 1 gets
  // its answer.
  vus_[2].timer = 42;
  M(1).ClientRequestTimer();
  ASSERT_TRUE(RunUntil([&] { return vus_[1].timer.has_value(); }));
  Run(200);
  EXPECT_EQ(vus_[1].timer, 180000);
  EXPECT_EQ(vus_[2].timer, 42);  // a later joiner's request changes nothing for the others
  EXPECT_EQ(vus_[0].timer, 180000);

  // A device that is not the master cannot set anybody's timer.
  vus_[2].timer.reset();
  testing_support::LogCapture log;
  // Device 2 has just lost its timer, so having one already cannot be why it refuses the 5. Only
  // the sender's not being the master is left.
  g[1]->client.Call(Messagerie::kIdentite, "RecoitTimer", CallTarget::Others, {std::int32_t{5}, true});
  Run(400);
  EXPECT_FALSE(vus_[2].timer.has_value());
  EXPECT_EQ(vus_[0].timer, 180000);
  EXPECT_TRUE(log.Contains("RecoitTimer ignore"));
}

TEST_F(MessagerieTest, RpcEquipeOnlyFromTheMasterAndOnlyForASeatOfTheList) {
  auto g = Salle(3, 4);
  // All three devices share this list. Its two entries make seat 1 the last valid one, and seat 1
  // starts with a player so that the replacement can be seen to remove it.
  Placement::Liste = {Mjoueur{.nom = "A"}, Mjoueur{.nom = "B", .owner = 3, .Player = engine::realtime::PlayerRef{3}}};
  const Bytes ia = EquipeSeri::Serialize(golden::Siege(1, 4, 18, 70, 30, -2, -1, "IA"));
  struct Case {
    const char* nom;
    int expediteur;
    Bytes record;
    bool pris;
  };
  // The accepted case comes last: the refused ones expect seat 1 to be still "B", and the checks
  // after the loop read what the accepted record wrote.
  const Case cases[] = {
      {"from a client", 1, ia, false},
      {"an incomplete record", 0, EquipeSeri::Serialize(golden::Siege(1, 4, 18, 70, 30, -2, -1, "")), false},
      {"a seat beyond the list", 0, EquipeSeri::Serialize(golden::Siege(2, 4, 18, 70, 30, -2, -1, "IA")), false},
      {"from the master", 0, ia, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nom);
    for (LobbyVu& vu : vus_) vu.refreshs = 0;
    g[c.expediteur]->client.Call(Messagerie::kIdentite, "RPC_Equipe", CallTarget::Others, {c.record});
    Run(400);
    int refreshs = 0;
    for (const LobbyVu& vu : vus_) refreshs += vu.refreshs;
    // Others leaves out the sender, so in a room of three an accepted record refreshes two
    // lobbies.
    EXPECT_EQ(refreshs, c.pris ? 2 : 0);
    EXPECT_EQ(Placement::Liste[1].nom, c.pris ? "IA" : "B");
  }
  const Mjoueur& m = Placement::Liste[1];
  EXPECT_EQ(m.owner, -2);
  EXPECT_EQ(m.niv, 18);
  EXPECT_EQ(m.bou, 4);
  EXPECT_FLOAT_EQ(m.j1, 0.7f);
  EXPECT_FLOAT_EQ(m.j2, 0.3f);
  // The reference to player 3 must go with the old entry, since the seat now has owner -2.
  EXPECT_FALSE(m.Player.has_value());
  EXPECT_EQ(Placement::Liste[0].nom, "A");
}

}  // namespace
}  // namespace game
