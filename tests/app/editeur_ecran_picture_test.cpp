// The terrain editor's screen over its preview, drawn headless in every
// state of a visit at both orientations, written into the build folder as
// "editeur_ecran_<step>_<width>x<height>.png" to be looked at. Each state's
// panel stays on the screen and the strip's tab sits under its frame.
#include <gtest/gtest.h>

#include <string>

#include "app/scene_table.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/services/video_player.h"
#include "engine/services/video_writer.h"
#include "engine/ui/rect_transform.h"
#include "field/decor_manager.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "scene_shot.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using Etat = game::EcranEditeur::AfficheMessage;

struct Taille {
  int width, height;
};

class EditeurEcranPicture : public ::testing::TestWithParam<Taille> {};

// A clip of bands sliding down, at the help clip's shape.
std::string Clip(const testing_support::TempDir& dir) {
  // The path comes back even when the writer fails to open, in which case no clip is written
  // there.
  const std::string path = (dir.path() / "aide.webm").string();
  auto writer = engine::VideoWriter::Open(path, 100, 144, 15);
  engine::Image image(100, 144);
  for (int i = 0; writer && i < 30; ++i) {
    // Bands are 12 rows high and shift by 4 rows a frame, so the pattern repeats every 6 frames:
    // row 0 is blue for i = 0 to 2 and yellow for i = 3 to 5.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        image.SetPixel(x, y, ((y + 4 * i) / 12) % 2 ? engine::Color{0.9f, 0.8f, 0.3f, 1} : engine::Color{0.2f, 0.3f, 0.6f, 1});
    writer->Add(image);
  }
  if (writer) writer->Finish();
  return path;
}

TEST_P(EditeurEcranPicture, EveryStateOfAVisit) {
  const Taille t = GetParam();
  SceneShot shot(t.width, t.height);
  if (!shot.ok()) GTEST_SKIP() << "no headless GL";
  testing_support::TempDir dir;
  engine::Engine& e = shot.test().engine();
  e.AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  // Both flags are static, so values left by an earlier test in this process would carry into the
  // scene; they are set before it loads.
  game::Fader::Fading = false;
  game::DecorManager::PresetOK = false;
  RegisterScenes(e);
  e.LoadSceneNow(4);
  shot.test().RunSeconds(1);
  game::UIPhoto* ui = e.FindComponent<game::UIPhoto>();
  ASSERT_NE(ui, nullptr);
  // Set before RetourVideo below, which needs a clip to play.
  ui->vp->url = Clip(dir);
  const engine::Rect ecran{0, 0, static_cast<float>(t.width), static_cast<float>(t.height)};
  auto photo = [&](const std::string& nom) {
    // Every state runs the same checks, so the trace tells which one failed.
    SCOPED_TRACE(nom);
    // With true the screen's widgets are drawn too; false would give the bare view.
    const engine::Image img = shot.renderer().RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(
        "editeur_ecran_" + nom + "_" + std::to_string(t.width) + "x" + std::to_string(t.height) + ".png", img));
    const engine::Rect panneau = engine::RectTransform::Of(*ui->Cadre).worldRect();
    if (ui->Cadre->activeInHierarchy()) {
      EXPECT_TRUE(ecran.Contains(panneau.min()) && ecran.Contains(panneau.max()));
    }
    // The intro is left out, as no tab has been chosen yet. Only the horizontal centres are
    // compared, to within one pixel.
    if (ui->Scroll->activeInHierarchy() && ui->afficheMessage != Etat::Debut) {
      const auto tab = static_cast<std::size_t>(ui->lastIndex);
      EXPECT_NEAR(engine::RectTransform::Of(*ui->Tabs[tab]).worldRect().center().x,
                  engine::RectTransform::Of(*ui->CadreScoll).worldRect().center().x, 1.0f);
    }
  };
  photo("intro");
  ui->RetourVideo();
  shot.test().RunSeconds(0.7);
  photo("video");
  ui->RetourVideoFin();
  ui->RetourCommence();
  shot.test().Step(2);
  photo("capture");
  // Opens the choice of classic backgrounds, then the arrow moves one step along it.
  ui->RetourBoutonMessage(2);
  ui->FlecheDroite();
  shot.test().Step(2);
  photo("classiques");
  // The first 1 accepts the background and leads to the second capture state; the next 1 accepts
  // that and moves on to the adjusting tab.
  ui->RetourBoutonMessage(1);
  shot.test().Step(2);
  photo("capture2");
  ui->RetourBoutonMessage(1);
  const char* noms[] = {"ajuste", "terrain", "bordures", "lumiere", "test", "sauve"};
  // Values 3 to 8 open the tabs in strip order, so val - 3 indexes the names: 3 gives "ajuste", 8
  // gives "sauve".
  for (int val = 3; val <= 8; ++val) {
    ui->RetourBouton(val);
    shot.test().Step(3);
    photo(noms[val - 3]);
  }
  ui->RetourBouton(0);
  // Hiding the menu is animated, so the picture waits for it to settle.
  shot.test().RunSeconds(0.5);
  photo("menu_cache");
}

INSTANTIATE_TEST_SUITE_P(Tailles, EditeurEcranPicture, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace app
