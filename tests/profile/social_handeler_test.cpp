/*
 * Checks the link between the player's profile, an online games service run locally and the
 * profile page, whose state lives in the statics of UiMenu10. A test usually adds the service,
 * stores a profile, starts "Social" in a scene and then steps the engine, because the service
 * answers on later frames. SetScript changes when an answer comes and whether it succeeds, which
 * lets the tests reach late, failed and missing replies. The handler keeps what it has read for
 * itself and copies it to the page while the menu scene is active. Assertions made before a step
 * therefore look at the request, and those after it at the answer.
 */
#include "profile/social_handeler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/services/avatar.h"
#include "engine/services/games_service_store.h"
#include "engine/services/local_games_service.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/ui_menu10_etat.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using engine::LocalGamesService;
using game::Progression;
using game::SocialHandeler;
using game::SocialSettings;
using UiMenu10 = game::UiMenu10Etat;
using Request = LocalGamesService::Request;

// The number of the real menu scene, which decides whether the page may be written.
constexpr int kMenu = 2;
constexpr int kSolo = 3;

class SocialHandelerTest : public ProfileFixture {
 protected:
  // The page statics outlive each test, so they are put back by hand. A level of -2 means that
  // none has been read, which is not the same as -1, no score on the service.
  SocialHandelerTest() {
    UiMenu10::etat = UiMenu10::Disconnected;
    UiMenu10::MenuNom.clear();
    UiMenu10::MenuImage.reset();
    UiMenu10::MenuNiv = -2;
    eng().scenes().Register(kSolo, "jeuSolo", [](engine::Engine&) {});
  }

  // Kept out of the constructor so a test can prepare the service's file beforehand or run with no
  // service at all.
  LocalGamesService& AddService() {
    return eng().AddSystem<LocalGamesService>(settings.LocalService(dataFolder()));
  }

  // Has to come before Start, since the sign-in choice and the levels are taken from the stored
  // profile.
  void StoreProfile(bool restConnect, int niveau = 1, int nivMj = 0) {
    store().SetInt("RestConnet", restConnect ? 1 : 0);
    store().SetInt("niveau", niveau);
    store().SetInt("nivMj", nivMj);
    store().SetString("PlayerName", "Marius");
  }

  // "Social" as the menu makes it, in the given scene; its start runs on the next frame.
  SocialHandeler& Start(int scene = kMenu) {
    // The empty menu is registered just when none exists, which lets Start be called twice in one
    // test.
    if (!eng().scenes().Find(kMenu)) eng().scenes().Register(kMenu, "menu", [](engine::Engine&) {});
    eng().LoadSceneNow(scene);
    SocialHandeler& social = eng().CreateObject("Social").AddComponent<SocialHandeler>();
    // One step runs the component's start. A silent sign-in has then been requested but not yet
    // answered.
    te.Step();
    return social;
  }

  // Signs in from the page and waits for the answer.
  void SignIn(SocialHandeler& social) {
    social.Authenticate();
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // after the failure.
    ASSERT_TRUE(te.RunUntil([&] { return social.Authenticated(); }, 10));
  }

  // Entries are numbered from 1 and the array from 0, so entry 26 is at index 25.
  std::string Id(int entry) const { return settings.achievements[entry - 1]; }

  SocialSettings settings = SocialSettings::Defaults();
};

TEST_F(SocialHandelerTest, SilentSignInAtStartWhenRestConnetIsSet) {
  AddService();
  StoreProfile(true);
  SocialHandeler& social = Start();
  EXPECT_TRUE(log.Contains("----------Silent Auth---------------"));
  EXPECT_TRUE(social.Authenticating());
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnexionEnCours);
  EXPECT_TRUE(eng().Find("Social")->persistent());

  te.Step();
  EXPECT_FALSE(social.Authenticating());
  EXPECT_TRUE(social.Authenticated());
  EXPECT_TRUE(log.Contains("Silent Auth result => Success"));
  EXPECT_TRUE(log.Contains("Login successful! Desktop"));
  // The name and the picture were known with the sign-in: the page has them at once.
  EXPECT_EQ(social.onlineNom(), "Marius");
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");
  ASSERT_TRUE(UiMenu10::MenuImage);
  EXPECT_EQ(UiMenu10::MenuImage->rgba, engine::Avatar::Generate("Marius").rgba);
  // That line belongs to a name that arrives after the sign-in, so it must be missing here.
  EXPECT_FALSE(log.Contains("Nom trouvé"));
}

TEST_F(SocialHandelerTest, TheMenuSpawnsSocialOnceAndAFirstLaunchSignsInSilently) {
  AddService();
  store().SetString("PlayerName", "Marius");
  // Uses the real menu scene and stores no "RestConnet", whose default of 1 leads to the silent
  // sign-in.
  game::ProfileScenes::Register(eng());
  eng().LoadSceneNow(kMenu);
  te.Step(3);
  engine::SceneObject* social = eng().Find("Social");
  ASSERT_NE(social, nullptr);
  ASSERT_NE(social->GetComponent<SocialHandeler>(), nullptr);
  EXPECT_TRUE(social->GetComponent<SocialHandeler>()->Authenticated());
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");

  // "Social" is persistent and still there, so the second visit neither creates another nor signs
  // in again.
  eng().LoadSceneNow(kMenu);  // the next visit
  te.Step(3);
  EXPECT_EQ(eng().FindComponents<SocialHandeler>().size(), 1u);
  EXPECT_EQ(log.Count("----------Silent Auth---------------"), 1);
}

TEST_F(SocialHandelerTest, NoSignInAtStartWhenRestConnetIsClear) {
  AddService();
  StoreProfile(false);
  SocialHandeler& social = Start();
  te.Step(5);
  EXPECT_FALSE(log.Contains("Silent Auth"));
  EXPECT_FALSE(social.Authenticated());
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
}

TEST_F(SocialHandelerTest, FailedSignInsShowConnectFailed) {
  LocalGamesService& service = AddService();
  // The script gives the delay in frames and then whether the request fails, so this one fails
  // after one frame.
  service.SetScript(Request::SilentSignIn, {1, true});
  service.SetScript(Request::SignIn, {1, true});
  StoreProfile(true);
  SocialHandeler& social = Start();
  te.Step();
  EXPECT_TRUE(log.Contains("Silent Auth result => Failed"));
  EXPECT_TRUE(log.Contains("Failed to sign in: Desktop"));
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed);
  EXPECT_FALSE(social.Authenticating());

  // Put back by hand so that the second ConnectFailed is the work of the new attempt and not a
  // leftover. The two routes also log differently: the silent one has a colon after "in", the one
  // from the page has none.
  UiMenu10::etat = UiMenu10::Disconnected;
  social.Authenticate();
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnexionEnCours);
  te.Step();
  EXPECT_TRUE(log.Contains("Failed to sign in Desktop"));
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed);
  EXPECT_FALSE(social.Authenticated());
}

TEST_F(SocialHandelerTest, RepeatedAuthenticateIsIgnored) {
  AddService();
  StoreProfile(false);
  SocialHandeler& social = Start();
  social.Authenticate();
  social.Authenticate();  // while signing in
  EXPECT_EQ(log.Count("Ignoring repeated call to Authenticate()."), 1);
  te.Step();
  ASSERT_TRUE(social.Authenticated());
  // Taken after the successful sign-in, to show that a further call leaves the page's state alone
  // as well.
  const auto etat = UiMenu10::etat;
  social.Authenticate();  // while signed in
  EXPECT_EQ(log.Count("Ignoring repeated call to Authenticate()."), 2);
  EXPECT_EQ(log.Count("Authenticating...."), 1);
  EXPECT_EQ(UiMenu10::etat, etat);
}

// Reports what the profile has earned, one every 3 s of game time, skipping
// what the service already holds.
TEST_F(SocialHandelerTest, SignInReReportsEarnedAchievements) {
  struct Case {
    int niveau, nivMj;
    std::vector<int> expected;  // entries reported, in order
  };
  // A level counts once it has been passed: level 10 reports entries 1 to 9. The series stops at
  // 25, so level 30 adds nothing more, and level 50 adds entry 26. Multiplayer points work
  // separately, 7 points giving entries 28 and 29.
  std::vector<int> upTo25;
  for (int n = 1; n <= 25; ++n) upTo25.push_back(n);
  std::vector<int> with50 = upTo25;
  with50.push_back(26);
  const Case cases[] = {
      {1, 0, {}},
      {10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {30, 0, upTo25},
      {50, 0, with50},
      {1, 7, {28, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.niveau);
    SCOPED_TRACE(c.nivMj);
    // Each case has its own folder, because achievements kept by the service would be skipped in
    // the next case.
    testing_support::TempDir folder;
    testing_support::TestEngine run;
    auto& runDevice =
        run->AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "data", folder.path() / "state"));
    run->AddSystem<LocalGamesService>(settings.LocalService(folder.path() / "data"));
    runDevice.store().SetInt("RestConnet", 1);
    runDevice.store().SetInt("niveau", c.niveau);
    runDevice.store().SetInt("nivMj", c.nivMj);
    run->scenes().Register(kMenu, "menu", [](engine::Engine&) {});
    run->LoadSceneNow(kMenu);
    testing_support::LogCapture lines;
    SocialHandeler& social = run->CreateObject("Social").AddComponent<SocialHandeler>();

    std::vector<std::string> reported;
    std::vector<double> times;
    // 2700 frames leave room for 30 reports at 30 frames a second. The longest case has 26.
    for (int frame = 0; frame < 30 * 3 * 30; ++frame) {
      run.Step();
      // The list is polled on each frame, so a change in its length marks the time of one report.
      if (social.unlockedAchievements().size() != reported.size()) {
        reported = social.unlockedAchievements();
        times.push_back(run->time().time);
      }
    }
    std::vector<std::string> expected;
    for (int e : c.expected) expected.push_back(Id(e));
    EXPECT_EQ(reported, expected);
    // Starts at the second report, so a case with none or one has no gap to compare.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 3.0, 0.05) << i;
    EXPECT_EQ(lines.Count("UNLOCK NIVEAU 50 CODE => " + Id(26)), c.niveau >= 50 ? 1 : 0);
  }
}

TEST_F(SocialHandelerTest, ReReportSkipsWhatTheServiceAlreadyHolds) {
  {
    // Writes the service's file directly, with entries 3 and 5 already unlocked. The block closes
    // it before AddService opens the same file.
    engine::GamesServiceStore held(dataFolder() / "games_service.db", {{{Id(3), ""}, {Id(5), ""}}, {}});
    ASSERT_TRUE(held.Unlock(Id(3), 1) && held.Unlock(Id(5), 1));
  }
  AddService();
  StoreProfile(true, 7);
  SocialHandeler& social = Start();
  te.RunSeconds(30);
  // Level 7 has earned entries 1 to 6. Two are held already, so four are sent, yet the list ends
  // with six because it includes those the service held.
  EXPECT_EQ(log.Count("Reussite success ! => "), 4) << "1, 2, 4 and 6";
  EXPECT_FALSE(log.Contains("Reussite success ! => " + Id(3)));
  EXPECT_FALSE(log.Contains("Reussite success ! => " + Id(5)));
  EXPECT_EQ(social.unlockedAchievements().size(), 6u);
}

TEST_F(SocialHandelerTest, AchievementNumbersAndPoints) {
  AddService();
  StoreProfile(false);
  SocialHandeler& social = Start();
  SignIn(social);
  te.RunSeconds(1);
  log.Clear();
  struct Case {
    bool byPoints;
    int value;
    int entry;  // 0: nothing reported
  };
  // By number, 12 and 28 report the entry of that number, while 0 and 35 lie outside the list. By
  // points, 1000 gives entry 34, but 6 gives nothing.
  const Case cases[] = {
      {false, 28, 28}, {false, 0, 0}, {false, 35, 0}, {false, 12, 12},
      {true, 6, 0},    {true, 1000, 34}, {true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The list grows from case to case, so each is measured against its length just before.
    const std::size_t before = social.unlockedAchievements().size();
    c.byPoints ? social.ReussiteParNivMJ(c.value) : social.ReussiteParNiveau(c.value);
    te.Step(2);
    if (c.entry == 0) {
      EXPECT_EQ(social.unlockedAchievements().size(), before);
    } else {
      ASSERT_EQ(social.unlockedAchievements().size(), before + 1);
      EXPECT_EQ(social.unlockedAchievements().back(), Id(c.entry));
    }
  }
  EXPECT_EQ(social.RetourneReussiteParNiveauMJ(25), Id(31));
  // The points have to match a threshold exactly: 25 gives entry 31, while 26 gives an empty id
  // and not the nearest lower one.
  EXPECT_EQ(social.RetourneReussiteParNiveauMJ(26), "");
}

TEST_F(SocialHandelerTest, FailedUnlockStaysOffTheList) {
  LocalGamesService& service = AddService();
  StoreProfile(false);
  SocialHandeler& social = Start();
  SignIn(social);
  te.Step(2);
  // Set after the sign-in, so the failure applies to this report alone.
  service.SetScript(Request::ReportProgress, {1, true});
  social.ReussiteParNiveau(4);
  te.Step(2);
  EXPECT_TRUE(log.Contains("Reussite error ! => " + Id(4)));
  EXPECT_TRUE(social.unlockedAchievements().empty());
}

TEST_F(SocialHandelerTest, SoloPostSynchronisesThePage) {
  AddService();
  StoreProfile(false, 8);
  SocialHandeler& social = Start();
  SignIn(social);
  social.PostToLeaderboardSolo();
  EXPECT_TRUE(log.Contains("Poste score solo 8"));
  // The request is under way until the service answers on the next frame. The page gets its new
  // state and level with that answer.
  EXPECT_TRUE(social.posting());
  te.Step();
  EXPECT_TRUE(log.Contains("Poste score solo: 8 success"));
  EXPECT_FALSE(social.posting());
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Synchro);
  EXPECT_EQ(UiMenu10::MenuNiv, 8);

  // The service now holds it as the player's own score.
  social.GetLeaderboardSolo();
  te.Step();
  EXPECT_TRUE(log.Contains("Received score solo => 8"));
  EXPECT_EQ(social.onlineNiv(), 8);
}

TEST_F(SocialHandelerTest, FailedSoloPostShowsPostFailed) {
  LocalGamesService& service = AddService();
  StoreProfile(false, 8);
  SocialHandeler& social = Start();
  SignIn(social);
  te.Step(2);  // the online level read at sign-in has reached the page
  service.SetScript(Request::ReportScore, {1, true});
  // A level that differs from the 8 being posted, so finding 3 afterwards shows that a failed post
  // leaves the page's number alone.
  UiMenu10::MenuNiv = 3;
  social.PostToLeaderboardSolo();
  te.Step();
  EXPECT_TRUE(log.Contains("Poste score solo: 8 failed"));
  EXPECT_EQ(UiMenu10::etat, UiMenu10::PostFailed);
  EXPECT_EQ(UiMenu10::MenuNiv, 3);
  EXPECT_FALSE(social.posting());
}

TEST_F(SocialHandelerTest, MultiPostLeavesThePageAlone) {
  AddService();
  StoreProfile(false, 8, 12);
  SocialHandeler& social = Start();
  SignIn(social);
  const auto etat = UiMenu10::etat;
  social.PostToLeaderboardMulti();
  // The multiplayer post sends the 12 points and not the level 8. The request line has no space
  // before the number, but the answer line does.
  EXPECT_TRUE(log.Contains("Poste score multi12"));
  te.Step();
  EXPECT_TRUE(log.Contains("Poste score multi: 12 success"));
  EXPECT_EQ(UiMenu10::etat, etat);
  EXPECT_FALSE(social.posting());
}

TEST_F(SocialHandelerTest, PostWhileSignedOutClearsPostingAtOnce) {
  AddService();
  StoreProfile(false, 8);
  SocialHandeler& social = Start();
  social.PostToLeaderboardSolo();
  // Signed out, no answer will come to clear the flag, so it has to be clear on return. If it
  // stayed set, the multiplayer post below would be dropped without its log line.
  EXPECT_FALSE(social.posting());
  EXPECT_TRUE(log.Contains("Not reporting score, auth = False"));
  social.PostToLeaderboardMulti();
  EXPECT_EQ(log.Count("Not reporting score, auth = False"), 2);
}

TEST_F(SocialHandelerTest, OnePostAtATimeAcrossBothLeaderboards) {
  LocalGamesService& service = AddService();
  StoreProfile(false, 8, 3);
  SocialHandeler& social = Start();
  SignIn(social);
  // An answer that does not come keeps the first post pending for the rest of the test.
  service.SetScript(Request::ReportScore, {LocalGamesService::kNever, false});
  social.PostToLeaderboardSolo();
  // Emptied after the first post has logged its line, so that any "Poste score" found later would
  // come from the two that should be dropped.
  log.Clear();
  social.PostToLeaderboardMulti();
  social.PostToLeaderboardSolo();
  te.Step(30);
  EXPECT_FALSE(log.Contains("Poste score")) << "dropped silently";
  EXPECT_TRUE(social.posting());
}

TEST_F(SocialHandelerTest, PageStaticsAreWrittenOnlyInTheMenu) {
  AddService();
  StoreProfile(false);
  // Starts outside the menu: the handler fills its own copies while the page keeps the values set
  // by the constructor.
  SocialHandeler& social = Start(kSolo);
  SignIn(social);
  te.Step(2);
  social.GetLeaderboardSolo();
  te.Step(2);
  EXPECT_EQ(social.onlineNom(), "Marius");
  EXPECT_EQ(social.onlineNiv(), -1);
  EXPECT_EQ(UiMenu10::MenuNom, "");
  EXPECT_FALSE(UiMenu10::MenuImage);
  EXPECT_EQ(UiMenu10::MenuNiv, -2);

  eng().LoadSceneNow(kMenu);
  // What was read earlier goes to the page within the call itself, as no step runs before the
  // checks. The reference is still valid because "Social" survives the scene change.
  social.GetLeaderboardSolo();
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");
  EXPECT_TRUE(UiMenu10::MenuImage);
  EXPECT_EQ(UiMenu10::MenuNiv, -1) << "no score on the service";
  EXPECT_TRUE(log.Contains("========> Set Menu niv => -1"));
}

TEST_F(SocialHandelerTest, UnreadLevelNeverReachesThePage) {
  LocalGamesService& service = AddService();
  service.SetScript(Request::LoadPlayerScore, {1, true});
  StoreProfile(false);
  // Stands for a level the page already shows, which a failed read must not replace.
  UiMenu10::MenuNiv = 7;
  SocialHandeler& social = Start();
  SignIn(social);
  te.Step(2);
  EXPECT_TRUE(log.Contains("data null"));
  EXPECT_TRUE(log.Contains("========> Menu niv => -2"));
  EXPECT_EQ(social.onlineNiv(), -2);
  EXPECT_EQ(UiMenu10::MenuNiv, 7);

  // A score that is not a level leaves the value as it was.
  service.SetScript(Request::LoadPlayerScore, {});
  bool posted = false;
  // Goes straight to the service to leave a score there that is no valid level. The handler must
  // log it and then ignore it.
  service.ReportScore(-2, settings.soloLeaderboard, [&](bool ok) { posted = ok; });
  te.Step();
  ASSERT_TRUE(posted);
  social.GetLeaderboardSolo();
  te.Step();
  EXPECT_TRUE(log.Contains("Received score solo => -2"));
  EXPECT_EQ(social.onlineNiv(), -2);
  // A further call would copy a level it had accepted to the page at once, so the unchanged 7
  // shows that -2 was not taken.
  social.GetLeaderboardSolo();
  EXPECT_EQ(UiMenu10::MenuNiv, 7);
}

TEST_F(SocialHandelerTest, ALevelReadAfterTheNameReachesThePageAsItArrives) {
  LocalGamesService& service = AddService();
  StoreProfile(false);
  bool posted = false;
  // Signs in directly to leave a score of 12 for the player, then signs out so that the handler
  // starts from a signed-out service.
  service.SignIn([](bool) {});
  te.Step(2);
  service.ReportScore(12, settings.soloLeaderboard, [&](bool ok) { posted = ok; });
  te.Step(2);
  ASSERT_TRUE(posted);
  service.SignOut();
  service.SetScript(Request::UserName, {0, false});
  // The name is there at once and the score 20 frames later, so the page shows "Marius" with the
  // level still at -2 in between.
  service.SetScript(Request::LoadPlayerScore, {20, false});
  SocialHandeler& social = Start();
  SignIn(social);
  te.Step(2);
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");
  EXPECT_EQ(UiMenu10::MenuNiv, -2);
  te.Step(20);
  // The level arrives without another call to GetLeaderboardSolo.
  EXPECT_EQ(UiMenu10::MenuNiv, 12);
}

TEST_F(SocialHandelerTest, LateNameAndPictureReachThePageOrAreReportedMissing) {
  LocalGamesService& service = AddService();
  // The name comes after 45 frames and the picture not at all, so one wait succeeds while the
  // other runs out.
  service.SetScript(Request::UserName, {45, false});
  service.SetScript(Request::UserPicture, {LocalGamesService::kNever, false});
  StoreProfile(false);
  SocialHandeler& social = Start();
  SignIn(social);
  EXPECT_EQ(UiMenu10::MenuNom, "");
  te.RunSeconds(1.6);
  EXPECT_TRUE(log.Contains("Nom trouvé => Marius"));
  EXPECT_EQ(UiMenu10::MenuNom, "Marius");
  EXPECT_EQ(UiMenu10::MenuNiv, -1) << "the score had arrived by then";
  te.RunSeconds(4);
  EXPECT_FALSE(log.Contains("Impossible de trouver l'image"));
  // The missing picture is reported between 5.6 and 6.2 seconds after the sign-in, later than the
  // five seconds that apply to a missing name.
  te.RunSeconds(0.6);
  EXPECT_TRUE(log.Contains("Impossible de trouver l'image"));
  EXPECT_FALSE(UiMenu10::MenuImage);
}

TEST_F(SocialHandelerTest, MissingNameIsReportedAfterFiveSeconds) {
  LocalGamesService& service = AddService();
  service.SetScript(Request::UserName, {LocalGamesService::kNever, false});
  StoreProfile(false);
  SocialHandeler& social = Start();
  SignIn(social);
  // 4.9 and then 5.1 seconds enclose the limit, leaving room for the frames spent on the sign-in.
  te.RunSeconds(4.9);
  EXPECT_FALSE(log.Contains("Impossible de trouver le nom"));
  te.RunSeconds(0.2);
  EXPECT_TRUE(log.Contains("Impossible de trouver le nom"));
  EXPECT_EQ(UiMenu10::MenuNom, "");
}

TEST_F(SocialHandelerTest, SignOutKeepsWhatWasRead) {
  AddService();
  StoreProfile(false, 4);
  SocialHandeler& social = Start();
  SignIn(social);
  te.RunSeconds(1);
  social.ShowAchievementsUI();
  EXPECT_TRUE(eng().GetSystem<LocalGamesService>()->openScreen());
  // The page goes back to Disconnected while the name, picture, level and achievement list stay
  // readable in the handler.
  social.SignOut();
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
  EXPECT_FALSE(social.Authenticated());
  EXPECT_EQ(social.onlineNom(), "Marius");
  EXPECT_TRUE(social.onlineImage());
  EXPECT_EQ(social.onlineNiv(), -1);
  EXPECT_FALSE(social.unlockedAchievements().empty());
  social.ShowLeaderboardUI();
  // Also shows that the achievements screen opened earlier is closed by now.
  EXPECT_FALSE(eng().GetSystem<LocalGamesService>()->openScreen()) << "nothing opens signed out";
}

TEST_F(SocialHandelerTest, TheGameGoesOnWithoutADamagedService) {
  std::filesystem::create_directories(dataFolder());
  // Written before the service is added, so that it meets a file that is no database when it opens
  // it.
  std::ofstream(dataFolder() / "games_service.db") << std::string(4096, 'x');
  AddService();
  EXPECT_TRUE(log.Contains("is damaged"));
  StoreProfile(true, 8);
  SocialHandeler& social = Start();
  te.Step(3);
  EXPECT_FALSE(log.Contains("Silent Auth"));
  social.Authenticate();
  // The failure is known at once: no step runs between the call and this check.
  EXPECT_EQ(UiMenu10::etat, UiMenu10::ConnectFailed);
  EXPECT_FALSE(social.Authenticating());
  social.PostToLeaderboardSolo();
  EXPECT_FALSE(social.posting());
  social.ReussiteParNiveau(1);
  social.GetLeaderboardSolo();
  te.Step(3);
  EXPECT_FALSE(social.Authenticated());
  // With no service to answer, the level keeps its unread value of -2.
  EXPECT_EQ(social.onlineNiv(), -2);
}

TEST_F(SocialHandelerTest, WithoutAnyServiceTheLinkDoesNothing) {
  StoreProfile(true, 8);
  // No service was added, yet the stored profile asks for a silent sign-in. The calls below have
  // to return without effect.
  SocialHandeler& social = Start();
  te.Step(3);
  EXPECT_FALSE(log.Contains("Silent Auth"));
  social.PostToLeaderboardSolo();
  social.ShowAchievementsUI();
  social.SignOut();
  EXPECT_EQ(UiMenu10::etat, UiMenu10::Disconnected);
}

TEST_F(SocialHandelerTest, ThaiDevicesGetTheCalendarNote) {
  for (const char* language : {"th", "fr"}) {
    SCOPED_TRACE(language);
    // The language is set before Start because the note is logged as the component starts. The log
    // is emptied so that the French round does not count the Thai one's line.
    device.language().Set(language);
    log.Clear();
    Start();
    EXPECT_EQ(log.Count("**** THAI *****"), std::string(language) == "th" ? 1 : 0);
  }
}

}  // namespace
}  // namespace game_test
