/*
 * Drives the local games service one frame at a time and compares its answers, its database file
 * and its overlay with what is expected. A launch builds an engine around a database path, so two
 * launches on one path stand for a restart of the game. Requests are answered through callbacks on
 * later frames, which is why the helpers step the engine until an answer comes. Scripts set on the
 * service delay, withhold or fail one kind of request. Some tests also open the store or SQLite
 * directly, to see the file apart from the service.
 */
#include "engine/services/local_games_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "engine/services/avatar.h"
#include "engine/services/games_service_overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using Request = LocalGamesService::Request;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

// The order matters: tests pick achievements and boards by position, so index 1 must stay a2 in
// the achievements and Multi in the boards.
GamesServiceCatalog SmallCatalog() {
  return {{{"a1", "First"}, {"a2", "Second"}, {"a3", "Third"}}, {{"solo", "Solo"}, {"multi", "Multi"}}};
}

// One launch of the game: an engine with the service on the given database.
struct Launch {
  // Declared before the service pointer, because the constructor adds the service to the engine
  // held here and members are built in declaration order.
  TestEngine t;
  LocalGamesService* service;

  // The nickname is captured by value, so the service can still ask for it after this constructor
  // has returned.
  explicit Launch(const std::filesystem::path& database, std::string nickname = "Marius", bool switchedOn = true)
      : service(&t->AddSystem<LocalGamesService>(LocalGamesServiceSettings{
            database, SmallCatalog(), [nickname] { return nickname; }, switchedOn})) {}

  void SignIn() {
    bool done = false;
    // A refused sign-in leaves done false, just as a missing answer does, so both fail the
    // assertion below. That assertion ends this method only, and the calling test goes on.
    service->SignIn([&](bool ok) { done = ok; });
    ASSERT_TRUE(t.RunUntil([&] { return done; }, 10));
  }
  // Sends a request, then runs up to 10 frames for its answer; T{} when none came.
  template <typename T, typename Send>
  T Ask(Send send) {
    // The outer optional tells whether an answer came at all. The caller loses that difference:
    // for a bool, false means refused or unanswered, and for a score, an empty result means no
    // record or no answer.
    std::optional<T> answer;
    send([&](T a) { answer = std::move(a); });
    t.RunUntil([&] { return answer.has_value(); }, 10);
    return std::move(answer).value_or(T{});
  }
  bool Report(const std::string& id, double progress = 100) {
    return Ask<bool>([&](auto answer) { service->ReportProgress(id, progress, answer); });
  }
  bool Post(std::int64_t score, const std::string& board) {
    return Ask<bool>([&](auto answer) { service->ReportScore(score, board, answer); });
  }
  std::optional<ScoreRecord> ReadScore(const std::string& board) {
    return Ask<std::optional<ScoreRecord>>([&](auto answer) { service->LoadPlayerScore(board, answer); });
  }
  std::vector<AchievementState> Achievements() {
    return Ask<std::vector<AchievementState>>([&](auto answer) { service->LoadAchievements(answer); });
  }
};

class LocalGamesServiceTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Each test gets its own fixture and so its own folder. The file does not exist until a launch,
  // a store or the test itself creates it.
  std::filesystem::path database = dir.path() / "games_service.db";
};

TEST_F(LocalGamesServiceTest, AnswersArriveOnLaterFramesAsScripted) {
  struct Case {
    const char* name;
    LocalGamesService::Script script;
    int framesUntilAnswer;  // -1: never
  };
  const Case cases[] = {
      {"default", {}, 1},
      {"three frames", {3, false}, 3},
      {"zero still waits a frame", {0, false}, 1},
      {"never", {LocalGamesService::kNever, false}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch launch(database);
    launch.service->SetScript(Request::SignIn, c.script);
    int answeredAt = -1;
    int frame = 0;
    // The callback captures the loop counter by reference, so it records the step during which the
    // answer came. The counter is 0 during the call itself and 3 during the third step; a request
    // that is never answered uses up all five steps and leaves -1.
    launch.service->SignIn([&](bool) { answeredAt = frame; });
    EXPECT_EQ(answeredAt, -1) << "answered inside the call";
    for (frame = 1; frame <= 5 && answeredAt < 0; ++frame) launch.t.Step();
    EXPECT_EQ(answeredAt, c.framesUntilAnswer);
  }
}

TEST_F(LocalGamesServiceTest, SignInOutcomes) {
  struct Case {
    const char* name;
    bool switchedOn;
    bool fail;
    SignInStatus silent;
  };
  const Case cases[] = {
      {"succeeds", true, false, SignInStatus::Success},
      {"switched off", false, false, SignInStatus::Disabled},
      {"scripted failure", true, true, SignInStatus::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch launch(database, "Marius", c.switchedOn);
    // Silent and interactive sign-in are scripted apart, so a case has to set both. Each waits one
    // frame, which lets a single step below answer the two together.
    launch.service->SetScript(Request::SilentSignIn, {1, c.fail});
    launch.service->SetScript(Request::SignIn, {1, c.fail});
    std::optional<SignInStatus> silent;
    std::optional<bool> interactive;
    launch.service->SilentSignIn([&](SignInStatus s) { silent = s; });
    launch.service->SignIn([&](bool ok) { interactive = ok; });
    launch.t.Step();
    EXPECT_EQ(silent, c.silent);
    // The interactive answer is only a bool, so a switched-off service and a failed sign-in look
    // alike here. Only the silent status tells them apart.
    EXPECT_EQ(interactive, c.silent == SignInStatus::Success);
    EXPECT_EQ(launch.service->SignedIn(), c.silent == SignInStatus::Success);
    EXPECT_EQ(launch.service->UserName().has_value(), c.silent == SignInStatus::Success);
  }
}

TEST_F(LocalGamesServiceTest, TheLocalUserIsTheNicknameOrElseTheSystemUser) {
  // The returned record belongs to the C library, which may reuse it on a later lookup, so it is
  // not freed here.
  passwd* me = getpwuid(getuid());
  ASSERT_NE(me, nullptr);
  for (std::string nickname : {std::string("Marius"), std::string()}) {
    SCOPED_TRACE(nickname);
    Launch launch(database, nickname);
    EXPECT_FALSE(launch.service->UserName());
    EXPECT_EQ(launch.service->UserPicture(), nullptr);
    launch.SignIn();
    // An empty nickname counts as none, and the login name of the user running the process takes
    // its place.
    const std::string expected = nickname.empty() ? me->pw_name : nickname;
    EXPECT_EQ(launch.service->UserName(), expected);
    ASSERT_NE(launch.service->UserPicture(), nullptr);
    // The picture depends on the name alone, so it can be compared byte for byte with one
    // generated here.
    EXPECT_EQ(launch.service->UserPicture()->rgba, Avatar::Generate(expected).rgba);

    launch.service->SignOut();
    EXPECT_FALSE(launch.service->SignedIn());
    EXPECT_FALSE(launch.service->UserName());
    EXPECT_EQ(launch.service->UserPicture(), nullptr);
  }
}

TEST_F(LocalGamesServiceTest, NameAndPictureCanBeScriptedLateOrNever) {
  Launch launch(database);
  launch.service->SetScript(Request::UserName, {4, false});
  launch.service->SetScript(Request::UserPicture, {LocalGamesService::kNever, false});
  launch.SignIn();
  EXPECT_FALSE(launch.service->UserName());
  // The delay of four frames counts from the completed sign-in: the name is still absent after
  // three steps and present after the fourth.
  launch.t.Step(3);
  EXPECT_FALSE(launch.service->UserName());
  launch.t.Step();
  EXPECT_EQ(launch.service->UserName(), "Marius");
  launch.t.Step(100);
  EXPECT_EQ(launch.service->UserPicture(), nullptr);
}

TEST_F(LocalGamesServiceTest, NameOfAnEndedSessionNeverArrives) {
  Launch launch(database);
  launch.service->SetScript(Request::UserName, {3, false});
  launch.SignIn();
  // Signing out falls inside the three-frame wait. The five steps that follow go past the moment
  // the name was due, so an answer left over from the old session would show.
  launch.service->SignOut();
  launch.t.Step(5);
  EXPECT_FALSE(launch.service->UserName());
}

TEST_F(LocalGamesServiceTest, AchievementsUnlockOnlyWhenFullyReportedWhileSignedIn) {
  Launch launch(database);
  EXPECT_FALSE(launch.Report("a1")) << "signed out";
  EXPECT_TRUE(launch.Achievements().empty()) << "signed out";
  launch.SignIn();
  EXPECT_TRUE(launch.Report("a1"));
  // True means that the report was accepted, not that anything was unlocked: a2 still shows as not
  // completed in the list below.
  EXPECT_TRUE(launch.Report("a2", 50)) << "partial progress is accepted";
  EXPECT_FALSE(launch.Report("nope"));
  // Set after the other reports so that it touches a3 alone, which must then stay locked.
  launch.service->SetScript(Request::ReportProgress, {1, true});
  EXPECT_FALSE(launch.Report("a3"));

  const auto list = launch.Achievements();
  // The list holds the whole catalogue, locked entries included, in catalogue order.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].completed);
  EXPECT_FALSE(list[1].completed);
  EXPECT_FALSE(list[2].completed);

  launch.service->SetScript(Request::LoadAchievements, {1, true});
  EXPECT_TRUE(launch.Achievements().empty());
}

TEST_F(LocalGamesServiceTest, LeaderboardsKeepTheBestScore) {
  Launch launch(database);
  EXPECT_FALSE(launch.Post(5, "solo")) << "signed out";
  EXPECT_FALSE(launch.ReadScore("solo")) << "signed out: no record";
  launch.SignIn();

  // A missing score takes three forms. Signed out, or on a failed request, there is no record at
  // all; a known board without a score gives a valid record with no player score; an unknown board
  // gives a record marked invalid.
  auto none = launch.ReadScore("solo");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->valid);
  EXPECT_FALSE(none->playerScore);

  EXPECT_TRUE(launch.Post(12, "solo"));
  // A lower score is accepted as well, so true does not mean a new best. The read below still
  // finds 12.
  EXPECT_TRUE(launch.Post(7, "solo"));
  EXPECT_TRUE(launch.Post(3, "multi"));
  EXPECT_FALSE(launch.Post(3, "nope"));
  auto solo = launch.ReadScore("solo");
  ASSERT_TRUE(solo && solo->playerScore);
  EXPECT_EQ(solo->playerScore->value, 12);
  EXPECT_EQ(solo->playerScore->formattedValue, "12");

  auto unknown = launch.ReadScore("nope");
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->valid);

  launch.service->SetScript(Request::LoadPlayerScore, {1, true});
  EXPECT_FALSE(launch.ReadScore("solo"));
  launch.service->SetScript(Request::ReportScore, {1, true});
  EXPECT_FALSE(launch.Post(20, "solo"));
  // The read has to work again before the check can tell anything. The refused 20 must not have
  // reached the database, so the best is still 12.
  launch.service->SetScript(Request::LoadPlayerScore, {});
  EXPECT_EQ(launch.ReadScore("solo")->playerScore->value, 12);
}

TEST_F(LocalGamesServiceTest, DatabaseSurvivesARestart) {
  // The unlock time is checked between two clock readings in whole seconds. The comparisons
  // include both ends, since all of this can happen within one second.
  const std::int64_t before = std::time(nullptr);
  {
    // This launch ends without signing out, which is what leaves the account signed in on file.
    Launch first(database);
    first.SignIn();
    ASSERT_TRUE(first.Report("a2"));
    ASSERT_TRUE(first.Post(9, "solo"));
  }
  const std::int64_t after = std::time(nullptr);
  Launch second(database);
  EXPECT_FALSE(second.service->SignedIn()) << "a launch starts signed out";
  // A second connection to the same file, beside the running launch. It shows the stored sign-in
  // flag, which is separate from whether this launch has signed in.
  GamesServiceStore store(database, SmallCatalog());
  EXPECT_TRUE(store.SignedIn()) << "the account was left signed in";
  const auto times = store.UnlockTimes();
  ASSERT_EQ(times.size(), 1u);
  EXPECT_GE(times.at("a2"), before);
  EXPECT_LE(times.at("a2"), after);

  second.SignIn();
  EXPECT_TRUE(second.Achievements()[1].completed);
  EXPECT_EQ(second.ReadScore("solo")->playerScore->value, 9);
  second.service->SignOut();
  // This store was opened before the sign-out and returned true earlier, so the flag has to be
  // read afresh and not kept from the opening.
  EXPECT_FALSE(store.SignedIn());
}

// Writes a file that SQLite opens but that is not the service's database.
void WriteForeignDatabase(const std::filesystem::path& p) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE achievements(name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(LocalGamesServiceTest, DamagedDatabaseIsMovedAsideAndTheServiceIsOff) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const Case cases[] = {
      {"not a database", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(4096, 'x'); }},
      {"truncated",
       [](const std::filesystem::path& p) {
         { GamesServiceStore store(p, SmallCatalog()); }
         // The inner braces close the store before its file is cut. The first 1000 bytes still
         // hold SQLite's 100-byte header, so the file begins like a real database but its content
         // is incomplete.
         std::filesystem::resize_file(p, 1000);
       }},
      {"another database", WriteForeignDatabase},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, because a damaged copy left by an earlier one would satisfy the
    // checks below or push the new copy to a numbered name.
    TempDir folder;
    const auto file = folder.path() / "games_service.db";
    c.damage(file);
    // Must be in place before the launch, since the damage is found and logged while the service
    // is being built.
    LogCapture log;
    Launch launch(file);
    EXPECT_FALSE(launch.service->Available());
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(log.Contains("games_service.db.damaged"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "games_service.db.damaged"));
    EXPECT_FALSE(std::filesystem::exists(file));
    std::optional<SignInStatus> status;
    // A service that is off still answers, so a caller is not left waiting. The status is Failed,
    // whereas a service switched off in its settings answers Disabled.
    launch.service->SilentSignIn([&](SignInStatus s) { status = s; });
    launch.t.Step();
    EXPECT_EQ(status, SignInStatus::Failed);
    EXPECT_FALSE(launch.service->SignedIn());

    // The next launch starts afresh and keeps the damaged copy.
    Launch next(file);
    EXPECT_TRUE(next.service->Available());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "games_service.db.damaged"));
  }
}

TEST_F(LocalGamesServiceTest, AnotherDatabaseIsMovedAsideAsItWasFound) {
  WriteForeignDatabase(database);
  Launch launch(database);
  ASSERT_FALSE(launch.service->Available());
  sqlite3* db = nullptr;
  // Opening would create an empty database if the copy were missing, but the count below would
  // then be 0 and the test would still fail.
  ASSERT_EQ(sqlite3_open((database.string() + ".damaged").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
  // A higher count would mean that the service had added tables of its own before it recognised
  // the file as foreign.
  EXPECT_EQ(sqlite3_column_int(s, 0), 1) << "only its own table";
  // Statements have to be finalized first, as sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(s);
  sqlite3_close(db);
}

TEST_F(LocalGamesServiceTest, AnEarlierDamagedCopyIsNotOverwritten) {
  // The temporary stream is destroyed at the end of the statement, so the text is on disk before
  // the launch looks at the folder.
  std::ofstream(database.string() + ".damaged") << "older";
  std::ofstream(database) << std::string(4096, 'x');
  Launch launch(database);
  EXPECT_FALSE(launch.service->Available());
  std::ifstream older(database.string() + ".damaged");
  std::string text;
  older >> text;
  EXPECT_EQ(text, "older");
  // With the plain name taken, the new copy gets a number after it.
  EXPECT_TRUE(std::filesystem::exists(database.string() + ".damaged.1"));
}

TEST_F(LocalGamesServiceTest, UnopenableDatabaseLeavesTheServiceOffAndTheFileAlone) {
  // SQLite cannot open a folder as a database. This counts as a failure to open and not as damage,
  // so nothing is moved aside.
  std::filesystem::create_directories(database);  // a folder where the file should be
  LogCapture log;
  Launch launch(database);
  EXPECT_FALSE(launch.service->Available());
  EXPECT_TRUE(log.HasLevel(LogLevel::Error));
  EXPECT_TRUE(std::filesystem::is_directory(database));
}

TEST_F(LocalGamesServiceTest, ScreensListTheAchievementsAndTheBestScores) {
  Launch launch(database);
  launch.service->ShowAchievements();
  EXPECT_FALSE(launch.service->openScreen()) << "signed out";
  launch.SignIn();
  ASSERT_TRUE(launch.Report("a2"));
  ASSERT_TRUE(launch.Post(14, "multi"));

  launch.service->ShowAchievements();
  ASSERT_TRUE(launch.service->openScreen());
  // Copied, because the screen is replaced when the leaderboards are shown and gone after the
  // sign-out.
  const GamesServiceScreen achievements = *launch.service->openScreen();
  EXPECT_EQ(achievements.title, "Achievements 1/3");
  ASSERT_EQ(achievements.lines.size(), 3u);
  EXPECT_EQ(achievements.lines[0].label, "First");
  EXPECT_EQ(achievements.lines[0].value, "Locked");
  EXPECT_FALSE(achievements.lines[0].achieved);
  EXPECT_TRUE(achievements.lines[1].achieved);
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  // The rest of the text depends on when the test runs.
  EXPECT_EQ(achievements.lines[1].value.rfind("Unlocked 20", 0), 0u) << achievements.lines[1].value;

  launch.service->ShowLeaderboards();
  const GamesServiceScreen boards = *launch.service->openScreen();
  ASSERT_EQ(boards.lines.size(), 2u);
  EXPECT_EQ(boards.lines[0].label, "Solo");
  EXPECT_EQ(boards.lines[0].value, "No score yet");
  EXPECT_EQ(boards.lines[1].value, "Your best: 14");
  // For a board, achieved means that the player has a score on it.
  EXPECT_TRUE(boards.lines[1].achieved);

  launch.service->SignOut();
  EXPECT_FALSE(launch.service->openScreen()) << "signing out closes the screen";
}

// Gathers the texts into a flat list, so the checks do not depend on how the overlay nests or
// orders its objects.
std::vector<std::string> TextsOf(SceneObject& root) {
  std::vector<std::string> texts;
  for (Text* t : root.GetComponentsInChildren<Text>()) texts.push_back(t->text());
  return texts;
}

TEST_F(LocalGamesServiceTest, TheOverlayShowsTheScreenUntilItIsClosed) {
  using ::testing::Contains;
  using ::testing::Not;
  using ::testing::StartsWith;
  Launch launch(database);
  UiSystem& ui = UiSystem::Of(launch.t.engine());
  launch.t.engine().screen().SetSize({1280, 720});
  // An empty scene is enough: the test needs somewhere to go, to see whether the overlay survives
  // the change.
  launch.t->scenes().Register(1, "other", [](Engine&) {});
  launch.SignIn();
  ASSERT_TRUE(launch.Report("a1"));

  launch.service->ShowAchievements();
  // The overlay is looked up only after a frame has run since the screen was asked for.
  launch.t.Step();
  SceneObject* overlay = launch.t->Find(GamesServiceOverlay::kName);
  ASSERT_NE(overlay, nullptr);
  EXPECT_THAT(TextsOf(*overlay), Contains("Achievements 1/3"));
  EXPECT_THAT(TextsOf(*overlay), Contains("Third"));
  EXPECT_THAT(TextsOf(*overlay), Contains(StartsWith("Unlocked ")));
  EXPECT_THAT(TextsOf(*overlay), Contains("Locked"));

  // Another screen takes its place; a scene change keeps it.
  launch.service->ShowLeaderboards();
  launch.t.Step();
  launch.t->LoadSceneNow(1);
  // Looked up again, since the earlier pointer may not outlive the change of screen and scene.
  overlay = launch.t->Find(GamesServiceOverlay::kName);
  ASSERT_NE(overlay, nullptr);
  EXPECT_THAT(TextsOf(*overlay), Contains("Leaderboards"));
  EXPECT_THAT(TextsOf(*overlay), Not(Contains("Achievements 1/3")));

  // Its close button closes it.
  launch.t.Step();
  Button* close = overlay->GetComponentInChildren<Button>();
  ASSERT_NE(close, nullptr);
  // The click goes through the event system at the middle of the button's world rectangle, so it
  // also proves that the button can be reached on screen. Press and release share one point to
  // make a click.
  const Rect r = RectTransform::Of(close->object()).worldRect();
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  ui.events().PointerDown(EventSystem::kMouse, centre);
  ui.events().PointerUp(EventSystem::kMouse, centre);
  launch.t.Step();
  EXPECT_FALSE(launch.service->openScreen());
  EXPECT_EQ(launch.t->Find(GamesServiceOverlay::kName), nullptr);
}

TEST(Avatar, SameNameSamePictureOtherNameOtherPicture) {
  const Image a = Avatar::Generate("Marius");
  EXPECT_EQ(a.width, Avatar::kSize);
  EXPECT_EQ(a.height, Avatar::kSize);
  EXPECT_EQ(a.rgba, Avatar::Generate("Marius").rgba);
  EXPECT_NE(a.rgba, Avatar::Generate("Fanny").rgba);
  // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits alpha alone.
  // ASSERT stops at the first bad pixel instead of reporting each one.
  for (std::size_t i = 3; i < a.rgba.size(); i += 4) ASSERT_EQ(a.rgba[i], 255) << "opaque";
}

}  // namespace
}  // namespace engine
