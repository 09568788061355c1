/*
 * Runs scene changes frame by frame and reads the cover's alpha, the active scene and the log at
 * chosen game times. A change covers the screen, pauses, loads and uncovers, with about 0.3 s each
 * for the covering, the pause and the uncovering. The static Fader::Fading is true from
 * ChangeScene until the cover has cleared, so tests wait for it to drop, either to get past an
 * opening fade or to find the end of a change.
 */
#include "profile/fader.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "profile/persistent_objects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "profile/profile_scenes.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::Fader;

constexpr double kStep = 0.01;  // fine frames, so timings read to 10 ms

class FaderTest : public ProfileFixture {
 protected:
  FaderTest() {
    game::ProfileScenes::Register(eng());
    // Empty scenes: only the changer acts.
    for (auto [number, name] : {std::pair{0, "lancement"}, {2, "menu"}, {3, "jeuSolo"}, {5, "tuto"}})
      eng().scenes().Register(number, name, [](engine::Engine&) {});
  }

  // The scene is loaded before the changer is spawned, because the scene active at that moment
  // decides the opening: none in scene 0, an uncovering in scenes 2 and 5.
  Fader& SpawnIn(int scene) {
    eng().LoadSceneNow(scene);
    return *game::PersistentObjects::FindOrSpawn(eng(), "Fade")->GetComponent<Fader>();
  }

  // Game time from now until the condition holds, or none within 5 s.
  std::optional<double> TimeUntil(const std::function<bool()>& done) {
    const double start = eng().time().time;
    if (te.RunUntil(done, 500, kStep)) return eng().time().time - start;
    return std::nullopt;
  }
};

TEST_F(FaderTest, AChangeCoversPausesLoadsAndUncovers) {
  Fader& fader = SpawnIn(0);
  te.Step(1, kStep);
  EXPECT_FALSE(Fader::Fading);  // no opening fade in the start-up scene

  fader.ChangeScene(3);
  EXPECT_TRUE(Fader::Fading);
  EXPECT_TRUE(log.Contains("Fading start"));

  // Covering: quadratic ease-in, halfway through the time a quarter of the way.
  te.Step(15, kStep);  // the tween moves from the next frame on
  EXPECT_NEAR(fader.Fond->color().a, 0.25f, 0.02f);
  auto covered = TimeUntil([&] { return fader.Fond->color().a == 1.0f; });
  ASSERT_TRUE(covered);
  // The 0.15 s stepped above are added back, so the sum is the whole covering time.
  EXPECT_NEAR(*covered + 0.15, 0.3, 0.015);

  auto loaded = TimeUntil([&] { return eng().activeScene().number == 3; });
  ASSERT_TRUE(loaded);
  // Measured from the moment of full cover, so this is the length of the pause.
  EXPECT_NEAR(*loaded, 0.3, 0.025);
  EXPECT_TRUE(Fader::Fading);
  EXPECT_TRUE(log.Contains("Load scene 3"));

  // Uncovering: quadratic ease-out, three quarters clear at half time.
  const double uncoverStart = eng().time().time;
  // The uncovering starts a little after the load, hence the wait here and the wider tolerance
  // below.
  te.RunUntil([&] { return fader.Fond->color().a < 1.0f; }, 10, kStep);
  te.RunUntil([&] { return eng().time().time - uncoverStart >= 0.15 + 0.005; }, 30, kStep);
  // At half time an ease-out has cleared 1 - (1 - 0.5)² = 0.75, which leaves an alpha of 0.25.
  EXPECT_NEAR(fader.Fond->color().a, 0.25f, 0.05f);
  auto cleared = TimeUntil([] { return !Fader::Fading; });
  ASSERT_TRUE(cleared);
  EXPECT_EQ(fader.Fond->color(), fader.FadeOutTo);
  EXPECT_TRUE(log.Contains("Loaded ! (jeuSolo)"));
  EXPECT_TRUE(log.Contains("Fading end"));
}

TEST_F(FaderTest, FadingLastsAtLeastThreeStepsOfPointThree) {
  Fader& fader = SpawnIn(2);
  // Scene 2 opens with an uncovering; it is waited out so that the change starts from a clear
  // screen.
  TimeUntil([] { return !Fader::Fading; });
  fader.ChangeScene(3);
  auto total = TimeUntil([] { return !Fader::Fading; });
  ASSERT_TRUE(total);
  // Three stages of 0.3 s make 0.9 s; the upper bound below allows six more frames of 10 ms.
  EXPECT_GE(*total, 0.9);
  EXPECT_LT(*total, 0.9 + 0.06);  // a few frames for the load and the tween starts
}

TEST_F(FaderTest, ADirectlyStartedSceneOpensWithTheUncovering) {
  Fader& fader = SpawnIn(5);
  EXPECT_TRUE(Fader::Fading);
  te.Step(1, kStep);
  // Even if the tween has moved for one frame, (1 - 0.01 / 0.3)² leaves about 0.93, so the fade
  // did start from an opaque cover.
  EXPECT_GT(fader.Fond->color().a, 0.9f);
  auto cleared = TimeUntil([] { return !Fader::Fading; });
  ASSERT_TRUE(cleared);
  EXPECT_NEAR(*cleared, 0.3, 0.02);
  EXPECT_EQ(fader.Fond->color().a, 0.0f);
}

TEST_F(FaderTest, ReloadingTheSameSceneCompletes) {
  Fader& fader = SpawnIn(3);
  TimeUntil([] { return !Fader::Fading; });
  const auto before = eng().activeScene().loadId;
  fader.ChangeScene(3);
  ASSERT_TRUE(TimeUntil([] { return !Fader::Fading; }));
  // The scene number is 3 before and after, so only a new loadId proves that the scene was loaded
  // again.
  EXPECT_NE(eng().activeScene().loadId, before);
  EXPECT_EQ(eng().activeScene().number, 3);
  EXPECT_EQ(eng().Find("Fade"), &fader.object());  // the changer survived its load
}

TEST_F(FaderTest, ASecondChangeDuringACoverPauseOrLoadIsIgnored) {
  Fader& fader = SpawnIn(2);
  TimeUntil([] { return !Fader::Fading; });
  fader.ChangeScene(3);
  const double start = eng().time().time;
  for (double at : {0.1, 0.35, 0.55}) {  // covering, pausing, about to load
    // Summed frame times can fall a hair short of the target; the 1e-9 avoids running one frame
    // too many.
    te.RunUntil([&] { return eng().time().time - start >= at - 1e-9; }, 100, kStep);
    fader.ChangeScene(5);
  }
  EXPECT_EQ(log.Count("ChangeScene 5 ignored"), 3);
  ASSERT_TRUE(TimeUntil([] { return !Fader::Fading; }));
  EXPECT_EQ(eng().activeScene().number, 3);
  te.Step(30, kStep);
  EXPECT_EQ(eng().activeScene().number, 3);
}

TEST_F(FaderTest, AChangeDuringTheUncoveringTakesOver) {
  Fader& fader = SpawnIn(2);
  te.Step(10, kStep);  // the opening fade is under way
  fader.ChangeScene(3);
  auto cleared = TimeUntil([] { return !Fader::Fading; });
  ASSERT_TRUE(cleared);
  // Taking over a half-cleared cover does not shorten the change: it still runs its three full
  // stages.
  EXPECT_GE(*cleared, 0.9);
  EXPECT_EQ(eng().activeScene().number, 3);
  EXPECT_EQ(fader.Fond->color().a, 0.0f);
}

TEST_F(FaderTest, AnUnknownSceneIsRefusedBeforeCovering) {
  Fader& fader = SpawnIn(0);
  fader.ChangeScene(42);
  // The refusal comes inside the call itself, so the screen is never covered for a load that
  // cannot happen.
  EXPECT_FALSE(Fader::Fading);
  EXPECT_TRUE(log.Contains("ChangeScene 42 ignored"));
  // A refused change leaves the changer ready for a valid one.
  fader.ChangeScene(2);
  EXPECT_TRUE(TimeUntil([&] { return eng().activeScene().number == 2; }));
}

TEST_F(FaderTest, GameTimeDrivesTheChange) {
  Fader& fader = SpawnIn(0);
  fader.ChangeScene(3);
  eng().time().timeScale = 0;
  // At normal speed these 200 frames would be 2 s, well past the load at about 0.6 s.
  te.Step(200, kStep);
  EXPECT_EQ(eng().activeScene().number, 0);
  eng().time().timeScale = 1;
  EXPECT_TRUE(TimeUntil([] { return !Fader::Fading; }));
}

TEST_F(FaderTest, DestroyingTheChangerMidChangeClearsFading) {
  Fader& fader = SpawnIn(0);
  fader.ChangeScene(3);
  te.Step(5, kStep);
  eng().DestroyImmediate(fader.object());
  // The flag is static and outlives the object; left true, it would hold up whatever waits for the
  // fade to end.
  EXPECT_FALSE(Fader::Fading);
}

TEST_F(FaderTest, TheCoverIsDrawnOverEveryCanvasAndLetsThePointerThrough) {
  Fader& fader = SpawnIn(0);
  engine::SceneObject& page = engine::UiBuilder::Canvas(eng(), "Page");
  engine::UiBuilder().Panel(page, "Bouton", {200, 200}, {1, 1, 1, 1});
  engine::UiSystem& ui = engine::UiSystem::Of(eng());
  ui.UpdateLayout();
  const std::vector<engine::UiLayer> layers = ui.Layers();
  ASSERT_FALSE(layers.empty());
  // The page's canvas was created after the changer, so coming last in the layers is not a matter
  // of creation order.
  EXPECT_EQ(&layers.back().canvas->object(), &fader.object());
  EXPECT_EQ(ui.Raycast(eng().screen().size() * 0.5f), eng().Find("Bouton"));
}

TEST_F(FaderTest, QuietWithoutDebog) {
  Fader& fader = SpawnIn(0);
  fader.Debog = false;
  fader.ChangeScene(3);
  TimeUntil([] { return !Fader::Fading; });
  // Only the messages go; the change itself still runs to its end.
  EXPECT_EQ(eng().activeScene().number, 3);
  for (const char* line : {"Fading start", "Fade in start", "Load scene", "Loaded !", "Fading end"})
    EXPECT_FALSE(log.Contains(line)) << line;
}

}  // namespace
}  // namespace game_test
