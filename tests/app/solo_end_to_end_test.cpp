// Whole solo matches played as a person plays them: every answer, aim and
// throw goes through scripted mouse frames into Input, the UI and the match's
// own input handling, on an engine put together as the app puts it together.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "app/ui_input_bridge.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/physics.h"
#include "engine/platform/app_data.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/services/local_games_service.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "match/boule.h"
#include "match/camera_cible.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/social_settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::Message;
using game::Principal;

constexpr int kMenu = 2;
// A match lasts some thousands of frames; past this it is stuck.
constexpr int kMaxFrames = 60000;

class SoloEndToEndTest : public ::testing::TestWithParam<int> {
 protected:
  static constexpr int kW = 1280, kH = 720;

  SoloEndToEndTest()
      : device(te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"))),
        service(te->AddSystem<engine::LocalGamesService>(settings.LocalService(device.appData().DataFolder()))) {
    te->AddSystem<engine::Physics>();
    engine::InputOptions options;
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
    te->AddSystem<engine::Renderer>(nullptr).SetScreenSize(kW, kH);
    te->AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<UiInputBridge>(te.engine()));
    game::Fader::Fading = false;
    game::CameraCible::Vise = game::CameraCible::ZoomOK = false;
    RegisterScenes(te.engine());
  }

  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }
  Message& message() { return *eng().FindComponent<Message>(); }

  // Where the match is, for a failure message.
  std::string Ou() {
    std::ostringstream s;
    s << "frame " << frames << ", scene " << eng().activeScene().number;
    if (eng().FindComponent<Message>()) s << ", message " << message().Affichage;
    s << ", in hand " << (Principal::bec ? Principal::bec->name() : "nothing") << ", thrown " << Principal::Lancer
      << ", score " << Principal::ScoreBlanc << "-" << Principal::ScoreNoir << ", end " << Principal::Fin;
    return s.str();
  }

  void Souris(Vec2 p, bool bouton, int n = 1) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = bouton;
    script->Hold(f, n);
    te.Step(n);
    frames += n;
  }

  SceneObject* Widget(int i) { return message().UIMessage[static_cast<std::size_t>(i)].get(); }
  bool Cliquable(int i) {
    SceneObject* w = Widget(i);
    auto* b = w ? w->GetComponent<engine::Button>() : nullptr;
    return b && w->activeInHierarchy() && b->interactable();
  }
  // Moves onto a panel button, presses and releases it.
  void Clique(int i) {
    const engine::Rect r = engine::RectTransform::Of(*Widget(i)).worldRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    Souris(centre, false);
    Souris(centre, true);
    Souris(centre, false, 2);
  }

  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }

  // The object in hand is the player's to throw: the jack of a mène the
  // player begins, or a ball on the white side's turn.
  static bool AMoi() {
    SceneObject* bec = Principal::bec.get();
    if (!bec || Principal::Lancer || Principal::TOS || Principal::Fin || Principal::AnimFin || game::Fader::Fading)
      return false;
    if (bec->name().find("och") != std::string::npos) return Principal::Commence;
    return bec->GetComponent<game::Boule>() && Principal::MonTour;
  }

  // Presses on the court at a point, holds until the target view has grown
  // and lets go.
  void Lance(Vec3 cible) {
    const Vec2 p = Ecran(cible);
    Souris(p, true);
    for (int i = 0; i < 90 && !game::CameraCible::ZoomOK; ++i) Souris(p, true);
    ASSERT_TRUE(game::CameraCible::ZoomOK) << "the target view never grew; " << Ou();
    Souris(p, true, 3);
    Souris(p, false);
    ++lancers;
  }

  // Where the player aims: the jack at a middle length, a ball just short
  // of the jack so it rolls up to it.
  Vec3 Cible() {
    if (Principal::bec->name().find("och") != std::string::npos) return {0, 0, 5.5f};
    SceneObject* coch = eng().FindComponent<Principal>()->TrouveBouchon();
    const Vec3 j = coch ? coch->transform().position() : Vec3{0, 0, 5.5f};
    return {j.x, 0, j.z - 0.95f};
  }

  // Plays until the match's result is on the panel: answers the coin toss
  // (heads), acknowledges the messages, throws on the player's turns.
  void Joue() {
    const Vec2 repos{kW / 2.0f, kH * 0.6f};
    while (frames < kMaxFrames) {
      if (eng().activeScene().number != game::SceneSolo::kNumero) break;
      const int a = message().Affichage;
      if (a == 7 || a == 8) return;
      if (a == 3 && Cliquable(8)) {
        Clique(8);
      } else if ((a == 4 || a == 5 || a == 6) && Cliquable(11)) {
        Clique(11);
      } else if (AMoi()) {
        Lance(Cible());
        if (HasFatalFailure()) return;
      } else {
        Souris(repos, false);
      }
    }
    FAIL() << "the match did not end; " << Ou();
  }

  // Clicks the answer buttons until the panel shows `affichage`.
  void Jusqua(int affichage, int bouton) {
    for (int i = 0; i < 5 && message().Affichage != affichage; ++i) {
      ASSERT_TRUE(Cliquable(bouton)) << "no button " << bouton << "; " << Ou();
      Clique(bouton);
      Souris({0, 0}, false, 5);
    }
    ASSERT_EQ(message().Affichage, affichage) << Ou();
  }

  std::optional<std::int64_t> Meilleur() {
    std::optional<std::int64_t> best;
    bool lu = false;
    service.LoadPlayerScore(settings.soloLeaderboard, [&](std::optional<engine::ScoreRecord> r) {
      lu = true;
      if (r && r->valid && r->playerScore) best = r->playerScore->value;
    });
    te.RunUntil([&] { return lu; }, 30);
    EXPECT_TRUE(lu);
    return best;
  }
  bool Reussi(const std::string& id) {
    bool lu = false, fait = false;
    service.LoadAchievements([&](std::vector<engine::AchievementState> all) {
      lu = true;
      for (const auto& s : all)
        if (s.id == id) fait = s.completed;
    });
    te.RunUntil([&] { return lu; }, 30);
    EXPECT_TRUE(lu);
    return fait;
  }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  game::SocialSettings settings = game::SocialSettings::Defaults();
  game::DeviceServices& device;
  engine::LocalGamesService& service;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  testing_support::LogCapture log;
  int frames = 0;
  int lancers = 0;
};

TEST_P(SoloEndToEndTest, AWholeMatchPlayedWithTheMouseEndsAndAWinIsKept) {
  const int level = GetParam();
  store().SetInt("niveau", level);
  store().SetInt("level", level);
  store().SetInt("RestConnet", 1);  // the games service signs in by itself, as the menu left it
  store().SetString("PlayerName", "Marius");
  ASSERT_TRUE(game::PersistentObjects::FindOrSpawn(eng(), "Social"));
  te.Step();
  ASSERT_TRUE(te.RunUntil([&] { return service.SignedIn(); }, 30));

  eng().LoadSceneNow(game::SceneSolo::kNumero);
  ASSERT_NO_FATAL_FAILURE(Joue());
  const bool victoire = message().Affichage == 7;
  std::cout << "level " << level << ": " << (victoire ? "won " : "lost ") << Principal::ScoreBlanc << "-"
            << Principal::ScoreNoir << " in " << frames << " frames, " << lancers << " throws by the player\n";
  EXPECT_EQ(13, victoire ? Principal::ScoreBlanc : Principal::ScoreNoir);
  EXPECT_GT(lancers, 0);

  const std::string etoiles = store().GetString(std::to_string(level));
  if (victoire) {
    EXPECT_EQ(store().GetInt("niveau"), level + 1);
    EXPECT_EQ(game::Progression::Niveau, level + 1);
    ASSERT_EQ(etoiles.size(), 3u);
    EXPECT_EQ(etoiles[0], '1') << "a win earns its first star";
    EXPECT_EQ(Meilleur(), level + 1);
    EXPECT_TRUE(Reussi(settings.achievements[static_cast<std::size_t>(level - 1)]));
    // Through the stability screen to "continue", then on to the next level.
    ASSERT_NO_FATAL_FAILURE(Jusqua(10, 11));
    const auto avant = eng().activeScene().loadId;
    Clique(8);
    ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().loadId != avant; }, 120)) << Ou();
    EXPECT_EQ(eng().activeScene().number, game::SceneSolo::kNumero);
    EXPECT_EQ(store().GetInt("level"), level + 1);
  } else {
    EXPECT_EQ(store().GetInt("niveau"), level);
    EXPECT_TRUE(etoiles.empty() || etoiles == "000") << etoiles;
    EXPECT_NE(Meilleur(), level + 1);
    // Declines the replay: back to the menu.
    ASSERT_NO_FATAL_FAILURE(Jusqua(9, 11));
    Clique(9);
    ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == kMenu; }, 120)) << Ou();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SoloEndToEndTest, ::testing::Values(1, 12, 25));

}  // namespace
}  // namespace app
