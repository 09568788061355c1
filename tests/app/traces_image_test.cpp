// The marks that rolling balls leave on the court, seen on a headless
// window: the same view drawn with and without the marks differs along the
// ball's path. With the app's GL tests, whose leak check is off for the
// software driver. PETANQUE_SHOTS names a folder to keep the picture in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../match/controles_fixture.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"

namespace game_test {
namespace {

class TracesImageTest : public ControlesFixture {
 protected:
  TracesImageTest() : ControlesFixture(true) {}
};

int Differents(const engine::Image& a, const engine::Image& b) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f;
    }
  return n;
}

TEST_F(TracesImageTest, ARolledBallLeavesAVisibleTrail) {
  if (!window->Ok()) GTEST_SKIP() << "no headless GL";
  engine::Renderer& renderer = *eng().GetSystem<engine::Renderer>();
  renderer.SetRenderScale(0.1f);  // the run-up is not looked at
  Demarre();
  Joue("Coch", 1.0f, 6.8f);
  ASSERT_TRUE(Attends());
  ASSERT_TRUE(AttendsEnMain("Blanche"));
  engine::Ref<SceneObject> boule(Principal::bec.get());
  Lance({-0.3f, 0, 3.5f});
  ASSERT_TRUE(Attends());
  ASSERT_TRUE(boule);

  Principal& p = principal();
  int marques = 0;
  const engine::Image& traces = p.tex2->pixels();
  for (int y = 0; y < traces.height; ++y)
    for (int x = 0; x < traces.width; ++x) marques += traces.GetPixel(x, y).a > 0.5f;
  EXPECT_GT(marques, 10) << "pixels painted under the rolling ball";

  // Looked at from just behind and above where the ball rolled.
  const Vec3 repos = boule->transform().position();
  engine::Transform& camera = eng().Find("Main Camera")->transform();
  camera.SetPosition({repos.x, 0.9f, repos.z - 1.6f});
  camera.LookAt({repos.x, 0, repos.z - 0.5f});
  renderer.SetRenderScale(1);
  const engine::Image avec = renderer.RenderAndCapture(false);
  if (const char* dossier = std::getenv("PETANQUE_SHOTS"))
    engine::PngFile::Write(std::string(dossier) + "/traces.png", avec);
  p.tex2->SetPixels(0, 0, p.tex->pixels());
  const engine::Image sans = renderer.RenderAndCapture(false);
  EXPECT_GT(Differents(avec, sans), 200) << "the trail shows on the court";
}

}  // namespace
}  // namespace game_test
