// The solo match's message panel drawn over the court: the coin toss and
// the victory with its stars, the pause menu and the control-mode choice.
// The pictures are left beside the test executable ("panneau_tirage.png",
// "panneau_resultat.png", "panneau_victoire.png", "panneau_pause.png",
// "panneau_mode.png") to be looked at.
#include <gtest/gtest.h>

#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "../match/panneau_fixture.h"
#include "lignes_texte.h"

namespace game_test {
namespace {

// Pixel counts by colour class for one screen rectangle, filled by Compte. The test compares them
// with loose minimums, such as 50 dark pixels for a text, so a part counts as drawn without
// matching a reference picture.
struct Encre {
  int sombre = 0, or_ = 0, brique = 0;
};

// The rectangle is measured from the bottom of the screen and image rows from the top, hence the
// flipped y. Edges are truncated: a y of 10.6 with a height of 5 covers rows 10 to 14. One pixel
// can count as both sombre and brique, since (0.75, 0.35, 0.05) averages 0.38, but or_ excludes
// the other two.
Encre Compte(const engine::Image& img, const engine::Rect& r) {
  Encre e;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const engine::Color c = img.GetPixel(x, img.height - 1 - y);
      e.sombre += (c.r + c.g + c.b) / 3 < 0.4f ? 1 : 0;
      e.or_ += c.r > 0.85f && c.g > 0.6f && c.b < 0.4f ? 1 : 0;
      e.brique += c.r > 0.7f && c.g > 0.3f && c.g < 0.5f && c.b < 0.3f ? 1 : 0;
    }
  return e;
}

class PanneauImageTest : public PanneauFixture {
 protected:
  // Without a usable window the renderer stays null, and the test stops at its first assertion.
  PanneauImageTest() : window(engine::WindowOptions::Headless(1280, 720)) {
    if (window.Ok()) renderer = &te->AddSystem<engine::Renderer>(&window);
  }
  engine::Rect Rect(int i) { return engine::RectTransform::Of(*W(i)).worldRect(); }

  engine::Window window;
  engine::Renderer* renderer = nullptr;
};

TEST_F(PanneauImageTest, TheCoinTossAndTheVictoryAreDrawn) {
  ASSERT_TRUE(renderer);
  Demarre(true, true);
  // The toss is pictured only once the coin is in hand.
  ASSERT_TRUE(AttendsEnMain("euro"));
  te.Step(5);
  engine::Image tirage = renderer->RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("panneau_tirage.png", tirage));
  EXPECT_GT(Compte(tirage, Rect(13)).sombre, 50) << "the title";
  for (int i : {8, 9}) EXPECT_GT(Compte(tirage, Rect(i)).brique, 1000) << "button " << i;

  // Answers the toss by calling the button's handler directly, then waits for state 4, the result,
  // before taking the picture.
  message().RetourOui();
  ASSERT_TRUE(te.RunUntil([this] { return message().Affichage == 4; }, 600));
  engine::Image resultat = renderer->RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("panneau_resultat.png", resultat));
  EXPECT_GT(Compte(resultat, Rect(12)).sombre, 50) << "who starts";
  message().RetourOk();

  // No match is played: the score and the star code go straight into the static state of
  // Principal. The star code is looked up by Level, so Load has to run first.
  store().SetInt("Grav", 1);
  game::Progression::Load();
  Principal::EtoilesCode = game::Progression::Etoiles[static_cast<std::size_t>(game::Progression::Level)];
  Principal::ScoreBlanc = 13;
  Principal::ScoreNoir = 4;
  message().Affiche("Victoire");
  te.RunSeconds(1.2);
  engine::Image victoire = renderer->RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("panneau_victoire.png", victoire));
  // All three stars must show gold, so a single one left unlit fails the test.
  for (int i = 40; i <= 42; ++i) {
    EXPECT_GT(Compte(victoire, Rect(i)).or_, 100) << "star " << i;
    EXPECT_FALSE(app::SeChevauchent(app::LignesTexte(*W(12)), Rect(i))) << "the word runs into star " << i;
  }
  EXPECT_GT(Compte(victoire, Rect(13)).sombre, 50);

  // The pause menu is opened from the victory state, and the control-mode choice from the pause
  // menu, so these calls depend on their order.
  message().SwitchPause();
  te.Step(2);
  engine::Image pause = renderer->RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("panneau_pause.png", pause));
  EXPECT_GT(Compte(pause, Rect(1)).sombre, 50) << "the pause title";
  EXPECT_TRUE(app::Contient(Rect(14), app::LignesTexte(*W(16)))) << "the control-mode label leaves its button";
  message().RetourBoutonMode();
  te.Step(8);
  engine::Image mode = renderer->RenderAndCapture(true);
  EXPECT_TRUE(engine::PngFile::Write("panneau_mode.png", mode));
  EXPECT_GT(Compte(mode, Rect(29)).sombre, 50) << "the touch option";
}

}  // namespace
}  // namespace game_test
