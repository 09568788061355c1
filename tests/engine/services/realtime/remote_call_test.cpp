#include "client_fixture.h"
#include "support/log_capture.h"

namespace engine::realtime {
namespace {

constexpr std::int32_t kIdentity = 3;

// Registers "Note" on each game: it records who called it, with what.
struct Calls {
  std::vector<std::string> runs;  // "game <- sender: first argument"
  void On(Game& g, const std::string& name) {
    g.client.RegisterCalls(kIdentity, {{"Note", [this, name](const CallContext& c) {
                                          std::string arg = "?";
                                          if (!c.args.empty()) {
                                            if (auto* p = std::get_if<std::optional<RoomPlayer>>(&c.args[0]))
                                              arg = *p ? "player " + std::to_string((*p)->actor) : "no player";
                                            if (auto* i = std::get_if<std::int32_t>(&c.args[0])) arg = std::to_string(*i);
                                          }
                                          runs.push_back(name + " <- " + (c.sender ? std::to_string(c.sender->actor) : "none") +
                                                         ": " + arg);
                                        }}});
  }
};

struct TargetCase {
  const char* name;
  CallTarget target;
  int caller;  // 0: the master, 1: the other member
  std::vector<std::string> atOnce;
  std::vector<std::string> inTheEnd;  // in any order across games
};

TEST_F(ClientFixture, EachCallTargetRunsWhereAndWhenItShould) {
  const std::vector<TargetCase> cases = {
      {"All", CallTarget::All, 0, {"a <- 1: 7"}, {"a <- 1: 7", "b <- 1: 7"}},
      {"Others", CallTarget::Others, 0, {}, {"b <- 1: 7"}},
      {"MasterClient from the master", CallTarget::MasterClient, 0, {"a <- 1: 7"}, {"a <- 1: 7"}},
      {"MasterClient from another", CallTarget::MasterClient, 1, {}, {"a <- 2: 7"}},
      {"AllViaServer", CallTarget::AllViaServer, 1, {}, {"a <- 2: 7", "b <- 2: 7"}},
  };
  auto g = Room(2);
  for (const TargetCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    Calls calls;
    calls.On(*g[0], "a");
    calls.On(*g[1], "b");
    ASSERT_TRUE(g[tc.caller]->client.Call(kIdentity, "Note", tc.target, {std::int32_t{7}}));
    EXPECT_EQ(calls.runs, tc.atOnce);
    RunUntil([&] { return calls.runs.size() >= tc.inTheEnd.size(); });
    Run(200);  // time for a run too many to show
    std::sort(calls.runs.begin(), calls.runs.end());
    EXPECT_EQ(calls.runs, tc.inTheEnd);
  }
}

TEST_F(ClientFixture, APlayerArgumentArrivesAsThatPlayerOrAsNone) {
  auto g = Room(2);
  Calls calls;
  calls.On(*g[1], "b");
  g[0]->client.Call(kIdentity, "Note", CallTarget::Others, {PlayerRef{2}});
  g[0]->client.Call(kIdentity, "Note", CallTarget::Others, {PlayerRef{42}});
  ASSERT_TRUE(RunUntil([&] { return calls.runs.size() == 2; }));
  EXPECT_EQ(calls.runs, (std::vector<std::string>{"b <- 1: player 2", "b <- 1: no player"}));
}

TEST_F(ClientFixture, AnUnknownObjectOrMethodIsLoggedAndDropped) {
  testing_support::LogCapture log;
  auto g = Room(2);
  Calls calls;
  calls.On(*g[1], "b");
  g[0]->client.Call(kIdentity + 1, "Note", CallTarget::Others);
  g[0]->client.Call(kIdentity, "Missing", CallTarget::Others);
  g[0]->client.Call(kIdentity, "Note", CallTarget::Others, {std::int32_t{1}});
  ASSERT_TRUE(RunUntil([&] { return calls.runs.size() == 1; }));
  EXPECT_EQ(calls.runs, (std::vector<std::string>{"b <- 1: 1"}));
  server->Stop();  // its thread logs too
  EXPECT_TRUE(log.Contains("remote call \"Note\" for unknown object 4 dropped"));
  EXPECT_TRUE(log.Contains("object 3 has no remote method \"Missing\""));
}

// A component of the new scene that says when it has started.
struct SaysStarted : Component {
  std::vector<std::string>* lines = nullptr;
  void Start() override { lines->push_back("match started"); }
};

// The master writes a property, loads the match scene and raises an event:
// every member has the property when the scene is built and hears the event
// only once the new scene's start hooks have run, so that what the scene
// sets up when it starts does not overwrite what the event did.
TEST_F(ClientFixture, ASyncedSceneLoadHoldsLaterMessagesUntilTheNewSceneHasStarted) {
  auto g = Room(3);
  for (Game* game : g) {
    Game& gm = *game;
    gm.engine->scenes().Register(7, "match", [&gm](Engine& e) {
      bool has = gm.client.CurrentRoom() && gm.client.CurrentRoom()->properties().contains("go");
      gm.recorder.lines.push_back(std::string("match built") + (has ? " with go" : " without go"));
      e.CreateObject("match").AddComponent<SaysStarted>().lines = &gm.recorder.lines;
    });
    gm.recorder.lines.clear();
  }
  g[0]->client.SetRoomProperties({{"go", true}});
  ASSERT_TRUE(g[0]->client.LoadScene(7));
  g[0]->client.RaiseEvent(9, {}, Receivers::Others);
  ASSERT_TRUE(RunUntil([&] { return g[1]->recorder.Saw("event 9 from 1") && g[2]->recorder.Saw("event 9 from 1"); }));
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g[i]->recorder.lines,
              (std::vector<std::string>{"room properties", "match built with go", "match started", "event 9 from 1"}));
    EXPECT_EQ(g[i]->engine->activeScene().number, 7);
  }
  EXPECT_EQ(g[0]->engine->activeScene().number, 7);
  EXPECT_FALSE(g[1]->client.LoadScene(1));  // only the master loads for the room
}

}  // namespace
}  // namespace engine::realtime
