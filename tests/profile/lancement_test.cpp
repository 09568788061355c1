/*
 * Runs the start-up scene, number 0, on a headless engine and checks how it hands over to the
 * menu, scene 2, or stays where it is. Tests prepare the store, language, platform or templates
 * first, then load scene 0 and advance the engine by steps, because start-up spreads its work over
 * several frames before a one-second wait. The two tests that compare several devices build an
 * engine and a temporary folder for each case, while the others share the fixture's. Fader::Fading
 * is static, so it belongs to no single engine and outlives them all.
 */
#include "profile/lancement.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using engine::Platform;
using game::Fader;
using testing_support::kFrame;

class LancementTest : public ProfileFixture {
 protected:
  // Registers first so that scene 0 is known when it is loaded. Whatever start-up is meant to read
  // has to be set before this call.
  void Launch() {
    game::ProfileScenes::Register(eng());
    eng().LoadSceneNow(0);
  }
  game::Lancement* Controller() { return eng().FindComponent<game::Lancement>(); }
};

TEST_F(LancementTest, StartUpReachesTheMenuThroughTheFade) {
  store().SetInt("first", 1);
  Launch();

  // Stops on the first frame that sees the fade begin, so the clock read below is the moment the
  // wait ended.
  ASSERT_TRUE(te.RunUntil([] { return Fader::Fading; }, 100));
  // One step per frame end for four frames, then the 1 s wait.
  EXPECT_NEAR(eng().time().time, 1.0 + 4 * kFrame, 1.5 * kFrame);
  EXPECT_TRUE(log.Contains("LOADING"));
  EXPECT_EQ(store().GetInt("first"), 0);
  EXPECT_FALSE(game::Progression::Guid.empty());  // the profile is loaded

  ASSERT_TRUE(te.RunUntil([this] { return eng().activeScene().number == 2; }, 60));
  ASSERT_TRUE(te.RunUntil([] { return !Fader::Fading; }, 60));
  // The fader made in scene 0 came along to the menu, which did not add a second one.
  EXPECT_EQ(eng().FindComponents<Fader>().size(), 1u);
  ASSERT_TRUE(eng().Find("Sons"));
  EXPECT_TRUE(eng().Find("Sons")->persistent());
  EXPECT_TRUE(eng().Find("Fade")->persistent());
}

TEST_F(LancementTest, TheAcceptedPlatformsGoOnAndOthersStay) {
  struct Case {
    Platform platform;
    bool reachesMenu;
  };
  for (Case c : {Case{Platform::Android, true}, Case{Platform::IOS, true},
                 Case{Platform::DesktopDevelopment, true}, Case{Platform::Other, false}}) {
    testing_support::TempDir folder;
    testing_support::TestEngine t;
    auto& dev = t->AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
    dev.identity().Set(c.platform);
    game::ProfileScenes::Register(t.engine());
    t->LoadSceneNow(0);
    t.RunSeconds(3);
    // Comparing two booleans covers both directions: an accepted platform has to arrive and the
    // refused one must not.
    EXPECT_EQ(t->activeScene().number == 2, c.reachesMenu) << static_cast<int>(c.platform);
    if (!c.reachesMenu) {
      EXPECT_EQ(t->FindComponent<game::Lancement>()->Statut->text(), "Plateforme invalide");
      // The flag carries over from the case before, so this also relies on that case's fade being
      // over within its three seconds.
      EXPECT_FALSE(Fader::Fading);
    }
  }
}

TEST_F(LancementTest, TheFirstLanguageComesFromTheSystem) {
  // A code without a table of its own, here "de" or an empty one, gives 1, the same as "en".
  const std::pair<const char*, int> cases[] = {{"fr", 0}, {"en", 1}, {"th", 2}, {"es", 3}, {"de", 1}, {"", 1}};
  for (auto [code, lang] : cases) {
    testing_support::TempDir folder;
    testing_support::TestEngine t;
    auto& dev = t->AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
    dev.language().Set(code);
    game::ProfileScenes::Register(t.engine());
    t->LoadSceneNow(0);
    t.Step(4);
    EXPECT_EQ(dev.store().GetInt("lang"), lang) << code;
    EXPECT_EQ(game::Traductions::Langue(), lang) << code;  // the texts follow at once
  }
}

TEST_F(LancementTest, AChosenLanguageIsKept) {
  // French is stored as 0, so the presence of the key has to decide and not a non-zero value.
  // Otherwise "es" would turn it into 3.
  store().SetInt("lang", 0);
  device.language().Set("es");
  Launch();
  te.Step(4);
  EXPECT_EQ(store().GetInt("lang"), 0);
}

TEST_F(LancementTest, ARegisteredSoundManagerTemplateIsTheOneSpawned) {
  struct Marker : engine::Component {};
  // Registered before Launch, so ProfileScenes::Register also has to leave a template that is
  // already there in place. Marker tells this object from a default one of the same name.
  eng().templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
    engine::SceneObject& o = e.CreateObject("Sons");
    o.AddComponent<Marker>();
    e.DontDestroyOnLoad(o);
    return o;
  });
  Launch();
  te.Step(2);
  ASSERT_TRUE(eng().Find("Sons"));
  EXPECT_TRUE(eng().Find("Sons")->GetComponent<Marker>());
  EXPECT_EQ(Controller()->Sons.get(), eng().Find("Sons"));
}

TEST_F(LancementTest, PersistentObjectsThatExistAreNotSpawnedAgain) {
  game::ProfileScenes::Register(eng());
  eng().LoadSceneNow(2);  // a scene started directly spawns both
  te.Step(2);
  engine::SceneObject* fade = eng().Find("Fade");
  engine::SceneObject* sons = eng().Find("Sons");
  ASSERT_TRUE(fade && sons);
  eng().LoadSceneNow(0);
  te.Step(3);
  // Comparing addresses proves it is the same object, where a name would also match a fresh copy.
  EXPECT_EQ(Controller()->go_Fader.get(), fade);
  EXPECT_EQ(Controller()->Sons.get(), sons);
  EXPECT_EQ(eng().FindComponents<Fader>().size(), 1u);
}

TEST_F(LancementTest, TheStatusTextIsSizedFromTheScreenAndFontTable) {
  eng().screen().SetSize({720, 1280});
  // For 720 by 1280 the font table is 45, 42, 40, 35, 45, 30, and the 40 expected below equals its
  // third entry.
  game::Progression::SetFontsize(720, 1280);
  Launch();
  te.Step(4);
  engine::Text* status = Controller()->Statut.get();
  ASSERT_TRUE(status);
  const engine::RectTransform& rect = engine::RectTransform::Of(status->object());
  EXPECT_EQ(rect.sizeDelta(), (engine::Vec2{512, 256}));
  EXPECT_EQ(rect.anchoredPosition(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(status->bestFit());
  EXPECT_EQ(status->bestFitMaxSize(), 40);
  EXPECT_EQ(status->text(), "");
}

TEST_F(LancementTest, LoadingShowsTheCoverAndTheSpinnerTurnsMeanwhile) {
  Launch();
  te.Step(3);
  auto* fader = eng().Find("Fade")->GetComponent<Fader>();
  // Switched off by hand, so that finding it enabled later shows that loading turned it on.
  fader->Fond->SetEnabled(false);
  engine::SceneObject* spinner = eng().Find("Patienter");
  ASSERT_TRUE(spinner);
  const float before = spinner->transform().eulerAngles().z;
  ASSERT_TRUE(te.RunUntil([] { return Fader::Fading; }, 100));
  EXPECT_TRUE(fader->Fond->enabled());
  EXPECT_NE(spinner->transform().eulerAngles().z, before);
}

TEST_F(LancementTest, WithoutAChangerTheStartUpWarnsAndStays) {
  Launch();
  te.Step(3);  // "Fade" is found or spawned by now
  // Removed after start-up has its fader but before the wait runs out, so the loss is met at the
  // moment of the scene change.
  eng().DestroyImmediate(*eng().Find("Fade"));
  te.RunSeconds(2);
  EXPECT_TRUE(log.Contains("---Pas de Fader----"));
  EXPECT_EQ(eng().activeScene().number, 0);
}

}  // namespace
}  // namespace game_test
