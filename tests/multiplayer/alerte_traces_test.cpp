// The wrong-gesture hint under the canvas of each control mode, and the
// ground marks' surface: clean at each match, skipped when missing.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "play/camera_cible_base.h"
#include "play/marque_sol.h"
#include "profile/progression.h"
#include "support/multiplayer/seating_fixture.h"

namespace game_test {
namespace {

using game::Progression;
using ZoomMulti = game::CameraCibleBase<MultiManager>;

class AlerteTraces : public SeatingFixture {
 protected:
  // The seats are set before the match is loaded, so every test starts in a running match.
  void SetUp() override {
    Assoit({1, -2}, 0);
    Charge();
  }
  // ZoomOK is static and would carry over into later tests. The destructor resets it even when a
  // check fails.
  ~AlerteTraces() override { ZoomMulti::ZoomOK = false; }
  // Counts direct children only, and matches part of the name so that any prefix or suffix is
  // accepted.
  static int Pops(const engine::Ref<SceneObject>& canvas) {
    int n = 0;
    for (int i = 0; i < canvas->transform().childCount(); ++i)
      if (canvas->transform().GetChild(i)->object().name().find("AlertePop") != std::string::npos) ++n;
    return n;
  }
};

TEST_F(AlerteTraces, TheHintShowsUnderTheCanvasOfTheControlModeAndGoes) {
  struct Cas {
    bool gyro, zoom;
    int jeu, vise;
  };
  // Without the gyroscope the hint goes to CanJeu, whatever the zoom. With it, the hint needs the
  // aiming view open and goes to CanCamVise; with the view closed none appears.
  for (const Cas c : {Cas{false, false, 1, 0}, Cas{false, true, 1, 0}, Cas{true, false, 0, 0}, Cas{true, true, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << "gyro " << c.gyro << " zoom " << c.zoom);
    Progression::UseGyro = c.gyro;
    ZoomMulti::ZoomOK = c.zoom;
    controleur().AfficheAlerte();
    te.Step(1);
    EXPECT_EQ(Pops(controleur().CanJeu), c.jeu);
    EXPECT_EQ(Pops(controleur().CanCamVise), c.vise);
    te.RunSeconds(3);
    EXPECT_EQ(Pops(controleur().CanJeu) + Pops(controleur().CanCamVise), 0) << "it removes itself";
  }
}

TEST_F(AlerteTraces, ANewMatchStartsWithACleanGround) {
  // Marks one texel pure white; after the reload it must have lost that value.
  game::MarqueSol::Peins(*controleur().tex2, 3, 4, {1, 1, 1, 1});
  Charge();
  engine::Color c;
  // Stops the test if the texel cannot be read, as the colour would then mean nothing.
  ASSERT_TRUE(game::MarqueSol::Lis(*controleur().tex2, 3, 4, c));
  EXPECT_NE(c.r, 1.0f);
}

TEST_F(AlerteTraces, AMissingMarksSurfaceIsSkippedWithOneLine) {
  struct Cas {
    const char* nom;
    void (*casse)(MultiManager&);
    const char* ligne;
  };
  const Cas cases[] = {
      {"no collider under the ground", [](MultiManager& m) { m.colli = nullptr; }, "ColliderTrace absent: pas de traces"},
      {"a ground without a texture", [](MultiManager& m) { m.rend->material->mainTexture = nullptr; },
       "Sol sans texture: pas de traces"},
  };
  for (const Cas& c : cases) {
    SCOPED_TRACE(c.nom);
    // Loading again restores what the previous case removed, so each case breaks one thing only.
    Charge();
    c.casse(controleur());
    log.Clear();
    // Three marks but one line expected: the absence is reported once, not at every call.
    for (int i = 0; i < 3; ++i) controleur().Trace({0, 0.1f, 3});
    EXPECT_EQ(log.Count(c.ligne), 1);
  }
}

}  // namespace
}  // namespace game_test
