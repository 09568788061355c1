// The picture picker played with the mouse in the terrain editor: the intro's
// start, the photo button opens the picker, a drag scrolls it, a click on a
// thumbnail writes the photo, shown upright as the last photo, and "yes" puts it on
// the background plane. The
// picker and the photo on the plane are written into the build folder as
// "camera_picker.png" and "camera_photo_plane.png" to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/scene_table.h"
#include "app/ui_input_bridge.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/app_data.h"
#include "engine/platform/png_file.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/scene_editeur.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/traductions.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

constexpr int kImages = 26;

// The middle of the pixels of that colour, in picture coordinates (top row 0).
Vec2 Centre(const engine::Image& img, int r, int g, int b) {
  double x = 0, y = 0;
  long n = 0;
  for (int j = 0; j < img.height; j += 2)
    for (int i = 0; i < img.width; i += 2) {
      const std::uint8_t* p = img.Pixel(i, j);
      if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) x += i, y += j, ++n;
    }
  EXPECT_GT(n, 100) << r << " " << g << " " << b;
  return n ? Vec2{static_cast<float>(x / n), static_cast<float>(y / n)} : Vec2{};
}  // more rows than the picker shows at once

class PickerEndToEnd : public ::testing::Test {
 protected:
  PickerEndToEnd() {
    for (int i = 0; i < kImages; ++i) {
      const fs::path p = images.path() / ("image" + std::to_string(i) + ".png");
      EXPECT_TRUE(testing_support::WritePng(p, testing_support::Quarters(320 + 20 * i, 240)));
      // The first written is the oldest, so it is listed last.
      fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(1000 - i));
    }
    auto& device = te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
    game::Traductions::SetTextes(device.store(), game::SceneEditeur::kNom);  // as the editor screen does
    te->AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(images.path()));
    engine::InputOptions options;
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
    engine::Window* w = window.Ok() ? &window : nullptr;
    renderer = &te->AddSystem<engine::Renderer>(w);
    renderer->SetScreenSize(1280, 720);
    te->AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<UiInputBridge>(te.engine()));
    game::Fader::Fading = false;
    game::DecorManager::Nouveau.reset();
    game::DecorManager::Ancien.reset();
    RegisterScenes(te.engine());
    te->LoadSceneNow(game::SceneEditeur::kNumero);
    te.Step(3);
    ct = te->FindComponent<game::CreationTerrain>();
    ui = te->FindComponent<game::UIPhoto>();
  }

  void Souris(Vec2 p, bool bouton, int n = 1) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = bouton;
    script->Hold(f, n);
    te.Step(n);
  }

  void Clique(engine::SceneObject& o) { Clique(engine::RectTransform::Of(o).worldRect().center()); }

  void Clique(Vec2 p) {
    Souris(p, false);
    Souris(p, true);
    Souris(p, false, 2);
  }

  fs::path photo() const { return dir.path() / "data" / "photo.png"; }

  testing_support::TempDir dir, images;
  engine::Window window{engine::WindowOptions::Headless(1280, 720)};
  testing_support::TestEngine te;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  engine::Renderer* renderer = nullptr;
  game::CreationTerrain* ct = nullptr;
  game::UIPhoto* ui = nullptr;
};

TEST_F(PickerEndToEnd, ScrollPickAndSeeThePhotoOnTheBackground) {
  ASSERT_TRUE(ct && ct->cap && ui);
  ASSERT_TRUE(game::Capture::PermissionAcceptee);
  Clique(*ui->IntroCommencer);
  te.Step(3);
  ASSERT_EQ(ui->afficheMessage, game::EcranEditeur::kCapture);
  Clique(*ui->But1);  // the photo button
  game::ChoixImage& choix = *ct->cap->choix;
  ASSERT_TRUE(choix.ouvert());
  ASSERT_TRUE(te.RunUntil([&] { return choix.complet(); }, 120));
  te.Step(2);
  if (window.Ok()) {
    EXPECT_TRUE(engine::PngFile::Write("camera_picker.png", renderer->RenderAndCapture(true)));
  }

  // The oldest picture is last, below what the view shows.
  const game::ChoixImage::Vignette& derniere = choix.vignettes().back();
  ASSERT_EQ(derniere.image.filename(), "image0.png");
  engine::ScrollRect& vue = *choix.defilement();
  const engine::RectTransform& cadre = engine::RectTransform::Of(vue.object());
  const Vec2 milieu = cadre.worldRect().center();
  EXPECT_FALSE(cadre.ContainsScreenPoint(engine::RectTransform::Of(derniere.bouton->object()).worldRect().center()));
  // A drag upwards brings the last row into view.
  Souris(milieu, false);
  Souris(milieu, true);
  for (int i = 1; i <= 10; ++i) Souris({milieu.x, milieu.y + 60.0f * i}, true);
  Souris({milieu.x, milieu.y + 600}, false, 30);
  EXPECT_LT(vue.normalizedPosition().y, 0.5f);
  const Vec2 cible = engine::RectTransform::Of(derniere.bouton->object()).worldRect().center();
  ASSERT_TRUE(cadre.ContainsScreenPoint(cible));

  Clique(cible);
  ASSERT_TRUE(te.RunUntil([&] { return !choix.ouvert() && ct->cap->DernierePhoto; }, 30));
  te.Step(3);
  std::optional<engine::Image> ecrite = engine::PngFile::Read(photo());
  ASSERT_TRUE(ecrite);
  EXPECT_EQ(ecrite->width, 320);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*ecrite));
  EXPECT_EQ(game::DecorManager::Nouveau->texture, -1);
  EXPECT_EQ(ui->afficheMessage, game::EcranEditeur::kCapture2);
  if (window.Ok()) {
    // The confirmation shows the photo upright.
    const engine::Image ecran = renderer->RenderAndCapture(true);
    const engine::Rect r = engine::RectTransform::Of(*ui->DernierePhoto).worldRect();
    engine::Image montree(static_cast<int>(r.width), static_cast<int>(r.height));
    for (int y = 0; y < montree.height; ++y)
      for (int x = 0; x < montree.width; ++x)
        montree.SetPixel(x, y,
                         ecran.GetPixel(static_cast<int>(r.x) + x, ecran.height - static_cast<int>(r.max().y) + y));
    EXPECT_TRUE(testing_support::IsUprightQuarters(montree));
  }

  // "Yes": the adjust screen puts the photo on the background plane.
  Clique(*ui->But1);
  te.Step(3);
  EXPECT_EQ(ui->afficheMessage, game::EcranEditeur::AfficheMessage::Ajuste);
  ASSERT_TRUE(ct->MatFond && ct->MatFond->mainTexture);
  EXPECT_EQ(ct->MatFond->mainTexture->width(), 320);
  // The background is the photo the confirmation showed, which keeps no CPU
  // pixels once drawn: its file is what is upright.
  EXPECT_EQ(ct->MatFond->mainTexture, ct->cap->DernierePhoto);
  const std::optional<engine::Image> photo = engine::PngFile::Read(game::Capture::path);
  ASSERT_TRUE(photo);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*photo));
  if (!window.Ok()) return;
  te.Step(2);
  const engine::Image rendu = renderer->RenderAndCapture(false);
  EXPECT_TRUE(engine::PngFile::Write("camera_photo_plane.png", renderer->RenderAndCapture(true)));
  // Upright on the screen: red left of green and above blue, white below green.
  const Vec2 rouge = Centre(rendu, 255, 0, 0), vert = Centre(rendu, 0, 255, 0), bleu = Centre(rendu, 0, 0, 255),
             blanc = Centre(rendu, 255, 255, 255);
  EXPECT_LT(rouge.x, vert.x);
  EXPECT_LT(bleu.x, blanc.x);
  EXPECT_LT(rouge.y, bleu.y);
  EXPECT_LT(vert.y, blanc.y);
}

}  // namespace
}  // namespace app
