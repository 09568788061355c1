// The level board's court pictures drawn by the game itself, in headless runs
// beside it: the board opens on a plain picture, then shows its board's court
// once the run has drawn it. Written as "board_<width>x<height>_court.png" to
// be looked at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "compte_pixels.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "field/photos_courts.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu1.h"
#include "profile/fader.h"
#include "support/temp_dir.h"

namespace app {
namespace {

TEST(CourtPictures, TheBoardShowsTheCourtOfItsBoardOnceTheGameHasDrawnIt) {
  // The game under test is built with the address sanitizer, whose leak
  // report at exit (Mesa's, out of our reach) would fail the run.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  JoueurSolo j(1280, 720, true);
  ASSERT_TRUE(j.drawing());
  testing_support::TempDir cache;
  auto& photos =
      j.eng().AddSystem<game::PhotosCourts>(game::PhotosCourts::Reglages{PETANQUE_GAME, cache.path(), 256});
  j.store().SetString("PlayerName", "Marius");
  j.store().SetInt("niveau", 8);
  game::MenuPrincipal::FinIntro = false;
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().FindComponent<game::ScrollMenu>() && !game::Fader::Fading; }, 120));
  j.eng().Find("Main")->GetComponent<game::MenuPrincipal>()->Boutons("menu0", 1);
  j.te.Step(3);
  auto& board = *j.eng().FindComponent<game::UiMenu1>();
  engine::SceneObject& image = *board.Uis[game::UiMenu1::kImage];
  ASSERT_EQ(image.GetComponent<engine::RawImage>()->texture(), photos.textures()[1]) << "board 1 shows decor 1";
  const engine::Rect zone = engine::RectTransform::Of(image).worldRect();
  auto couleurs = [&](const engine::Image& img) {
    std::set<std::uint32_t> vues;
    // Above the gravel bar, right of the level buttons.
    for (int y = static_cast<int>(zone.y + 0.3f * zone.height); y < static_cast<int>(zone.y + zone.height) - 4; y += 7)
      for (int x = static_cast<int>(zone.x) + 150; x < static_cast<int>(zone.x + zone.width) - 4; x += 7) {
        const engine::Color c = img.GetPixel(x, img.height - 1 - y);
        vues.insert(static_cast<std::uint32_t>(c.r * 31) << 10 | static_cast<std::uint32_t>(c.g * 31) << 5 |
                    static_cast<std::uint32_t>(c.b * 31));
      }
    return vues.size();
  };
  EXPECT_LT(couleurs(j.Capture()), 6u) << "a plain picture until the court is drawn";
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(10);  // the runs are slow on a loaded machine
  while (!photos.Pret(1) && !photos.Echoue(0) && !photos.Echoue(1) && std::chrono::steady_clock::now() < limite) {
    j.te.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(photos.Pret(0) && photos.Pret(1)) << "see the runs' logs in " << cache.path();
  j.te.Step(2);
  const engine::Image img = j.Capture();
  EXPECT_TRUE(engine::PngFile::Write("board_1280x720_court.png", img));
  EXPECT_GT(couleurs(img), 40u) << "the court, its ground and its backdrop";
  EXPECT_TRUE(engine::PngFile::Read(game::PhotosCourts::Fichier(photos.reglages(), 1))) << "kept in the cache";
}

}  // namespace
}  // namespace app
